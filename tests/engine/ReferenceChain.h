#pragma once

// A second, deliberately plain rendering of the dynamics chain for the tests:
// one straight-line function per sample with locals only, the coefficients
// worked out here from the settings, and state starting from what a reset
// leaves. The plug-in must match it bit for bit.

#include "HPLPFilter.h"
#include "PeakingFilter.h"
#include "RBuffer.h"
#include "Resampler.h"

#include <cmath>
#include <vector>

namespace enginetest
{
// The user's settings, in the parameters' own units.
struct Settings
{
  bool lookAhead = false;
  bool outClip = false;
  bool extSideChain = false;
  bool processOn = true;
  int eGate = 1; // 0 "1.5:1", 1 "Out", 2 "3.0:1"
  double ratio = 1.0;
  double threshDb = -20.0;
  double gainDb = 0.0;
  int speed = 0; // 0 "Normal", 1 "Fast", 2 "Slow"
  double mix = 100.0;
  double deEssDb = 0.0;
  double scHpfHz = 70.0;
  double clipDb = static_cast<double>(-0.1f);
};

// Which channels the host connected.
struct Layout
{
  bool stereoOut = true;
  bool scLeft = false;  // input channel 2
  bool scRight = false; // input channel 3
};

class ReferenceChain
{
public:
  ReferenceChain(const Settings& s, double sampleRate, const Layout& layout)
    : mLayout(layout)
  {
    const float fs = static_cast<float>(sampleRate);
    mLookAhead = s.lookAhead;
    mOutClip = s.outClip;
    mExt = s.extSideChain;
    mProcessOn = s.processOn;
    mEGate = s.eGate;
    mRatio = static_cast<float>(s.ratio);
    mSpeed = s.speed;

    const float gateSlope = s.eGate == 0 ? 0.5f : (s.eGate == 2 ? 2.0f : 0.0f);
    mGateExp = 0.25f * gateSlope;
    mCompExp = (1.0f - mRatio) * 0.25f;
    mInvThresh = powf(10.0f, static_cast<float>(s.threshDb) / -20.0f);
    mMakeup = powf(10.0f, static_cast<float>(s.gainDb) / 20.0f);
    mWet = static_cast<float>(s.mix) / 100.0f;
    mDry = 1.0f - mWet;
    const float deEssLin = powf(10.0f, static_cast<float>(s.deEssDb) / 20.0f);
    mClip = powf(10.0f, static_cast<float>(s.clipDb) / 20.0f);
    mInvClip = 1.0f / mClip;
    const float srRatio = 44100.0f / fs;
    const float bases[4] = {0.99889f, 0.99948f, 0.99976f, 0.99995f};
    for (int k = 0; k < 4; ++k)
      mCoef[k] = powf(bases[k], srRatio);

    mLen = fs >= 176400.0f ? 400 : (fs >= 88200.0f ? 200 : 100);
    mAudioL.assign(mLen, 0.0f);
    mAudioR.assign(mLen, 0.0f);
    mDet.assign(mLen, 1.0f);
    mGain.assign(mLen, 1.0f);

    for (HPLPFilter* f : {&mSCHpL, &mSCHpR})
      f->ResetFilter(fs, static_cast<float>(s.scHpfHz));
    for (HPLPFilter* f : {&mDCL, &mDCR})
      f->ResetFilter(fs, 1.0f);
    // 7 kHz, or 7/16 of the rate where that is lower (below 16 kHz).
    const float centre = fs * 0.4375f < 7000.0f ? fs * 0.4375f : 7000.0f;
    for (PeakingFilter* f : {&mEmphL, &mEmphR})
      f->ResetFilter(fs, 0.7f, centre, deEssLin);
    mWetDelay.SetUpRBuffer(40);
    mDryDelay.SetUpRBuffer(40);
  }

  // in: main left, main right, side-chain left, side-chain right; out: left,
  // right. Runs with flush-to-zero and denormals-are-zero, as blocks do.
  void Run(const double* const* in, double* const* out, int n);

  float LowestGain() const { return mLowestGain; }
  bool ClipSeen() const { return mClipSeen; }

private:
  float Shape(float x) const
  {
    const float v = x * x;
    const float w = v * v;
    const float num = (((w + 378.0f) * w + 17325.0f) * w + 135135.0f) * v;
    const float den = ((28.0f * w + 3150.0f) * w + 62370.0f) * w + 135135.0f;
    const float y = sqrtf(num / den);
    return x < 0.0f ? -y : y;
  }

  static float Limit(float d)
  {
    return fabsf(d * 0.5f + 0.5f) - fabsf(d * 0.5f - 0.5f);
  }

  Layout mLayout;
  bool mLookAhead, mOutClip, mExt, mProcessOn;
  int mEGate, mSpeed;
  float mRatio, mGateExp, mCompExp, mInvThresh, mMakeup, mWet, mDry, mClip, mInvClip;
  float mCoef[4];
  int mLen;
  int mIdx = 0;
  std::vector<float> mAudioL, mAudioR, mDet, mGain;
  float mComp[4] = {1.0f, 1.0f, 1.0f, 1.0f};
  float mGate[4] = {1.0f, 1.0f, 1.0f, 1.0f};
  HPLPFilter mSCHpL, mSCHpR, mDCL, mDCR;
  PeakingFilter mEmphL, mEmphR;
  Resampler mResampler;
  RBuffer2 mWetDelay, mDryDelay;
  float mLowestGain = 1.0f;
  bool mClipSeen = false;
};
} // namespace enginetest
