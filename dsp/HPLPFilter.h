#pragma once

#include "StereoLanes.h"

// One-pole low-pass filter; its high-pass output is the input minus the
// low-pass state. Used as side-chain high-pass and as DC blocker.
//
// All arithmetic is single precision in the order written. The state starts
// at 0 and so do the coefficients until the first SetFilter or ResetFilter,
// which the owner runs before the first sample.
class HPLPFilter
{
public:
  float mInCoef = 0.0f;   // 1 - mPoleCoef
  float mPoleCoef = 0.0f; // exp(-2 pi f / fs)
  float mFreq = 0.0f;     // cut-off of the last set-up, Hz
  float mLP = 0.0f;       // low-pass state and output
  float mHP = 0.0f;       // high-pass output of the last step

  // Any thread, between samples; no allocation. New coefficients, history kept.
  void SetFilter(float sampleRate, float freq);

  // Any thread, between samples; no allocation. New coefficients, history cleared.
  void ResetFilter(float sampleRate, float freq);

  // Audio thread; no allocation. The state advances the same way whichever
  // output is returned.
  inline float Process(float x, bool highPass)
  {
    mLP = mInCoef * x + mPoleCoef * mLP;
    mHP = x - mLP;
    return highPass ? mHP : mLP;
  }

  // Audio thread; no allocation. The high-pass step of Process for a left
  // and a right filter side by side (see StereoLanes.h), each lane with its
  // own filter's coefficients, read at every call. The caller holds the
  // low-pass states in lp (in a register over a run of samples) and
  // afterwards stores them in mLP, and the last outputs in mHP.
  static inline __m128 ProcessHighPass2(const HPLPFilter& left, const HPLPFilter& right, __m128 x, __m128& lp)
  {
    lp = _mm_add_ps(_mm_mul_ps(StereoPair(left.mInCoef, right.mInCoef), x),
                    _mm_mul_ps(StereoPair(left.mPoleCoef, right.mPoleCoef), lp));
    return _mm_sub_ps(x, lp);
  }
};
