// A class or interface id held as the 16 bytes a host compares (each 32-bit word most
// significant byte first, the Linux and macOS order).
#pragma once

#include "steinberg/Types.h"

namespace Steinberg
{

class FUID
{
public:
  FUID();
  FUID(uint32 l1, uint32 l2, uint32 l3, uint32 l4);

  // Main thread; no allocation.
  void from4Int(uint32 l1, uint32 l2, uint32 l3, uint32 l4);
  uint32 getLong1() const { return GetWord(0); }
  uint32 getLong2() const { return GetWord(1); }
  uint32 getLong3() const { return GetWord(2); }
  uint32 getLong4() const { return GetWord(3); }

  void toTUID(TUID result) const;
  const TUID& toTUID() const { return mData; }
  bool Equals(const char* tuid) const;
  bool operator==(const FUID& other) const;
  bool operator!=(const FUID& other) const { return !(*this == other); }

private:
  uint32 GetWord(int index) const;

  TUID mData;
};

} // namespace Steinberg
