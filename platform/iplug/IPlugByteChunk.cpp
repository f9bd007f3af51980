/*
 * Bodies of IByteChunk's append methods and bounds-checked read methods over its byte vector.
 */
#include "IPlugByteChunk.h"

#include <cstdint>

namespace iplug
{
int IByteChunk::PutBytes(const void* pData, int size)
{
  if (size > 0 && pData)
  {
    const auto* p = static_cast<const uint8_t*>(pData);
    mBytes.insert(mBytes.end(), p, p + size);
  }
  return Size();
}

int IByteChunk::GetBytes(void* pDst, int size, int startPos) const
{
  // The sum is taken in 64 bits so a start near INT_MAX cannot wrap to a small value; a zero-size
  // read at the very end is valid and copies nothing.
  if (startPos < 0 || size < 0 || static_cast<int64_t>(startPos) + size > static_cast<int64_t>(mBytes.size()))
    return -1;
  if (size > 0)
    std::memcpy(pDst, mBytes.data() + startPos, static_cast<size_t>(size));
  return startPos + size;
}

int IByteChunk::PutStr(const char* str)
{
  // A null string is written as length 0 with no bytes after it.
  const int32_t len = str ? static_cast<int32_t>(std::strlen(str)) : 0;
  Put(&len);
  return PutBytes(str, len);
}

int IByteChunk::GetStr(WDL_String& str, int startPos) const
{
  int32_t len = 0;
  const int pos = Get(&len, startPos);
  // The length comes from the stored data, so it is checked against the bytes that remain.
  if (pos < 0 || len < 0 || static_cast<int64_t>(pos) + len > static_cast<int64_t>(mBytes.size()))
    return -1;
  if (len == 0)
    str.Set("");
  else
    str.Set(reinterpret_cast<const char*>(mBytes.data() + pos), len);
  return pos + len;
}

int IByteChunk::PutChunk(const IByteChunk* pOther)
{
  if (pOther && pOther != this)
    mBytes.insert(mBytes.end(), pOther->mBytes.begin(), pOther->mBytes.end());
  else if (pOther)
  {
    // Inserting a vector's own range into itself is not allowed, so appending a chunk to itself
    // goes through a copy.
    const std::vector<uint8_t> copy(mBytes);
    mBytes.insert(mBytes.end(), copy.begin(), copy.end());
  }
  return Size();
}

int IByteChunk::Resize(int newSize)
{
  if (newSize >= 0)
    mBytes.resize(static_cast<size_t>(newSize), 0);
  return Size();
}
} // namespace iplug
