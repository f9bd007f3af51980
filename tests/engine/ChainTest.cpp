// Behaviours of the chain that can be stated without the reference: the
// delay and mix paths, side-chain routing, lane floors, the clipper and its
// indicator, block edge cases and the floating-point modes.

#include "EngineRig.h"
#include "HostFloatingPointModes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>
#include <xmmintrin.h>

namespace enginetest
{
namespace
{
constexpr int kExtraLatency = 40; // the clipper's resampler

Settings Compressing()
{
  Settings s;
  s.ratio = 0.3;
  s.threshDb = -30.0;
  s.eGate = 0;
  s.lookAhead = true;
  s.outClip = true;
  s.gainDb = 6.0;
  return s;
}

Buffers Noise(int n, double level = 0.8)
{
  Buffers b(n);
  Fill(b.in[0], Wave::kNoise, level, 11);
  Fill(b.in[1], Wave::kNoise, level, 12);
  Fill(b.in[2], Wave::kNoise, level, 13);
  Fill(b.in[3], Wave::kNoise, level, 14);
  return b;
}

TEST(Chain, ProcessOutGivesTheInputLateByTheReportedLatency)
{
  for (double fs : {48000.0, 96000.0})
  {
    SCOPED_TRACE(fs);
    Settings s = Compressing();
    s.processOn = false;
    auto plug = MakeReady(s, fs, Layout{});
    Buffers b = Noise(1500);
    Process(*plug, b, {256});

    const int delay = plug->mLookAheadLen + kExtraLatency;
    ASSERT_EQ(delay, plug->GetLatency());
    for (int c = 0; c < 2; ++c)
      for (int i = 0; i < b.Frames(); ++i)
      {
        const double expected = i < delay ? 0.0 : double(float(b.in[size_t(c)][size_t(i - delay)]));
        ASSERT_EQ(Bits(b.out[size_t(c)][size_t(i)]), Bits(expected)) << "channel " << c << " sample " << i;
      }
    // The rest of the chain still runs, meters included.
    EXPECT_TRUE(plug->mMeterReady);
    EXPECT_LT(plug->mBlockMinGain, 1.0f);
  }
}

TEST(Chain, MixZeroEqualsProcessOut)
{
  Settings s = Compressing();
  s.mix = 0.0;
  Settings out = Compressing();
  out.processOn = false;
  auto a = MakeReady(s, 44100.0, Layout{});
  auto b = MakeReady(out, 44100.0, Layout{});
  Buffers x = Noise(1200), y = Noise(1200);
  Process(*a, x);
  Process(*b, y);
  for (int c = 0; c < 2; ++c)
    for (size_t i = 0; i < x.out[0].size(); ++i)
      ASSERT_EQ(Bits(x.out[size_t(c)][i]), Bits(y.out[size_t(c)][i])) << "sample " << i;
}

TEST(Chain, UnitySettingsGiveTheDCBlockedInputLate)
{
  const double fs = 48000.0;
  auto plug = MakeReady(Settings{}, fs, Layout{}); // Ratio 1, gate out, 0 dB, mix 100, clipper off
  Buffers b(1500);
  for (int c = 0; c < 2; ++c)
  {
    Fill(b.in[size_t(c)], Wave::kSine, 0.5, 0, 0.003 * (c + 1));
    for (double& v : b.in[size_t(c)])
      v += 0.25; // an offset for the blocker to remove
  }
  Process(*plug, b);

  const int delay = plug->mLookAheadLen + kExtraLatency;
  for (int c = 0; c < 2; ++c)
  {
    HPLPFilter blocker;
    blocker.ResetFilter(float(fs), 1.0f);
    std::vector<float> hp;
    for (double v : b.in[size_t(c)])
      hp.push_back(blocker.Process(float(v), true));
    for (int i = 0; i < b.Frames(); ++i)
    {
      const double expected = i < delay ? 0.0 : double(hp[size_t(i - delay)]);
      ASSERT_EQ(b.out[size_t(c)][size_t(i)], expected) << "channel " << c << " sample " << i;
    }
  }
  EXPECT_EQ(plug->mBlockMinGain, 1.0f);
  EXPECT_EQ(plug->mGateGain, 1.0f);
}

TEST(Chain, ExternalSideChainWithoutAConnectionReadsTheMainInput)
{
  for (const Layout& layout : {Layout{true, false, false}, Layout{false, false, false}})
  {
    SCOPED_TRACE(layout.stereoOut ? "stereo" : "mono");
    Settings s = Compressing();
    auto internal = MakeReady(s, 48000.0, layout);
    s.extSideChain = true;
    auto external = MakeReady(s, 48000.0, layout);
    Buffers x = Noise(1000), y = Noise(1000);
    Fill(y.in[2], Wave::kSine, 0.9, 0, 0.1); // unconnected: must not be read
    Fill(y.in[3], Wave::kSine, 0.9, 0, 0.2);
    Process(*internal, x);
    Process(*external, y);
    for (int c = 0; c < (layout.stereoOut ? 2 : 1); ++c)
      for (size_t i = 0; i < x.out[0].size(); ++i)
        ASSERT_EQ(Bits(x.out[size_t(c)][i]), Bits(y.out[size_t(c)][i])) << "sample " << i;
  }
}

TEST(Chain, CompressorLaneFloorSwitchesBelowRatioHalf)
{
  // In silence (look-ahead on, so the detector sees it) the lanes decay to
  // their floor: 0.70710677 below Ratio 0.5, 1e-12 from 0.5 up.
  struct Case
  {
    double ratio;
    float floor;
  };
  for (const Case& c : {Case{0.49, 0.70710677f}, Case{0.5, 1e-12f}})
  {
    SCOPED_TRACE(c.ratio);
    Settings s;
    s.lookAhead = true;
    s.ratio = c.ratio;
    auto plug = MakeReady(s, 48000.0, Layout{});
    Buffers silence(40000);
    Process(*plug, silence);
    EXPECT_EQ(plug->mCompEnv[0], c.floor);
    for (float lane : plug->mCompEnv)
      EXPECT_GE(lane, c.floor);
    EXPECT_EQ(plug->mGateEnv[0], 1e-12f); // the gate bank has only the small floor
    EXPECT_EQ(plug->mCompGain, 1.0f);
  }
}

TEST(Chain, SpeedChangesOnlyWhichLanePairsWithTheFastest)
{
  Settings s = Compressing();
  auto plug = MakeReady(s, 48000.0, Layout{});
  Buffers b = Noise(600);
  Process(*plug, b);
  float lanes[4];
  std::copy(std::begin(plug->mCompEnv), std::end(plug->mCompEnv), lanes);
  SetParam(*plug, kSpeed, kSpeedSlow);
  EXPECT_TRUE(std::equal(std::begin(lanes), std::end(lanes), std::begin(plug->mCompEnv)));
  Buffers one(1);
  Process(*plug, one);
  const float sum = plug->mCompEnv[0] * plug->mCompEnv[0] + plug->mCompEnv[3] * plug->mCompEnv[3];
  EXPECT_EQ(plug->mCompGain, std::min(1.0f, powf(1.0f / sum, plug->mCompExp)));
}

// Finds a host sample that reaches the clipper at exactly `target` after the
// look-ahead delay and the DC blocker of a plug-in at unity gain.
bool FindClipperInput(const Ostrival& plug, float target, double& sample)
{
  HPLPFilter blocker;
  blocker.ResetFilter(plug.mSampleRate, 1.0f);
  // The blocker's first step passes x (1 - mInCoef).
  const float guess = target / (plug.mInvClipLin * (1.0f - blocker.mInCoef));
  float up = guess;
  float down = guess;
  for (int i = 0; i < 64; ++i)
  {
    for (float candidate : {up, down})
    {
      blocker.ResetFilter(plug.mSampleRate, 1.0f);
      if (blocker.Process(candidate, true) * plug.mInvClipLin == target)
      {
        sample = double(candidate);
        return true;
      }
    }
    up = std::nextafter(up, 2.0f);
    down = std::nextafter(down, 0.0f);
  }
  return false;
}

TEST(Chain, ClipIndicatorTriggersStrictlyAbove0783)
{
  const float threshold = 0.783f;
  const float above = std::nextafter(threshold, 1.0f);
  for (const Layout& layout : {Layout{true, false, false}, Layout{false, false, false}})
  {
    SCOPED_TRACE(layout.stereoOut ? "stereo" : "mono");
    // Not every clip level reaches both floats exactly; try a few.
    bool tested = false;
    for (double clipDb : {double(-0.1f), -0.3, -1.0, -2.0, -4.5})
    {
      Settings s;
      s.outClip = true;
      s.clipDb = clipDb;
      auto probe = MakeReady(s, 48000.0, layout);
      double atThreshold = 0.0;
      double overThreshold = 0.0;
      if (!FindClipperInput(*probe, threshold, atThreshold) || !FindClipperInput(*probe, above, overThreshold))
        continue;
      tested = true;

      struct Case
      {
        double sample;
        bool detected;
      };
      for (const Case& c : {Case{atThreshold, false}, Case{overThreshold, true}, Case{-atThreshold, false},
                            Case{-overThreshold, true}})
      {
        SCOPED_TRACE(c.sample);
        auto plug = MakeReady(s, 48000.0, layout);
        Buffers b(300);
        b.in[0][50] = c.sample;
        b.in[1][50] = layout.stereoOut ? 0.0 : c.sample;
        Process(*plug, b);
        EXPECT_EQ(plug->mClipDetected, c.detected);
      }

      // The right channel alone trips it in stereo.
      if (layout.stereoOut)
      {
        auto plug = MakeReady(s, 48000.0, layout);
        Buffers b(300);
        b.in[1][50] = overThreshold;
        Process(*plug, b);
        EXPECT_TRUE(plug->mClipDetected);
      }

      // With the clipper off nothing is detected, however loud.
      s.outClip = false;
      auto off = MakeReady(s, 48000.0, layout);
      Buffers loud = Noise(500, 20.0);
      Process(*off, loud);
      EXPECT_FALSE(off->mClipDetected);
      break;
    }
    EXPECT_TRUE(tested);
  }
}

TEST(Chain, ClipperHoldsTenTimesTheClipLevelAtTheClipLevel)
{
  for (const Layout& layout : {Layout{true, false, false}, Layout{false, false, false}})
  {
    SCOPED_TRACE(layout.stereoOut ? "stereo" : "mono");
    Settings s;
    s.outClip = true;
    s.clipDb = -6.0;
    auto plug = MakeReady(s, 48000.0, layout);
    const double level = 10.0 * double(plug->mClipLin);

    // A 100 Hz square wave: steady stretches at ten times the clip level.
    const int half = 240;
    Buffers b(512 * 12);
    for (int i = 0; i < b.Frames(); ++i)
      b.in[0][size_t(i)] = b.in[1][size_t(i)] = ((i / half) % 2 == 0) ? level : -level;

    const int delay = plug->mLookAheadLen + kExtraLatency;
    for (int block = 0; block < 12; ++block)
    {
      double* in[4] = {b.in[0].data() + block * 512, b.in[1].data() + block * 512, b.in[2].data(), b.in[3].data()};
      double* out[2] = {b.out[0].data() + block * 512, b.out[1].data() + block * 512};
      plug->ProcessBlock(in, out, 512);
      EXPECT_TRUE(block == 0 || plug->mClipDetected) << "block " << block;
    }

    int checked = 0;
    for (int i = delay + 2 * half; i < b.Frames(); ++i)
    {
      const int m = i - delay;
      const int fromEdge = std::min(m % half, half - m % half);
      if (fromEdge <= 45)
        continue; // the resampler's ringing around a transition
      ++checked;
      ASSERT_NEAR(std::fabs(b.out[0][size_t(i)]), double(plug->mClipLin), 1e-6) << "sample " << i;
    }
    EXPECT_GT(checked, 2000);
  }
}

TEST(Chain, EmptyBlockOnlyResetsTheBlockMeters)
{
  Settings s = Compressing();
  s.clipDb = -10.0;
  auto plug = MakeReady(s, 48000.0, Layout{});
  Buffers loud = Noise(600, 2.0);
  Process(*plug, loud);
  ASSERT_TRUE(plug->mClipDetected);
  ASSERT_LT(plug->mBlockMinGain, 1.0f);
  ASSERT_TRUE(plug->mMeterReady);
  const int ring = plug->mRingIdx;

  for (int frames : {0, -1, -512})
  {
    SCOPED_TRACE(frames);
    plug->mClipDetected = true;
    plug->mBlockMinGain = 0.5f;
    Buffers untouched(4);
    untouched.out[0].assign(4, 7.0);
    double* in[4] = {untouched.in[0].data(), untouched.in[1].data(), untouched.in[2].data(), untouched.in[3].data()};
    double* out[2] = {untouched.out[0].data(), untouched.out[1].data()};
    plug->ProcessBlock(in, out, frames);
    EXPECT_EQ(plug->mBlockMinGain, 1.0f);
    EXPECT_FALSE(plug->mClipDetected);
    EXPECT_TRUE(plug->mMeterReady);
    EXPECT_EQ(plug->mRingIdx, ring);
    EXPECT_EQ(untouched.out[0][0], 7.0);
  }
}

TEST(Chain, TheHostThreadsFlushToZeroAndDenormalsAreZeroComeBackAsTheyWere)
{
  auto plug = MakeReady(Compressing(), 48000.0, Layout{});
  for (const testsupport::HostModes& modes : testsupport::HostModeCases())
  {
    for (int frames : {64, 0})
    {
      Buffers b = Noise(64);
      double* in[4] = {b.in[0].data(), b.in[1].data(), b.in[2].data(), b.in[3].data()};
      double* out[2] = {b.out[0].data(), b.out[1].data()};
      EXPECT_EQ(testsupport::ModesAfter(modes.csr, [&] { plug->ProcessBlock(in, out, frames); }), modes.csr)
        << modes.name << ", " << frames << " frames";
    }
  }
}

// The chain's working values are members (the editor and tests can see
// them); after a block they hold the last sample's values, the side-chain
// inputs' too when "IntSC" leaves them unused.
TEST(Chain, LeavesTheLastSamplesWorkingValuesInItsMembers)
{
  Settings s = Compressing();
  s.outClip = false;
  auto plug = MakeReady(s, 48000.0, Layout{true, true, true});
  Buffers b = Noise(700);
  Process(*plug, b);
  const size_t last = 699;
  const size_t aheadOfIt = last - size_t(plug->mLookAheadLen);
  EXPECT_EQ(plug->mInL, float(b.in[0][last]));
  EXPECT_EQ(plug->mInR, float(b.in[1][last]));
  EXPECT_EQ(plug->mSCInL, float(b.in[2][last]));
  EXPECT_EQ(plug->mSCInR, float(b.in[3][last]));
  EXPECT_EQ(plug->mDelayedL, float(b.in[0][aheadOfIt]));
  EXPECT_EQ(plug->mDelayedR, float(b.in[1][aheadOfIt]));
  EXPECT_EQ(double(plug->mOutL), b.out[0][last]);
  EXPECT_EQ(double(plug->mOutR), b.out[1][last]);
  EXPECT_EQ(plug->mTotalGain, plug->mFinalGain * plug->mMakeupLin);
  EXPECT_EQ(plug->mWetL, plug->mWetDelayedL);
  EXPECT_LE(plug->mBlockMinGain, plug->mFinalGain);
  EXPECT_LE(plug->mFinalGain, plug->mCompGain);
  EXPECT_EQ(plug->mRingIdx, int((last + 1) % size_t(plug->mLookAheadLen)));
}

// However a block is cut into passes inside, the members end up as one
// frame at a time leaves them: the same instance state after blocks of one
// frame as after long blocks, with the clipper switched off part-way (its
// members then keep the last clipped sample's values).
TEST(Chain, WorkingMembersAfterLongBlocksEqualThoseAfterSingleFrames)
{
  struct Case
  {
    const char* name;
    Layout layout;
    bool clipOffPartWay;
  };
  for (const Case& c : {Case{"stereo", Layout{}, false}, Case{"mono", Layout{false, false, false}, false},
                        Case{"stereo, clipper off part-way", Layout{}, true},
                        Case{"mono, clipper off part-way", Layout{false, false, false}, true}})
  {
    SCOPED_TRACE(c.name);
    // Frames from to to, in blocks of at most block frames.
    auto run = [](Ostrival& plug, Buffers& buf, int from, int to, int block) {
      for (int pos = from; pos < to; pos += block)
      {
        double* in[4];
        double* out[2];
        for (size_t ch = 0; ch < 4; ++ch)
          in[ch] = buf.in[ch].data() + pos;
        for (size_t ch = 0; ch < 2; ++ch)
          out[ch] = buf.out[ch].data() + pos;
        plug.ProcessBlock(in, out, std::min(block, to - pos));
      }
    };
    auto single = MakeReady(Compressing(), 48000.0, c.layout);
    auto whole = MakeReady(Compressing(), 48000.0, c.layout);
    Buffers a = Noise(1000);
    Buffers b = Noise(1000);
    // 700 frames with the clipper on, then 300 with it off or still on.
    run(*single, a, 0, 700, 1);
    run(*whole, b, 0, 700, 700);
    if (c.clipOffPartWay)
    {
      SetParam(*single, kOutClip, 0.0);
      SetParam(*whole, kOutClip, 0.0);
    }
    run(*single, a, 700, 1000, 1);
    run(*whole, b, 700, 1000, 300);

    const Ostrival& x = *single;
    const Ostrival& y = *whole;
    const float* const floats[][2] = {
      {&x.mInL, &y.mInL}, {&x.mInR, &y.mInR}, {&x.mSCInL, &y.mSCInL}, {&x.mSCInR, &y.mSCInR},
      {&x.mDelayedL, &y.mDelayedL}, {&x.mDelayedR, &y.mDelayedR}, {&x.mWetInL, &y.mWetInL},
      {&x.mWetInR, &y.mWetInR}, {&x.mSCL, &y.mSCL}, {&x.mSCR, &y.mSCR}, {&x.mDetLevel, &y.mDetLevel},
      {&x.mDelayedDet, &y.mDelayedDet}, {&x.mEnvSum, &y.mEnvSum}, {&x.mCompGain, &y.mCompGain},
      {&x.mGateGain, &y.mGateGain}, {&x.mFinalGain, &y.mFinalGain}, {&x.mDelayedGain, &y.mDelayedGain},
      {&x.mTotalGain, &y.mTotalGain}, {&x.mWetL, &y.mWetL}, {&x.mWetR, &y.mWetR},
      {&x.mWetDelayedL, &y.mWetDelayedL}, {&x.mWetDelayedR, &y.mWetDelayedR}, {&x.mDryL, &y.mDryL},
      {&x.mDryR, &y.mDryR}, {&x.mUpL[0], &y.mUpL[0]}, {&x.mUpL[1], &y.mUpL[1]}, {&x.mUpR[0], &y.mUpR[0]},
      {&x.mUpR[1], &y.mUpR[1]}, {&x.mShaped[0], &y.mShaped[0]}, {&x.mShaped[1], &y.mShaped[1]},
      {&x.mShaped[2], &y.mShaped[2]}, {&x.mShaped[3], &y.mShaped[3]}, {&x.mDownL, &y.mDownL},
      {&x.mDownR, &y.mDownR}, {&x.mClipInL, &y.mClipInL}, {&x.mClipInR, &y.mClipInR}, {&x.mOutL, &y.mOutL},
      {&x.mOutR, &y.mOutR}, {&x.mCompEnv[0], &y.mCompEnv[0]}, {&x.mCompEnv[1], &y.mCompEnv[1]},
      {&x.mCompEnv[2], &y.mCompEnv[2]}, {&x.mCompEnv[3], &y.mCompEnv[3]}, {&x.mGateEnv[0], &y.mGateEnv[0]},
      {&x.mGateEnv[1], &y.mGateEnv[1]}, {&x.mGateEnv[2], &y.mGateEnv[2]}, {&x.mGateEnv[3], &y.mGateEnv[3]},
      {&x.mDCFilterL->mLP, &y.mDCFilterL->mLP}, {&x.mDCFilterL->mHP, &y.mDCFilterL->mHP},
      {&x.mDCFilterR->mHP, &y.mDCFilterR->mHP}, {&x.mSCFilterL->mLP, &y.mSCFilterL->mLP},
      {&x.mSCFilterL->mHP, &y.mSCFilterL->mHP}, {&x.mSCFilterR->mHP, &y.mSCFilterR->mHP},
      {&x.mDeEssFilterL->mX2, &y.mDeEssFilterL->mX2}, {&x.mDeEssFilterL->mY2, &y.mDeEssFilterL->mY2},
      {&x.mDeEssFilterR->mY1, &y.mDeEssFilterR->mY1}, {&x.mDeEssFilterR->mOut, &y.mDeEssFilterR->mOut},
    };
    for (size_t k = 0; k < sizeof floats / sizeof floats[0]; ++k)
      EXPECT_EQ(Bits(double(*floats[k][0])), Bits(double(*floats[k][1]))) << "value " << k << " of the table";
    EXPECT_EQ(x.mRingIdx, y.mRingIdx);

    // The clipper's members against each other, so that one the chain never
    // wrote would show.
    const bool stereo = c.layout.stereoOut;
    if (!c.clipOffPartWay)
    {
      auto shape = [&](float up) {
        const float v = sqrtf(whole->fasttanh(up * up));
        return up < 0.0f ? -v : v;
      };
      EXPECT_EQ(y.mShaped[0], shape(y.mUpL[0]));
      EXPECT_EQ(y.mShaped[2], shape(y.mUpL[1]));
      EXPECT_EQ(y.mWetL, y.mDownL * y.mClipLin);
      EXPECT_EQ(y.mWetR, (stereo ? y.mDownR : y.mDownL) * y.mClipLin);
      EXPECT_NE(y.mUpL[1], 0.0f);
      if (stereo)
      {
        EXPECT_EQ(y.mShaped[1], shape(y.mUpR[0]));
        EXPECT_EQ(y.mShaped[3], shape(y.mUpR[1]));
        EXPECT_NE(y.mUpR[1], 0.0f);
        EXPECT_NE(y.mClipInR, 0.0f);
      }
      EXPECT_NE(y.mClipInL, 0.0f);
    }
    if (!stereo) // the right channel's clipper members stay untouched in mono
    {
      for (float v : {y.mUpR[0], y.mUpR[1], y.mShaped[1], y.mShaped[3], y.mDownR, y.mClipInR})
        EXPECT_EQ(v, 0.0f);
    }

    EXPECT_EQ(x.mResampler->mUpRingL, y.mResampler->mUpRingL);
    EXPECT_EQ(x.mResampler->mDownRingR, y.mResampler->mDownRingR);
    EXPECT_EQ(x.mResampler->mDownIdx, y.mResampler->mDownIdx);
    for (int ch = 0; ch < 2; ++ch)
      for (size_t i = 0; i < a.out[0].size(); ++i)
        ASSERT_EQ(Bits(a.out[size_t(ch)][i]), Bits(b.out[size_t(ch)][i])) << "channel " << ch << " sample " << i;
  }
}

// The gate's power only matters below the threshold; above it the chain
// may know the final gain without it, but after every block the meter
// member holds the last sample's exact gate gain, whatever the block size.
TEST(Chain, GateGainAfterABlockIsTheLastSamplesPower)
{
  struct Case
  {
    int eGate;
    double level; // loud: above the threshold at the block's end; quiet: below
  };
  for (const Case c : {Case{0, 0.8}, Case{2, 0.8}, Case{0, 0.001}, Case{2, 0.001}})
  {
    SCOPED_TRACE(testing::Message() << "EGate " << c.eGate << ", level " << c.level);
    Settings s = Compressing();
    s.eGate = c.eGate;
    auto plug = MakeReady(s, 48000.0, Layout{});
    Buffers b = Noise(1000, c.level);
    for (int block : {1, 37, 512})
    {
      Process(*plug, b, {block});
      EXPECT_EQ(plug->mGateGain, powf(plug->mEnvSum, plug->mGateExp)) << "blocks of " << block;
      if (c.level > 0.1)
        EXPECT_GE(plug->mGateGain, 1.0f);
      else
        EXPECT_LT(plug->mGateGain, 1.0f);
    }
  }
}

// What lets the chain skip the gate's power at or above the threshold: with
// the gate's exponents, a base of at least 1 never gives a power below 1
// (tools/check_gate_power checks every float; here a seeded sample and the
// edges).
TEST(Chain, GatePowerOfABaseOfAtLeastOneIsAtLeastOne)
{
  std::mt19937 rng(99);
  std::uniform_int_distribution<uint32_t> bits(0x3f800000u, 0x7f800000u); // 1.0 up to +infinity
  std::vector<float> bases = {1.0f, std::nextafter(1.0f, 2.0f), 1.0000005f, 2.0f, 1e30f,
                              std::numeric_limits<float>::max(), std::numeric_limits<float>::infinity()};
  for (int i = 0; i < 2000000; ++i)
  {
    const uint32_t u = bits(rng);
    float x = 0.0f;
    std::memcpy(&x, &u, sizeof x);
    bases.push_back(x);
  }
  for (float e : {0.125f, 0.5f})
    for (float x : bases)
      ASSERT_GE(powf(x, e), 1.0f) << "powf(" << x << ", " << e << ")";
}

TEST(Chain, FasttanhIsTheRationalApproximation)
{
  ProbeOstrival plug;
  struct Case
  {
    float x;
    double expected;
  };
  // x (x^6 + 378 x^4 + 17325 x^2 + 135135) / (28 x^6 + 3150 x^4 + 62370 x^2 + 135135)
  for (const Case& c : {Case{0.0f, 0.0}, Case{0.5f, 0.46211715726}, Case{1.0f, 0.76159420},
                        Case{-1.0f, -0.76159420}, Case{3.0f, 0.99505573}})
    EXPECT_NEAR(plug.fasttanh(c.x), c.expected, 2e-6) << c.x;
  // Beyond the fit it is not bounded by 1: it grows like x / 28.
  EXPECT_GT(plug.fasttanh(100.0f), 3.0f);
}
} // namespace
} // namespace enginetest
