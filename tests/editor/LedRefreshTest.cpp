// The idle-time LED refresh from the chain's meter values, the Process LED,
// and the VST 2 build's first-tick push of every parameter.

#include "EditorFixture.h"

#include <cmath>
#include <set>

namespace editortest
{
namespace
{
constexpr int kMeterTags[] = {kCtrlTagGRActive, kCtrlTagGR1dB,  kCtrlTagGR2dB,  kCtrlTagGR4dB, kCtrlTagGR7dB,
                              kCtrlTagGR11dB,   kCtrlTagGR16dB, kCtrlTagGR22dB, kCtrlTagClipLED};
} // namespace

class LedRefreshTest : public EditorTest
{
protected:
  double LED(int tag) const { return UI().GetControlWithTag(tag)->GetValue(); }

  // What the chain leaves after a block.
  void Meter(float minGain, float gateGain, bool clip)
  {
    mPlug->mBlockMinGain = minGain;
    mPlug->mGateGain = gateGain;
    mPlug->mClipDetected = clip;
    mPlug->mMeterReady = true;
  }

  // The tags among 0, 2..9 whose LED is lit.
  std::set<int> Lit() const
  {
    std::set<int> lit;
    for (int tag : kMeterTags)
      if (LED(tag) != 0.0)
        lit.insert(tag);
    return lit;
  }
};

TEST_F(LedRefreshTest, WithoutAnEditorTheRefreshWaitsAndTheReadyFlagStays)
{
  Meter(0.05f, 0.5f, true);
  Tick();
  EXPECT_TRUE(mPlug->mMeterReady);
#if defined(VST2_API)
  // The VST 2 build's first tick reports every parameter even so.
  EXPECT_FALSE(mPlug->mFirstIdle);
  ASSERT_EQ(mPlug->mUICalls.size(), static_cast<size_t>(kNumParams));
  for (int i = 0; i < kNumParams; ++i)
  {
    EXPECT_EQ(mPlug->mUICalls[static_cast<size_t>(i)].first, i);
    EXPECT_EQ(mPlug->mUICalls[static_cast<size_t>(i)].second, kDelegate);
  }
#else
  EXPECT_TRUE(mPlug->mFirstIdle);
  EXPECT_TRUE(mPlug->mUICalls.empty());
#endif

  // The first tick after opening shows what is waiting.
  Open();
  EXPECT_TRUE(Lit().empty());
  Tick();
  EXPECT_FALSE(mPlug->mMeterReady);
  EXPECT_EQ(Lit().size(), 9u);
}

TEST_F(LedRefreshTest, NothingChangesWhileTheReadyFlagIsClear)
{
  SetFromHost(kEGate, kEGate15To1);
  Open();
  Meter(0.05f, 0.5f, true);
  Tick();
  ASSERT_EQ(Lit().size(), 9u);
  Meter(1.f, 1.f, false);
  mPlug->mMeterReady = false;
  Tick();
  EXPECT_EQ(Lit().size(), 9u);
  EXPECT_EQ(LED(kCtrlTagGateLED), 0.0);
}

TEST_F(LedRefreshTest, GainReductionLadder)
{
  Open();
  struct Row
  {
    float minGain;
    std::set<int> lit;
  };
  const std::set<int> all = {0, 2, 3, 4, 5, 6, 7, 8};
  // From most to least reduction, so every row also shows the LEDs going
  // off again.
  const Row kRows[] = {
    {0.05f, all},
    {0.079433f, all},
    {std::nextafter(0.079433f, 1.f), {0, 2, 3, 4, 5, 6, 7}},
    {0.5f, {0, 2, 3, 4}},
    {0.89125f, {0, 2}},
    {std::nextafter(0.89125f, 1.f), {0}},
    {0.99f, {0}},
    {1.f, {}},
  };
  for (const Row& row : kRows)
  {
    Meter(row.minGain, 1.f, false);
    Tick();
    EXPECT_EQ(Lit(), row.lit) << "gain " << row.minGain;
    EXPECT_FALSE(mPlug->mMeterReady);
  }
}

TEST_F(LedRefreshTest, GateLampAndClipLED)
{
  Open();
  struct Row
  {
    EGateMode eGate;
    float gateGain;
    double lamp;
  };
  const Row kRows[] = {
    {kEGateOut, 0.5f, 0.7},  {kEGateOut, 1.f, 0.7},      {kEGate15To1, 0.999f, 0.0},
    {kEGate15To1, 1.f, 1.0}, {kEGate30To1, 0.999f, 0.0}, {kEGate30To1, 1.f, 1.0},
  };
  for (const Row& row : kRows)
  {
    SetFromHost(kEGate, row.eGate);
    Meter(1.f, row.gateGain, row.eGate == kEGate30To1);
    Tick();
    EXPECT_EQ(LED(kCtrlTagGateLED), row.lamp) << "EGate " << row.eGate << ", gate gain " << row.gateGain;
    EXPECT_EQ(LED(kCtrlTagClipLED), row.eGate == kEGate30To1 ? 1.0 : 0.0);
  }
}

TEST_F(LedRefreshTest, ProcessOutShowsOnlyTheLampsMiddleFrame)
{
  Open();
  SetFromHost(kEGate, kEGate15To1);
  Meter(0.05f, 0.5f, true);
  Tick();
  ASSERT_EQ(Lit().size(), 9u);

  SetFromHost(kProcess, 0);
  EXPECT_EQ(LED(kCtrlTagProcessLED), 0.0);
  Meter(0.05f, 0.5f, true);
  Tick();
  EXPECT_TRUE(Lit().empty());
  EXPECT_EQ(LED(kCtrlTagGateLED), 0.7);
  EXPECT_FALSE(mPlug->mMeterReady);
}

TEST_F(LedRefreshTest, ProcessLEDFollowsTheMirrorOnceTheLayoutIsBuilt)
{
  // No editor: nothing to show, nothing to break.
  mPlug->OnParamChangeUI(kProcess, kHost);

  Open();
  ASSERT_EQ(LED(kCtrlTagProcessLED), 1.0);

  mPlug->mProcessOn = false;
  for (int i = 0; i < kNumParams; ++i)
    if (i != kProcess)
      mPlug->OnParamChangeUI(i, kHost);
  EXPECT_EQ(LED(kCtrlTagProcessLED), 1.0) << "only Process updates it";
  mPlug->OnParamChangeUI(kProcess, kHost);
  EXPECT_EQ(LED(kCtrlTagProcessLED), 0.0);

  mPlug->mUIBuilt = false;
  mPlug->mProcessOn = true;
  mPlug->OnParamChangeUI(kProcess, kHost);
  EXPECT_EQ(LED(kCtrlTagProcessLED), 0.0) << "waits for the layout";
  mPlug->mUIBuilt = true;

  // A host set through the controller side reaches the parameter before the
  // chain's mirror: the LED shows the mirror.
  mPlug->GetParam(kProcess)->Set(0.0);
  mPlug->OnParamChangeUI(kProcess, kHost);
  EXPECT_EQ(LED(kCtrlTagProcessLED), 1.0);
  SetFromHost(kProcess, 1.0);

  // The push button: edit, chain, LED.
  ClickCentre(kPosProcess);
  EXPECT_FALSE(mPlug->mProcessOn);
  EXPECT_EQ(LED(kCtrlTagProcessLED), 0.0);
  ClickCentre(kPosProcess);
  EXPECT_EQ(LED(kCtrlTagProcessLED), 1.0);
}

TEST_F(LedRefreshTest, FirstTickPushesEveryValueOnlyInTheVST2Build)
{
  Open();
  // A value the editor has not been told about.
  mPlug->GetParam(kThresh)->Set(-30.0);
  mPlug->mUICalls.clear();
  Tick();
#if defined(VST2_API)
  EXPECT_DOUBLE_EQ(Control(kPosThresh).GetValue(), 0.25);
  EXPECT_EQ(mPlug->mUICalls.size(), static_cast<size_t>(kNumParams));
  EXPECT_FALSE(mPlug->mFirstIdle);
  // Once per plug-in object.
  mPlug->GetParam(kThresh)->Set(-10.0);
  Tick();
  EXPECT_DOUBLE_EQ(Control(kPosThresh).GetValue(), 0.25);
#else
  EXPECT_DOUBLE_EQ(Control(kPosThresh).GetValue(), 0.5);
  EXPECT_TRUE(mPlug->mUICalls.empty());
  EXPECT_TRUE(mPlug->mFirstIdle);
#endif
}

namespace
{
// A loud 1 kHz tone at 48 kHz.
double LoudTone(int frame)
{
  return 0.9 * std::sin(2.0 * 3.141592653589793 * 1000.0 * static_cast<double>(frame) / 48000.0);
}
} // namespace

TEST_F(LedRefreshTest, RealAudioLightsTheLadderAndTheClipLED)
{
  SetFromHost(kThresh, -40.0);
  SetFromHost(kRatio, 0.3);
  SetFromHost(kGain, 20.0);
  SetFromHost(kOutClip, 1);
  SetFromHost(kClipThsh, -10.0);
  SetFromHost(kEGate, kEGate15To1);
  Open();

  RunAudio(24000, LoudTone);
  EXPECT_TRUE(mPlug->mMeterReady);
  Tick();
  EXPECT_EQ(Lit().size(), 9u) << "block minimum gain " << mPlug->mBlockMinGain << ", clip " << mPlug->mClipDetected;
  EXPECT_EQ(LED(kCtrlTagGateLED), 1.0) << "the gate is open on a loud tone";
  EXPECT_EQ(LED(kCtrlTagProcessLED), 1.0);
  RedrawAll();
  Snapshot("heavy-reduction");

  // Silence lets the gate close and the clipper rest.
  RunAudio(48000, [](int) { return 0.0; });
  Tick();
  EXPECT_EQ(LED(kCtrlTagClipLED), 0.0);
  EXPECT_EQ(LED(kCtrlTagGateLED), 0.0);
}
} // namespace editortest
