// Text handed to hosts in fixed UTF-16 and 8-bit fields (always terminated, never split),
// and numbers typed by users.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "StringConvert.h"

namespace {

TEST(VST3Strings, Utf16FieldsAreTerminatedWithinTheirCapacity)
{
  struct Case
  {
    std::string text;
    int capacity;
    std::u16string expected;
  };
  const Case cases[] = {
    {"Factory Presets", 128, u"Factory Presets"},
    {std::string(200, 'a'), 128, std::u16string(127, u'a')},
    {"abc", 3, u"ab"},
    {"\xC3\xA9t\xC3\xA9", 8, u"\u00E9t\u00E9"},
    {"x\xF0\x9F\x8E\xB8", 3, u"x"},           // a pair that does not fit is left out whole
    {"x\xF0\x9F\x8E\xB8", 4, u"x\U0001F3B8"},
    {"bad \xFF byte", 16, u"bad \uFFFD byte"},
    {"cut \xE2\x82", 16, u"cut \uFFFD\uFFFD"}};
  for (const Case& c : cases)
  {
    std::u16string field(static_cast<size_t>(c.capacity) + 1, u'#');
    Steinberg::Utf8ToUtf16(c.text.c_str(), field.data(), c.capacity);
    EXPECT_EQ(std::u16string(field.c_str()), c.expected) << c.text;
    EXPECT_EQ(field[static_cast<size_t>(c.capacity)], u'#') << "wrote past the field: " << c.text;
  }
  Steinberg::Utf8ToUtf16(nullptr, nullptr, 10); // nothing to write to, nothing happens
}

TEST(VST3Strings, Utf16TextReadsBackAsUtf8)
{
  EXPECT_EQ(Steinberg::Utf16ToUtf8(u"-20.0 dB"), "-20.0 dB");
  EXPECT_EQ(Steinberg::Utf16ToUtf8(u"\u00E9\U0001F3B8"), "\xC3\xA9\xF0\x9F\x8E\xB8");
  const char16_t lone[] = {u'a', 0xD800, u'b', 0};
  EXPECT_EQ(Steinberg::Utf16ToUtf8(lone), "a\xEF\xBF\xBD" "b");
  const char16_t unterminated[4] = {u'a', u'b', u'c', u'd'};
  EXPECT_EQ(Steinberg::Utf16ToUtf8(unterminated, 4), "abcd");
  EXPECT_EQ(Steinberg::Utf16ToUtf8(nullptr), "");

  char ascii[6];
  Steinberg::CopyAscii("Fx|Dynamics", ascii, 6);
  EXPECT_EQ(std::string(ascii), "Fx|Dy");
}

// Typed numbers: decimal only, the point always '.', an optional unit of any case, and
// numbers beyond the double range kept on their side of it.
TEST(VST3Strings, TypedNumbersAreDecimalWithAnOptionalUnit)
{
  constexpr double kRefused = -7.0;
  const double kHuge = std::numeric_limits<double>::max();
  struct Case
  {
    std::string text;
    const char* unit;
    double value;
  };
  const Case cases[] = {
    {"12", "", 12.0},          {" +12.5 ", "", 12.5},      {".5", "", 0.5},           {"5.", "", 5.0},
    {"1E+2", "", 100.0},       {"-0", "", 0.0},            {"-12 dB", "dB", -12.0},   {"-12DB", "dB", -12.0},
    {"-12 dB", "", kRefused},  {"-12 Hz", "dB", kRefused}, {"12 d B", "dB", kRefused}, {"0x10", "", kRefused},
    {"inf", "", kRefused},     {"nan", "", kRefused},      {"1,5", "", kRefused},     {".", "", kRefused},
    {"1e", "", kRefused},      {"1e+", "", kRefused},      {"--1", "", kRefused},     {"", "", kRefused},
    {"1" + std::string(400, '0'), "", kHuge},
    {"-1" + std::string(400, '0') + ".5", "", -kHuge},
    {"0." + std::string(400, '0') + "1", "", 0.0},
    {"0.000001e99999999999999999999", "", kHuge},
    {"100000e-99999999999999999999", "", 0.0},
    {"0e999", "", 0.0}};
  for (const Case& c : cases)
  {
    double value = kRefused;
    const bool accepted = Steinberg::ParseNumber(c.text, c.unit, value);
    EXPECT_EQ(accepted, c.value != kRefused) << c.text.substr(0, 40);
    EXPECT_EQ(value, c.value) << c.text.substr(0, 40);
  }
}

} // namespace
