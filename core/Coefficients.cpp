// Parameter mirrors and the coefficients derived from them.
//
// Every value here is single precision and computed in the order written:
// the chain's output depends on these figures bit for bit, and the build
// keeps the compiler from fusing or reordering the arithmetic.

#include "Ostrival.h"

#include <cmath>

namespace
{
// Per-sample smoothing bases of the four envelope lanes, defined at 44.1 kHz
// (time constants of about 20.4, 43.6, 94.5 and 453 ms).
constexpr float kSmoothBase[4] = {0.99889f, 0.99948f, 0.99976f, 0.99995f};

// The de-essing emphasis's centre.
constexpr float kDeEssFreq = 7000.0f;
// Highest centre as a fraction of the rate: 7/16, where 7 kHz sits at
// 16 kHz (7/8 of Nyquist). Below 16 kHz the centre follows the rate at that
// fraction, so the filter keeps its 16 kHz shape instead of reaching or
// passing Nyquist, where it turns unstable (its sin(w0) goes to 0 and then
// negative). From 16 kHz up the product is at least 7000 and the centre is
// exactly 7 kHz.
constexpr float kDeEssHighestFraction = 0.4375f;
} // namespace

// Any thread; the centre of the de-essing emphasis at a rate.
float Ostrival::DeEssCentre(float sampleRate)
{
  const float highestCentre = sampleRate * kDeEssHighestFraction;
  return highestCentre < kDeEssFreq ? highestCentre : kDeEssFreq;
}

// Audio thread (automation inside a block) or main thread (editor edits,
// initialisation, state and preset recall); no allocation.
void Ostrival::OnParamChange(int paramIdx)
{
  // Indices without a mirror (the blank parameter, anything out of range)
  // store nothing and only recompute.
  if (paramIdx >= 0 && paramIdx < kUnusedParam)
  {
    const double value = GetParam(paramIdx)->Value();

    switch (paramIdx)
    {
      case kLkAhead: mLookAheadOn = value != 0.0; break;
      case kOutClip: mOutClipOn = value != 0.0; break;
      case kSideCh: mSideChainExt = value != 0.0; break;
      case kProcess: mProcessOn = value != 0.0; break;
      case kEGate: mEGateMode = static_cast<int>(value); break;
      case kRatio: mRatio = static_cast<float>(value); break;
      case kThresh: mThreshDb = static_cast<float>(value); break;
      case kGain: mGainDb = static_cast<float>(value); break;
      case kSpeed: mSpeedMode = static_cast<int>(value); break;
      case kMix: mMix = static_cast<float>(value); break;
      case kDeEss: mDeEssDb = static_cast<float>(value); break;
      case kSCHPF: mSCHPFHz = static_cast<float>(value); break;
      case kClipThsh: mClipThreshDb = static_cast<float>(value); break;
      default: break;
    }
  }

  Calc();
}

// Any thread that may change parameters or the rate; no allocation. Always
// recomputes everything: no parameter updates one coefficient alone.
void Ostrival::Calc()
{
  mSampleRate = static_cast<float>(GetSampleRate());
  mSrRatio = 44100.0f / mSampleRate;

  float gateSlope = 0.0f; // "Out" and anything unknown: no expansion
  if (mEGateMode == kEGate15To1)
    gateSlope = 0.5f;
  else if (mEGateMode == kEGate30To1)
    gateSlope = 2.0f;
  mGateExp = 0.25f * gateSlope;

  mCompExp = (1.0f - mRatio) * 0.25f;
  mInvThreshLin = powf(10.0f, mThreshDb / -20.0f);
  mMakeupLin = powf(10.0f, mGainDb / 20.0f);
  mWetGain = mMix / 100.0f;
  mDryGain = 1.0f - mWetGain;
  mDeEssLin = powf(10.0f, mDeEssDb / 20.0f);
  mDeEssFreq = DeEssCentre(mSampleRate);

  // The emphasis filters take the linear de-essing value in their gain-in-dB
  // slot, so even DeEss 0 dB boosts the centre by 1 dB: the detector's voicing.
  mDeEssFilterL->SetFilter(mSampleRate, kDeEssQ, mDeEssFreq, mDeEssLin);
  mDeEssFilterR->SetFilter(mSampleRate, kDeEssQ, mDeEssFreq, mDeEssLin);

  // New cut-off, history kept: moving SCHPF during playback does not restart
  // the side-chain filters.
  mSCFilterL->SetFilter(mSampleRate, mSCHPFHz);
  mSCFilterR->SetFilter(mSampleRate, mSCHPFHz);

  mClipLin = powf(10.0f, mClipThreshDb / 20.0f);
  mInvClipLin = 1.0f / mClipLin;

  for (int k = 0; k < 4; ++k)
    mSmoothCoef[k] = powf(kSmoothBase[k], mSrRatio);
}
