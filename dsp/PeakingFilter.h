#pragma once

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
};
