/*
 * Checks the Resampler against references built here: the Kaiser-windowed half-band kernels
 * rebuilt bit for bit from their single-precision steps, a straight-line convolution over shifted
 * histories, single-channel objects for the two-channel calls, and the per-sample calls for the
 * block calls. Impulse, DC and sine tests pin the latency of two times N and the unit gain through
 * Upsample then Dwnsample. ClearResampler and a second SetUpResampler are checked to leave no
 * trace of earlier input or of the earlier size. Several tests read the object's rings, indices
 * and kernels directly.
 */
#include "Resampler.h"

#include "Signals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

namespace
{
using dsp_test::Bits;
using dsp_test::Noise;

// Runs one input sample through Upsample then Dwnsample, as the mono clipper does.
float UpDown(Resampler& r, float x)
{
  float u0 = 0.0f, u1 = 0.0f, y = 0.0f;
  r.Upsample(x, u0, u1);
  r.Dwnsample(u0, u1, y);
  return y;
}

// Straight-line convolution over plain histories (newest first), with the
// object's own kernels: checks the rings, mirrors and index stepping against
// the sums they are meant to compute, in the same order of additions.
class DirectResampler
{
public:
  // mN is half the latency, so for N = 20 the input history holds 40 samples and the double-rate
  // history holds 4 * 20 + 2 = 82 samples. The kernels are copied from the object, so any fault in
  // the design shows in both and is left to the kernel tests.
  explicit DirectResampler(const Resampler& r)
    : mN(r.mLatency / 2), mUp(r.mUpKernel), mDown(r.mDownKernel),
      mIn(static_cast<size_t>(2 * mN), 0.0f), mDouble(static_cast<size_t>(4 * mN + 2), 0.0f)
  {
  }

  // Only the centre tap and the odd taps take part. out0 is the centre tap times the sample N
  // calls old, for example mIn[20] when N = 20. out1 pairs the mirrored odd taps: m = 0 takes
  // mUp[1] with mIn[0] + mIn[39].
  void Upsample(float x, float& out0, float& out1)
  {
    Push(mIn, x);
    const size_t n = static_cast<size_t>(mN);
    out0 = mUp[2 * n] * mIn[n];
    float sum = 0.0f;
    for (size_t m = 0; m < n; ++m)
      sum = sum + mUp[2 * m + 1] * (mIn[m] + mIn[2 * n - 1 - m]);
    out1 = sum;
  }

  // in0 is pushed before in1, so in1 ends up at mDouble[0].
  void Dwnsample(float in0, float in1, float& out)
  {
    Push(mDouble, in0);
    Push(mDouble, in1);
    const size_t n = static_cast<size_t>(mN);
    float s = 0.0f;
    // For N = 20, t runs over 1, 3 and on up to 39, which pairs the indices 2 to 40 with 80 down
    // to 42. The centre sample, mDouble[41], is added after the odd sum.
    for (size_t t = 1; t < 2 * n; t += 2)
      s = s + mDown[t] * (mDouble[1 + t] + mDouble[4 * n + 1 - t]);
    out = mDown[2 * n] * mDouble[2 * n + 1] + s;
  }

private:
  // The whole history shifts by one on each call, with the newest value at index 0. This costs as
  // much as the history's length, which suits only a reference.
  static void Push(std::vector<float>& history, float x)
  {
    for (size_t i = history.size() - 1; i > 0; --i)
      history[i] = history[i - 1];
    history[0] = x;
  }

  int mN;
  std::vector<float> mUp, mDown, mIn, mDouble;
};
} // namespace

// With N = 20 there are 4N + 1 = 81 taps and a latency of 2N = 40. Each ring holds twice the tap
// count, 162 floats.
TEST(Resampler, ConstructionGivesNTwentyWithEmptyRings)
{
  Resampler r;
  EXPECT_EQ(r.mTaps, 81);
  EXPECT_EQ(r.mOrder, 80);
  EXPECT_EQ(r.mLatency, 40);
  EXPECT_EQ(r.GetLatency(), 40);
  EXPECT_EQ(r.mUpIdx, 0);
  EXPECT_EQ(r.mDownIdx, 0);
  for (const std::vector<float>* ring : {&r.mUpRingL, &r.mUpRingR, &r.mDownRingL, &r.mDownRingR})
  {
    // Comparing bit patterns with 0 accepts only +0.0, so a ring holding -0.0 would fail.
    ASSERT_EQ(ring->size(), 162u);
    for (float v : *ring)
      EXPECT_EQ(Bits(v), 0u);
  }
  EXPECT_EQ(r.mUpKernel.size(), 81u);
  EXPECT_EQ(r.mDownKernel.size(), 81u);
}

TEST(Resampler, BesselFollowsTheTruncatedSeriesOfI0)
{
  Resampler r;
  // With x = 0 every term of the series is zero, so the result is exactly 1.
  EXPECT_EQ(r.Bessel(0.0f), 1.0f);
  // Ten terms of the series stay within 1e-6 of I0 for small arguments.
  EXPECT_NEAR(r.Bessel(1.0f), 1.2660659f, 1e-6f);
  EXPECT_NEAR(r.Bessel(2.0f), 2.2795853f, 1e-6f);
  EXPECT_NEAR(r.Bessel(6.2831855f), 87.1078f, 2e-3f);
  // The window's end value, 1 / I0(2 pi), is what the outermost taps carry.
  EXPECT_NEAR(1.0f / r.Bessel(6.2831855f), 0.01148f, 1e-5f);
}

// The sum of 2 for the up kernel makes up for the zeros stuffed between samples. The down kernel
// sums to 1. The even taps other than the centre are near zero because sin(k * pi / 2) vanishes
// for even k.
TEST(Resampler, KernelsAreSymmetricHalfBandAndNormalised)
{
  Resampler r;
  const std::vector<float>& up = r.mUpKernel;
  const std::vector<float>& down = r.mDownKernel;

  EXPECT_NEAR(up[40], 1.000085f, 2e-6f);
  EXPECT_NEAR(down[40], 0.500043f, 2e-6f);
  // The centre tap is (pi / 2) * 2 / S before any window, so it gives S back.
  EXPECT_NEAR(1.5707964f * 2.0f / up[40], 3.14133f, 2e-5f);

  const float nearCentre[] = {0.635529f, -0.208811f, 0.121713f, -0.083225f};
  for (int i = 0; i < 4; ++i)
  {
    EXPECT_NEAR(up[static_cast<size_t>(39 - 2 * i)], nearCentre[i], 2e-6f) << "tap " << 39 - 2 * i;
    EXPECT_NEAR(up[static_cast<size_t>(41 + 2 * i)], nearCentre[i], 2e-6f) << "tap " << 41 + 2 * i;
  }
  EXPECT_NEAR(up[1], -0.00029f, 1e-5f);
  EXPECT_NEAR(up[79], -0.00029f, 1e-5f);

  float upSum = 0.0f, downSum = 0.0f, oddSum = 0.0f;
  for (size_t i = 0; i < 81; ++i)
  {
    upSum += up[i];
    downSum += down[i];
    // The tolerance allows for up and down being scaled by different operations, a multiply by 2 /
    // s against a divide by s.
    EXPECT_NEAR(up[i], up[80 - i], 1e-7f) << "tap " << i;
    EXPECT_NEAR(up[i], 2.0f * down[i], 1e-7f) << "tap " << i;
    if (i % 2 == 0 && i != 40)
    {
      EXPECT_LT(std::fabs(up[i]), 1e-6f) << "even tap " << i;
    }
    if (i % 2 == 1)
    {
      oddSum += up[i];
      const size_t distance = i < 40 ? 40 - i : i - 40;
      // The odd taps alternate in sign going outward: tap 39, at distance 1, gives (0 / 2) % 2 = 0
      // and is positive, while tap 37, at distance 3, gives 1 and is negative.
      EXPECT_EQ(up[i] > 0.0f, ((distance - 1) / 2) % 2 == 0) << "sign of tap " << i;
    }
  }
  EXPECT_NEAR(upSum, 2.0f, 1e-5f);
  EXPECT_NEAR(downSum, 1.0f, 1e-5f);
  // The odd taps sum to 0.999915 and the centre tap is 1.000085, which together make the upSum of
  // 2.
  EXPECT_NEAR(oddSum, 0.999915f, 2e-6f);
}

// The chain's output depends on the kernels bit for bit, which the tolerance
// checks above cannot see: a design with powers by repeated multiplication,
// the series summed in another order or the sum of taps taken another way
// lands within them. Designed here straight from the single-precision steps:
// powf powers, the series from k = 1 up with 1 added last, sums in index order.
TEST(Resampler, KernelDesignIsTheSinglePrecisionStepsBitForBit)
{
  // (t^k / k!)^2 is summed for k = 1 to 9, then the k = 0 term of 1 is added, for ten terms in
  // all.
  const auto bessel = [](float x) {
    const float factorial[10] = {1.0f, 1.0f, 2.0f, 6.0f, 24.0f, 120.0f, 720.0f, 5040.0f, 40320.0f, 362880.0f};
    const float t = x * 0.5f;
    float sum = 0.0f;
    for (int k = 1; k <= 9; ++k)
    {
      const float term = std::pow(t, static_cast<float>(k)) / factorial[k];
      sum = sum + term * term;
    }
    return sum + 1.0f;
  };
  // A second size, N = 3 with 13 taps, shows that the design follows N and is not fixed to 81
  // taps.
  for (int n : {20, 3})
  {
    Resampler r;
    r.SetUpResampler(n);
    const size_t taps = static_cast<size_t>(4 * n + 1);
    const float centre = static_cast<float>(2 * n);
    const float order = static_cast<float>(4 * n);
    std::vector<float> up(taps), down(taps);
    const float i0Beta = bessel(6.2831855f);
    for (size_t j = 0; j < taps; ++j)
    {
      const float k = static_cast<float>(j) - centre;
      // Because 1.5707964f is not exactly pi / 2, the even offsets give a tiny nonzero sine rather
      // than exact zeros. That is why the even taps above are checked against 1e-6.
      const float ideal = k == 0.0f ? 1.5707964f : std::sin(k * 1.5707964f) / k;
      // d runs from -1 at j = 0 to +1 at j = 4N, so both end taps get the window value bessel(0) /
      // i0Beta = 1 / i0Beta.
      const float d = (static_cast<float>(j) * 2.0f) / order - 1.0f;
      up[j] = bessel(std::sqrt(1.0f - d * d) * 6.2831855f) / i0Beta * ideal;
      down[j] = up[j];
    }
    float s = 0.0f;
    for (float tap : up)
      s = s + tap;
    const float g = 2.0f / s;
    for (size_t j = 0; j < taps; ++j)
    {
      up[j] = up[j] * g;
      // The down kernel is divided by s rather than multiplied by a reciprocal, and that division
      // is what the object's bits must match.
      down[j] = down[j] / s;
      EXPECT_EQ(Bits(r.mUpKernel[j]), Bits(up[j])) << "N " << n << " up tap " << j;
      EXPECT_EQ(Bits(r.mDownKernel[j]), Bits(down[j])) << "N " << n << " down tap " << j;
    }
    EXPECT_EQ(Bits(r.Bessel(6.2831855f)), Bits(i0Beta));
  }
}

// The impulse sits at mIn[n] for the first 40 calls. out0 picks it up only when n equals N = 20.
TEST(Resampler, ImpulseThroughUpsampleReachesTheCentreTapAfterTwentyCalls)
{
  Resampler r;
  const float centre = r.mUpKernel[40];
  const float next = r.mUpKernel[39];
  for (int n = 0; n < 60; ++n)
  {
    float out0 = -1.0f, out1 = -1.0f;
    r.Upsample(n == 0 ? 1.0f : 0.0f, out0, out1);
    EXPECT_EQ(Bits(out0), Bits(n == 20 ? centre : 0.0f)) << "call " << n;
    // At n = 19 the impulse meets the pair term mUp[39] * mIn[19], and at n = 20 it meets mUp[39]
    // * mIn[39 - 19]; both give tap 39.
    if (n == 19 || n == 20)
    {
      EXPECT_EQ(Bits(out1), Bits(next)) << "call " << n;
    }
    // From call 40 on, the impulse has left the 40-sample history, so out1 is exactly zero.
    if (n >= 40)
    {
      EXPECT_EQ(out1, 0.0f) << "call " << n;
    }
  }
  EXPECT_NEAR(next, 0.635529f, 2e-6f);
}

TEST(Resampler, ImpulseThroughUpAndDownPeaksExactlyFortyCallsLate)
{
  Resampler r;
  std::vector<float> y(100);
  for (size_t n = 0; n < y.size(); ++n)
    y[n] = UpDown(r, n == 0 ? 1.0f : 0.0f);

  size_t peak = 0;
  for (size_t n = 1; n < y.size(); ++n)
    if (std::fabs(y[n]) > std::fabs(y[peak]))
      peak = n;
  // The peak falls on the latency, 2N = 40 calls.
  EXPECT_EQ(peak, 40u);
  EXPECT_NEAR(y[40], 0.9784f, 1e-4f);
  // Linear phase: the response is symmetric about the latency, and nothing
  // is left once both kernels have passed.
  for (size_t k = 1; k <= 40; ++k)
    EXPECT_NEAR(y[40 - k], y[40 + k], 1e-6f) << "offset " << k;
  // By call 81 the impulse has left both histories, so the output must be exact zeros, not merely
  // small values.
  for (size_t n = 81; n < y.size(); ++n)
    EXPECT_EQ(y[n], 0.0f) << "call " << n;
}

TEST(Resampler, UpAndDownKeepsDcAndAnEighthRateSineDelayedByTheLatency)
{
  Resampler dc;
  float y = 0.0f;
  for (int n = 0; n < 200; ++n)
    y = UpDown(dc, 1.0f);
  EXPECT_NEAR(y, 1.0f, 1e-5f);

  Resampler r;
  const double kPi = 3.14159265358979323846;
  float peak = 0.0f;
  for (int n = 0; n < 400; ++n)
  {
    // A period of 8 samples is an eighth of the sample rate.
    const float x = static_cast<float>(std::sin(2.0 * kPi * n / 8.0));
    const float out = UpDown(r, x);
    // The first 120 outputs are skipped, which is well past the point where both histories have
    // filled. Each output is compared with the input from 40 samples earlier.
    if (n >= 120)
    {
      const float expected = static_cast<float>(std::sin(2.0 * kPi * (n - 40) / 8.0));
      EXPECT_NEAR(out, expected, 5e-4f) << "sample " << n;
      peak = std::fmax(peak, std::fabs(out));
    }
  }
  EXPECT_NEAR(peak, 1.0f, 5e-4f);
}

TEST(Resampler, RingsComputeTheDirectConvolutionBitForBit)
{
  // The small sizes make the rings wrap every few calls, which exercises the index stepping and
  // mirrors far more often than N = 20 does.
  for (int n : {1, 2, 5, 20})
  {
    Resampler r;
    r.SetUpResampler(n);
    DirectResampler ref(r);
    const std::vector<float> in = Noise(500, 7u);
    for (size_t i = 0; i < in.size(); ++i)
    {
      float a0 = 0.0f, a1 = 0.0f, b0 = 0.0f, b1 = 0.0f;
      r.Upsample(in[i], a0, a1);
      ref.Upsample(in[i], b0, b1);
      ASSERT_EQ(Bits(a0), Bits(b0)) << "N " << n << " call " << i;
      ASSERT_EQ(Bits(a1), Bits(b1)) << "N " << n << " call " << i;
      // Something non-linear between up and down, as the clipper does.
      const float s0 = a0 * std::fabs(a0), s1 = a1 * std::fabs(a1);
      float ya = 0.0f, yb = 0.0f;
      r.Dwnsample(s0, s1, ya);
      ref.Dwnsample(s0, s1, yb);
      ASSERT_EQ(Bits(ya), Bits(yb)) << "N " << n << " call " << i;
    }
  }
}

TEST(Resampler, TwoChannelCallsGiveEachChannelTheOneChannelResultBitForBit)
{
  const std::vector<float> left = Noise(1000, 11u);
  const std::vector<float> right = Noise(1000, 12u);
  Resampler stereo, monoL, monoR;
  for (size_t i = 0; i < left.size(); ++i)
  {
    float u0L = 0.0f, u0R = 0.0f, u1L = 0.0f, u1R = 0.0f;
    stereo.Upsample2(left[i], right[i], u0L, u0R, u1L, u1R);
    float m0L = 0.0f, m1L = 0.0f, m0R = 0.0f, m1R = 0.0f;
    monoL.Upsample(left[i], m0L, m1L);
    monoR.Upsample(right[i], m0R, m1R);
    ASSERT_EQ(Bits(u0L), Bits(m0L)) << i;
    ASSERT_EQ(Bits(u1L), Bits(m1L)) << i;
    ASSERT_EQ(Bits(u0R), Bits(m0R)) << i;
    ASSERT_EQ(Bits(u1R), Bits(m1R)) << i;

    float yL = 0.0f, yR = 0.0f, zL = 0.0f, zR = 0.0f;
    // Halving is exact for these values, so both paths get the same inputs to Dwnsample.
    stereo.Dwnsample2(u0L * 0.5f, u0R * 0.5f, u1L * 0.5f, u1R * 0.5f, yL, yR);
    monoL.Dwnsample(m0L * 0.5f, m1L * 0.5f, zL);
    monoR.Dwnsample(m0R * 0.5f, m1R * 0.5f, zR);
    ASSERT_EQ(Bits(yL), Bits(zL)) << i;
    ASSERT_EQ(Bits(yR), Bits(zR)) << i;
  }
  // Only monoL's indices are compared: the two-channel object keeps one index pair for both
  // channels, which must step just as a one-channel object's does.
  EXPECT_EQ(stereo.mUpIdx, monoL.mUpIdx);
  EXPECT_EQ(stereo.mDownIdx, monoL.mDownIdx);
}

// After 137 calls the indices are no longer at their starting positions. The match with a fresh
// object therefore shows that ClearResampler needs to zero only the rings.
TEST(Resampler, AfterClearTheOutputDependsOnlyOnLaterInput)
{
  const std::vector<float> noise = Noise(137, 3u);
  const std::vector<float> later = Noise(300, 4u);
  Resampler used, fresh;
  for (float x : noise)
    UpDown(used, x);
  used.ClearResampler();
  for (const std::vector<float>* ring : {&used.mUpRingL, &used.mUpRingR, &used.mDownRingL, &used.mDownRingR})
    for (float v : *ring)
      ASSERT_EQ(Bits(v), 0u);

  // The indices keep their (different) positions; with zeroed rings that
  // makes no difference to a single bit.
  EXPECT_NE(used.mUpIdx, fresh.mUpIdx);
  // Silence after a clear must give exact zeros, with no residue from the 137 earlier inputs.
  for (size_t i = 0; i < 100; ++i)
    ASSERT_EQ(UpDown(used, 0.0f), 0.0f) << "silence, call " << i;
  // The second clear makes the run that follows start from the same zeroed rings as the fresh
  // object.
  used.ClearResampler();
  for (size_t i = 0; i < later.size(); ++i)
    ASSERT_EQ(Bits(UpDown(used, later[i])), Bits(UpDown(fresh, later[i]))) << "call " << i;
}

TEST(Resampler, SetUpAgainResizesAndRedesigns)
{
  struct Case
  {
    int n;
    size_t taps;
  };
  Resampler r;
  // Each size gives taps = 4N + 1 (N = 4 gives 17 and N = 32 gives 129), rings of twice that and a
  // latency of 2N. Growing, shrinking and going back to N = 20 all reuse one object.
  for (const Case c : {Case{4, 17u}, Case{32, 129u}, Case{20, 81u}})
  {
    r.SetUpResampler(c.n);
    EXPECT_EQ(r.mUpKernel.size(), c.taps);
    EXPECT_EQ(r.mUpRingR.size(), 2 * c.taps);
    EXPECT_EQ(r.GetLatency(), 2 * c.n);
    float upSum = 0.0f, downSum = 0.0f;
    for (size_t i = 0; i < c.taps; ++i)
    {
      upSum += r.mUpKernel[i];
      downSum += r.mDownKernel[i];
    }
    EXPECT_NEAR(upSum, 2.0f, 1e-5f) << "N " << c.n;
    EXPECT_NEAR(downSum, 1.0f, 1e-5f) << "N " << c.n;
    size_t peak = 0;
    float peakValue = 0.0f;
    // Four times the tap count is enough calls for the impulse to pass through both kernels, whose
    // peak must land at 2N.
    for (size_t i = 0; i < 4 * c.taps; ++i)
    {
      const float y = std::fabs(UpDown(r, i == 0 ? 1.0f : 0.0f));
      if (y > peakValue)
      {
        peakValue = y;
        peak = i;
      }
    }
    EXPECT_EQ(peak, static_cast<size_t>(2 * c.n)) << "N " << c.n;
  }
  // Back at N = 20 the kernels are those of a new object, bit for bit.
  Resampler fresh;
  for (size_t i = 0; i < 81; ++i)
  {
    EXPECT_EQ(Bits(r.mUpKernel[i]), Bits(fresh.mUpKernel[i]));
    EXPECT_EQ(Bits(r.mDownKernel[i]), Bits(fresh.mDownKernel[i]));
  }
}

// The block methods against runs of the per-sample calls: results, rings and
// indices bit for bit, over several kernel sizes, runs shorter and longer
// than one pass of the block methods, block and per-sample calls mixed.
TEST(Resampler, BlockCallsEqualThePerSampleCallsBitForBit)
{
  // The runs add up to 510 samples out of the 1000 noise samples.
  const std::vector<int> runs = {1, 3, 4, 7, 64, 65, 200, 2, 1, 130, 33};
  for (int n : {1, 3, 20})
  for (bool avx : {false, true})
  {
    SCOPED_TRACE(testing::Message() << "N " << n << (avx ? ", eight lanes" : ", four lanes"));
    Resampler block, single;
    block.SetUpResampler(n);
    single.SetUpResampler(n);
    // mUseAvx is read after set-up. Where it came out false, the eight-lane pass is skipped;
    // otherwise it is forced to each setting in turn.
    if (avx && !block.mUseAvx)
      continue; // no AVX on this processor
    // Forcing false on a processor with AVX is what makes the four-lane path run there.
    block.mUseAvx = avx;
    const std::vector<float> left = Noise(1000, 21u);
    const std::vector<float> right = Noise(1000, 22u);
    size_t at = 0;
    for (size_t k = 0; k < runs.size(); ++k)
    {
      const size_t len = static_cast<size_t>(runs[k]);
      // Runs 1, 4, 7 and 10 (lengths 3, 64, 2 and 33) are one-channel in both objects, so the
      // right-channel rings must still agree afterwards.
      const bool stereo = k % 3 != 1;
      std::vector<float> u0L(len), u0R(len), u1L(len), u1R(len), yL(len), yR(len);
      // The clipper's curve stand-in between up and down; the per-sample
      // reference interleaves up and down calls as the chain did.
      auto shape = [](float v) { return v * std::fabs(v); };
      std::vector<float> s0L(len), s0R(len), s1L(len), s1R(len);
      if (stereo)
        block.Upsample2Block(&left[at], &right[at], u0L.data(), u0R.data(), u1L.data(), u1R.data(), runs[k]);
      else
        block.UpsampleBlock(&left[at], u0L.data(), u1L.data(), runs[k]);
      // The right-channel arrays are shaped even on one-channel runs; there they stay at zero and
      // are never passed on.
      for (size_t i = 0; i < len; ++i)
      {
        s0L[i] = shape(u0L[i]);
        s1L[i] = shape(u1L[i]);
        s0R[i] = shape(u0R[i]);
        s1R[i] = shape(u1R[i]);
      }
      if (stereo)
        block.Dwnsample2Block(s0L.data(), s0R.data(), s1L.data(), s1R.data(), yL.data(), yR.data(), runs[k]);
      else
        block.DwnsampleBlock(s0L.data(), s1L.data(), yL.data(), runs[k]);

      // at steps along with i, so the reference replays the same inputs that the block run
      // consumed.
      for (size_t i = 0; i < len; ++i, ++at)
      {
        float a0L = 0.0f, a0R = 0.0f, a1L = 0.0f, a1R = 0.0f, zL = 0.0f, zR = 0.0f;
        if (stereo)
          single.Upsample2(left[at], right[at], a0L, a0R, a1L, a1R);
        else
          single.Upsample(left[at], a0L, a1L);
        ASSERT_EQ(Bits(u0L[i]), Bits(a0L)) << "run " << k << " sample " << i;
        ASSERT_EQ(Bits(u1L[i]), Bits(a1L)) << "run " << k << " sample " << i;
        if (stereo)
        {
          ASSERT_EQ(Bits(u0R[i]), Bits(a0R)) << "run " << k << " sample " << i;
          ASSERT_EQ(Bits(u1R[i]), Bits(a1R)) << "run " << k << " sample " << i;
          single.Dwnsample2(shape(a0L), shape(a0R), shape(a1L), shape(a1R), zL, zR);
          ASSERT_EQ(Bits(yR[i]), Bits(zR)) << "run " << k << " sample " << i;
        }
        else
        {
          single.Dwnsample(shape(a0L), shape(a1L), zL);
        }
        ASSERT_EQ(Bits(yL[i]), Bits(zL)) << "run " << k << " sample " << i;
      }
      // Equal state after each run means the next run starts both objects from the same point. A
      // mismatch is pinned to the run that caused it.
      ASSERT_EQ(block.mUpIdx, single.mUpIdx) << "run " << k;
      ASSERT_EQ(block.mDownIdx, single.mDownIdx) << "run " << k;
      ASSERT_EQ(block.mUpRingL, single.mUpRingL) << "run " << k;
      ASSERT_EQ(block.mUpRingR, single.mUpRingR) << "run " << k;
      ASSERT_EQ(block.mDownRingL, single.mDownRingL) << "run " << k;
      ASSERT_EQ(block.mDownRingR, single.mDownRingR) << "run " << k;
    }
  }
}

// The chain's runs reuse arrays: outputs written over the inputs give the
// same results as separate arrays.
TEST(Resampler, BlockCallsInPlaceEqualSeparateArrays)
{
  // Sharing arrays works only if each method reads an index's input before writing that index's
  // output.
  const std::vector<float> left = Noise(150, 41u);
  const std::vector<float> right = Noise(150, 42u);
  Resampler separate, inPlace;
  std::vector<float> u0L(150), u0R(150), u1L(150), u1R(150), yL(150), yR(150);
  separate.Upsample2Block(left.data(), right.data(), u0L.data(), u0R.data(), u1L.data(), u1R.data(), 150);
  separate.Dwnsample2Block(u0L.data(), u0R.data(), u1L.data(), u1R.data(), yL.data(), yR.data(), 150);

  std::vector<float> a = left, b = right, c(150), d(150);
  // The up stage writes its out0 results over its own inputs a and b.
  inPlace.Upsample2Block(a.data(), b.data(), a.data(), b.data(), c.data(), d.data(), 150);
  // The down stage reads a, b, c and d and writes its results back over a and b.
  inPlace.Dwnsample2Block(a.data(), b.data(), c.data(), d.data(), a.data(), b.data(), 150);
  for (size_t i = 0; i < 150; ++i)
  {
    ASSERT_EQ(Bits(a[i]), Bits(yL[i])) << i;
    ASSERT_EQ(Bits(b[i]), Bits(yR[i])) << i;
  }
  // Only two rings are compared here; the other two take the same path.
  EXPECT_EQ(inPlace.mUpRingL, separate.mUpRingL);
  EXPECT_EQ(inPlace.mDownRingR, separate.mDownRingR);
}
