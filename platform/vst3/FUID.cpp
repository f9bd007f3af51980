/*
 * Keeps an id as 16 bytes, each 32-bit word stored most significant byte first, and reads words
 * back in the same order, so from4Int followed by getLong1 to getLong4 returns the same four
 * values.
 */
#include "FUID.h"

#include <cstring>

namespace Steinberg
{

FUID::FUID()
{
  std::memset(mData, 0, sizeof(mData));
}

FUID::FUID(uint32 l1, uint32 l2, uint32 l3, uint32 l4)
{
  from4Int(l1, l2, l3, l4);
}

void FUID::from4Int(uint32 l1, uint32 l2, uint32 l3, uint32 l4)
{
  const uint32 words[4] = {l1, l2, l3, l4};
  for (int w = 0; w < 4; ++w)
  {
    // Byte b of word w takes bits 31–24 for b = 0 down to bits 7–0 for b = 3, so 0x12345678 is
    // stored as 12 34 56 78.
    for (int b = 0; b < 4; ++b)
      mData[w * 4 + b] = static_cast<char>(static_cast<uint8>((words[w] >> (24 - 8 * b)) & 0xFFu));
  }
}

uint32 FUID::GetWord(int index) const
{
  uint32 word = 0;
  for (int b = 0; b < 4; ++b)
    word = (word << 8) | static_cast<uint8>(mData[index * 4 + b]);
  return word;
}

void FUID::toTUID(TUID result) const
{
  std::memcpy(result, mData, sizeof(mData));
}

bool FUID::Equals(const char* tuid) const
{
  return tuid != nullptr && std::memcmp(mData, tuid, sizeof(mData)) == 0;
}

bool FUID::operator==(const FUID& other) const
{
  return std::memcmp(mData, other.mData, sizeof(mData)) == 0;
}

} // namespace Steinberg
