// What real hosts throw at a plug-in: unknown opcodes, indices out of range,
// null pointers, oversize arrangements and odd call orders. The answer is the
// documented one or 0, and nothing crashes.

#include "VST2Fixture.h"

#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <thread>

namespace vst2test {
namespace {

// Each opcode must be answered with 0. A zeroed 2048-byte buffer goes in as the pointer, so an
// opcode that writes into it stays inside memory the test owns.
TEST_F(VST2Test, UnknownAndDeprecatedOpcodesAnswerZero)
{
  auto plug = CreateStarted();
  // -1, INT_MIN, INT_MAX and the numbers 80, 81 and 1000 sit among the named opcodes, so both ends
  // of the 32-bit range are tried.
  const VstInt32 opcodes[] = {-1,  INT_MIN, 80, 81, 1000, INT_MAX, effGetVu, effEditDraw, effEditMouse,
                              effEditKey, effEditTop, effEditSleep, effIdentify, effGetNumProgramCategories,
                              effCopyProgram, effConnectInput, effConnectOutput, effGetCurrentPosition,
                              effGetDestinationBuffer, effSetBlockSizeAndSampleRate, effGetErrorText,
                              effGetIcon, effSetViewPosition, effKeysRequired, effShellGetNextPlugin,
                              effVendorSpecific, effGetInputProperties, effGetOutputProperties,
                              effGetParameterProperties, effGetSpeakerArrangement, effSetBypass};
  for (VstInt32 opcode : opcodes)
  {
    // A fresh zeroed buffer for each opcode, so one opcode's writes never become the next one's
    // input.
    std::vector<unsigned char> buffer(2048, 0);
    EXPECT_EQ(plug->Dispatch(opcode, 0, 0, buffer.data()), 0) << opcode;
  }
  // Still alive and processing.
  std::vector<std::vector<float>> in = MakeInputs<float>(64, 0.5, 0.0), out;
  // The output is not checked. The block only has to run, showing that none of the calls above
  // left the instance unable to process.
  plug->Process(in, out);
}

TEST_F(VST2Test, NullPointersAreAnsweredWithZero)
{
  auto plug = CreateStarted();
  const VstInt32 opcodes[] = {effSetProgramName, effGetProgramName, effGetParamLabel, effGetParamDisplay,
                              effGetParamName, effEditGetRect, effGetChunk, effSetChunk, effProcessEvents,
                              effString2Parameter, effGetProgramNameIndexed, effGetEffectName,
                              effGetVendorString, effGetProductString, effCanDo};
  for (VstInt32 opcode : opcodes)
    EXPECT_EQ(plug->Dispatch(opcode, 0, 0, nullptr), 0) << opcode;
  // A null input arrangement is the one case here answered with 1, not 0, as the message says.
  EXPECT_EQ(plug->Dispatch(effSetSpeakerArrangement, 0, 0, nullptr), 1) << "no arrangement, nothing to refuse";
  // After the null-pointer calls the program name still reads "Default", so effSetProgramName with
  // a null name changed nothing.
  EXPECT_EQ(plug->GetString(effGetProgramName, 0, kVstMaxProgNameLen), "Default");

  // A null record pointer reaches no object.
  EXPECT_EQ(plug->Effect()->dispatcher(nullptr, effGetVendorVersion, 0, 0, nullptr, 0.f), 0);
  // The record argument itself is null here, so these calls can only pass if they check it before
  // use; reading a parameter that way gives 0.
  EXPECT_EQ(plug->Effect()->getParameter(nullptr, kLkAhead), 0.f);
  plug->Effect()->setParameter(nullptr, kLkAhead, 1.f);
  plug->Effect()->processReplacing(nullptr, nullptr, nullptr, 64);
  plug->Effect()->processDoubleReplacing(nullptr, nullptr, nullptr, 64);

  // Null buffer arrays read as silence and write nowhere.
  plug->Effect()->processReplacing(plug->Effect(), nullptr, nullptr, 64);
  // A valid record with null input and output arrays and 64 frames, in both precisions and through
  // the accumulating process as well.
  plug->Effect()->processDoubleReplacing(plug->Effect(), nullptr, nullptr, 64);
  plug->Effect()->process(plug->Effect(), nullptr, nullptr, 64);
}

// The parameter table in the parameter test has 14 entries, so 14 and 15 are the first indices
// past the end; -1, INT_MAX and INT_MIN cover signed overflow.
TEST_F(VST2Test, ParameterIndicesOutOfRangeAreIgnored)
{
  auto plug = CreateStarted();
  // Snapshot of every valid parameter, so the loop at the end can show that no bad index wrote
  // into a real slot.
  std::vector<float> before;
  for (VstInt32 i = 0; i < kNumParams; ++i)
    before.push_back(plug->GetParameter(i));

  for (VstInt32 bad : {-1, 14, 15, INT_MAX, INT_MIN})
  {
    plug->SetParameter(bad, 0.7f);
    EXPECT_EQ(plug->GetParameter(bad), 0.f) << bad;
    for (VstInt32 opcode : {effGetParamLabel, effGetParamDisplay, effGetParamName})
    {
      // Filled with 'x' so that any write, even a lone terminating zero, shows up at text[0].
      char text[32];
      std::memset(text, 'x', sizeof(text));
      plug->Dispatch(opcode, bad, 0, text);
      EXPECT_EQ(text[0], 'x') << opcode << " " << bad;
    }
    // A writable array, because effString2Parameter receives the text through a non-const pointer.
    char value[] = "0.5";
    EXPECT_EQ(plug->Dispatch(effString2Parameter, bad, 0, value), 0) << bad;
    EXPECT_EQ(plug->Dispatch(effCanBeAutomated, bad), 0) << bad;
  }
  for (VstInt32 i = 0; i < kNumParams; ++i)
    EXPECT_EQ(plug->GetParameter(i), before[static_cast<size_t>(i)]) << i;
}

TEST_F(VST2Test, MalformedSpeakerArrangementsAreRefused)
{
  auto plug = CreateStarted();
  // A valid stereo arrangement on the other side, so only the bogus one can be the reason for the
  // refusal.
  Arrangement stereo(kSpeakerArrStereo, 2);
  for (VstInt32 count : {-1, INT_MIN, 5, INT_MAX})
  {
    // Declared with 8 speakers only: the plug-in must read the count, not the speakers.
    VstSpeakerArrangement bogus{};
    bogus.type = kSpeakerArrUserDefined;
    bogus.numChannels = count;
    EXPECT_EQ(plug->Dispatch(effSetSpeakerArrangement, 0, reinterpret_cast<VstIntPtr>(&bogus), stereo.Get()), 0)
      << count;
    EXPECT_EQ(plug->Dispatch(effSetSpeakerArrangement, 0, reinterpret_cast<VstIntPtr>(stereo.Get()), &bogus), 0)
      << count;
  }
}

TEST_F(VST2Test, BadSampleRatesAndBlockSizesAreNotTaken)
{
  // Only Create and Open, not CreateStarted, so the instance never had a valid sample rate before
  // the bad ones arrive.
  auto plug = Create();
  plug->Open();
  // Cleared here so the count below holds only calls made while the bad rates and sizes were
  // handled.
  mHost.ClearCalls();
  for (float rate : {0.f, -44100.f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()})
  {
    plug->SetSampleRate(rate);
    // The latency stays 0 because no bad rate was taken; a taken rate of 44100 would give 140.
    EXPECT_EQ(plug->Effect()->initialDelay, 0) << rate;
  }
  // -(1 << 40) is far outside a 32-bit int, since the size travels as a pointer-sized integer.
  for (VstIntPtr size : {VstIntPtr(0), VstIntPtr(-64), -(VstIntPtr(1) << 40)})
    plug->Dispatch(effSetBlockSize, 0, size);
  EXPECT_EQ(mHost.CountCalls(audioMasterIOChanged), 0) << "no reset ran, so no latency was reported";

  // Switched on with no valid rate or block size ever taken, the 300 frames must still come out
  // finite.
  plug->Resume();
  std::vector<std::vector<double>> in = MakeInputs<double>(300, 0.5, 0.0), out;
  plug->Process(in, out);
  for (double sample : out[0])
    ASSERT_TRUE(std::isfinite(sample));
}

TEST_F(VST2Test, AnAbsurdBlockSizeStillProcesses)
{
  auto plug = Create();
  plug->Open();
  plug->SetSampleRate(44100.f);
  // 2^40 frames does not fit a 32-bit block size.
  plug->Dispatch(effSetBlockSize, 0, VstIntPtr(1) << 40);
  plug->Resume();
  plug->SetParameter(kProcess, 0.0f); // Process "Out": the delayed input comes out
  std::vector<std::vector<float>> in = MakeInputs<float>(3000, 0.5, 0.0), out;
  plug->Process(in, out);
  // 140 is the latency at 44100 Hz. With Process "Out", frame 2999 must equal input frame 2859, so
  // the absurd size changed neither the delay nor the signal.
  EXPECT_EQ(out[0][2999], in[0][2999 - 140]);
}

TEST_F(VST2Test, NonFiniteParameterValuesAreIgnored)
{
  auto plug = CreateStarted();
  for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                    -std::numeric_limits<float>::infinity()})
  {
    plug->SetParameter(kThresh, bad);
    // 0.5 is the default for kThresh (-20 dB), so every non-finite value left it unchanged.
    EXPECT_EQ(plug->GetParameter(kThresh), 0.5f) << bad;
  }
}

// Each inner block destroys its instance at the closing brace, so closing is tried after every one
// of these partial call sequences.
TEST_F(VST2Test, OddCallOrdersAreSurvived)
{
  {
    auto plug = Create(); // closed without ever being opened
  }
  {
    auto plug = Create();
    plug->Open(); // closed right after open
  }
  {
    auto plug = Create();
    plug->Open();
    plug->Suspend(); // switched off without a switch-on
    plug->Suspend();
    plug->Resume();
    plug->Resume();
  }
  {
    // Processed before any sample rate or block size; then with no frames.
    auto plug = Create();
    plug->Open();
    plug->Resume();
    // Side-chain amplitude 0.5, so all four input channels carry signal.
    std::vector<std::vector<double>> in = MakeInputs<double>(2000, 0.5, 0.5), out;
    plug->Process(in, out);
    for (double sample : out[0])
      ASSERT_TRUE(std::isfinite(sample));
    plug->Effect()->processDoubleReplacing(plug->Effect(), nullptr, nullptr, 0);
    // Zero and negative frame counts with null buffers must return without touching any memory.
    plug->Effect()->processReplacing(plug->Effect(), nullptr, nullptr, -5);
  }
  {
    // Editor calls with no editor open, and idle calls over time.
    auto plug = CreateStarted();
    plug->Dispatch(effEditClose);
    for (int i = 0; i < 3; ++i)
    {
      plug->Dispatch(effEditIdle);
      plug->Dispatch(effIdle);
      // 25 ms between rounds, so the idle calls are spread over time and not made all at once.
      std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
  }
}

} // namespace
} // namespace vst2test
