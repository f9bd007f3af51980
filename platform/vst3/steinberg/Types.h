// Basic types of the VST3 binary interface on Linux x86-64 (System V, Itanium C++ ABI).
// Our own declarations, laid out so that a VST3 host can call the plug-in.
#pragma once

#include <cstdint>
#include <cstring>

namespace Steinberg {

using int8 = char;
using uint8 = unsigned char;
using int16 = std::int16_t;
using uint16 = std::uint16_t;
using int32 = std::int32_t;
using uint32 = std::uint32_t;
using int64 = std::int64_t;
using uint64 = std::uint64_t;
using TSize = int64;
using tresult = int32;
using TBool = uint8; // one byte at the ABI; zero is false
using char8 = char;
using char16 = char16_t;
using TChar = char16;
using FIDString = const char8*;
using CString = const char8*;
using UCoord = int32;

// An interface or class id: 16 raw bytes, compared bytewise.
using TUID = char[16];

// Result codes as Linux and macOS hosts use them (the non-COM numbering).
enum : tresult
{
  kNoInterface = -1,
  kResultOk = 0,
  kResultTrue = kResultOk,
  kResultFalse = 1,
  kInvalidArgument = 2,
  kNotImplemented = 3,
  kInternalError = 4,
  kNotInitialized = 5,
  kOutOfMemory = 6
};

// An interface id held as data: four 32-bit words, each stored most significant byte first.
struct InterfaceId
{
  uint8 bytes[16];

  bool Equals(const char* other) const
  {
    return other != nullptr && std::memcmp(bytes, other, 16) == 0;
  }

  const char* Data() const { return reinterpret_cast<const char*>(bytes); }
};

constexpr InterfaceId MakeInterfaceId(uint32 l1, uint32 l2, uint32 l3, uint32 l4)
{
  InterfaceId id{};
  const uint32 words[4] = {l1, l2, l3, l4};
  for (int w = 0; w < 4; ++w)
  {
    for (int b = 0; b < 4; ++b)
      id.bytes[w * 4 + b] = static_cast<uint8>((words[w] >> (24 - 8 * b)) & 0xFFu);
  }
  return id;
}

namespace Vst {

using TChar = char16;
using String128 = TChar[128];
using ParamID = uint32;
using ParamValue = double;
using UnitID = int32;
using ProgramListID = int32;
using MediaType = int32;
using BusDirection = int32;
using BusType = int32;
using IoMode = int32;
using KnobMode = int32;
using SpeakerArrangement = uint64;
using Speaker = uint64;
using Sample32 = float;
using Sample64 = double;
using SampleRate = double;
using TSamples = int64;
using TQuarterNotes = double;
using CtrlNumber = int16;

constexpr ParamID kNoParamId = 0xFFFFFFFFu;

} // namespace Vst
} // namespace Steinberg
