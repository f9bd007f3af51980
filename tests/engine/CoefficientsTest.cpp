// Parameter mirrors and derived coefficients against analytic figures.

#include "EngineRig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <utility>

namespace enginetest
{
namespace
{
struct DerivedCase
{
  int param;
  double value;
  float Ostrival::*member;
  float expected;
  float tolerance; // absolute; 0 means the exact float
};

TEST(Calc, DerivedValuesMatchTheirFormulas)
{
  const DerivedCase cases[] = {
    // Gate exponent by EGate mode.
    {kEGate, kEGateOut, &Ostrival::mGateExp, 0.0f, 0},
    {kEGate, kEGate15To1, &Ostrival::mGateExp, 0.125f, 0},
    {kEGate, kEGate30To1, &Ostrival::mGateExp, 0.5f, 0},
    // Compressor exponent (1 - ratio) / 4, negative above 1.
    {kRatio, 1.0, &Ostrival::mCompExp, 0.0f, 0},
    {kRatio, 0.1, &Ostrival::mCompExp, 0.225f, 1e-7f},
    {kRatio, 1.9, &Ostrival::mCompExp, -0.225f, 1e-7f},
    // Threshold as the detector's scale: the threshold maps to 1.
    {kThresh, -20, &Ostrival::mInvThreshLin, 10.0f, 0},
    {kThresh, 0, &Ostrival::mInvThreshLin, 1.0f, 0},
    {kThresh, -40, &Ostrival::mInvThreshLin, 100.0f, 0},
    {kThresh, -6, &Ostrival::mInvThreshLin, 1.9952623f, 2e-7f},
    // Make-up gain.
    {kGain, 0, &Ostrival::mMakeupLin, 1.0f, 0},
    {kGain, 20, &Ostrival::mMakeupLin, 10.0f, 0},
    {kGain, 6, &Ostrival::mMakeupLin, 1.9952623f, 2e-7f},
    // Mix weights.
    {kMix, 100, &Ostrival::mWetGain, 1.0f, 0},
    {kMix, 100, &Ostrival::mDryGain, 0.0f, 0},
    {kMix, 0, &Ostrival::mWetGain, 0.0f, 0},
    {kMix, 0, &Ostrival::mDryGain, 1.0f, 0},
    {kMix, 40, &Ostrival::mWetGain, 0.4f, 0},
    {kMix, 40, &Ostrival::mDryGain, 0.6f, 1e-7f},
    // De-essing value: linear, and 1.0 even at 0 dB.
    {kDeEss, 0, &Ostrival::mDeEssLin, 1.0f, 0},
    {kDeEss, 10, &Ostrival::mDeEssLin, 3.1622777f, 3e-7f},
    // Clipper level and its inverse.
    {kClipThsh, -0.1, &Ostrival::mClipLin, 0.98855309f, 1e-7f},
    {kClipThsh, -0.1, &Ostrival::mInvClipLin, 1.0115795f, 2e-7f},
    {kClipThsh, -6, &Ostrival::mClipLin, 0.50118723f, 1e-7f},
    {kClipThsh, -10, &Ostrival::mInvClipLin, 3.1622777f, 3e-7f},
  };

  for (const DerivedCase& c : cases)
  {
    SCOPED_TRACE(testing::Message() << "parameter " << c.param << " = " << c.value);
    ProbeOstrival plug;
    SetParam(plug, c.param, c.value);
    if (c.tolerance == 0.0f)
      EXPECT_EQ(plug.*c.member, c.expected);
    else
      EXPECT_NEAR(plug.*c.member, c.expected, c.tolerance);
  }
}

TEST(Calc, SmoothingKeepsEachLaneTimeConstantAtEveryRate)
{
  const float bases[4] = {0.99889f, 0.99948f, 0.99976f, 0.99995f};
  const double tauMs[4] = {20.4, 43.6, 94.5, 453.0};

  struct RateCase
  {
    double rate;
    float srRatio;
  };
  for (const RateCase& r : {RateCase{44100.0, 1.0f}, RateCase{48000.0, 0.91875f}, RateCase{88200.0, 0.5f}})
  {
    SCOPED_TRACE(r.rate);
    ProbeOstrival plug;
    plug.SetSampleRate(r.rate);
    plug.OnReset();
    EXPECT_FLOAT_EQ(plug.mSrRatio, r.srRatio);
    for (int k = 0; k < 4; ++k)
    {
      if (r.rate == 44100.0)
      {
        EXPECT_EQ(plug.mSmoothCoef[k], bases[k]) << "lane " << k;
      }
      // A one-pole coefficient c has the time constant -1 / (fs ln c).
      const double tau = -1000.0 / (r.rate * std::log(static_cast<double>(plug.mSmoothCoef[k])));
      EXPECT_NEAR(tau, tauMs[k], tauMs[k] * 0.005) << "lane " << k;
    }
  }
}

TEST(Calc, SetsTheDetectorFiltersForTheRate)
{
  ProbeOstrival plug;
  plug.SetSampleRate(44100.0);
  plug.OnReset();
  // Side-chain high-pass at the default 70 Hz, then at 200 Hz.
  EXPECT_NEAR(plug.mSCFilterL->mPoleCoef, 0.9900762f, 2e-7f);
  EXPECT_NEAR(plug.mSCFilterR->mPoleCoef, 0.9900762f, 2e-7f);
  EXPECT_NEAR(plug.mDCFilterL->mPoleCoef, 0.9998575f, 2e-7f);
  SetParam(plug, kSCHPF, 200.0);
  EXPECT_NEAR(plug.mSCFilterL->mPoleCoef, 0.9719070f, 2e-7f);
  EXPECT_NEAR(plug.mSCFilterR->mInCoef, 1.0f - 0.9719070f, 2e-7f);

  // The emphasis filters take the linear de-essing value as their gain in
  // dB: DeEss 0 dB still boosts 7 kHz by 1 dB, 10 dB by 3.1623 dB.
  const double w0 = 2.0 * M_PI * 7000.0 / 44100.0;
  for (const auto& [deEssDb, boostDb] : {std::pair<double, double>{0.0, 1.0}, {10.0, 3.16227766}})
  {
    SetParam(plug, kDeEss, deEssDb);
    const PeakingFilter& f = *plug.mDeEssFilterL;
    // |H| at the centre frequency from the unnormalised coefficients.
    const std::complex<double> z = std::polar(1.0, -w0);
    const std::complex<double> num = double(f.mB0) + double(f.mB1) * z + double(f.mB2) * z * z;
    const std::complex<double> den = double(f.mA0) + double(f.mA1) * z + double(f.mA2) * z * z;
    EXPECT_NEAR(20.0 * std::log10(std::abs(num / den)), boostDb, 1e-4) << "DeEss " << deEssDb;
    EXPECT_EQ(plug.mDeEssFilterR->mA, f.mA);
  }
}

// The de-essing emphasis is centred at 7 kHz from 16 kHz up, with exactly the
// coefficients it always had there; below, at 7/16 of the rate (7 kHz at
// 16 kHz), so it stays below Nyquist and stable. Calc, reset and activation
// all set the same centre.
TEST(Calc, DeEssingCentreFollowsTheRateBelow16kHzAndStaysStable)
{
  struct RateCase
  {
    double rate;
    float centre;
  };
  const RateCase cases[] = {{8000, 3500.0f},     {11025, 4823.4375f}, {12000, 5250.0f},
                            {15999, 6999.5625f}, {16000, 7000.0f},    {22050, 7000.0f},
                            {44100, 7000.0f},    {96000, 7000.0f},    {192000, 7000.0f}};
  for (const RateCase& c : cases)
  {
    SCOPED_TRACE(c.rate);
    ProbeOstrival plug;
    plug.SetSampleRate(c.rate);
    SetParam(plug, kDeEss, 10.0); // the strongest boost
    const float fs = static_cast<float>(c.rate);
    PeakingFilter expected;
    expected.SetFilter(fs, 0.7f, c.centre, plug.mDeEssLin);
    const auto check = [&](const char* step) {
      for (const PeakingFilter* f : {plug.mDeEssFilterL, plug.mDeEssFilterR})
      {
        EXPECT_EQ(f->mF0, c.centre) << step;
        for (float PeakingFilter::*k : {&PeakingFilter::mA0, &PeakingFilter::mA1, &PeakingFilter::mA2,
                                        &PeakingFilter::mB0, &PeakingFilter::mB1, &PeakingFilter::mB2})
          EXPECT_EQ(f->*k, expected.*k) << step;
        // Poles of a0 z^2 + a1 z + a2 inside the unit circle: the stability
        // triangle |a2| < 1, |a1| < 1 + a2 (normalised by a0).
        const double a1 = double(f->mA1) / double(f->mA0);
        const double a2 = double(f->mA2) / double(f->mA0);
        EXPECT_LT(std::abs(a2), 1.0) << step;
        EXPECT_LT(std::abs(a1), 1.0 + a2) << step;
      }
    };
    check("Calc");
    plug.OnReset();
    check("OnReset");
    plug.OnActivate(true);
    check("OnActivate");
  }
}

TEST(Calc, RunsAtConstructionForTheFrameworkRate)
{
  ProbeOstrival plug;
  EXPECT_EQ(plug.mSampleRate, 48000.0f);
  EXPECT_FLOAT_EQ(plug.mSrRatio, 0.91875f);
  EXPECT_EQ(plug.mInvThreshLin, 10.0f);
  EXPECT_EQ(plug.mWetGain, 1.0f);
  EXPECT_EQ(plug.mDryGain, 0.0f);
  EXPECT_EQ(plug.mGateExp, 0.0f);
  EXPECT_NEAR(plug.mSCFilterL->mPoleCoef, std::exp(-2.0 * M_PI * 70.0 / 48000.0), 2e-7);
}

TEST(OnParamChange, IndicesWithoutAMirrorOnlyRecompute)
{
  ProbeOstrival plug;
  // The framework holds new values that have not been reported yet.
  plug.GetParam(kRatio)->Set(0.5);
  plug.GetParam(kEGate)->Set(kEGate30To1);
  plug.SetSampleRate(44100.0);

  for (int idx : {int{kUnusedParam}, -1, 14, 1000})
  {
    SCOPED_TRACE(idx);
    plug.OnParamChange(idx);
    EXPECT_EQ(plug.mRatio, 1.0f);
    EXPECT_EQ(plug.mEGateMode, kEGateOut);
    EXPECT_EQ(plug.mCompExp, 0.0f);
    EXPECT_EQ(plug.mSrRatio, 1.0f);
    EXPECT_NEAR(plug.mSCFilterL->mPoleCoef, 0.9900762f, 2e-7f);
    EXPECT_EQ(plug.mSmoothCoef[0], 0.99889f);
  }
}

TEST(OnParamChange, ConvertsEachParameterIntoItsMirror)
{
  ProbeOstrival plug;
  SetParam(plug, kLkAhead, 1);
  SetParam(plug, kOutClip, 1);
  SetParam(plug, kSideCh, 1);
  SetParam(plug, kProcess, 0);
  SetParam(plug, kEGate, kEGate30To1);
  SetParam(plug, kSpeed, kSpeedSlow);
  SetParam(plug, kRatio, 0.333);
  SetParam(plug, kSCHPF, 123.0);
  EXPECT_TRUE(plug.mLookAheadOn);
  EXPECT_TRUE(plug.mOutClipOn);
  EXPECT_TRUE(plug.mSideChainExt);
  EXPECT_FALSE(plug.mProcessOn);
  EXPECT_EQ(plug.mEGateMode, kEGate30To1);
  EXPECT_EQ(plug.mSpeedMode, kSpeedSlow);
  EXPECT_EQ(plug.mRatio, 0.333f); // rounded to the nearest float
  EXPECT_EQ(plug.mSCHPFHz, 123.0f);
}

TEST(OnParamChange, NewSideChainCutOffKeepsTheFilterHistory)
{
  ProbeOstrival plug;
  plug.OnReset();
  plug.mSCFilterL->mLP = 0.25f;
  plug.mDeEssFilterL->mY1 = -0.5f;
  const float before = plug.mSCFilterL->mPoleCoef;
  SetParam(plug, kSCHPF, 150.0);
  EXPECT_NE(plug.mSCFilterL->mPoleCoef, before);
  EXPECT_EQ(plug.mSCFilterL->mLP, 0.25f);
  EXPECT_EQ(plug.mDeEssFilterL->mY1, -0.5f);
}
} // namespace
} // namespace enginetest
