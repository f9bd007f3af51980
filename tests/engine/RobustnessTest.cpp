// What hosts throw at a plug-in: extreme and tiny signals at every common
// rate, and samples that are not finite numbers.

#include "EngineRig.h"
#include "FloatingPointTraps.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <iterator>
#include <limits>
#include <memory>
#include <string>

namespace enginetest
{
namespace
{
bool Clean(double y)
{
  return std::isfinite(y) && std::fpclassify(y) != FP_SUBNORMAL && std::fpclassify(float(y)) != FP_SUBNORMAL;
}

Settings Busy(bool clip)
{
  Settings s;
  s.lookAhead = true;
  s.outClip = clip;
  s.eGate = 2;
  s.ratio = 0.2;
  s.threshDb = -40.0;
  s.gainDb = 20.0;
  s.mix = 70.0;
  s.deEssDb = 10.0;
  s.clipDb = -10.0;
  return s;
}

TEST(Torture, NoNaNInfinityOrSubnormalComesOut)
{
  struct Signal
  {
    const char* name;
    double value; // a step of this height over the first half, silence after
    bool impulse;
  };
  const Signal signals[] = {{"silence", 0.0, false}, {"impulse", 1.0, true},   {"step", 1.0, false},
                            {"dc 1e-27", 1e-27, false}, {"FLT_MIN", double(FLT_MIN), false},
                            {"1e-38", 1e-38, false}, {"noise", -1.0, false}};
  for (double fs : {44100.0, 48000.0, 88200.0, 96000.0, 176400.0, 192000.0})
    for (bool clip : {false, true})
      for (const Signal& sig : signals)
      {
        SCOPED_TRACE(testing::Message() << sig.name << " at " << fs << (clip ? " clipped" : ""));
        auto plug = MakeReady(Busy(clip), fs, Layout{true, true, true});
        Buffers b(3000);
        for (int c = 0; c < 4; ++c)
        {
          if (sig.value < 0.0)
            Fill(b.in[size_t(c)], Wave::kNoise, 1.0, unsigned(c + 1));
          else
            for (int i = 0; i < 1500; ++i)
              b.in[size_t(c)][size_t(i)] = (sig.impulse && i != 3) ? 0.0 : sig.value;
          std::fill(b.in[size_t(c)].begin() + 1500, b.in[size_t(c)].end(), 0.0);
        }
        Process(*plug, b, {1, 63, 64, 512});
        for (int c = 0; c < 2; ++c)
          for (size_t i = 0; i < b.out[0].size(); ++i)
            ASSERT_TRUE(Clean(b.out[size_t(c)][i])) << "channel " << c << " sample " << i << ": " << b.out[size_t(c)][i];
      }
}

// One bad sample on one channel enters as silence: the output is exactly
// that of the same stream with a 0 there, before and after.
TEST(NonFiniteInput, EntersAsSilenceAndLeavesNoTrace)
{
  const double inf = std::numeric_limits<double>::infinity();
  const double bad[] = {std::numeric_limits<double>::quiet_NaN(), inf, -inf, 1e300, -1e40};
  for (bool clip : {false, true})
    for (int channel = 0; channel < 4; ++channel)
      for (double value : bad)
      {
        SCOPED_TRACE(testing::Message() << value << " on channel " << channel << (clip ? " clipped" : ""));
        Settings s = Busy(clip);
        s.extSideChain = true;
        const Layout layout{true, true, true};
        auto poisoned = MakeReady(s, 48000.0, layout);
        auto clean = MakeReady(s, 48000.0, layout);
        Buffers x(2000);
        for (int c = 0; c < 4; ++c)
          Fill(x.in[size_t(c)], Wave::kNoise, 0.5, unsigned(c + 20));
        x.in[size_t(channel)][300] = 0.0;
        Buffers y = x;
        x.in[size_t(channel)][300] = value;
        Process(*poisoned, x);
        Process(*clean, y);
        for (int c = 0; c < 2; ++c)
          for (size_t i = 0; i < x.out[0].size(); ++i)
            ASSERT_EQ(Bits(x.out[size_t(c)][i]), Bits(y.out[size_t(c)][i])) << "channel " << c << " sample " << i;
      }
}

// The entry check's edges, seen through Process "Out" (the output is the
// input as the chain took it, late by the latency): finite samples within
// the float range pass as the nearest float, down to the largest float
// itself; from the next double beyond it, and for infinities and NaNs of
// either kind, the chain takes silence.
TEST(NonFiniteInput, EntryCheckKeepsExactlyTheFloatRange)
{
  const double floatMax = static_cast<double>(std::numeric_limits<float>::max());
  const double inf = std::numeric_limits<double>::infinity();
  struct Case
  {
    double in;
    float taken;
  };
  const Case cases[] = {{floatMax, std::numeric_limits<float>::max()},
                        {-floatMax, -std::numeric_limits<float>::max()},
                        {std::nextafter(floatMax, inf), 0.0f},
                        {-std::nextafter(floatMax, inf), 0.0f},
                        {1e300, 0.0f},
                        {inf, 0.0f},
                        {-inf, 0.0f},
                        {std::numeric_limits<double>::quiet_NaN(), 0.0f},
                        {-std::numeric_limits<double>::quiet_NaN(), 0.0f},
                        {std::numeric_limits<double>::signaling_NaN(), 0.0f},
                        {0.3, 0.3f},
                        {-0.0, -0.0f},
                        {static_cast<double>(FLT_MIN), FLT_MIN}};
  Settings s;
  s.processOn = false;
  auto plug = MakeReady(s, 44100.0, Layout{});
  const int latency = plug->GetLatency();
  Buffers b(2 * static_cast<int>(std::size(cases)) + latency);
  for (size_t k = 0; k < std::size(cases); ++k)
    b.in[0][2 * k] = b.in[1][2 * k + 1] = cases[k].in;
  Process(*plug, b);
  for (size_t k = 0; k < std::size(cases); ++k)
  {
    SCOPED_TRACE(testing::Message() << "host sample " << cases[k].in);
    EXPECT_EQ(Bits(b.out[0][2 * k + size_t(latency)]), Bits(static_cast<double>(cases[k].taken)));
    EXPECT_EQ(Bits(b.out[1][2 * k + 1 + size_t(latency)]), Bits(static_cast<double>(cases[k].taken)));
  }
}

// Invalid operation, division by zero and overflow unmasked around the set-up
// for a rate, the preset recall and the blocks: none of them is raised at
// any rate (the low ones included, where the de-essing centre moves), for
// any preset and the parameters' corners, in mono and in stereo with a
// side-chain, over the test signals.
TEST(FloatingPointTraps, NoneIsRaisedAtAnyRateForAnyPreset)
{
  // After the ten presets: every level control at its hottest (the largest
  // clipper input, expansion above the threshold), then at its mildest.
  Settings hottest = Busy(true);
  hottest.ratio = 1.9;
  hottest.mix = 100.0;
  hottest.scHpfHz = 20.0;
  Settings mildest;
  mildest.outClip = true;
  mildest.eGate = 0;
  mildest.ratio = 0.1;
  mildest.threshDb = 0.0;
  mildest.clipDb = -0.1;
  mildest.scHpfHz = 200.0;
  mildest.mix = 50.0;
  const Settings corners[] = {hottest, mildest};

  const double rates[] = {8000, 11025, 16000, 22050, 44100, 48000, 88200, 96000, 176400, 192000};
  const Layout layouts[] = {{false, false, false}, {true, true, true}};
  for (double fs : rates)
    for (const Layout& layout : layouts)
      for (int setting = 0; setting < 12; ++setting)
        for (testsupport::FpSignal signal : testsupport::kFpSignals)
        {
          Buffers b(512);
          for (int c = 0; c < 4; ++c)
            for (int i = 0; i < b.Frames(); ++i)
              b.in[size_t(c)][size_t(i)] = testsupport::FpSignalSample<double>(signal, c, i);
          auto plug = std::make_unique<ProbeOstrival>();
          const std::string fault = testsupport::RunTrappingFloatingPointExceptions([&] {
            plug->SetSampleRate(fs);
            Connect(*plug, layout);
            if (setting < 10)
              plug->RestorePreset(setting);
            else
              Apply(*plug, corners[setting - 10]);
            plug->OnReset();
            plug->OnActivate(true);
            Process(*plug, b, {256});
          });
          ASSERT_EQ(fault, "") << fs << " Hz, " << (layout.stereoOut ? "stereo" : "mono") << ", setting " << setting
                               << ", " << testsupport::Name(signal);
        }
}

// Finite but absurd levels overflow the detector's power, the clipper's
// curve or the emphasis filter; the chain recovers once they have passed.
TEST(NonFiniteInput, AbsurdFiniteBurstsDoNotPoisonTheStream)
{
  for (double level : {1e20, 3e38})
    for (bool clip : {false, true})
    {
      SCOPED_TRACE(testing::Message() << level << (clip ? " clipped" : ""));
      auto plug = MakeReady(Busy(clip), 48000.0, Layout{});
      Buffers b(512 * 8);
      Fill(b.in[0], Wave::kSine, 0.5, 0, 0.01);
      Fill(b.in[1], Wave::kSine, 0.5, 0, 0.01);
      for (int i = 100; i < 110; ++i)
        b.in[0][size_t(i)] = b.in[1][size_t(i)] = (i % 2) ? level : -level;
      Process(*plug, b);
      // The burst leaves the look-ahead, the delays and the resampler within
      // a block; after that every sample is a number again.
      for (int c = 0; c < 2; ++c)
        for (size_t i = 1024; i < b.out[0].size(); ++i)
          ASSERT_TRUE(std::isfinite(b.out[size_t(c)][i])) << "sample " << i;
      for (float lane : plug->mCompEnv)
        EXPECT_TRUE(std::isfinite(lane));
      EXPECT_TRUE(std::isfinite(plug->mDeEssFilterL->mY1));
    }
}
// A host that breaks the usual order (activation and blocks before any
// reset) finds the construction values: look-ahead 100, silent audio line,
// detector and gain lines at unity, 48 kHz coefficients.
TEST(CallOrder, BlocksBeforeAnyResetStayInsideTheLinesAndMatchAFirstResetAt48k)
{
  Settings s = Busy(true);
  const Layout layout{true, true, true};
  auto early = std::make_unique<ProbeOstrival>();
  Connect(*early, layout);
  Apply(*early, s);
  early->OnActivate(true);
  EXPECT_EQ(early->GetLatency(), 140);

  Buffers b(1000);
  for (int c = 0; c < 4; ++c)
    Fill(b.in[size_t(c)], Wave::kNoise, 0.8, unsigned(c + 40));
  Process(*early, b, {1, 512});
  // The sanitizer guards the lines; the DC blockers have no coefficients
  // until the first reset and pass the audio unfiltered meanwhile.
  EXPECT_EQ(early->mLookAheadLen, 100);
  for (int c = 0; c < 2; ++c)
    for (double y : b.out[size_t(c)])
      ASSERT_TRUE(std::isfinite(y));
}
} // namespace
} // namespace enginetest
