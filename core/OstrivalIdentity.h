// Who the plug-in is: its names, its maker, its version, its four-character
// codes and the identifiers hosts and systems know it by. This is the one
// place these are written. The configuration (Ostrival.cpp), the VST3 factory,
// the AAX description and the editor's background (tools/resgen) are
// made from it in C++; CMake reads it too (cmake/OstrivalIdentity.cmake) for
// the project version, the bundle's Info.plist and its moduleinfo.json.
//
// CMake finds the values by their lines: keep each written value on one line
// as `constexpr <type> k<Name> = <number or "text">;`. Plain constants and
// constexpr helpers only, so that the image generator can include this
// without the framework.
#pragma once

#include <cstddef>
#include <cstdint>

namespace ostrival_identity
{
// --- written values ---

// Version major.minor.patch; major up to 65535, minor and patch up to 255.
constexpr int kVersionMajor = 2;
constexpr int kVersionMinor = 3;
constexpr int kVersionPatch = 7;

constexpr char kPluginName[] = "Ostrival";
constexpr char kProductName[] = "Ostrival";
constexpr char kVendor[] = "Vorsandel";
constexpr char kVendorURL[] = "https://www.vorsandel.com";
constexpr char kVendorEmail[] = "info@vorsandel.com";

// Four-character codes of the maker and of the plug-in.
constexpr char kMfrCode[] = "Vsnd";
constexpr char kPlugCode[] = "zore";

// Identifier of the VST3 bundle; the editor finds its images through it.
constexpr char kVST3BundleID[] = "com.Vorsandel.vst3.Ostrival";
// The VST3 class id is these two words followed by the maker's and the
// plug-in's codes as packed by FourCC.
constexpr uint32_t kVST3ClassIDWord1 = 0xF2AEE70D;
constexpr uint32_t kVST3ClassIDWord2 = 0x00DE4F4E;
constexpr char kAAXEffectID[] = "com.Vorsandel.aax.Ostrival";

// --- helpers ---

// Text made at compile time, terminated, in an array of fixed size.
template <std::size_t N>
struct FixedText
{
  char chars[N]{};
  constexpr const char* c_str() const { return chars; }
};

// The parts one after the other.
template <std::size_t... N>
constexpr FixedText<(N + ... + 0) - sizeof...(N) + 1> Join(const char (&... parts)[N])
{
  FixedText<(N + ... + 0) - sizeof...(N) + 1> out{};
  std::size_t at = 0;
  const auto append = [&out, &at](const char* part, std::size_t size) {
    for (std::size_t i = 0; i + 1 < size; ++i)
      out.chars[at++] = part[i];
  };
  (append(parts, N), ...);
  return out;
}

// First character in the most significant byte.
constexpr uint32_t FourCC(const char (&code)[5])
{
  return (static_cast<uint32_t>(static_cast<unsigned char>(code[0])) << 24) |
         (static_cast<uint32_t>(static_cast<unsigned char>(code[1])) << 16) |
         (static_cast<uint32_t>(static_cast<unsigned char>(code[2])) << 8) |
         static_cast<uint32_t>(static_cast<unsigned char>(code[3]));
}

// Major in the upper 16 bits, then minor and patch one byte each.
constexpr uint32_t PackVersion(int major, int minor, int patch)
{
  return (static_cast<uint32_t>(major) << 16) | (static_cast<uint32_t>(minor) << 8) | static_cast<uint32_t>(patch);
}

// "major.minor.patch" in decimal; room for the largest parts, 65535.255.255.
constexpr FixedText<16> VersionText(int major, int minor, int patch)
{
  FixedText<16> out{};
  std::size_t at = 0;
  const int parts[3] = {major, minor, patch};
  for (int p = 0; p < 3; ++p)
  {
    if (p > 0)
      out.chars[at++] = '.';
    char digits[5]{};
    int n = 0;
    int value = parts[p];
    do
    {
      digits[n++] = static_cast<char>('0' + value % 10);
      value /= 10;
    } while (value > 0);
    while (n > 0)
      out.chars[at++] = digits[--n];
  }
  return out;
}

// --- derived values ---

static_assert(kVersionMajor >= 0 && kVersionMajor <= 0xFFFF, "the major version takes 16 bits");
static_assert(kVersionMinor >= 0 && kVersionMinor <= 0xFF, "the minor version takes one byte");
static_assert(kVersionPatch >= 0 && kVersionPatch <= 0xFF, "the patch version takes one byte");

// 0x00020307 for 2.3.7.
constexpr uint32_t kVersion = PackVersion(kVersionMajor, kVersionMinor, kVersionPatch);
// "2.3.7".
inline constexpr FixedText<16> kVersionText = VersionText(kVersionMajor, kVersionMinor, kVersionPatch);

constexpr uint32_t kMfrID = FourCC(kMfrCode);
constexpr uint32_t kPlugID = FourCC(kPlugCode);
} // namespace ostrival_identity
