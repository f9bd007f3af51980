// Reset, activation and the latency report.

#include "EngineRig.h"

#include <gtest/gtest.h>

namespace enginetest
{
namespace
{
// Expected bands: 100 samples below 88200 Hz, 200 from 88200 up to 176399, 400 from 176400 up; the
// reported latency is the look-ahead plus 40, for example 440 at 192 kHz.
TEST(OnReset, ChoosesTheLookAheadByRateBandAndReportsTheLatency)
{
  struct Case
  {
    double rate;
    int lookAhead;
  };
  const Case cases[] = {{8000, 100},  {44100, 100},  {48000, 100},  {88199, 100},  {88200, 200},
                        {96000, 200}, {176399, 200}, {176400, 400}, {192000, 400}, {384000, 400}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.rate);
    ProbeOstrival plug;
    plug.SetSampleRate(c.rate);
    plug.OnReset();
    EXPECT_EQ(plug.mLookAheadLen, c.lookAhead);
    EXPECT_EQ(plug.GetLatency(), c.lookAhead + 40);
    // A fresh plug-in reports exactly once, since every band differs from the starting value of 0.
    EXPECT_EQ(plug.mLatencyReports, 1); // the framework starts at 0
  }
}

TEST(OnReset, ReportsTheLatencyOnlyWhenItChanges)
{
  ProbeOstrival plug;
  plug.SetSampleRate(48000.0);
  plug.OnReset();
  // A second reset at the same rate must not report again.
  plug.OnReset();
  EXPECT_EQ(plug.mLatencyReports, 1);

  plug.OnActivate(true);
  EXPECT_EQ(plug.mLatencyReports, 1);

  plug.SetSampleRate(44100.0); // same band
  plug.OnReset();
  EXPECT_EQ(plug.mLatencyReports, 1);

  plug.SetSampleRate(192000.0);
  plug.OnReset();
  EXPECT_EQ(plug.mLatencyReports, 2);
  EXPECT_EQ(plug.GetLatency(), 440);

  // Down to the lowest band: a new report, and the ring starts again.
  Buffers b(300);
  Fill(b.in[0], Wave::kNoise, 0.5, 9);
  Process(plug, b);
  plug.SetSampleRate(44100.0);
  plug.OnReset();
  EXPECT_EQ(plug.mLatencyReports, 3);
  EXPECT_EQ(plug.GetLatency(), 140);
  EXPECT_EQ(plug.mLookAheadLen, 100);
  EXPECT_EQ(plug.mRingIdx, 0);

  // Activation re-reports only when the framework's value differs.
  plug.SetLatency(0);
  plug.OnActivate(true);
  EXPECT_EQ(plug.mLatencyReports, 5);
  EXPECT_EQ(plug.GetLatency(), 140);
}

TEST(OnReset, LeavesTheEnvelopeLanesWhereTheyWere)
{
  Settings s;
  s.ratio = 0.2;
  s.threshDb = -30.0;
  auto plug = MakeReady(s, 48000.0, Layout{});
  Buffers loud(4000);
  Fill(loud.in[0], Wave::kSine, 0.9, 1);
  Fill(loud.in[1], Wave::kSine, 0.9, 1);
  Process(*plug, loud);
  // Makes sure the lanes have moved well away from their start, or else keeping them would prove
  // nothing.
  ASSERT_LT(plug->mBlockMinGain, 0.5f); // heavy reduction under way

  float comp[4];
  float gate[4];
  std::copy(std::begin(plug->mCompEnv), std::end(plug->mCompEnv), comp);
  std::copy(std::begin(plug->mGateEnv), std::end(plug->mGateEnv), gate);
  plug->OnReset();
  plug->OnActivate(true);
  for (int k = 0; k < 4; ++k)
  {
    EXPECT_EQ(plug->mCompEnv[k], comp[k]);
    EXPECT_EQ(plug->mGateEnv[k], gate[k]);
  }
}

TEST(OnReset, DetectorLineStartsAtFullScaleSoSilenceIsCompressedAtFirst)
{
  // With look-ahead off the detector reads the line for the first
  // look-ahead-length samples: full scale (40 dB over this threshold), not
  // the silent input. With look-ahead on it sees the silence, and only the
  // lanes' starting value of 1.0 gives some reduction.
  Settings s;
  // A threshold of -40 dB makes mInvThresh 100, so the full-scale 1.0 in the detector line gives t
  // = 10000, and the delayed plug-in reduces far more than the one with look-ahead.
  s.ratio = 0.333;
  s.threshDb = -40.0;
  auto delayed = MakeReady(s, 48000.0, Layout{});
  s.lookAhead = true;
  auto ahead = MakeReady(s, 48000.0, Layout{});

  Buffers silence(100), silence2(100);
  Process(*delayed, silence);
  Process(*ahead, silence2);
  EXPECT_LT(delayed->mBlockMinGain, 0.2f * ahead->mBlockMinGain);
  for (size_t i = 0; i < 100; ++i)
  {
    // The gain has nothing to act on, so the output stays exactly zero either way.
    ASSERT_EQ(silence.out[0][i], 0.0);
    ASSERT_EQ(silence2.out[0][i], 0.0);
  }
}

// Two identical streams; the hook runs between two halves of one of them.
template <typename Hook>
void ExpectStreamsEqual(Hook hook, bool expectEqual)
{
  const Settings s = [] {
    Settings v;
    v.outClip = true;
    v.lookAhead = true;
    v.ratio = 0.3;
    v.eGate = 0;
    return v;
  }();
  auto a = MakeReady(s, 48000.0, Layout{});
  auto b = MakeReady(s, 48000.0, Layout{});
  Buffers first(700), second(700);
  Fill(first.in[0], Wave::kNoise, 0.8, 5);
  Fill(first.in[1], Wave::kNoise, 0.8, 6);
  Fill(second.in[0], Wave::kNoise, 0.8, 7);
  Fill(second.in[1], Wave::kNoise, 0.8, 8);
  Buffers firstB = first, secondB = second;

  Process(*a, first);
  Process(*b, firstB);
  // Only b gets the hook, between its two halves; a runs on undisturbed as the baseline.
  hook(*b);
  Process(*a, second);
  Process(*b, secondB);

  bool equal = true;
  for (int c = 0; c < 2; ++c)
    for (size_t i = 0; i < second.out[0].size(); ++i)
      equal = equal && Bits(second.out[size_t(c)][i]) == Bits(secondB.out[size_t(c)][i]);
  // Only the second half is compared, because the hook runs after the first half has been
  // processed.
  EXPECT_EQ(equal, expectEqual);
}

TEST(OnActivate, DeactivationChangesNothing)
{
  ExpectStreamsEqual([](Ostrival& p) { p.OnActivate(false); }, true);
}

TEST(OnActivate, ActivationClearsTheLinesResamplerAndEmphasisButKeepsTheRest)
{
  ExpectStreamsEqual([](Ostrival& p) { p.OnActivate(true); }, false);

  Settings s;
  s.outClip = true;
  // 96 kHz, so mLookAheadLen is 200 and the line checks below cover that length.
  auto plug = MakeReady(s, 96000.0, Layout{});
  Buffers b(333);
  Fill(b.in[0], Wave::kNoise, 0.8, 5);
  Fill(b.in[1], Wave::kNoise, 0.8, 6);
  Process(*plug, b);

  const int ring = plug->mRingIdx;
  const float scLP = plug->mSCFilterL->mLP;
  const float dcLP = plug->mDCFilterR->mLP;
  const float dry = plug->mDryDelay->mBufA[5];
  // These are recorded before activation and must all survive it: the ring index, the side-chain
  // and DC filter state, the dry delay contents and the report count.
  const int reports = plug->mLatencyReports;
  plug->OnActivate(true);

  EXPECT_EQ(plug->mRingIdx, ring);
  EXPECT_EQ(plug->mSCFilterL->mLP, scLP);
  EXPECT_EQ(plug->mDCFilterR->mLP, dcLP);
  EXPECT_EQ(plug->mDryDelay->mBufA[5], dry);
  EXPECT_EQ(plug->mLatencyReports, reports);
  // Activation clears the emphasis filter history, the audio line, the resampler rings, and
  // returns the detector and gain lines to 1.0.
  EXPECT_EQ(plug->mDeEssFilterL->mY1, 0.0f);
  EXPECT_EQ(plug->mDeEssFilterR->mX1, 0.0f);
  for (int i = 0; i < plug->mLookAheadLen; ++i)
  {
    ASSERT_EQ(plug->mAudioLine[i][0], 0.0f);
    ASSERT_EQ(plug->mAudioLine[i][1], 0.0f);
    ASSERT_EQ(plug->mDetLine[i], 1.0f);
    ASSERT_EQ(plug->mGainLine[i], 1.0f);
  }
  for (float v : plug->mResampler->mUpRingL)
    ASSERT_EQ(v, 0.0f);
  for (float v : plug->mResampler->mDownRingR)
    ASSERT_EQ(v, 0.0f);
}
} // namespace
} // namespace enginetest
