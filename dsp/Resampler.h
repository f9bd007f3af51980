#pragma once

#include <vector>

// Two-times oversampler for the output clipper: a linear-phase half-band
// kernel of 4N + 1 taps (ideal low-pass sin(pi k / 2) / k under a Kaiser
// window with beta = 2 pi) interpolates each input sample into two samples at
// the doubled rate and decimates them back. Every second tap of a half-band
// kernel is zero apart from the centre tap, so each phase reads only the odd
// taps and the centre.
//
// Rings: a position p runs from 0 to mOrder and is stepped downwards, so the
// newest sample sits at the current position and older ones above it. Every
// write to entry p also writes entry p + mTaps; any run of up to mTaps entries
// starting at a position can then be read without wrapping.
//
// All arithmetic is single precision, in the order written below; the chain's
// output depends on it bit for bit. Set-up allocates; the per-sample methods
// allocate nothing, take no lock and may run on the audio thread.
class Resampler
{
public:
  std::vector<float> mUpRingL;    // up-sampler input ring, first channel (2 * mTaps)
  std::vector<float> mUpRingR;    // up-sampler input ring, second channel (2 * mTaps)
  std::vector<float> mDownRingL;  // down-sampler ring at the doubled rate, first channel (2 * mTaps)
  std::vector<float> mDownRingR;  // down-sampler ring at the doubled rate, second channel (2 * mTaps)
  std::vector<float> mUpKernel;   // interpolation kernel, taps sum to 2 (mTaps)
  std::vector<float> mDownKernel; // decimation kernel, taps sum to 1 (mTaps)
  int mUpIdx = 0;                 // up-ring position most recently stepped to
  int mDownIdx = 0;               // down-ring position most recently stepped to
  int mTaps = 0;                  // 4N + 1
  int mOrder = 0;                 // 4N, the highest ring position
  int mLatency = 0;               // 2N: centre tap, and the delay in input samples from up to down

  // Main thread; allocates. Designs the kernels for N = 20 (latency 40).
  Resampler();
  ~Resampler() = default;

  // Main thread; allocates. Sizes and clears the rings and designs both
  // kernels for 4N + 1 taps. N must be at least 1.
  void SetUpResampler(int N);

  // Zeroth-order modified Bessel function of the first kind, from the first
  // ten terms of its power series.
  float Bessel(float x);

  // Any thread that owns the object; no allocation. Zeroes the four rings;
  // indices and kernels stay.
  void ClearResampler();

  int GetLatency() const { return mLatency; }

  // Audio thread; no allocation. One input sample in, the doubled-rate pair
  // out: out0 is the earlier instant, out1 half an input sample later.
  inline void Upsample(float input, float& out0, float& out1)
  {
    float* ring = mUpRingL.data();
    const float* kernel = mUpKernel.data();
    const int p = Step(mUpIdx);
    mUpIdx = p;
    ring[p] = input;
    ring[p + mTaps] = input;
    out0 = kernel[mLatency] * ring[p + mLatency];
    const int q = Step(p);
    mUpIdx = q;
    float sum = 0.0f;
    for (int t = 1; t < mLatency; t += 2)
      sum = sum + kernel[t] * (ring[q + t] + ring[q + mOrder - t]);
    out1 = sum;
  }

  // Audio thread; no allocation. The doubled-rate pair in (phase 0 first),
  // one sample at the input rate out.
  inline void Dwnsample(float in0, float in1, float& out)
  {
    float* ring = mDownRingL.data();
    const float* kernel = mDownKernel.data();
    const int p = Step(mDownIdx);
    ring[p] = in0;
    ring[p + mTaps] = in0;
    const int q = Step(p);
    ring[q] = in1;
    ring[q + mTaps] = in1;
    mDownIdx = q;
    float s = 0.0f;
    for (int t = 1; t < mLatency; t += 2)
      s = s + kernel[t] * (ring[q + 1 + t] + ring[q + mOrder + 1 - t]);
    out = kernel[mLatency] * ring[q + mLatency + 1] + s;
  }

  // Audio thread; no allocation. Upsample for two channels with one step of
  // the shared index; each channel gets exactly what Upsample gives it.
  inline void Upsample2(float inputL, float inputR, float& out0L, float& out0R, float& out1L, float& out1R)
  {
    float* ringL = mUpRingL.data();
    float* ringR = mUpRingR.data();
    const float* kernel = mUpKernel.data();
    const int p = Step(mUpIdx);
    mUpIdx = p;
    ringL[p] = inputL;
    ringL[p + mTaps] = inputL;
    ringR[p] = inputR;
    ringR[p + mTaps] = inputR;
    const float centre = kernel[mLatency];
    out0L = centre * ringL[p + mLatency];
    out0R = centre * ringR[p + mLatency];
    const int q = Step(p);
    mUpIdx = q;
    float sumL = 0.0f;
    float sumR = 0.0f;
    for (int t = 1; t < mLatency; t += 2)
    {
      const float k = kernel[t];
      sumL = sumL + k * (ringL[q + t] + ringL[q + mOrder - t]);
      sumR = sumR + k * (ringR[q + t] + ringR[q + mOrder - t]);
    }
    out1L = sumL;
    out1R = sumR;
  }

  // Audio thread; no allocation. Dwnsample for two channels with one step of
  // the shared index; each channel gets exactly what Dwnsample gives it.
  inline void Dwnsample2(float in0L, float in0R, float in1L, float in1R, float& outL, float& outR)
  {
    float* ringL = mDownRingL.data();
    float* ringR = mDownRingR.data();
    const float* kernel = mDownKernel.data();
    const int p = Step(mDownIdx);
    ringL[p] = in0L;
    ringL[p + mTaps] = in0L;
    ringR[p] = in0R;
    ringR[p + mTaps] = in0R;
    const int q = Step(p);
    ringL[q] = in1L;
    ringL[q + mTaps] = in1L;
    ringR[q] = in1R;
    ringR[q + mTaps] = in1R;
    mDownIdx = q;
    float sL = 0.0f;
    float sR = 0.0f;
    for (int t = 1; t < mLatency; t += 2)
    {
      const float k = kernel[t];
      sL = sL + k * (ringL[q + 1 + t] + ringL[q + mOrder + 1 - t]);
      sR = sR + k * (ringR[q + 1 + t] + ringR[q + mOrder + 1 - t]);
    }
    const float centre = kernel[mLatency];
    outL = centre * ringL[q + mLatency + 1] + sL;
    outR = centre * ringR[q + mLatency + 1] + sR;
  }

  // The block methods' sums take eight lanes at a time instead of four (the
  // same bits). The set-up sets it where the processor has AVX; a test may
  // clear it to run the four-lane form.
  bool mUseAvx = false;

  // Longest run that the block methods below work on in one pass; they split
  // longer runs themselves.
  static constexpr int kRunLength = 64;

  // Audio thread; no allocation. n calls of Upsample in a row, the k-th with
  // input[k] and results in out0[k], out1[k]: the same results bit for bit
  // and the same ring and index afterwards. The sums of consecutive samples
  // are independent of each other, so four of them run side by side in one
  // vector, each lane adding its taps in the order of Upsample. The block
  // methods read the inputs of a sample before they write its outputs, so
  // an output array may be the same array as an input.
  void UpsampleBlock(const float* input, float* out0, float* out1, int n);

  // Audio thread; no allocation. n calls of Dwnsample in a row, likewise.
  void DwnsampleBlock(const float* in0, const float* in1, float* out, int n);

  // Audio thread; no allocation. n calls of Upsample2 in a row, likewise.
  void Upsample2Block(const float* inputL, const float* inputR, float* out0L, float* out0R, float* out1L, float* out1R,
                      int n);

  // Audio thread; no allocation. n calls of Dwnsample2 in a row, likewise.
  void Dwnsample2Block(const float* in0L, const float* in0R, const float* in1L, const float* in1R, float* outL,
                       float* outR, int n);

private:
  // One position down the ring, wrapping from 0 to mOrder.
  inline int Step(int p) const { return p > 0 ? p - 1 : mOrder; }

  // One channel's part of the block methods, for at most kRunLength samples
  // from ring position idx on; each returns the position after the run.
  int UpRun(float* ring, int idx, const float* input, float* out0, float* out1, int n);
  int DownRun(float* ring, int idx, const float* in0, const float* in1, float* out, int n);

  // Scratch of the block methods: a run's inputs in time order after the
  // history that its sums read, padded to whole vectors (sized by the set-up).
  std::vector<float> mHistA;
  std::vector<float> mHistB;
  std::vector<float> mRunOut;
};
