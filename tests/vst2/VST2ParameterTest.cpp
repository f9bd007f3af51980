// Parameters through the record: names, labels, displays, normalised values.

#include "ParamTextCases.h"
#include "ProcessLocale.h"
#include "VST2Fixture.h"

namespace vst2test {
namespace {

struct ParamText
{
  VstInt32 index;
  const char* name;
  const char* label;
  const char* display; // at the default, cut to the 8 characters hosts are promised
};

TEST_F(VST2Test, ParametersShowTheirNamesLabelsAndDefaultDisplays)
{
  auto plug = Create();
  plug->Open();
  const ParamText table[] = {
    {kLkAhead, "LkAhead", "", "Off"},       {kOutClip, "OutClip", "", "Off"}, {kSideCh, "SideCh", "", "IntSC"},
    {kProcess, "Process", "", "Processi"},  {kEGate, "EGate", "", "Out"},     {kRatio, "Ratio", "", "1.00"},
    {kThresh, "Thresh", "dB", "-20.0"},     {kGain, "Gain", "dB", "0.0"},     {kSpeed, "Speed", "", "Normal"},
    {kMix, "Mix", "%", "100"},              {kDeEss, "DeEss", "dB", "0.0"},   {kSCHPF, "SCHPF", "Hz", "70"},
    {kClipThsh, "ClipThsh", "dB", "-0.1"},  {kUnusedParam, "", "", "0"},
  };
  for (const ParamText& p : table)
  {
    EXPECT_EQ(plug->GetString(effGetParamName, p.index, kVstMaxParamStrLen), p.name) << p.index;
    EXPECT_EQ(plug->GetString(effGetParamLabel, p.index, kVstMaxParamStrLen), p.label) << p.index;
    EXPECT_EQ(plug->GetString(effGetParamDisplay, p.index, kVstMaxParamStrLen), p.display) << p.index;
    EXPECT_EQ(plug->Dispatch(effCanBeAutomated, p.index), 1) << p.index;
  }
}

TEST_F(VST2Test, DefaultsReadAsNormalisedValues)
{
  auto plug = Create();
  plug->Open();
  EXPECT_EQ(plug->GetParameter(kProcess), 1.0f);     // Process "Processing"
  EXPECT_EQ(plug->GetParameter(kEGate), 0.5f);       // EGate "Out"
  EXPECT_EQ(plug->GetParameter(kThresh), 0.5f);      // Thresh -20 of -40..0
  EXPECT_EQ(plug->GetParameter(kMix), 1.0f);         // Mix 100
  EXPECT_EQ(plug->GetParameter(kUnusedParam), 0.0f); // the blank slot
  EXPECT_NEAR(plug->GetParameter(kSCHPF), 0.54407f, 1e-5f); // SCHPF 70 Hz on an exponential shape
  EXPECT_EQ(plug->GetParameter(kClipThsh), 1.0f); // ClipThsh just below its maximum, 1 as a float
}

TEST_F(VST2Test, SetParameterRoundTripsAndChangesTheDisplay)
{
  auto plug = Create();
  plug->Open();
  struct Case
  {
    VstInt32 index;
    float normalised;
    float readBack;
    const char* display;
  };
  const Case cases[] = {
    {kThresh, 0.25f, 0.25f, "-30.0"}, {kMix, 0.5f, 0.5f, "50"},      {kSCHPF, 1.0f, 1.0f, "200"},
    {kSCHPF, 0.0f, 0.0f, "20"},       {kEGate, 1.0f, 1.0f, "3.0:1"},  {kSpeed, 0.5f, 0.5f, "Fast"},
    {kProcess, 0.0f, 0.0f, "Out"},    {kUnusedParam, 1.0f, 1.0f, "1"}, {kRatio, 1.0f, 1.0f, "1.90"},
    {kThresh, 1.5f, 1.0f, "0.0"},     {kThresh, -2.0f, 0.0f, "-40.0"},
  };
  for (const Case& c : cases)
  {
    plug->SetParameter(c.index, c.normalised);
    EXPECT_FLOAT_EQ(plug->GetParameter(c.index), c.readBack) << c.index << " " << c.normalised;
    EXPECT_EQ(plug->GetString(effGetParamDisplay, c.index, kVstMaxParamStrLen), c.display)
      << c.index << " " << c.normalised;
  }
}

TEST_F(VST2Test, TextFromTheHostSetsTheParameter)
{
  auto plug = Create();
  plug->Open();
  char thresh[] = "-12.5";
  EXPECT_EQ(plug->Dispatch(effString2Parameter, kThresh, 0, thresh), 1);
  EXPECT_EQ(plug->GetString(effGetParamDisplay, kThresh, kVstMaxParamStrLen), "-12.5");
  char speed[] = "Slow";
  EXPECT_EQ(plug->Dispatch(effString2Parameter, kSpeed, 0, speed), 1);
  EXPECT_EQ(plug->GetParameter(kSpeed), 1.0f);
}

// Every display a parameter shows reads back through effString2Parameter as a value that
// shows the same display (a value text cut to the display field included), and the
// displays are the same in the C locale and in a comma-decimal one set for the whole
// process, as hosts started from a European desktop set it. Text that is no value of the
// parameter changes nothing and is answered with 0, in both.
TEST_F(VST2Test, TextsReadBackAndAreTheSameInEveryLocale)
{
  std::vector<std::string> shownIn[2];
  const char* locales[2] = {testsupport::kCLocale, testsupport::kCommaLocale};
  for (int l = 0; l < 2; ++l)
  {
    testsupport::ProcessLocale locale(locales[l]);
    ASSERT_TRUE(locale.Ok()) << locales[l];
    auto plug = CreateStarted();
    ASSERT_TRUE(plug && plug->Valid());
    for (VstInt32 index = 0; index < plug->Effect()->numParams; ++index)
    {
      for (double x : testsupport::NormalisedSpread(0))
      {
        plug->SetParameter(index, static_cast<float>(x));
        const std::string shown = plug->GetString(effGetParamDisplay, index, kVstMaxParamStrLen);
        shownIn[l].push_back(shown);
        std::string typed = shown;
        ASSERT_EQ(plug->Dispatch(effString2Parameter, index, 0, typed.data()), 1)
          << locales[l] << ": " << index << " cannot read its own display '" << shown << "'";
        EXPECT_EQ(plug->GetString(effGetParamDisplay, index, kVstMaxParamStrLen), shown)
          << locales[l] << ": " << index << " at " << x;
      }
      const float before = plug->GetParameter(index);
      const std::string shownBefore = plug->GetString(effGetParamDisplay, index, kVstMaxParamStrLen);
      mHost.ClearCalls();
      for (const char* junk : testsupport::kNotAValue)
      {
        std::string typed = junk;
        EXPECT_EQ(plug->Dispatch(effString2Parameter, index, 0, typed.data()), 0)
          << locales[l] << ": " << index << " took '" << junk << "'";
        EXPECT_EQ(plug->GetParameter(index), before);
        EXPECT_EQ(plug->GetString(effGetParamDisplay, index, kVstMaxParamStrLen), shownBefore);
      }
      EXPECT_TRUE(mHost.Calls().empty()) << "a refused text was reported to the host";
    }
  }
  EXPECT_EQ(shownIn[0], shownIn[1]);
}

} // namespace
} // namespace vst2test
