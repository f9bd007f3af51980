/*
 * Checks the one-pole high/low-pass filter and the peaking biquad in four ways. Set-up
 * coefficients are compared against hand values and against the stated single-precision steps bit
 * for bit. Process is checked against hand-traced recurrences. Steady-state sine gains, measured
 * with MeasureGain, are compared against the analytic responses. The difference between SetFilter,
 * which keeps history, and ResetFilter, which clears it, is checked on both filters. The two-lane
 * SSE steps are compared sample by sample with the one-channel steps, including the state written
 * back afterwards.
 */
#include "HPLPFilter.h"
#include "PeakingFilter.h"

#include "Signals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdint>
#include <cstring>
#include <functional>
#include <random>
#include <utility>
#include <vector>

namespace
{
// Used in double for the reference sines and the analytic responses.
constexpr double kPi = 3.14159265358979323846;

using dsp_test::Bits;
using dsp_test::Noise;

// Steady-state amplitude of a filter's response to a unit sine whose period
// is a whole number of samples: settles first, then correlates over whole
// periods with sine and cosine.
double MeasureGain(const std::function<float(float)>& process, int periodSamples)
{
  // One period is a whole number of samples, so the 200 measured periods hold whole cycles and the
  // sine and cosine sums separate the two phase components.
  const double w = 2.0 * kPi / periodSamples;
  // The first 20000 samples let the filter's start-up transient die away before measuring begins.
  const int settle = 20000;
  const int measure = periodSamples * 200;
  double s = 0.0, c = 0.0;
  for (int n = 0; n < settle + measure; ++n)
  {
    // The input sine is computed in double and rounded to float. The references in the sums below
    // stay in double.
    const float y = process(static_cast<float>(std::sin(w * n)));
    if (n >= settle)
    {
      s += static_cast<double>(y) * std::sin(w * n);
      c += static_cast<double>(y) * std::cos(w * n);
    }
  }
  // For an output y = sin(wn), s sums to measure/2 and c to about 0, so 2·hypot/measure gives
  // amplitude 1.
  return 2.0 * std::hypot(s, c) / measure;
}
} // namespace

TEST(HPLPFilter, PoleCoefficientsAt44100Hz)
{
  struct Case
  {
    float freq;
    float pole;
  };
  // The expected pole is exp(-2π·f/fs). For 70 Hz that is exp(-2π·70/44100) = exp(-0.009973) ≈
  // 0.990076.
  for (const Case c : {Case{1.0f, 0.9998575f}, Case{70.0f, 0.9900762f}, Case{200.0f, 0.9719070f}})
  {
    HPLPFilter f;
    f.SetFilter(44100.0f, c.freq);
    EXPECT_NEAR(f.mPoleCoef, c.pole, 6e-8f) << c.freq << " Hz";
    // The input coefficient must be exactly 1 - pole, so the low-pass gain at DC is one.
    EXPECT_EQ(Bits(f.mInCoef), Bits(1.0f - f.mPoleCoef)) << c.freq << " Hz";
    EXPECT_EQ(f.mFreq, c.freq);
  }
}

TEST(HPLPFilter, HandComputedStepsAndBothOutputsShareOneState)
{
  HPLPFilter high, low;
  for (HPLPFilter* f : {&high, &low})
  {
    f->mInCoef = 0.5f;
    f->mPoleCoef = 0.5f;
  }
  const float expectedLP[] = {0.5f, 0.75f, 0.875f, 0.4375f};
  const float inputs[] = {1.0f, 1.0f, 1.0f, 0.0f};
  for (int n = 0; n < 4; ++n)
  {
    EXPECT_EQ(high.Process(inputs[n], true), inputs[n] - expectedLP[n]) << n;
    EXPECT_EQ(low.Process(inputs[n], false), expectedLP[n]) << n;
    EXPECT_EQ(high.mLP, low.mLP);
    EXPECT_EQ(high.mHP, low.mHP);
  }
}

// From zero state, a constant input of 0.5 gives lp = 0.5·(1 - pⁿ⁺¹), so the high-pass output is
// 0.5·pⁿ⁺¹. On the first sample that is 0.5·p.
TEST(HPLPFilter, StepResponseDecaysByThePolePerSample)
{
  HPLPFilter f;
  f.ResetFilter(44100.0f, 200.0f);
  const double pole = static_cast<double>(f.mPoleCoef);
  const float x = 0.5f;
  for (int n = 0; n < 300; ++n)
  {
    const double expected = 0.5 * std::pow(pole, n + 1);
    EXPECT_NEAR(static_cast<double>(f.Process(x, true)), expected, 1e-5 * expected + 1e-6) << n;
  }
  // After 3300 samples at a pole of about 0.972, pⁿ is negligible, so lp has reached the input and
  // hp is near 0.
  for (int n = 0; n < 3000; ++n)
    f.Process(x, true);
  EXPECT_NEAR(f.mLP, x, 1e-5f);
  EXPECT_NEAR(f.mHP, 0.0f, 1e-5f);
}

TEST(HPLPFilter, SineGainsMatchTheOnePoleResponse)
{
  // 48000 Hz with periods of 100 and 10 samples: 480 Hz and 4800 Hz.
  for (int period : {100, 10})
  {
    HPLPFilter low, high;
    low.ResetFilter(48000.0f, 480.0f);
    high.ResetFilter(48000.0f, 480.0f);
    // c is the pole. The low-pass response is (1-c)/(1-c·z⁻¹) on the unit circle. The high-pass
    // output is x - lp, so its response is 1 minus that.
    const double c = static_cast<double>(low.mPoleCoef);
    const std::complex<double> z = std::polar(1.0, -2.0 * kPi / period);
    const std::complex<double> hLow = (1.0 - c) / (1.0 - c * z);
    EXPECT_NEAR(MeasureGain([&](float v) { return low.Process(v, false); }, period), std::abs(hLow), 1e-4) << period;
    EXPECT_NEAR(MeasureGain([&](float v) { return high.Process(v, true); }, period), std::abs(1.0 - hLow), 1e-4)
      << period;
  }
}

// At 0 dB, A is 1, so the numerator and denominator coefficients are equal bit for bit and the
// filter passes noise through within float rounding.
TEST(PeakingFilter, AtZeroDecibelsItIsFlat)
{
  PeakingFilter f;
  f.ResetFilter(44100.0f, 0.7f, 7000.0f, 0.0f);
  EXPECT_EQ(f.mA, 1.0f);
  EXPECT_EQ(Bits(f.mB0), Bits(f.mA0));
  EXPECT_EQ(Bits(f.mB1), Bits(f.mA1));
  EXPECT_EQ(Bits(f.mB2), Bits(f.mA2));
  for (float x : Noise(2000, 5u))
    ASSERT_NEAR(f.Process(x), x, 2e-6f);
}

TEST(PeakingFilter, DeEssingDesignAt7kHz)
{
  PeakingFilter f;
  f.SetFilter(44100.0f, 0.7f, 7000.0f, 6.0f);
  EXPECT_EQ(f.mF0, 7000.0f);
  // w0 = 2π·7000/44100 ≈ 0.99733. A = 10^(6/40) ≈ 1.41254. alpha = sin(w0)/(2·0.7) ≈ 0.8400/1.4 ≈
  // 0.6000.
  EXPECT_NEAR(f.mW0, 0.997331f, 1e-6f);
  EXPECT_NEAR(f.mAlpha, 0.600019f, 1e-6f);
  EXPECT_NEAR(f.mA, 1.4125375f, 1e-6f);
  EXPECT_EQ(Bits(f.mB1), Bits(f.mA1));
  // The b1 and a1 coefficients are the same -2·cos(w0).
  EXPECT_EQ(Bits(f.mB1), Bits(-2.0f * cosf(f.mW0)));
}

TEST(PeakingFilter, GainIsUnityAtDcAndTheBoostAtTheCentre)
{
  struct Case
  {
    float gainDb;
  };
  for (const Case c : {Case{6.0f}, Case{-9.0f}, Case{15.0f}})
  {
    // 4800 Hz at 48000 Hz is a period of 10 samples.
    PeakingFilter centre;
    centre.ResetFilter(48000.0f, 0.7f, 4800.0f, c.gainDb);
    // At the centre frequency the gain is the full boost, 10^(g/20). For 6 dB that is about 1.995.
    const double expected = std::pow(10.0, static_cast<double>(c.gainDb) / 20.0);
    EXPECT_NEAR(MeasureGain([&](float v) { return centre.Process(v); }, 10), expected, 1e-4 * expected) << c.gainDb;

    // A quarter of the rate: the biquad's own response, evaluated in double.
    PeakingFilter quarter;
    quarter.ResetFilter(48000.0f, 0.7f, 4800.0f, c.gainDb);
    // A period of 4 samples puts the test tone at a quarter of the rate, where z⁻¹ = e^(-iπ/2) and
    // z⁻² = -1.
    const std::complex<double> z1 = std::polar(1.0, -kPi / 2.0);
    const std::complex<double> z2 = z1 * z1;
    // Widens each float coefficient so the transfer function is evaluated in double.
    const auto d = [](float v) { return static_cast<double>(v); };
    const double h = std::abs((d(quarter.mB0) + d(quarter.mB1) * z1 + d(quarter.mB2) * z2) /
                              (d(quarter.mA0) + d(quarter.mA1) * z1 + d(quarter.mA2) * z2));
    EXPECT_NEAR(MeasureGain([&](float v) { return quarter.Process(v); }, 4), h, 1e-4 * h) << c.gainDb;

    PeakingFilter dc;
    dc.ResetFilter(48000.0f, 0.7f, 4800.0f, c.gainDb);
    float y = 0.0f;
    // After 5000 samples of the constant 0.25, the output must have settled to the input, showing
    // unity gain at DC.
    for (int n = 0; n < 5000; ++n)
      y = dc.Process(0.25f);
    EXPECT_NEAR(y, 0.25f, 1e-5f) << c.gainDb;
  }
}

TEST(PeakingFilter, HandComputedRecurrenceInItsOrderOfOperations)
{
  // The hand trace follows y = (b0·x + b1·x1 + b2·x2 - a1·y1 - a2·y2) / a0. On the third call only
  // x2 = 1 remains of the input history.
  PeakingFilter f;
  f.mB0 = 1.0f;
  f.mB1 = 0.5f;
  f.mB2 = 0.25f;
  f.mA0 = 2.0f;
  f.mA1 = -0.5f;
  f.mA2 = 0.25f;
  EXPECT_EQ(f.Process(1.0f), 0.5f);      // 1 / 2
  EXPECT_EQ(f.Process(0.0f), 0.375f);    // (0.5 + 0.25) / 2
  EXPECT_EQ(f.Process(0.0f), 0.15625f);  // (0.25 + 0.1875 - 0.125) / 2
  EXPECT_EQ(f.mOut, 0.15625f);
  // The input history has shifted the single 1 out, and y1 and y2 now hold the last two outputs.
  EXPECT_EQ(f.mX1, 0.0f);
  EXPECT_EQ(f.mX2, 0.0f);
  EXPECT_EQ(f.mY1, 0.15625f);
  EXPECT_EQ(f.mY2, 0.375f);

  // Summed left to right, 1 + 2^-24 rounds back to 1 twice; summing the two
  // small terms first would give 1 + 2^-23.
  PeakingFilter order;
  order.mB0 = 1.0f;
  order.mB1 = 0x1p-24f;
  order.mB2 = 0x1p-24f;
  order.mA0 = 1.0f;
  order.mX1 = 1.0f;
  order.mX2 = 1.0f;
  EXPECT_EQ(order.Process(1.0f), 1.0f);
}

// The coefficients feed the chain's output bit for bit, and a reordered set-up
// (the quotient taken first, 2 pi / fs computed once, a reciprocal in place
// of a division) differs in the last bit for some settings while staying
// within every tolerance above. A sweep of settings against the stated steps.
TEST(Filters, SetUpTakesTheSinglePrecisionStepsInTheirOrder)
{
  for (float fs : {44100.0f, 48000.0f, 96000.0f})
  {
    // The sweep multiplies f by 1.07 from 1 Hz up to just under 20 kHz, which is 147 frequencies
    // per rate.
    for (float f = 1.0f; f < 20000.0f; f *= 1.07f)
    {
      HPLPFilter hp;
      hp.SetFilter(fs, f);
      // 6.2831855f is 2π rounded to float. The product is formed first and then divided by fs, the
      // same order the set-up is expected to use.
      const float c = std::exp((f * -6.2831855f) / fs);
      ASSERT_EQ(Bits(hp.mPoleCoef), Bits(c)) << fs << " Hz, " << f << " Hz";
      ASSERT_EQ(Bits(hp.mInCoef), Bits(1.0f - c)) << fs << " Hz, " << f << " Hz";

      for (float q : {0.7f, 2.5f})
      {
        for (float gainDb : {-9.0f, 3.0f, 6.0f, 15.0f})
        {
          PeakingFilter pk;
          pk.SetFilter(fs, q, f, gainDb);
          const float w0 = (f * 6.2831855f) / fs;
          // The peaking design uses A = 10^(g/40), half the decibel exponent of the amplitude
          // gain.
          const float a = std::pow(10.0f, gainDb / 40.0f);
          const float alpha = std::sin(w0) / (q + q);
          const float cw = std::cos(w0);
          // The expected array is in the order a0, a1, a2, b0, b1, b2. The a terms divide alpha by
          // A and the b terms multiply it by A; actual uses the same order.
          const float expected[] = {1.0f + alpha / a, -2.0f * cw, 1.0f - alpha / a, 1.0f + a * alpha,
                                    -2.0f * cw,       1.0f - a * alpha};
          const float actual[] = {pk.mA0, pk.mA1, pk.mA2, pk.mB0, pk.mB1, pk.mB2};
          ASSERT_EQ(Bits(pk.mW0), Bits(w0)) << fs << " Hz, " << f << " Hz";
          ASSERT_EQ(Bits(pk.mA), Bits(a)) << gainDb << " dB";
          ASSERT_EQ(Bits(pk.mAlpha), Bits(alpha)) << fs << " Hz, " << f << " Hz, Q " << q;
          for (size_t i = 0; i < 6; ++i)
            ASSERT_EQ(Bits(actual[i]), Bits(expected[i]))
              << "coefficient " << i << ", " << fs << " Hz, " << f << " Hz, Q " << q << ", " << gainDb << " dB";
        }
      }
    }
  }
}

TEST(Filters, SetFilterKeepsHistoryAndResetFilterClearsIt)
{
  const std::vector<float> noise = Noise(64, 9u);
  const std::vector<float> next = Noise(16, 10u);

  HPLPFilter hp;
  hp.ResetFilter(44100.0f, 70.0f);
  for (float x : noise)
    hp.Process(x, true);
  const float lp = hp.mLP;
  // SetFilter changes the coefficients but must leave mLP as it was.
  hp.SetFilter(48000.0f, 200.0f);
  EXPECT_EQ(hp.mLP, lp);
  // The next sample combines the new coefficients with the old low-pass state.
  EXPECT_EQ(Bits(hp.Process(1.0f, true)), Bits(1.0f - (hp.mInCoef * 1.0f + hp.mPoleCoef * lp)));
  // After ResetFilter, the filter must track one that is freshly reset with the same settings, bit
  // for bit.
  HPLPFilter fresh;
  fresh.ResetFilter(48000.0f, 200.0f);
  hp.ResetFilter(48000.0f, 200.0f);
  EXPECT_EQ(hp.mLP, 0.0f);
  EXPECT_EQ(hp.mHP, 0.0f);
  for (float x : next)
    ASSERT_EQ(Bits(hp.Process(x, true)), Bits(fresh.Process(x, true)));

  PeakingFilter pk, copy;
  pk.ResetFilter(44100.0f, 0.7f, 7000.0f, 3.0f);
  for (float x : noise)
    pk.Process(x);
  copy = pk;
  // Calling SetFilter again with unchanged settings must not disturb the state, so this filter and
  // its copy keep producing identical output.
  pk.SetFilter(44100.0f, 0.7f, 7000.0f, 3.0f);
  for (float x : next)
    ASSERT_EQ(Bits(pk.Process(x)), Bits(copy.Process(x))) << "same set-up continues the same output";
  const PeakingFilter before = pk;
  // New settings replace only the coefficients; every history field keeps its value.
  pk.SetFilter(48000.0f, 1.0f, 5000.0f, -6.0f);
  EXPECT_EQ(pk.mX1, before.mX1);
  EXPECT_EQ(pk.mX2, before.mX2);
  EXPECT_EQ(pk.mY1, before.mY1);
  EXPECT_EQ(pk.mY2, before.mY2);
  EXPECT_EQ(pk.mOut, before.mOut);
  PeakingFilter freshPk;
  freshPk.ResetFilter(48000.0f, 1.0f, 5000.0f, -6.0f);
  pk.ResetFilter(48000.0f, 1.0f, 5000.0f, -6.0f);
  for (float x : next)
    ASSERT_EQ(Bits(pk.Process(x)), Bits(freshPk.Process(x))) << "reset starts from zero history";
}

// Compares bit patterns, so only +0 passes and a -0 or NaN in the two unused lanes fails.
// _mm_store_ps needs 16-byte alignment, hence alignas.
bool UnusedLanesZero(__m128 v)
{
  alignas(16) float lanes[4];
  _mm_store_ps(lanes, v);
  return Bits(lanes[2]) == 0 && Bits(lanes[3]) == 0;
}

// The two-channel steps give each lane the one-channel step's output bit for
// bit, each filter with its own coefficients, and storing the state back
// leaves the objects as the one-channel steps do.
TEST(Filters, TwoChannelStepsMatchTheOneChannelStepsBitForBit)
{
  const std::vector<float> left = Noise(300, 31u);
  const std::vector<float> right = Noise(300, 32u);
  // The channels get different cutoffs and gains, so a mix-up between lanes would show in the
  // comparisons.
  HPLPFilter hpL, hpR, hp2L, hp2R;
  for (HPLPFilter* f : {&hpL, &hp2L})
    f->ResetFilter(48000.0f, 70.0f);
  for (HPLPFilter* f : {&hpR, &hp2R})
    f->ResetFilter(48000.0f, 150.0f);
  PeakingFilter pkL, pkR, pk2L, pk2R;
  for (PeakingFilter* f : {&pkL, &pk2L})
    f->ResetFilter(48000.0f, 0.7f, 7000.0f, 8.0f);
  for (PeakingFilter* f : {&pkR, &pk2R})
    f->ResetFilter(48000.0f, 0.7f, 7000.0f, 2.5f);

  // Runs of different lengths, state loaded and stored around each.
  size_t at = 0;
  // The runs add up to 300 samples, the length of each noise vector.
  for (size_t run : {1u, 5u, 64u, 230u})
  {
    // The state is loaded into lanes at the start of each run. lp and h carry it from sample to
    // sample, and the objects' fields are only written back after the run.
    __m128 lp = StereoPair(hp2L.mLP, hp2R.mLP);
    __m128 hpOut = _mm_setzero_ps();
    PeakingFilter::History2 h = PeakingFilter::GetHistory2(pk2L, pk2R);
    for (size_t i = 0; i < run; ++i, ++at)
    {
      hpOut = HPLPFilter::ProcessHighPass2(hp2L, hp2R, StereoPair(left[at], right[at]), lp);
      ASSERT_EQ(Bits(LeftLane(hpOut)), Bits(hpL.Process(left[at], true))) << "sample " << at;
      ASSERT_EQ(Bits(RightLane(hpOut)), Bits(hpR.Process(right[at], true))) << "sample " << at;
      const __m128 y = PeakingFilter::Process2(pk2L, pk2R, StereoPair(left[at], right[at]), h);
      ASSERT_EQ(Bits(LeftLane(y)), Bits(pkL.Process(left[at]))) << "sample " << at;
      ASSERT_EQ(Bits(RightLane(y)), Bits(pkR.Process(right[at]))) << "sample " << at;
      // The unused lanes stay +0: nothing there divides 0 by 0.
      ASSERT_TRUE(UnusedLanesZero(hpOut) && UnusedLanesZero(lp) && UnusedLanesZero(y)) << "sample " << at;
    }
    // Writes the lane state back into the objects, the way an owner would at the end of a block.
    hp2L.mLP = LeftLane(lp);
    hp2L.mHP = LeftLane(hpOut);
    hp2R.mLP = RightLane(lp);
    hp2R.mHP = RightLane(hpOut);
    PeakingFilter::SetHistory2(h, pk2L, pk2R);
    // The written-back state must equal what the one-channel steps left behind.
    for (auto pair : {std::make_pair(&hp2L, &hpL), std::make_pair(&hp2R, &hpR)})
    {
      EXPECT_EQ(Bits(pair.first->mLP), Bits(pair.second->mLP));
      EXPECT_EQ(Bits(pair.first->mHP), Bits(pair.second->mHP));
    }
    for (auto pair : {std::make_pair(&pk2L, &pkL), std::make_pair(&pk2R, &pkR)})
      for (auto field : {&PeakingFilter::mX1, &PeakingFilter::mX2, &PeakingFilter::mY1, &PeakingFilter::mY2,
                         &PeakingFilter::mOut})
        EXPECT_EQ(Bits(pair.first->*field), Bits(pair.second->*field)) << "after " << at << " samples";
  }
}
