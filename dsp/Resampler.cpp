#include "Resampler.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr float kHalfPi = 1.5707964f; // pi / 2, nearest float
constexpr float kTwoPi = 6.2831855f;  // 2 pi, nearest float; also the Kaiser beta
} // namespace

Resampler::Resampler()
{
  SetUpResampler(20);
}

void Resampler::SetUpResampler(int N)
{
  mTaps = 4 * N + 1;
  mOrder = 4 * N;
  mLatency = 2 * N;
  mUpIdx = 0;
  mDownIdx = 0;

  const size_t ringSize = static_cast<size_t>(2 * mTaps);
  const size_t kernelSize = static_cast<size_t>(mTaps);
  mUpRingL.resize(ringSize);
  mUpRingR.resize(ringSize);
  mDownRingL.resize(ringSize);
  mDownRingR.resize(ringSize);
  mUpKernel.resize(kernelSize);
  mDownKernel.resize(kernelSize);
  ClearResampler();

  // Prototype: the ideal half-band low-pass, sin(pi k / 2) / k, centred on mLatency.
  for (int i = 0; i < mTaps; ++i)
  {
    const float k = static_cast<float>(i - mLatency);
    mUpKernel[static_cast<size_t>(i)] = (k == 0.0f) ? kHalfPi : sinf(k * kHalfPi) / k;
  }

  // Kaiser window, beta = 2 pi: 1 at the centre tap, 1 / I0(beta) at both ends.
  const float i0Beta = Bessel(kTwoPi);
  const float order = static_cast<float>(mOrder);
  for (int j = 0; j < mTaps; ++j)
  {
    const size_t u = static_cast<size_t>(j);
    const float d = (static_cast<float>(j) * 2.0f) / order - 1.0f;
    const float w = Bessel(sqrtf(1.0f - d * d) * kTwoPi) / i0Beta;
    mUpKernel[u] = w * mUpKernel[u];
    mDownKernel[u] = mUpKernel[u];
  }

  // The even taps off the centre come out as tiny values, not zeros; they
  // count in the sum like every other tap, though no filtering step reads them.
  float sum = 0.0f;
  for (int i = 0; i < mTaps; ++i)
    sum = sum + mUpKernel[static_cast<size_t>(i)];

  // Interpolation needs a gain of 2 (half the doubled-rate samples are the
  // inserted zeros); decimation a gain of 1.
  const float gain = 2.0f / sum;
  for (float& tap : mUpKernel)
    tap = tap * gain;
  for (float& tap : mDownKernel)
    tap = tap / sum;
}

float Resampler::Bessel(float x)
{
  // k! for k = 0 to 9; every one is exact in single precision.
  static constexpr float kFactorial[10] = {1.0f, 1.0f, 2.0f, 6.0f, 24.0f, 120.0f, 720.0f, 5040.0f, 40320.0f, 362880.0f};
  const float t = x * 0.5f;
  float sum = 0.0f;
  for (int k = 1; k <= 9; ++k)
  {
    const float term = powf(t, static_cast<float>(k)) / kFactorial[k];
    sum = sum + term * term;
  }
  return sum + 1.0f;
}

void Resampler::ClearResampler()
{
  std::fill(mUpRingL.begin(), mUpRingL.end(), 0.0f);
  std::fill(mUpRingR.begin(), mUpRingR.end(), 0.0f);
  std::fill(mDownRingL.begin(), mDownRingL.end(), 0.0f);
  std::fill(mDownRingR.begin(), mDownRingR.end(), 0.0f);
}
