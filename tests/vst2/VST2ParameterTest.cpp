// Parameters through the record: names, labels, displays, normalised values.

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

} // namespace
} // namespace vst2test
