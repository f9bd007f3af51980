#pragma once

#include "wdlstring.h"

#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

namespace iplug
{
// Growable byte buffer for state and presets. Values are appended as they
// lie in memory, which is little-endian on every target of this build.
//
// Get* read at a position: when the whole value lies inside the buffer they
// copy it and return the position after it; otherwise they copy nothing and
// return -1. A negative start position also gives -1, so reads can be
// chained and checked once at the end.
//
// Threads: whoever owns the chunk; Put* and Resize may allocate, Get* never do.
class IByteChunk
{
public:
  static_assert(sizeof(double) == 8, "state layout needs 8-byte doubles");

  IByteChunk() = default;

  // Appends size bytes; returns the new size.
  int PutBytes(const void* pData, int size);
  // Copies size bytes from startPos; returns startPos + size or -1.
  int GetBytes(void* pDst, int size, int startPos) const;

  template <class T>
  int Put(const T* pValue)
  {
    static_assert(std::is_trivially_copyable<T>::value, "Put takes plain values only");
    return PutBytes(pValue, static_cast<int>(sizeof(T)));
  }

  template <class T>
  int Get(T* pValue, int startPos) const
  {
    static_assert(std::is_trivially_copyable<T>::value, "Get takes plain values only");
    return GetBytes(pValue, static_cast<int>(sizeof(T)), startPos);
  }

  // A string as a 32-bit length followed by its bytes (no terminator).
  int PutStr(const char* str);
  // Reads a string written by PutStr; -1 when the length or the bytes are
  // missing or the length is negative.
  int GetStr(WDL_String& str, int startPos) const;

  // Appends the other chunk's bytes; returns the new size.
  int PutChunk(const IByteChunk* pOther);

  void Clear() { mBytes.clear(); }
  int Size() const { return static_cast<int>(mBytes.size()); }
  // Grows (zero-filled) or shrinks the buffer; returns the new size.
  int Resize(int newSize);
  uint8_t* GetData() { return mBytes.data(); }
  const uint8_t* GetData() const { return mBytes.data(); }
  bool IsEqual(const IByteChunk& other) const { return mBytes == other.mBytes; }

private:
  std::vector<uint8_t> mBytes;
};
} // namespace iplug
