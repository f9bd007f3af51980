/*
 * Sets the one-pole coefficients from a cut-off and rate; ResetFilter also clears the state.
 */
#include "HPLPFilter.h"

#include <cmath>

void HPLPFilter::SetFilter(float sampleRate, float freq)
{
  mFreq = freq;
  const float c = expf((freq * -6.2831855f) / sampleRate);
  mPoleCoef = c;
  mInCoef = 1.0f - c;
}

void HPLPFilter::ResetFilter(float sampleRate, float freq)
{
  SetFilter(sampleRate, freq);
  mLP = 0.0f;
  mHP = 0.0f;
}
