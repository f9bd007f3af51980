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

  // The history of Process, held by a caller over a run of samples.
  struct History
  {
    float mX1;
    float mX2;
    float mY1;
    float mY2;
  };

  History GetHistory() const { return History{mX1, mX2, mY1, mY2}; }

  // Stores a run's history back; the last output is mY1.
  void SetHistory(const History& h)
  {
    mX1 = h.mX1;
    mX2 = h.mX2;
    mY1 = h.mY1;
    mY2 = h.mY2;
    mOut = h.mY1;
  }

  // Audio thread; no allocation. Process on a history that the caller holds
  // (in registers over a run of samples).
  inline float Process(float x, History& h) const
  {
    const float y = ((((mB0 * x + mB1 * h.mX1) + mB2 * h.mX2) - mA1 * h.mY1) - mA2 * h.mY2) / mA0;
    h.mX2 = h.mX1;
    h.mX1 = x;
    h.mY2 = h.mY1;
    h.mY1 = y;
    return y;
  }
};
