#pragma once

#include "StereoLanes.h"

// Peaking-equaliser biquad in direct form I; the coefficients are stored
// unnormalised and the sum is divided by mA0 at every sample.
//
// All arithmetic is single precision in the order written. The state starts
// at 0 and so do the coefficients until the first SetFilter or ResetFilter,
// which the owner runs before the first sample.
class PeakingFilter
{
public:
  float mA0 = 0.0f; // denominator (feedback) coefficients
  float mA1 = 0.0f;
  float mA2 = 0.0f;
  float mB0 = 0.0f; // numerator (feed-forward) coefficients
  float mB1 = 0.0f;
  float mB2 = 0.0f;
  float mF0 = 0.0f;    // centre frequency, Hz
  float mW0 = 0.0f;    // centre frequency, radians per sample
  float mAlpha = 0.0f; // bandwidth term, sin(w0) / 2Q
  float mA = 0.0f;     // amplitude factor, 10^(gain / 40)
  float mX1 = 0.0f;    // previous input
  float mY1 = 0.0f;    // previous output
  float mX2 = 0.0f;    // input before the previous one
  float mY2 = 0.0f;    // output before the previous one
  float mOut = 0.0f;   // last output

  // Any thread, between samples; no allocation. New coefficients, history kept.
  void SetFilter(float sampleRate, float q, float f0, float gainDb);

  // Any thread, between samples; no allocation. New coefficients, history cleared.
  void ResetFilter(float sampleRate, float q, float f0, float gainDb);

  // Audio thread; no allocation.
  inline float Process(float x)
  {
    const float y = ((((mB0 * x + mB1 * mX1) + mB2 * mX2) - mA1 * mY1) - mA2 * mY2) / mA0;
    mOut = y;
    mX2 = mX1;
    mX1 = x;
    mY2 = mY1;
    mY1 = y;
    return y;
  }

  // The histories of a left and a right filter side by side (see
  // StereoLanes.h), held by a caller over a run of samples.
  struct History2
  {
    __m128 mX1;
    __m128 mX2;
    __m128 mY1;
    __m128 mY2;
  };

  // Audio thread; no allocation.
  static History2 GetHistory2(const PeakingFilter& left, const PeakingFilter& right)
  {
    return History2{StereoPair(left.mX1, right.mX1), StereoPair(left.mX2, right.mX2),
                    StereoPair(left.mY1, right.mY1), StereoPair(left.mY2, right.mY2)};
  }

  // Audio thread; no allocation. Stores a run's histories back; the last
  // output is the newest mY1.
  static void SetHistory2(const History2& h, PeakingFilter& left, PeakingFilter& right)
  {
    left.mX1 = LeftLane(h.mX1);
    left.mX2 = LeftLane(h.mX2);
    left.mY1 = LeftLane(h.mY1);
    left.mY2 = LeftLane(h.mY2);
    left.mOut = left.mY1;
    right.mX1 = RightLane(h.mX1);
    right.mX2 = RightLane(h.mX2);
    right.mY1 = RightLane(h.mY1);
    right.mY2 = RightLane(h.mY2);
    right.mOut = right.mY1;
  }

  // Audio thread; no allocation. Process for a left and a right filter side
  // by side, each lane with its own filter's coefficients, read at every
  // call. The unused lanes divide by 1, so with zeros in x's unused lanes
  // (as StereoPair gives) they stay 0 and raise no invalid operation.
  static inline __m128 Process2(const PeakingFilter& left, const PeakingFilter& right, __m128 x, History2& h)
  {
    __m128 y = _mm_add_ps(_mm_mul_ps(StereoPair(left.mB0, right.mB0), x),
                          _mm_mul_ps(StereoPair(left.mB1, right.mB1), h.mX1));
    y = _mm_add_ps(y, _mm_mul_ps(StereoPair(left.mB2, right.mB2), h.mX2));
    y = _mm_sub_ps(y, _mm_mul_ps(StereoPair(left.mA1, right.mA1), h.mY1));
    y = _mm_sub_ps(y, _mm_mul_ps(StereoPair(left.mA2, right.mA2), h.mY2));
    y = _mm_div_ps(y, _mm_movelh_ps(StereoPair(left.mA0, right.mA0), _mm_set1_ps(1.0f)));
    h.mX2 = h.mX1;
    h.mX1 = x;
    h.mY2 = h.mY1;
    h.mY1 = y;
    return y;
  }
};
