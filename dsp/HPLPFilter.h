#pragma once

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

  // Audio thread; no allocation. The high-pass step of Process on a
  // low-pass state that the caller holds (in a register over a run of
  // samples) and afterwards stores in mLP, with the last output in mHP.
  inline float ProcessHighPass(float x, float& lp) const
  {
    lp = mInCoef * x + mPoleCoef * lp;
    return x - lp;
  }
};
