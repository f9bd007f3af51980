// The VST3 wrapper's translation of host calls into framework hooks, checked on a small
// plug-in built over IPlugVST3 in this test (no bundle): which hooks run, in which order,
// and which do not run at all.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "IPlugVST3.h"
#include "IPlugVST3View.h"
#include "TestHost.h"

namespace
{

namespace Vst = Steinberg::Vst;
using vst3test::MemoryStream;
using vst3test::ParameterChanges;

// The dotted channel entries add a second input bus, which the tests use as a side-chain.
// plugHasUI is false, so no editor is built.
iplug::Config MakeConfig()
{
  iplug::Config config;
  config.nParams = 3;
  config.nPresets = 2;
  config.channelIOStr = "1-1 1.1-1 2-2 2.1-2 2.2-2";
  config.pluginName = "Probe";
  config.plugHasUI = false;
  return config;
}

// Records every hook the wrapper calls.
class ProbePlug : public iplug::IPlugVST3
{
public:
  // The ranges are Gain from -10 to 10, Mode with three choices, and Mix from 0 to 100. The
  // default preset captures the values at that point; Loud sets Gain to 9, Mode to 2 and Mix to
  // 100.
  ProbePlug() : IPlugVST3(iplug::InstanceInfo(), MakeConfig())
  {
    GetParam(0)->InitDouble("Gain", 0.0, -10.0, 10.0, 0.1, "dB");
    GetParam(1)->InitEnum("Mode", 0, 3, "", 0, "", "A", "B", "C");
    GetParam(2)->InitDouble("Mix", 50.0, 0.0, 100.0, 1.0, "%");
    MakeDefaultPreset("Zero", 1);
    MakePresetFromNamedParams("Loud", 3, 0, 9.0, 1, 2, 2, 100.0);
  }

  void OnParamChange(int paramIdx, iplug::EParamSource source, int sampleOffset) override
  {
    // Each entry has the parameter, the source as its number, the sample offset, and the plain
    // value at six decimals. "change 0 1 @9 = 5.000000" is Gain at offset 9 from source 1.
    mLog.push_back("change " + std::to_string(paramIdx) + " " + std::to_string(source) + " @" +
                   std::to_string(sampleOffset) + " = " + std::to_string(GetParam(paramIdx)->Value()));
  }
  void OnParamChangeUI(int paramIdx, iplug::EParamSource source) override
  {
    mLog.push_back("ui " + std::to_string(paramIdx) + " " + std::to_string(source));
  }
  void OnReset() override
  {
    // The sample rate is cut to an integer, so 96000.0 logs as 96000.
    mLog.push_back("reset " + std::to_string(static_cast<int>(GetSampleRate())) + " " + std::to_string(GetBlockSize()));
  }
  void OnActivate(bool active) override { mLog.push_back(active ? "activate" : "deactivate"); }
  void ProcessBlock(double** inputs, double** outputs, int nFrames) override
  {
    // Input channel 2 is the first channel after the two main ones. The base call still runs, and
    // the block-size test relies on it to bring input through to output.
    mLog.push_back("block " + std::to_string(nFrames) + (IsChannelConnected(iplug::kInput, 2) ? " sc" : ""));
    IPlugVST3::ProcessBlock(inputs, outputs, nFrames);
  }

  std::vector<std::string> Take()
  {
    // The swap empties the log, so each call returns only entries since the previous one; tests
    // call it first to drop setup entries.
    std::vector<std::string> log;
    log.swap(mLog);
    return log;
  }

private:
  std::vector<std::string> mLog;
};

// The plug-in is reference counted: the fixture holds the creation reference.
class VST3Wrapper : public ::testing::Test
{
protected:
  void SetUp() override
  {
    mPlug = new ProbePlug;
    // The fixture owns the reference from new, and TearDown gives it back after terminate.
    ASSERT_EQ(mPlug->initialize(&mApp), Steinberg::kResultOk);
  }
  void TearDown() override
  {
    mPlug->terminate();
    mPlug->release();
  }

  vst3test::HostApplication mApp;
  ProbePlug* mPlug = nullptr;
};

using Log = std::vector<std::string>;

TEST_F(VST3Wrapper, InitializeReportsEveryParameterWithTheResetSource)
{
  // Each parameter reports from initialize with source 0 and offset -1, its change before its
  // editor refresh.
  EXPECT_EQ(mPlug->Take(), (Log{"change 0 0 @-1 = 0.000000", "ui 0 0", "change 1 0 @-1 = 0.000000", "ui 1 0",
                                "change 2 0 @-1 = 50.000000", "ui 2 0"}));
}

TEST_F(VST3Wrapper, ResetsOnSetUpAndWhenProcessingStopsAndActivatesOnSetActive)
{
  mPlug->Take();
  Vst::ProcessSetup setup{Vst::kRealtime, Vst::kSample64, 333, 96000.0};
  ASSERT_EQ(mPlug->setupProcessing(setup), Steinberg::kResultOk);
  // Sample size 7 is refused, and the new rate is not kept: the reset on stopping still reports
  // 96000 and 333.
  setup.symbolicSampleSize = 7;
  setup.sampleRate = 22050.0;
  EXPECT_EQ(mPlug->setupProcessing(setup), Steinberg::kResultFalse); // no reset for a refused size
  mPlug->setActive(true);
  mPlug->setProcessing(true);
  // Starting processing logs nothing; stopping it resets with the last accepted setup.
  mPlug->setProcessing(false);
  mPlug->setActive(false);
  EXPECT_EQ(mPlug->Take(), (Log{"reset 96000 333", "activate", "reset 96000 333", "deactivate"}));
}

TEST_F(VST3Wrapper, AppliesOneValuePerParameterBeforeTheBlockAndSkipsTheBlockWhenBypassed)
{
  Vst::ProcessSetup setup{Vst::kRealtime, Vst::kSample32, 64, 48000.0};
  ASSERT_EQ(mPlug->setupProcessing(setup), Steinberg::kResultOk);
  mPlug->Take();

  vst3test::Block<float> block(16, 2, 2, 2);
  ParameterChanges changes;
  // Of three points for Gain only the last is applied: 0.75 on -10 to 10 gives -10 + 0.75 * 20 =
  // 5, at offset 9. The preset parameter in a block logs nothing.
  changes.Add(0, 0.1, 0);
  changes.Add(0, 0.9, 5);
  changes.Add(0, 0.75, 9);
  changes.Add(iplug::kPresetParam, 1.0, 0);
  ASSERT_EQ(block.Run(mPlug, &changes), Steinberg::kResultOk);
  EXPECT_EQ(mPlug->Take(), (Log{"change 0 1 @9 = 5.000000", "block 16"}));

  // The side-chain counts as connected once the host activates the aux bus.
  ASSERT_EQ(mPlug->activateBus(Vst::kAudio, Vst::kInput, 1, 1), Steinberg::kResultOk);
  // The same buffers now report the side-chain after the aux bus was activated.
  ASSERT_EQ(block.Run(mPlug), Steinberg::kResultOk);
  EXPECT_EQ(mPlug->Take(), (Log{"block 16 sc"}));

  ParameterChanges bypass;
  // A bypass value of 0.51 skips both the block and any change hook, yet process still succeeds.
  bypass.Add(iplug::kBypassParam, 0.51);
  ASSERT_EQ(block.Run(mPlug, &bypass), Steinberg::kResultOk);
  EXPECT_EQ(mPlug->Take(), Log{});
}

// A larger announced maximum sizes the buffers at 2^20 frames; a longer host block then
// runs in pieces.
TEST_F(VST3Wrapper, BlockSizeStopsAtTwoToTheTwentiethFramesAndLongerBlocksRunInPieces)
{
  constexpr int kMax = 1 << 20;
  mPlug->Take();
  // 1048676 frames are announced and the reset reports 1048576.
  Vst::ProcessSetup setup{Vst::kRealtime, Vst::kSample32, kMax + 100, 48000.0};
  ASSERT_EQ(mPlug->setupProcessing(setup), Steinberg::kResultOk);
  EXPECT_EQ(mPlug->Take(), (Log{"reset 48000 1048576"}));

  vst3test::Block<float> block(kMax + 3, 2, 0, 2);
  // The last frame sits in the 3-frame second piece, so matching output at that index shows the
  // pieces are joined at the right offset.
  block.mainIn[0][kMax + 2] = 0.5f;
  ASSERT_EQ(block.Run(mPlug), Steinberg::kResultOk);
  EXPECT_EQ(mPlug->Take(), (Log{"block 1048576", "block 3"}));
  EXPECT_EQ(block.out[0][kMax + 2], 0.5f);
}

TEST_F(VST3Wrapper, RestoringStateReportsEverySlotOnceThenRefreshesTheEditorSide)
{
  MemoryStream saved;
  ASSERT_EQ(mPlug->getState(&saved), Steinberg::kResultOk);
  // The state is three 8-byte doubles plus 4 bytes after them.
  ASSERT_EQ(saved.Bytes().size(), 3u * 8u + 4u);
  mPlug->Take();

  MemoryStream stream(saved.Bytes());
  ASSERT_EQ(mPlug->setState(&stream), Steinberg::kResultOk);
  // Each parameter logs a change and an editor refresh with source 2, then all three are refreshed
  // again with source 4: nine entries.
  EXPECT_EQ(mPlug->Take(), (Log{"change 0 2 @-1 = 0.000000", "ui 0 2", "change 1 2 @-1 = 0.000000", "ui 1 2",
                                "change 2 2 @-1 = 50.000000", "ui 2 2", "ui 0 4", "ui 1 4", "ui 2 4"}));

  // Without the flag the values are restored; the editor side is refreshed unless the
  // stream reported its end as an error.
  std::vector<uint8_t> noFlag = saved.Bytes();
  // Cutting to 24 bytes keeps the three doubles and drops the trailing 4.
  noFlag.resize(24);
  MemoryStream shortStream(noFlag);
  EXPECT_EQ(mPlug->setState(&shortStream), Steinberg::kResultOk);
  EXPECT_EQ(mPlug->Take().size(), 9u);
  // Here the read of the missing bytes fails, so setState returns false and only the six restore
  // entries appear, without the closing refreshes.
  MemoryStream failingStream(noFlag, MemoryStream::EReadErrors::kEmptyReadIsError);
  EXPECT_EQ(mPlug->setState(&failingStream), Steinberg::kResultFalse);
  EXPECT_EQ(mPlug->Take().size(), 6u);
}

TEST_F(VST3Wrapper, HostSetsReachTheEditorOnlyAndThePresetParameterRecalls)
{
  mPlug->Take();
  // The controller-side set maps 0.25 onto 0 to 100, giving 25. It refreshes only the editor and
  // runs no change hook.
  ASSERT_EQ(mPlug->setParamNormalized(2, 0.25), Steinberg::kResultOk);
  EXPECT_EQ(mPlug->Take(), (Log{"ui 2 4"}));
  EXPECT_EQ(mPlug->GetParam(2)->Value(), 25.0);

  ASSERT_EQ(mPlug->setParamNormalized(iplug::kPresetParam, 0.6), Steinberg::kResultOk); // 0.6 -> preset 1
  EXPECT_EQ(mPlug->GetCurrentPresetIdx(), 1);
  EXPECT_EQ(mPlug->GetParam(0)->Value(), 9.0);
  EXPECT_EQ(mPlug->GetParam(2)->Value(), 100.0);
  // Recalling Loud reports each of the three parameters as a change, a refresh and a second
  // refresh.
  EXPECT_EQ(mPlug->Take().size(), 9u); // three changes, three reset reports, three editor refreshes
}

TEST_F(VST3Wrapper, EditorEditsReachTheHostsComponentHandler)
{
  // The handler lives on this test's stack, so the plug-in must let go of it before the test
  // returns.
  class Handler : public vst3test::ComponentHandler
  {
  public:
    Steinberg::tresult beginEdit(Vst::ParamID id) override
    {
      mEdits.push_back("begin " + std::to_string(id));
      return Steinberg::kResultOk;
    }
    Steinberg::tresult performEdit(Vst::ParamID id, Vst::ParamValue value) override
    {
      mEdits.push_back("perform " + std::to_string(id) + " " + std::to_string(value));
      return Steinberg::kResultOk;
    }
    Steinberg::tresult endEdit(Vst::ParamID id) override
    {
      mEdits.push_back("end " + std::to_string(id));
      return Steinberg::kResultOk;
    }
    std::vector<std::string> mEdits;
  } handler;
  ASSERT_EQ(mPlug->setComponentHandler(&handler), Steinberg::kResultOk);
  mPlug->BeginInformHostOfParamChangeFromUI(1);
  mPlug->SendParameterValueFromUI(1, 1.0);
  mPlug->EndInformHostOfParamChangeFromUI(1);
  EXPECT_EQ(handler.mEdits, (Log{"begin 1", "perform 1 1.000000", "end 1"}));
  EXPECT_EQ(mPlug->getParamNormalized(1), 1.0);
  // Detaching hands back the reference the plug-in took, and the Refs check confirms it.
  mPlug->setComponentHandler(nullptr);
  EXPECT_EQ(handler.Refs(), 1u);
}

// A plug-in without size limits: the size check still keeps every extent between 0 and the
// largest coordinate, and the rectangle's own width and height saturate.
TEST_F(VST3Wrapper, AViewWithoutSizeLimitsKeepsExtentsWithinTheCoordinateRange)
{
  using Steinberg::ViewRect;
  constexpr Steinberg::int32 kMin = std::numeric_limits<Steinberg::int32>::min();
  constexpr Steinberg::int32 kMax = std::numeric_limits<Steinberg::int32>::max();
  struct Case
  {
    ViewRect rect;
    ViewRect constrained;
    Steinberg::int32 width, height; // the host's rectangle's own, saturated
  };
  // With INT32 limits, right minus left overflows, so the widths saturate. In the first case the
  // extent is held at the largest value, so right becomes kMin + kMax = -1. In the second the
  // negative extent becomes 0, so right equals left at kMax. A 640 by 480 rectangle stays
  // unchanged.
  const Case cases[] = {{{kMin, kMin, kMax, kMax}, {kMin, kMin, -1, -1}, kMax, kMax},
                        {{kMax, kMax, kMin, kMin}, {kMax, kMax, kMax, kMax}, kMin, kMin},
                        {{-5, 7, 635, 487}, {-5, 7, 635, 487}, 640, 480}};
  auto* view = new iplug::IPlugVST3View(*mPlug);
  for (const Case& c : cases)
  {
    EXPECT_EQ(c.rect.getWidth(), c.width);
    EXPECT_EQ(c.rect.getHeight(), c.height);
    ViewRect rect = c.rect;
    ASSERT_EQ(view->checkSizeConstraint(&rect), Steinberg::kResultTrue);
    EXPECT_EQ(std::vector<Steinberg::int32>({rect.left, rect.top, rect.right, rect.bottom}),
              std::vector<Steinberg::int32>(
                {c.constrained.left, c.constrained.top, c.constrained.right, c.constrained.bottom}));
  }
  // The view is made with new and holds one reference, so this release must bring the count to 0.
  EXPECT_EQ(view->release(), 0u);
}

} // namespace
