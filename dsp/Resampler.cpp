#include "Resampler.h"

#include <algorithm>
#include <cmath>
#include <immintrin.h>

namespace
{
constexpr float kHalfPi = 1.5707964f; // pi / 2, nearest float
constexpr float kTwoPi = 6.2831855f;  // 2 pi, nearest float; also the Kaiser beta
// For i = 0 to count - 1 (count a multiple of 4): out[i] = the sum over m
// ascending from 0 to taps - 1 of kernel[2m + 1] * (newer[i - m] + older[i + m]),
// starting from 0. Each output is one lane's chain of additions in exactly
// that order; sixteen outputs run at once, so the chains' latencies overlap.
void PairSums(const float* kernel, int taps, const float* newer, const float* older, float* out, int count)
{
  int i = 0;
  for (; i + 16 <= count; i += 16)
  {
    __m128 s0 = _mm_setzero_ps();
    __m128 s1 = _mm_setzero_ps();
    __m128 s2 = _mm_setzero_ps();
    __m128 s3 = _mm_setzero_ps();
    for (int m = 0; m < taps; ++m)
    {
      const __m128 k = _mm_set1_ps(kernel[2 * m + 1]);
      const float* a = newer + i - m;
      const float* b = older + i + m;
      s0 = _mm_add_ps(s0, _mm_mul_ps(k, _mm_add_ps(_mm_loadu_ps(a), _mm_loadu_ps(b))));
      s1 = _mm_add_ps(s1, _mm_mul_ps(k, _mm_add_ps(_mm_loadu_ps(a + 4), _mm_loadu_ps(b + 4))));
      s2 = _mm_add_ps(s2, _mm_mul_ps(k, _mm_add_ps(_mm_loadu_ps(a + 8), _mm_loadu_ps(b + 8))));
      s3 = _mm_add_ps(s3, _mm_mul_ps(k, _mm_add_ps(_mm_loadu_ps(a + 12), _mm_loadu_ps(b + 12))));
    }
    _mm_storeu_ps(out + i, s0);
    _mm_storeu_ps(out + i + 4, s1);
    _mm_storeu_ps(out + i + 8, s2);
    _mm_storeu_ps(out + i + 12, s3);
  }
  for (; i < count; i += 4)
  {
    __m128 s0 = _mm_setzero_ps();
    for (int m = 0; m < taps; ++m)
    {
      const __m128 k = _mm_set1_ps(kernel[2 * m + 1]);
      s0 = _mm_add_ps(s0, _mm_mul_ps(k, _mm_add_ps(_mm_loadu_ps(newer + i - m), _mm_loadu_ps(older + i + m))));
    }
    _mm_storeu_ps(out + i, s0);
  }
}
// PairSums with eight lanes per vector, for processors with AVX. The lanes
// run the same additions and multiplications in the same order as the four
// lanes above, so the results are the same bits.
__attribute__((target("avx"))) void PairSumsAvx(const float* kernel, int taps, const float* newer,
                                                const float* older, float* out, int count)
{
  int i = 0;
  for (; i + 32 <= count; i += 32)
  {
    __m256 s0 = _mm256_setzero_ps();
    __m256 s1 = _mm256_setzero_ps();
    __m256 s2 = _mm256_setzero_ps();
    __m256 s3 = _mm256_setzero_ps();
    for (int m = 0; m < taps; ++m)
    {
      const __m256 k = _mm256_broadcast_ss(kernel + 2 * m + 1);
      const float* a = newer + i - m;
      const float* b = older + i + m;
      s0 = _mm256_add_ps(s0, _mm256_mul_ps(k, _mm256_add_ps(_mm256_loadu_ps(a), _mm256_loadu_ps(b))));
      s1 = _mm256_add_ps(s1, _mm256_mul_ps(k, _mm256_add_ps(_mm256_loadu_ps(a + 8), _mm256_loadu_ps(b + 8))));
      s2 = _mm256_add_ps(s2, _mm256_mul_ps(k, _mm256_add_ps(_mm256_loadu_ps(a + 16), _mm256_loadu_ps(b + 16))));
      s3 = _mm256_add_ps(s3, _mm256_mul_ps(k, _mm256_add_ps(_mm256_loadu_ps(a + 24), _mm256_loadu_ps(b + 24))));
    }
    _mm256_storeu_ps(out + i, s0);
    _mm256_storeu_ps(out + i + 8, s1);
    _mm256_storeu_ps(out + i + 16, s2);
    _mm256_storeu_ps(out + i + 24, s3);
  }
  for (; i + 8 <= count; i += 8)
  {
    __m256 s0 = _mm256_setzero_ps();
    for (int m = 0; m < taps; ++m)
    {
      const __m256 k = _mm256_broadcast_ss(kernel + 2 * m + 1);
      s0 = _mm256_add_ps(s0, _mm256_mul_ps(k, _mm256_add_ps(_mm256_loadu_ps(newer + i - m),
                                                            _mm256_loadu_ps(older + i + m))));
    }
    _mm256_storeu_ps(out + i, s0);
  }
  for (; i < count; i += 4)
  {
    __m128 s0 = _mm_setzero_ps();
    for (int m = 0; m < taps; ++m)
    {
      const __m128 k = _mm_broadcast_ss(kernel + 2 * m + 1);
      s0 = _mm_add_ps(s0, _mm_mul_ps(k, _mm_add_ps(_mm_loadu_ps(newer + i - m), _mm_loadu_ps(older + i + m))));
    }
    _mm_storeu_ps(out + i, s0);
  }
}

bool HasAvx()
{
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx") != 0;
}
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
  // History of up to 2N samples, a run and a vector's padding.
  const size_t scratchSize = static_cast<size_t>(mLatency + kRunLength + 4);
  mHistA.assign(scratchSize, 0.0f);
  mHistB.assign(scratchSize, 0.0f);
  mRunOut.assign(static_cast<size_t>(2 * kRunLength + 4), 0.0f);
  mUseAvx = HasAvx();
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

// In time order, h[j] below is the input of the run's sample j - H (negative:
// before the run). Upsample at the run's sample i reads the input of m calls
// earlier at h[H + i - m]; the entry of position p + 2m of the ring holds it
// for the run's first call, and position idx + 2m - 1 before the run.
int Resampler::UpRun(float* ring, int idx, const float* input, float* out0, float* out1, int n)
{
  const float* kernel = mUpKernel.data();
  const int taps = mLatency / 2; // odd taps below the centre: N
  const int hist = mLatency - 1; // oldest input the sums read: 2N - 1 calls earlier
  float* h = mHistA.data();
  for (int j = 0; j < hist; ++j)
    h[j] = ring[idx + 2 * (hist - j) - 1];
  for (int i = 0; i < n; ++i)
    h[hist + i] = input[i];
  const int padded = (n + 3) & ~3;
  for (int i = n; i < padded; ++i)
    h[hist + i] = 0.0f;

  // Phase 1: out1 = sum over m of kernel[2m + 1] * (input of m calls earlier
  // + input of 2N - 1 - m calls earlier), m ascending from 0.
  float* o1 = mRunOut.data();
  (mUseAvx ? PairSumsAvx : PairSums)(kernel, taps, h + hist, h, o1, padded);

  // Phase 0: the centre tap times the input of N calls earlier.
  const float centre = kernel[mLatency];
  for (int i = 0; i < n; ++i)
  {
    out0[i] = centre * h[hist + i - taps];
    out1[i] = o1[i];
  }

  // The ring as n calls of Upsample leave it.
  for (int i = 0; i < n; ++i)
  {
    const int p = Step(idx);
    ring[p] = h[hist + i];
    ring[p + mTaps] = h[hist + i];
    idx = Step(p);
  }
  return idx;
}

// g1[j] below is the in1 of the run's sample j - 2N, g0[j] the in0 of sample
// j - N. Before the run, the in1 of m calls earlier sits at position
// idx + 2m - 2 of the ring and the in0 at idx + 2m - 1.
int Resampler::DownRun(float* ring, int idx, const float* in0, const float* in1, float* out, int n)
{
  const float* kernel = mDownKernel.data();
  const int taps = mLatency / 2; // N
  const int hist1 = mLatency;    // the sums read in1 of 1 to 2N calls earlier
  const int hist0 = taps;        // the centre reads in0 of N calls earlier
  float* g1 = mHistA.data();
  float* g0 = mHistB.data();
  for (int j = 0; j < hist1; ++j)
    g1[j] = ring[idx + 2 * (hist1 - j) - 2];
  for (int j = 0; j < hist0; ++j)
    g0[j] = ring[idx + 2 * (hist0 - j) - 1];
  for (int i = 0; i < n; ++i)
  {
    g1[hist1 + i] = in1[i];
    g0[hist0 + i] = in0[i];
  }
  const int padded = (n + 3) & ~3;
  for (int i = n; i < padded; ++i)
    g1[hist1 + i] = 0.0f;

  // s = sum over m of kernel[2m + 1] * (in1 of m + 1 calls earlier + in1 of
  // 2N - m calls earlier), m ascending from 0; out = centre * in0 of N calls
  // earlier + s.
  float* s = mRunOut.data();
  (mUseAvx ? PairSumsAvx : PairSums)(kernel, taps, g1 + hist1 - 1, g1, s, padded);
  const float centre = kernel[mLatency];
  for (int i = 0; i < n; ++i)
    out[i] = centre * g0[i] + s[i];

  // The ring as n calls of Dwnsample leave it. Their writes, in0[0], in1[0],
  // in0[1], in1[1], ..., go to positions idx - 1, idx - 2, ... downwards
  // (wrapping from 0 to mOrder), each also at position + mTaps; a position
  // written again keeps the later value, so only the last mTaps writes count.
  float* seq = mRunOut.data();
  for (int i = 0; i < n; ++i)
  {
    seq[2 * i] = g0[hist0 + i];
    seq[2 * i + 1] = g1[hist1 + i];
  }
  const int total = 2 * n;
  int k = total > mTaps ? total - mTaps : 0;
  int pos = ((idx - 1 - k) % mTaps + mTaps) % mTaps;
  while (k < total)
  {
    const int len = std::min(total - k, pos + 1);
    float* low = ring + pos;
    float* high = ring + pos + mTaps;
    for (int j = 0; j < len; ++j)
    {
      low[-j] = seq[k + j];
      high[-j] = seq[k + j];
    }
    k += len;
    pos = mOrder;
  }
  return ((idx - total) % mTaps + mTaps) % mTaps;
}

void Resampler::UpsampleBlock(const float* input, float* out0, float* out1, int n)
{
  for (int done = 0; done < n; done += kRunLength)
  {
    const int run = std::min(kRunLength, n - done);
    mUpIdx = UpRun(mUpRingL.data(), mUpIdx, input + done, out0 + done, out1 + done, run);
  }
}

void Resampler::DwnsampleBlock(const float* in0, const float* in1, float* out, int n)
{
  for (int done = 0; done < n; done += kRunLength)
  {
    const int run = std::min(kRunLength, n - done);
    mDownIdx = DownRun(mDownRingL.data(), mDownIdx, in0 + done, in1 + done, out + done, run);
  }
}

void Resampler::Upsample2Block(const float* inputL, const float* inputR, float* out0L, float* out0R, float* out1L,
                               float* out1R, int n)
{
  for (int done = 0; done < n; done += kRunLength)
  {
    const int run = std::min(kRunLength, n - done);
    UpRun(mUpRingL.data(), mUpIdx, inputL + done, out0L + done, out1L + done, run);
    mUpIdx = UpRun(mUpRingR.data(), mUpIdx, inputR + done, out0R + done, out1R + done, run);
  }
}

void Resampler::Dwnsample2Block(const float* in0L, const float* in0R, const float* in1L, const float* in1R,
                                float* outL, float* outR, int n)
{
  for (int done = 0; done < n; done += kRunLength)
  {
    const int run = std::min(kRunLength, n - done);
    DownRun(mDownRingL.data(), mDownIdx, in0L + done, in1L + done, outL + done, run);
    mDownIdx = DownRun(mDownRingR.data(), mDownIdx, in0R + done, in1R + done, outR + done, run);
  }
}
