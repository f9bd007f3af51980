/*
 * Tests IParam: its blank state, enums, continuous doubles, non-finite input, the linear and
 * exponential shapes, custom display functions, and the fixed-buffer display and text reading
 * checked for allocations. Display gives the plain or labelled display text as a std::string, so
 * results can be compared directly.
 */
#include "AllocationCounter.h"
#include "IPlugParameter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using iplug::IParam;

namespace
{
std::string Display(const IParam& p, bool withLabel = false)
{
  WDL_String s;
  if (withLabel)
    p.GetDisplayWithLabel(s);
  else
    p.GetDisplay(s);
  return s.Get();
}
} // namespace

TEST(IParam, BlankParameterIsATwoStateNoTypeParameterShowingItsRoundedValue)
{
  IParam p;
  EXPECT_EQ(p.Type(), IParam::kTypeNone);
  EXPECT_STREQ(p.GetName(), "");
  EXPECT_STREQ(p.GetLabel(), "");
  EXPECT_EQ(p.GetMin(), 0.0);
  EXPECT_EQ(p.GetMax(), 1.0);
  EXPECT_EQ(p.GetStep(), 1.0);
  EXPECT_EQ(p.Value(), 0.0);
  EXPECT_EQ(p.GetDefault(), 0.0);
  EXPECT_EQ(p.GetFlags(), 0);
  EXPECT_TRUE(p.GetCanAutomate());
  EXPECT_EQ(p.Unit(), 21);
  // The display uses the step's decimals. A step of 1 gives none, so 0.3 shows as "0" and 0.7 as
  // "1".
  EXPECT_EQ(Display(p), "0");
  p.Set(0.3); // not stepped: the host may set any value in 0..1
  EXPECT_EQ(p.Value(), 0.3);
  EXPECT_EQ(Display(p), "0");
  p.SetNormalized(0.7);
  EXPECT_EQ(Display(p, true), "1");
  // Out-of-range values are clamped to the maximum of 1.
  p.Set(4.0);
  EXPECT_EQ(p.Value(), 1.0);
}

TEST(IParam, EnumRunsOverItsTextsInWholeStepsAndShowsTheText)
{
  IParam p;
  // Three texts make a 0..2 range with 1 ("Out") as the default.
  p.InitEnum("EGate", 1, 3, "", 0, "", "1.5:1", "Out", "3.0:1");
  EXPECT_EQ(p.Type(), IParam::kTypeEnum);
  EXPECT_TRUE(p.GetStepped());
  EXPECT_EQ(p.GetMin(), 0.0);
  EXPECT_EQ(p.GetMax(), 2.0);
  EXPECT_EQ(p.NDisplayTexts(), 3);
  EXPECT_EQ(Display(p), "Out");

  struct Case
  {
    double in;
    double expected;
    const char* text;
  };
  // Set rounds to the nearest whole step and clamps: 1.4 becomes 1, 1.5 becomes 2, -3 becomes 0, 7
  // becomes 2 and 0.49 becomes 0.
  const Case cases[] = {{1.4, 1.0, "Out"}, {1.5, 2.0, "3.0:1"}, {-3.0, 0.0, "1.5:1"}, {7.0, 2.0, "3.0:1"},
                        {0.49, 0.0, "1.5:1"}};
  for (const Case& c : cases)
  {
    p.Set(c.in);
    EXPECT_EQ(p.Value(), c.expected) << c.in;
    EXPECT_EQ(Display(p, true), c.text) << c.in;
  }
  // Normalised 0.5 over 0..2 is 1.0.
  p.SetNormalized(0.5);
  EXPECT_EQ(p.Value(), 1.0);
  EXPECT_DOUBLE_EQ(p.GetNormalized(), 0.5);

  double v = -1.0;
  // A text maps to its index. An unknown text returns false.
  EXPECT_TRUE(p.MapDisplayText("3.0:1", &v));
  EXPECT_EQ(v, 2.0);
  EXPECT_FALSE(p.MapDisplayText("4:1", &v));
  EXPECT_TRUE(p.StringToValue("Out", v));
  EXPECT_EQ(v, 1.0);
}

TEST(IParam, ContinuousValueIsClampedButNotSteppedAndShowsTheStepsDecimals)
{
  struct Case
  {
    double min, max, step, value;
    const char* label;
    const char* shown;
  };
  // The decimal count follows the step: 0.01 gives two, 0.1 one and 1 none. A label is added after
  // a blank. The float -0.1 still displays as "-0.1".
  const Case cases[] = {
    {0.1, 1.9, 0.01, 1.0, "", "1.00"},
    {-40.0, 0.0, 0.1, -20.0, "dB", "-20.0 dB"},
    {0.0, 100.0, 1.0, 100.0, "%", "100 %"},
    {-10.0, -0.1, 0.1, static_cast<double>(-0.1f), "dB", "-0.1 dB"},
    {0.0, 20.0, 0.1, -0.0001, "dB", "0.0 dB"}, // clamped to 0, no "-0.0"
  };
  for (const Case& c : cases)
  {
    IParam p;
    p.InitDouble("X", c.value, c.min, c.max, c.step, c.label);
    EXPECT_EQ(Display(p, true), c.shown);
  }

  IParam ratio;
  ratio.InitDouble("Ratio", 1.0, 0.1, 1.9, 0.01);
  const double precise = static_cast<double>(0.333f);
  ratio.Set(precise);
  EXPECT_EQ(ratio.Value(), precise); // continuous values are not rounded to the step
  ratio.Set(5.0);
  // Continuous values are still clamped to min and max.
  EXPECT_EQ(ratio.Value(), 1.9);
  ratio.Set(-5.0);
  EXPECT_EQ(ratio.Value(), 0.1);
  // With no unit given, the parameter reports kUnitCustom.
  EXPECT_EQ(ratio.Unit(), IParam::kUnitCustom);
}

TEST(IParam, NonFiniteValuesLeaveTheParameterUnchanged)
{
  IParam p;
  p.InitDouble("Thresh", -20.0, -40.0, 0.0, 0.1, "dB");
  p.Set(-12.5);
  const double bad[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                        -std::numeric_limits<double>::infinity()};
  for (double v : bad)
  {
    p.Set(v);
    // Neither setter may take a non-finite value, and ToNormalized must still map one to a finite
    // result.
    p.SetNormalized(v);
    EXPECT_EQ(p.Value(), -12.5);
    EXPECT_TRUE(std::isfinite(p.ToNormalized(v)));
  }
}

TEST(IParam, ExponentialShapeIsFittedToTheRange)
{
  IParam p;
  p.InitDouble("SCHPF", 70.0, 20.0, 200.0, 1.0, "Hz", 0, "", IParam::ShapeExp());
  // 70 in 20..200 normalises to log(70/20)/log(200/20) = log 3.5 / log 10, which is about 0.54407.
  EXPECT_NEAR(p.GetDefault(true), 0.54407, 5e-6);
  EXPECT_DOUBLE_EQ(p.GetDefault(true), std::log(3.5) / std::log(10.0));
  EXPECT_DOUBLE_EQ(p.FromNormalized(0.0), 20.0);
  EXPECT_DOUBLE_EQ(p.FromNormalized(1.0), 200.0);
  // Equal normalised steps are equal ratios.
  EXPECT_DOUBLE_EQ(p.FromNormalized(0.5) / p.FromNormalized(0.25), p.FromNormalized(0.75) / p.FromNormalized(0.5));
  // Values outside the range normalise to the ends, 0 and 1.
  EXPECT_EQ(p.ToNormalized(5.0), 0.0);
  EXPECT_EQ(p.ToNormalized(1000.0), 1.0);
  for (double x : {0.0, 0.1, 0.54407, 0.9, 1.0})
    EXPECT_NEAR(p.ToNormalized(p.FromNormalized(x)), x, 1e-12);
  EXPECT_EQ(Display(p, true), "70 Hz");
}

TEST(IParam, LinearShapeMapsTheRangeOntoZeroToOne)
{
  IParam p;
  p.InitDouble("Thresh", -20.0, -40.0, 0.0, 0.1, "dB");
  // -20 in -40..0 is halfway, so it normalises to 0.5. 0.25 maps to -40 + 0.25 * 40 = -30.
  EXPECT_DOUBLE_EQ(p.GetNormalized(), 0.5);
  EXPECT_DOUBLE_EQ(p.FromNormalized(0.25), -30.0);
  // Normalised inputs outside 0..1 are clamped to the range ends.
  EXPECT_DOUBLE_EQ(p.FromNormalized(-1.0), -40.0);
  EXPECT_DOUBLE_EQ(p.FromNormalized(2.0), 0.0);
  WDL_String s;
  // The true flag makes 0.75 a normalised value, -10, shown with the step's one decimal.
  p.GetDisplay(0.75, true, s);
  EXPECT_STREQ(s.Get(), "-10.0");
}

TEST(IParam, DisplayFunctionReplacesTheNumber)
{
  IParam p;
  p.InitDouble("X", 0.5, 0.0, 1.0, 0.01, "", 0, "", IParam::ShapeLinear(), IParam::kUnitCustom,
               [](double v, WDL_String& s) { s.SetFormatted(16, "<%g>", v); });
  EXPECT_EQ(Display(p), "<0.5>");
}

// The fixed-buffer display and the typed-text reading, which formats and the
// editor share: signs and negated displays as printf would show them, the
// buffer's end respected, typed text read as it is shown, and neither call
// allocating (hosts may ask from any thread).
TEST(IParam, FixedBufferDisplayAndTypedTextAllocateNothing)
{
  IParam signedGain;
  // 0.75 normalised over -12..12 is 6, which this flag shows as "+6.0".
  signedGain.InitDouble("Trim", 0.0, -12.0, 12.0, 0.1, "dB", IParam::kFlagSignDisplay);
  IParam negated;
  negated.InitDouble("Depth", 6.0, 0.0, 24.0, 0.5, "dB", IParam::kFlagNegateDisplay);
  IParam speed;
  speed.InitEnum("Speed", 0, 3, "", 0, "", "Normal", "Fast", "Slow");

  char text[32] = {};
  double value = -99.0;
  bool read[4] = {};
  {
    // Everything inside this block is expected to make no allocation.
    testsupport::AllocationCounter counter;
    signedGain.GetDisplay(0.75, true, text, sizeof(text));
    read[0] = signedGain.StringToValue("+6.0 dB", value);
    // A negated display reads the typed "-12.5" back as 12.5.
    read[1] = negated.StringToValue("-12.5", value);
    // Enum text is matched ignoring case and surrounding blanks, so " slow " selects index 2.
    read[2] = speed.StringToValue(" slow ", value);
    read[3] = speed.StringToValue(nullptr, value);
    EXPECT_EQ(counter.Allocations(), 0);
  }
  EXPECT_STREQ(text, "+6.0");
  EXPECT_TRUE(read[0] && read[1] && read[2]);
  EXPECT_FALSE(read[3]);
  EXPECT_EQ(value, 2.0); // "Slow"; a null text left it alone
  ASSERT_TRUE(negated.StringToValue("-12.5", value));
  EXPECT_EQ(value, 12.5);
  negated.GetDisplay(12.5, false, text, sizeof(text));
  EXPECT_STREQ(text, "-12.5");
  // Negating 0 must give "0.0", not "-0.0".
  negated.GetDisplay(0.0, false, text, sizeof(text));
  EXPECT_STREQ(text, "0.0") << "no negative zero";
  char small[4] = {'#', '#', '#', '#'};
  // With capacity 3, "Fast" becomes "Fa" and a terminator, and the byte after the capacity stays
  // untouched.
  speed.GetDisplay(1.0, false, small, 3);
  EXPECT_EQ(std::string(small, 3), std::string("Fa\0", 3));
  EXPECT_EQ(small[3], '#');
}
