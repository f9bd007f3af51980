// Programs: the factory presets as the record's programs.

#include "VST2Fixture.h"

#include <string>

namespace vst2test {
namespace {

// Listed in program index order. The tests compare program i with kProgramNames[i].
const char* const kProgramNames[] = {"Default",   "Vocal",    "Leveler",  "G-Snare", "HeavyParal",
                                     "AcousticG", "Expander", "SoftGate", "BusGlue", "BassGtr"};

TEST_F(VST2Test, ProgramsAreTheTenFactoryPresets)
{
  auto plug = Create();
  plug->Open();
  // A freshly opened instance is on program 0.
  EXPECT_EQ(plug->Dispatch(effGetProgram), 0);
  for (VstInt32 i = 0; i < 10; ++i)
  {
    // The 'x' fill makes an unwritten or unterminated name fail the comparison below.
    std::vector<char> name(kVstMaxProgNameLen + 1, 'x');
    // Value is passed as -1 and the answer must still be 1, so the indexed query depends only on
    // the index.
    EXPECT_EQ(plug->Dispatch(effGetProgramNameIndexed, i, -1, name.data()), 1) << i;
    EXPECT_STREQ(name.data(), kProgramNames[i]);
    // GetString repeats the query with guard bytes to check that nothing is written past the
    // limit.
    EXPECT_EQ(plug->GetString(effGetProgramNameIndexed, i, kVstMaxProgNameLen), kProgramNames[i]);
  }
  EXPECT_EQ(plug->GetString(effGetProgramName, 0, kVstMaxProgNameLen), "Default");
}

TEST_F(VST2Test, SelectingAProgramRecallsItsValues)
{
  auto plug = Create();
  plug->Open();
  // The program number goes in the value argument; the index argument is ignored.
  plug->Dispatch(effSetProgram, 0, 1);
  EXPECT_EQ(plug->Dispatch(effGetProgram), 1);
  EXPECT_EQ(plug->GetString(effGetProgramName, 0, kVstMaxProgNameLen), "Vocal");
  EXPECT_EQ(plug->GetString(effGetParamDisplay, kRatio, kVstMaxParamStrLen), "0.33");  // Ratio 0.333
  EXPECT_EQ(plug->GetString(effGetParamDisplay, kThresh, kVstMaxParamStrLen), "-32.0"); // Thresh
  EXPECT_EQ(plug->GetString(effGetParamDisplay, kEGate, kVstMaxParamStrLen), "1.5:1");  // EGate
  EXPECT_EQ(plug->GetString(effGetParamDisplay, kSCHPF, kVstMaxParamStrLen), "100");    // SCHPF
}

TEST_F(VST2Test, EditsAreKeptInTheProgramThatIsLeft)
{
  auto plug = Create();
  plug->Open();
  plug->SetParameter(kThresh, 0.125f); // Thresh -35 in program 0
  // The blank slot is set as a marker, to show that it too is saved per program.
  plug->SetParameter(kUnusedParam, 1.0f);
  plug->Dispatch(effSetProgram, 0, 1);
  EXPECT_EQ(plug->GetString(effGetParamDisplay, kThresh, kVstMaxParamStrLen), "-32.0");
  EXPECT_EQ(plug->GetParameter(kUnusedParam), 0.0f) << "every factory program holds 0 for the blank slot";
  plug->SetParameter(kGain, 0.0f); // Gain 0 in program 1

  // Going back to program 0 restores the edits it held when it was left, including the blank
  // slot's 1.0.
  plug->Dispatch(effSetProgram, 0, 0);
  EXPECT_EQ(plug->GetString(effGetParamDisplay, kThresh, kVstMaxParamStrLen), "-35.0");
  EXPECT_EQ(plug->GetParameter(kUnusedParam), 1.0f);

  plug->Dispatch(effSetProgram, 0, 1);
  // Program 1's Gain edit was stored when program 0 was selected, so it comes back here.
  EXPECT_EQ(plug->GetString(effGetParamDisplay, kGain, kVstMaxParamStrLen), "0.0");
}

TEST_F(VST2Test, RenamingTheCurrentProgramKeepsTwentyFourCharacters)
{
  auto plug = Create();
  plug->Open();
  plug->Dispatch(effSetProgram, 0, 2);
  char name[] = "A name much longer than any host allows";
  // The call returns 0, yet the rename still takes effect, as the checks below show.
  EXPECT_EQ(plug->Dispatch(effSetProgramName, 0, 0, name), 0);
  // Only the first kVstMaxProgNameLen characters are kept; the rest of the long name is dropped.
  const std::string expected = std::string(name).substr(0, kVstMaxProgNameLen);
  EXPECT_EQ(plug->GetString(effGetProgramName, 0, kVstMaxProgNameLen), expected);
  EXPECT_EQ(plug->GetString(effGetProgramNameIndexed, 2, kVstMaxProgNameLen), expected);
  // Renaming program 2 leaves its neighbour, program 3, with its factory name.
  EXPECT_EQ(plug->GetString(effGetProgramNameIndexed, 3, kVstMaxProgNameLen), "G-Snare");
}

TEST_F(VST2Test, ProgramIndicesOutOfRangeChangeNothing)
{
  auto plug = Create();
  plug->Open();
  plug->Dispatch(effSetProgram, 0, 3);
  // Thresh at 0 in program 3 marks the state; switching programs would change it.
  plug->SetParameter(kThresh, 0.0f);
  // 10 is one past the last program. The 40-bit values only fit a 64-bit VstIntPtr: cut to 32
  // bits, both become 0 and would wrongly select program 0.
  for (VstIntPtr bad : {VstIntPtr(10), VstIntPtr(-1), VstIntPtr(1) << 40, -(VstIntPtr(1) << 40)})
  {
    plug->Dispatch(effSetProgram, 0, bad);
    EXPECT_EQ(plug->Dispatch(effGetProgram), 3) << bad;
    EXPECT_EQ(plug->GetParameter(kThresh), 0.0f) << bad;
  }
  // The index argument is a VstInt32, so 1 << 30 stands in for a very large index here.
  for (VstInt32 bad : {10, -1, 1 << 30})
  {
    std::vector<char> name(kVstMaxProgNameLen + 1, 'x');
    EXPECT_EQ(plug->Dispatch(effGetProgramNameIndexed, bad, 0, name.data()), 0) << bad;
    // A refused query must leave the buffer untouched.
    EXPECT_EQ(name[0], 'x') << bad;
  }
}

} // namespace
} // namespace vst2test
