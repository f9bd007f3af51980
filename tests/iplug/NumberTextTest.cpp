// Numbers as parameter texts: written byte for byte as printf writes them in
// the C locale, read with '.' as the decimal mark, in every process locale.
#include "ProcessLocale.h"
#include "wdlnumtext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace
{
using testsupport::kCLocale;
using testsupport::kCommaLocale;
using testsupport::ProcessLocale;

// The buffer holds capacity bytes plus one '#' sentinel after them. The formatter may use only the
// first capacity bytes, and its returned length must equal the strlen of what it wrote.
std::string Fixed(double value, int decimals, bool sign = false, int capacity = 400)
{
  std::string text(static_cast<size_t>(capacity) + 1, '#');
  const int length = WDL_FormatFixed(text.data(), capacity, value, decimals, sign);
  EXPECT_EQ(text[static_cast<size_t>(capacity)], '#') << "wrote past the buffer";
  EXPECT_EQ(static_cast<size_t>(length), std::string(text.c_str()).size());
  return text.c_str();
}

// The reference text comes from whatever locale is current, so it is only trusted while the C
// locale is set.
std::string Printf(double value, int decimals, bool sign)
{
  char text[400];
  std::snprintf(text, sizeof(text), sign ? "%+.*f" : "%.*f", decimals, value);
  return text;
}

// Values at the edges of rounding (halves, which round to even on the exact
// binary value), zeros of both signs, the ends of the range and seeded random
// values over many magnitudes.
std::vector<double> Values()
{
  std::vector<double> values = {0.0,    -0.0,    0.5,     1.5,     2.5,     -2.5,   0.125,  0.375,    1.005,
                                -9.95,  -0.05,   0.049,   -0.0001, 63.245,  1e-7,   123456.5, 1e22,
                                1e300,  -1.7976931348623157e308, std::numeric_limits<double>::denorm_min(),
                                static_cast<double>(-0.1f), static_cast<double>(0.333f)};
  // A fixed seed gives the same values on every run, so a failure can be reproduced.
  std::mt19937_64 random(20261214);
  std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
  std::uniform_int_distribution<int> exponent(-8, 8);
  for (int i = 0; i < 2000; ++i)
    values.push_back(mantissa(random) * std::pow(10.0, exponent(random)));
  return values;
}

TEST(NumberText, WritesWhatPrintfWritesInTheCLocaleInEveryLocale)
{
  const std::vector<double> values = Values();
  std::vector<std::string> printed;
  {
    // The reference strings are captured under the C locale, where printf writes '.', and the
    // formatter is checked against them on the spot.
    ProcessLocale locale(kCLocale);
    ASSERT_TRUE(locale.Ok());
    for (double value : values)
      for (int decimals = 0; decimals <= 6; ++decimals)
        for (bool sign : {false, true})
        {
          printed.push_back(Printf(value, decimals, sign));
          ASSERT_EQ(Fixed(value, decimals, sign), printed.back()) << value << ", " << decimals << " decimals";
        }
  }
  // Under the comma locale printf itself changes, as the next check shows, so the formatter is
  // compared with the strings stored earlier.
  ProcessLocale locale(kCommaLocale);
  ASSERT_TRUE(locale.Ok());
  ASSERT_STREQ(locale.DecimalMark(), ",");
  EXPECT_EQ(Printf(1.5, 1, false), "1,5") << "the comma locale is in force";
  // i walks printed in the same loop order in which it was filled.
  size_t i = 0;
  for (double value : values)
    for (int decimals = 0; decimals <= 6; ++decimals)
      for (bool sign : {false, true})
        ASSERT_EQ(Fixed(value, decimals, sign), printed[i++]) << value << ", " << decimals << " decimals";
}

TEST(NumberText, WritesWithinTheCapacity)
{
  // The capacity counts the terminator: 4 bytes hold "-20" and its end, so "-20.0" is cut after
  // three characters. With capacity 1 only the terminator fits.
  EXPECT_EQ(Fixed(-20.0, 1, false, 4), "-20");
  EXPECT_EQ(Fixed(3.25, 2, true, 3), "+3");
  EXPECT_EQ(Fixed(1.0, 0, false, 1), "");
  // 1e300 prints 301 integer digits, a point and 6 decimals: 308 characters.
  EXPECT_EQ(Fixed(1e300, 6, false, 400).size(), 301u + 7u);
  char untouched = '#';
  // With capacity zero not even a terminator is written.
  EXPECT_EQ(WDL_FormatFixed(&untouched, 0, 1.0, 1), 0);
  EXPECT_EQ(untouched, '#');
}

// Typed numbers: decimal only, the point always '.', an optional unit of any
// case, and numbers beyond the double range kept on their side of it.
TEST(NumberText, ReadsDecimalNumbersWithAnOptionalUnitInEveryLocale)
{
  // A refused text must leave value untouched, which is why refused cases expect exactly this
  // sentinel.
  constexpr double kRefused = -7.0;
  const double kHuge = std::numeric_limits<double>::max();
  struct Case
  {
    std::string text;
    const char* unit;
    double value;
  };
  // Digits beyond the double range give the largest double with the text's sign. Digits below it,
  // or a zero mantissa with any exponent, give 0. An exponent too long to represent is clamped the
  // same way.
  const Case cases[] = {
    {"12", "", 12.0},          {" +12.5 ", "", 12.5},      {".5", "", 0.5},           {"5.", "", 5.0},
    {"1E+2", "", 100.0},       {"-0", "", 0.0},            {"-12 dB", "dB", -12.0},   {"-12DB", "dB", -12.0},
    {"-12 dB", "", kRefused},  {"-12 Hz", "dB", kRefused}, {"12 d B", "dB", kRefused}, {"0x10", "", kRefused},
    {"inf", "", kRefused},     {"nan", "", kRefused},      {"1,5", "", kRefused},     {".", "", kRefused},
    {"1e", "", kRefused},      {"1e+", "", kRefused},      {"--1", "", kRefused},     {"", "", kRefused},
    {"-infinity", "", kRefused}, {"12 junk", "", kRefused}, {"1.5.2", "", kRefused},
    {"1" + std::string(400, '0'), "", kHuge},
    {"-1" + std::string(400, '0') + ".5", "", -kHuge},
    {"0." + std::string(400, '0') + "1", "", 0.0},
    {"0.000001e99999999999999999999", "", kHuge},
    {"100000e-99999999999999999999", "", 0.0},
    {"0e999", "", 0.0}};
  for (const char* name : {kCLocale, kCommaLocale})
  {
    ProcessLocale locale(name);
    ASSERT_TRUE(locale.Ok()) << name;
    for (const Case& c : cases)
    {
      double value = kRefused;
      const bool accepted = WDL_ParseNumber(c.text, c.unit, value);
      // A text counts as accepted exactly when its case does not expect the refusal sentinel.
      EXPECT_EQ(accepted, c.value != kRefused) << name << ": " << c.text.substr(0, 40);
      EXPECT_EQ(value, c.value) << name << ": " << c.text.substr(0, 40);
    }
  }
}

TEST(NumberText, SameTextIgnoresCaseAndBlanksAroundTheTypedText)
{
  // Blanks around the typed text are trimmed and case is ignored, but a blank inside the word, or
  // a missing letter, still makes the texts differ.
  EXPECT_TRUE(WDL_SameText(" processing\t", "Processing"));
  EXPECT_TRUE(WDL_SameText("", ""));
  EXPECT_FALSE(WDL_SameText("Process ing", "Processing"));
  EXPECT_FALSE(WDL_SameText("Processin", "Processing"));
}
} // namespace
