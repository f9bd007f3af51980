// The compile-time helpers that make the packed version, the version text, the
// four-character ids and joined names out of the identity's written values.
#include "OstrivalIdentity.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace
{
namespace id = ostrival_identity;

TEST(OstrivalIdentity, VersionTextAndPackedVersionFollowTheThreeParts)
{
  struct Case
  {
    int major, minor, patch;
    const char* text;
    uint32_t packed;
  };
  const Case cases[] = {
    {2, 3, 7, "2.3.7", 0x00020307u},
    {0, 0, 0, "0.0.0", 0x00000000u},
    {10, 0, 255, "10.0.255", 0x000A00FFu},
    {65535, 255, 255, "65535.255.255", 0xFFFFFFFFu}, // the longest text
  };
  for (const Case& c : cases)
  {
    EXPECT_STREQ(id::VersionText(c.major, c.minor, c.patch).c_str(), c.text) << c.text;
    EXPECT_EQ(id::PackVersion(c.major, c.minor, c.patch), c.packed) << c.text;
  }
}

TEST(OstrivalIdentity, FourCCPacksTheFirstCharacterHighestAndTakesBytesUnsigned)
{
  EXPECT_EQ(id::FourCC("zore"), 0x7A6F7265u);
  EXPECT_EQ(id::FourCC("\xFF" "abc"), 0xFF616263u);
  EXPECT_EQ(id::FourCC("ab\xFF" "c"), 0x6162FF63u);
}

TEST(OstrivalIdentity, JoinConcatenatesIntoAnArrayOfExactlyTheNeededSize)
{
  constexpr auto joined = id::Join("Ab", "\n", "", "c");
  static_assert(sizeof(joined.chars) == 5, "four characters and the terminator");
  EXPECT_STREQ(joined.c_str(), "Ab\nc");
}
} // namespace
