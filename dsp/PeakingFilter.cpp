/*
 * Derives the peaking biquad's unnormalised coefficients; ResetFilter also zeroes the history and
 * the last output.
 */
#include "PeakingFilter.h"

#include <cmath>

void PeakingFilter::SetFilter(float sampleRate, float q, float f0, float gainDb)
{
  mF0 = f0;
  mW0 = (f0 * 6.2831855f) / sampleRate;
  // At 0 dB mA is 1, so each b coefficient equals its a coefficient and the output follows the
  // input.
  mA = powf(10.0f, gainDb / 40.0f);
  const float s = sinf(mW0);
  const float c = cosf(mW0);
  mAlpha = s / (q + q);
  mB0 = 1.0f + mA * mAlpha;
  mB1 = -2.0f * c;
  mB2 = 1.0f - mA * mAlpha;
  mA0 = 1.0f + mAlpha / mA;
  mA1 = -2.0f * c;
  mA2 = 1.0f - mAlpha / mA;
}

void PeakingFilter::ResetFilter(float sampleRate, float q, float f0, float gainDb)
{
  SetFilter(sampleRate, q, f0, gainDb);
  mX1 = 0.0f;
  mY1 = 0.0f;
  mX2 = 0.0f;
  mY2 = 0.0f;
  mOut = 0.0f;
}
