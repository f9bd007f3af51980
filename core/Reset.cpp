// Reset, activation and the latency report.

#include "Ostrival.h"

namespace
{
constexpr float kDCBlockerHz = 1.0f;

// Look-ahead length by rate band, about 2.1 to 2.3 ms in every family of
// rates; each boundary belongs to the higher band.
int LookAheadLength(float sampleRate)
{
  if (sampleRate >= 176400.0f)
    return 400;
  if (sampleRate >= 88200.0f)
    return 200;
  return 100;
}

// Fills the slots in use: silent audio, and detector and gain lines at full
// scale, so the first samples after a reset add no reduction from the line.
// Slots beyond the length keep what they hold; the chain never reads them.
template <typename AudioLine, typename Line>
void ClearLookAheadLines(AudioLine& audio, Line& det, Line& gain, int length)
{
  for (int i = 0; i < length; ++i)
  {
    audio[i][0] = 0.0f;
    audio[i][1] = 0.0f;
    det[i] = 1.0f;
    gain[i] = 1.0f;
  }
}
} // namespace

// Hosts are told only when the value really changes: a VST3 host restarts the
// component for each report.
void Ostrival::ReportLatency()
{
  const int latency = mLookAheadLen + mResampler->GetLatency();
  if (latency != GetLatency())
    SetLatency(latency);
}

// Main thread (AAX: also the audio thread when a render call brings a larger
// block). Allocates: the two latency-match delays get fresh arrays.
void Ostrival::OnReset()
{
  mSampleRate = static_cast<float>(GetSampleRate());
  Calc();

  mSCFilterL->ResetFilter(mSampleRate, mSCHPFHz);
  mSCFilterR->ResetFilter(mSampleRate, mSCHPFHz);
  mDCFilterL->ResetFilter(mSampleRate, kDCBlockerHz);
  mDCFilterR->ResetFilter(mSampleRate, kDCBlockerHz);

  mResampler->ClearResampler();

  // A new set-up releases the delays' earlier arrays, so repeated resets keep
  // the memory in use constant.
  mDryDelay->SetUpRBuffer(mResampler->GetLatency());
  mWetDelay->SetUpRBuffer(mResampler->GetLatency());

  mRingIdx = 0;
  mLookAheadLen = LookAheadLength(mSampleRate);
  ReportLatency();

  ClearLookAheadLines(mAudioLine, mDetLine, mGainLine, mLookAheadLen);

  // The centre and the linear de-essing value in the gain-in-dB slot as Calc
  // has just set them.
  mDeEssFilterL->ResetFilter(mSampleRate, kDeEssQ, mDeEssFreq, mDeEssLin);
  mDeEssFilterR->ResetFilter(mSampleRate, kDeEssQ, mDeEssFreq, mDeEssLin);
}

// Main thread; no allocation. Deactivation changes nothing. Activation keeps
// the rate, the coefficients, the ring position, the side-chain and DC filter
// states and the latency-match delays.
void Ostrival::OnActivate(bool active)
{
  if (!active)
    return;

  ReportLatency();

  ClearLookAheadLines(mAudioLine, mDetLine, mGainLine, mLookAheadLen);
  mResampler->ClearResampler();
  mDeEssFilterL->ResetFilter(mSampleRate, kDeEssQ, mDeEssFreq, mDeEssLin);
  mDeEssFilterR->ResetFilter(mSampleRate, kDeEssQ, mDeEssFreq, mDeEssLin);
}
