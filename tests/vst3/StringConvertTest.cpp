// Text handed to hosts in fixed UTF-16 and 8-bit fields, and text from hosts read into a
// fixed UTF-8 buffer: always terminated, never split.
#include <gtest/gtest.h>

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

std::string Utf8(const char16_t* text, int capacity = Steinberg::kUtf8Capacity128, int maxUnits = 128)
{
  std::string buffer(static_cast<size_t>(capacity) + 1, '#');
  Steinberg::Utf16ToUtf8(text, buffer.data(), capacity, maxUnits);
  EXPECT_EQ(buffer[static_cast<size_t>(capacity)], '#') << "wrote past the buffer";
  return buffer.c_str();
}

TEST(VST3Strings, Utf16TextReadsBackAsUtf8)
{
  EXPECT_EQ(Utf8(u"-20.0 dB"), "-20.0 dB");
  EXPECT_EQ(Utf8(u"\u00E9\U0001F3B8"), "\xC3\xA9\xF0\x9F\x8E\xB8");
  EXPECT_EQ(Utf8(u"x\U0001F3B8", 5), "x");         // a code point that does not fit is left out whole
  EXPECT_EQ(Utf8(u"x\U0001F3B8y", 6), "x\xF0\x9F\x8E\xB8");
  const char16_t lone[] = {u'a', 0xD800, u'b', 0};
  EXPECT_EQ(Utf8(lone), "a\xEF\xBF\xBD" "b");
  const char16_t unterminated[4] = {u'a', u'b', u'c', u'd'};
  EXPECT_EQ(Utf8(unterminated, 16, 4), "abcd");
  EXPECT_EQ(Utf8(nullptr), "");
  // The longest String128 fits the buffer for it whole.
  const std::u16string widest(127, u'\u20AC');
  EXPECT_EQ(Utf8(widest.c_str()).size(), 3u * 127u);

  char ascii[6];
  Steinberg::CopyAscii("Fx|Dynamics", ascii, 6);
  EXPECT_EQ(std::string(ascii), "Fx|Dy");
}

} // namespace
