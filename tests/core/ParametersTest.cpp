// The parameter table as a host sees it.
#include "Ostrival.h"
#include "ProcessLocale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

using iplug::IParam;

namespace
{
// Returns the display text with its label as a std::string, so the tests can compare it with
// EXPECT_EQ against a C string.
std::string DisplayWithLabel(const IParam& p)
{
  WDL_String s;
  p.GetDisplayWithLabel(s);
  return s.Get();
}

// One expected parameter. For an enum, the position of each entry in texts is the value that entry
// must report.
struct ParamRow
{
  int idx;
  const char* name;
  IParam::EParamType type;
  // Enums use a step of 1, so the stepped flag is expected on exactly those rows.
  double def, min, max, step;
  const char* label;
  const char* shown; // display with label at the default
  std::vector<const char*> texts;
};

// The rows are built once as a function-local static and shared read-only by every test. They
// cover 13 of the 14 parameters; the blank index has its own test further down.
const std::vector<ParamRow>& Table()
{
  // The ClipThsh default is the float -0.1 widened to double. The exact comparisons below only
  // pass with that widened value, not with the double -0.1.
  static const std::vector<ParamRow> rows = {
    {kLkAhead, "LkAhead", IParam::kTypeEnum, 0, 0, 1, 1, "", "Off", {"Off", "Ahead"}},
    {kOutClip, "OutClip", IParam::kTypeEnum, 0, 0, 1, 1, "", "Off", {"Off", "On"}},
    {kSideCh, "SideCh", IParam::kTypeEnum, 0, 0, 1, 1, "", "IntSC", {"IntSC", "ExtSC"}},
    {kProcess, "Process", IParam::kTypeEnum, 1, 0, 1, 1, "", "Processing", {"Out", "Processing"}},
    {kEGate, "EGate", IParam::kTypeEnum, 1, 0, 2, 1, "", "Out", {"1.5:1", "Out", "3.0:1"}},
    {kRatio, "Ratio", IParam::kTypeDouble, 1.0, 0.1, 1.9, 0.01, "", "1.00", {}},
    {kThresh, "Thresh", IParam::kTypeDouble, -20, -40, 0, 0.1, "dB", "-20.0 dB", {}},
    {kGain, "Gain", IParam::kTypeDouble, 0, 0, 20, 0.1, "dB", "0.0 dB", {}},
    {kSpeed, "Speed", IParam::kTypeEnum, 0, 0, 2, 1, "", "Normal", {"Normal", "Fast", "Slow"}},
    {kMix, "Mix", IParam::kTypeDouble, 100, 0, 100, 1, "%", "100 %", {}},
    {kDeEss, "DeEss", IParam::kTypeDouble, 0, 0, 10, 0.1, "dB", "0.0 dB", {}},
    {kSCHPF, "SCHPF", IParam::kTypeDouble, 70, 20, 200, 1, "Hz", "70 Hz", {}},
    {kClipThsh, "ClipThsh", IParam::kTypeDouble, -0.10000000149011612, -10, -0.1, 0.1, "dB", "-0.1 dB", {}},
  };
  return rows;
}

// gtest builds a new fixture for each TEST_F, so values one test sets never carry into another.
class OstrivalParams : public ::testing::Test
{
protected:
  std::unique_ptr<Ostrival> mPlug{new Ostrival(iplug::InstanceInfo())};
};
} // namespace

TEST_F(OstrivalParams, EveryParameterHasItsNameKindRangeStepLabelAndDefault)
{
  ASSERT_EQ(mPlug->NParams(), 14);
  for (const ParamRow& row : Table())
  {
    SCOPED_TRACE(row.name);
    const IParam& p = *mPlug->GetParam(row.idx);
    EXPECT_STREQ(p.GetName(), row.name);
    EXPECT_EQ(p.Type(), row.type);
    EXPECT_EQ(p.GetDefault(), row.def);
    // Value equal to the default shows that construction left every parameter at its default.
    EXPECT_EQ(p.Value(), row.def);
    EXPECT_EQ(p.GetMin(), row.min);
    EXPECT_EQ(p.GetMax(), row.max);
    EXPECT_EQ(p.GetStep(), row.step);
    EXPECT_STREQ(p.GetLabel(), row.label);
    EXPECT_STREQ(p.GetGroup(), "");
    // Masking off kFlagStepped means no other flag may be set.
    EXPECT_EQ(p.GetFlags() & ~IParam::kFlagStepped, 0);
    EXPECT_TRUE(p.GetCanAutomate());
    EXPECT_EQ(p.GetStepped(), row.type == IParam::kTypeEnum);
    EXPECT_EQ(DisplayWithLabel(p), row.shown);
    if (row.type == IParam::kTypeDouble)
    {
      // Every double-kind parameter must report this unit code, the same one the blank index
      // reports.
      EXPECT_EQ(p.Unit(), 21);
    }
    // This is an ASSERT so that a count mismatch stops the check before the loop indexes past
    // texts.
    ASSERT_EQ(p.NDisplayTexts(), static_cast<int>(row.texts.size()));
    for (size_t t = 0; t < row.texts.size(); ++t)
    {
      // Starting at -1 means an out-value that is never written fails the next check.
      double v = -1.0;
      EXPECT_STREQ(p.GetDisplayTextAtIdx(static_cast<int>(t), &v), row.texts[t]);
      EXPECT_EQ(v, static_cast<double>(t));
    }
  }
}

TEST_F(OstrivalParams, ShapesAsTheHostSeesThem)
{
  const IParam& schpf = *mPlug->GetParam(kSCHPF);
  // A linear mapping would give (70-20)/180 ≈ 0.278. The expected value equals
  // log(70/20)/log(200/20) ≈ 0.5441, so SCHPF is not linear, while its ends still map exactly to
  // 20 and 200.
  EXPECT_NEAR(schpf.GetDefault(true), 0.54407, 5e-6);
  EXPECT_DOUBLE_EQ(schpf.FromNormalized(0.0), 20.0);
  EXPECT_DOUBLE_EQ(schpf.FromNormalized(1.0), 200.0);
  EXPECT_EQ(schpf.ToNormalized(200.0), 1.0);
  // These defaults sit at the middle of their ranges: -20 in -40..0, 1.0 in 0.1..1.9, and 1 in
  // 0..2. Each therefore normalises to 0.5.
  EXPECT_DOUBLE_EQ(mPlug->GetParam(kThresh)->GetDefault(true), 0.5);
  EXPECT_DOUBLE_EQ(mPlug->GetParam(kRatio)->GetDefault(true), 0.5);
  EXPECT_DOUBLE_EQ(mPlug->GetParam(kEGate)->GetDefault(true), 0.5);
  // Normalised host values on a stepped kind land on whole indices.
  mPlug->GetParam(kSpeed)->SetNormalized(0.8);
  // 0.8 of the 0..2 range is 1.6, which lands on index 2.
  EXPECT_EQ(mPlug->GetParam(kSpeed)->Value(), 2.0);
}

// The texts are those printf writes in the C locale, in every process locale
// a host may set: here also one whose decimal mark is a comma.
TEST_F(OstrivalParams, DisplayTextsFollowTheValueInEveryLocale)
{
  struct Case
  {
    int idx;
    double value;
    const char* shown;
  };
  // Several values fall between the digits the display keeps, or sit at a range end, so each case
  // pins the exact text that is shown.
  const Case cases[] = {
    {kEGate, 2, "3.0:1"},          {kSpeed, 1, "Fast"},           {kSideCh, 1, "ExtSC"},
    {kRatio, 0.333, "0.33"},       {kRatio, 1.005, "1.00"},       {kRatio, 1.9, "1.90"},
    {kThresh, -32.04, "-32.0 dB"}, {kThresh, -0.04, "0.0 dB"},    {kThresh, -40, "-40.0 dB"},
    {kGain, 4.5, "4.5 dB"},        {kGain, 12.25, "12.2 dB"},     {kMix, 40, "40 %"},
    {kMix, 42.5, "42 %"},          {kDeEss, 2.5, "2.5 dB"},       {kSCHPF, 100, "100 Hz"},
    {kSCHPF, 20.5, "20 Hz"},       {kClipThsh, -0.5, "-0.5 dB"},  {kClipThsh, -9.95, "-9.9 dB"},
  };
  for (const char* name : {testsupport::kCLocale, testsupport::kCommaLocale})
  {
    // The locale object lives for one pass of the outer loop. Ok reports whether the locale could
    // be set, and the test stops if it could not.
    testsupport::ProcessLocale locale(name);
    ASSERT_TRUE(locale.Ok()) << name;
    for (const Case& c : cases)
    {
      // The same plug-in carries over from the first locale, so every case sets its value again
      // before reading the display.
      mPlug->GetParam(c.idx)->Set(c.value);
      EXPECT_EQ(DisplayWithLabel(*mPlug->GetParam(c.idx)), c.shown) << name << ", " << c.idx << " at " << c.value;
    }
  }
}

TEST_F(OstrivalParams, TheBlankIndexKeepsTheFrameworksDefaults)
{
  const IParam& p = *mPlug->GetParam(kUnusedParam);
  EXPECT_EQ(p.Type(), IParam::kTypeNone);
  EXPECT_STREQ(p.GetName(), "");
  EXPECT_STREQ(p.GetLabel(), "");
  EXPECT_EQ(p.GetMin(), 0.0);
  EXPECT_EQ(p.GetMax(), 1.0);
  EXPECT_EQ(p.GetStep(), 1.0);
  EXPECT_EQ(p.Value(), 0.0);
  EXPECT_EQ(p.GetDefault(true), 0.0);
  EXPECT_EQ(p.NDisplayTexts(), 0);
  EXPECT_EQ(p.Unit(), 21);
  EXPECT_EQ(DisplayWithLabel(p), "0");
  // The blank index still accepts host values: normalised 1.0 maps to the top of its 0..1 range.
  mPlug->GetParam(kUnusedParam)->SetNormalized(1.0);
  EXPECT_EQ(DisplayWithLabel(p), "1");
}

TEST_F(OstrivalParams, OutOfRangeValuesAreRoundedAndClampedNonFiniteOnesIgnored)
{
  struct Case
  {
    int idx;
    double in, expected;
  };
  // EGate 1.4 becomes 1 by rounding to the step, and 7 is clamped to 2. The blank index clamps 2
  // to its maximum of 1.
  const Case cases[] = {
    {kEGate, 1.4, 1.0},     {kEGate, 7.0, 2.0},   {kLkAhead, -3.0, 0.0}, {kThresh, -55.0, -40.0},
    {kRatio, 0.0, 0.1},     {kSCHPF, 5.0, 20.0},  {kMix, 250.0, 100.0},  {kClipThsh, 0.0, -0.1},
    {kUnusedParam, 2, 1.0},
  };
  for (const Case& c : cases)
  {
    mPlug->GetParam(c.idx)->Set(c.in);
    EXPECT_EQ(mPlug->GetParam(c.idx)->Value(), c.expected) << c.idx;
  }
  // This is Gain's default, 0.
  const double before = mPlug->GetParam(kGain)->Value();
  for (double bad : {std::nan(""), std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()})
  {
    mPlug->GetParam(kGain)->Set(bad);
    // The non-finite values go both through the parameter and through the plug-in's setter, and
    // neither path may change the value.
    mPlug->SetParameterValue(kGain, bad);
    EXPECT_EQ(mPlug->GetParam(kGain)->Value(), before);
  }
  // Gain's mirror in the plug-in also stays at 0, so no non-finite value reached it.
  EXPECT_EQ(mPlug->mGainDb, 0.0f);
}

TEST_F(OstrivalParams, IndicesOutsideTheTableChangeNothing)
{
  EXPECT_EQ(mPlug->GetParam(14), nullptr);
  EXPECT_EQ(mPlug->GetParam(-1), nullptr);
  // Calling through the IEditorDelegate reference reaches the delegate's three-argument
  // OnParamChange.
  iplug::IEditorDelegate& delegate = *mPlug;
  // 14 is one past the last index, and 1 << 20 is far beyond it.
  for (int idx : {-1, 14, 1 << 20})
  {
    delegate.OnParamChange(idx, iplug::kHost, 0);
    mPlug->SetParameterValue(idx, 0.9);
    mPlug->SendParameterValueFromUI(idx, 0.9);
  }
  // Every parameter must still be at its default afterwards.
  for (const ParamRow& row : Table())
    EXPECT_EQ(mPlug->GetParam(row.idx)->Value(), row.def) << row.name;
}
