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
    {0, "LkAhead", "", "Off"},        {1, "OutClip", "", "Off"},    {2, "SideCh", "", "IntSC"},
    {3, "Process", "", "Processi"},   {4, "EGate", "", "Out"},      {5, "Ratio", "", "1.00"},
    {6, "Thresh", "dB", "-20.0"},     {7, "Gain", "dB", "0.0"},     {8, "Speed", "", "Normal"},
    {9, "Mix", "%", "100"},           {10, "DeEss", "dB", "0.0"},   {11, "SCHPF", "Hz", "70"},
    {12, "ClipThsh", "dB", "-0.1"},   {13, "", "", "0"},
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
  EXPECT_EQ(plug->GetParameter(3), 1.0f);  // Process "Processing"
  EXPECT_EQ(plug->GetParameter(4), 0.5f);  // EGate "Out"
  EXPECT_EQ(plug->GetParameter(6), 0.5f);  // Thresh -20 of -40..0
  EXPECT_EQ(plug->GetParameter(9), 1.0f);  // Mix 100
  EXPECT_EQ(plug->GetParameter(13), 0.0f); // the blank slot
  EXPECT_NEAR(plug->GetParameter(11), 0.54407f, 1e-5f); // SCHPF 70 Hz on an exponential shape
  EXPECT_EQ(plug->GetParameter(12), 1.0f); // ClipThsh just below its maximum, 1 as a float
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
    {6, 0.25f, 0.25f, "-30.0"}, {9, 0.5f, 0.5f, "50"},    {11, 1.0f, 1.0f, "200"},  {11, 0.0f, 0.0f, "20"},
    {4, 1.0f, 1.0f, "3.0:1"},   {8, 0.5f, 0.5f, "Fast"},  {3, 0.0f, 0.0f, "Out"},   {13, 1.0f, 1.0f, "1"},
    {5, 1.0f, 1.0f, "1.90"}, {6, 1.5f, 1.0f, "0.0"},  {6, -2.0f, 0.0f, "-40.0"},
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
  EXPECT_EQ(plug->Dispatch(effString2Parameter, 6, 0, thresh), 1);
  EXPECT_EQ(plug->GetString(effGetParamDisplay, 6, kVstMaxParamStrLen), "-12.5");
  char speed[] = "Slow";
  EXPECT_EQ(plug->Dispatch(effString2Parameter, 8, 0, speed), 1);
  EXPECT_EQ(plug->GetParameter(8), 1.0f);
}

} // namespace
} // namespace vst2test
