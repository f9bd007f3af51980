#pragma once

#include "HPLPFilter.h"
#include "IPlugPlugin.h"
#include "PeakingFilter.h"
#include "RBuffer.h"
#include "Resampler.h"

// Parameter indices, in creation order. Index 13 is declared but never set
// up: it keeps the framework's blank definition.
enum EParams
{
  kLkAhead = 0,
  kOutClip,
  kSideCh,
  kProcess,
  kEGate,
  kRatio,
  kThresh,
  kGain,
  kSpeed,
  kMix,
  kDeEss,
  kSCHPF,
  kClipThsh,
  kUnusedParam,
  kNumParams
};

// Tags of the editor's LEDs; switches and knobs carry no tag.
enum ECtrlTags
{
  kCtrlTagGRActive = 0,
  kCtrlTagGateLED = 1,
  kCtrlTagGR1dB = 2,
  kCtrlTagGR2dB = 3,
  kCtrlTagGR4dB = 4,
  kCtrlTagGR7dB = 5,
  kCtrlTagGR11dB = 6,
  kCtrlTagGR16dB = 7,
  kCtrlTagGR22dB = 8,
  kCtrlTagClipLED = 9,
  kCtrlTagProcessLED = 13
};

// Length of the look-ahead lines: the longest look-ahead.
constexpr int kMaxLookAhead = 400;

// The plug-in: configuration, parameters, factory presets, the DSP objects
// of the signal path and every value that the chain, the coefficient
// calculation and the editor's refresh share. The members are plain fields
// shared between the audio and the main thread, without locks.
class Ostrival : public iplug::Plugin
{
public:
  // Main thread, under the creation lock; allocates.
  explicit Ostrival(const iplug::InstanceInfo& info);
  // Main thread; frees the DSP objects in creation order.
  ~Ostrival() override;
  Ostrival(const Ostrival&) = delete;
  Ostrival& operator=(const Ostrival&) = delete;

  // Audio thread (automation) or main thread (edits, resets, recalls); no
  // allocation. Copies the parameter into its mirror and recomputes.
  void OnParamChange(int paramIdx) override;
  // Audio thread; no allocation.
  void ProcessBlock(double** inputs, double** outputs, int nFrames) override;
  // Main thread (AAX: also the audio thread for a grown block); allocates
  // the latency-match delays.
  void OnReset() override;
  // Main thread; no allocation.
  void OnActivate(bool active) override;
  // Main thread, every idle-timer tick; no allocation. Shows the last
  // block's meter values on the editor's LEDs while an editor is open.
  void OnIdle() override;
  // Main thread; no allocation. Shows the Process state on its LED.
  void OnParamChangeUI(int paramIdx, iplug::EParamSource source = iplug::kUnknown) override;

  // Recomputes every coefficient from the mirrors and the sample rate.
  void Calc();
  float fasttanh(float x);

  float mMix = 100.0f;
  float mWetGain = 0.0f;
  float mDryGain = 0.0f;
  bool mProcessOn = true;
  float mThreshDb = -20.0f;
  float mRatio = 1.0f;
  float mGainDb = 0.0f;
  float mDeEssDb = 0.0f;
  float mSCHPFHz = 70.0f;
  float mClipThreshDb = -0.1f;
  int mEGateMode = 1;
  int mSpeedMode = 0;
  float mWetInL = 0.0f, mWetInR = 0.0f, mSCL = 0.0f, mSCR = 0.0f, mDelayedDet = 0.0f, mEnvSum = 0.0f,
        mTotalGain = 0.0f, mWetL = 0.0f, mWetR = 0.0f, mWetDelayedL = 0.0f, mWetDelayedR = 0.0f, mDryL = 0.0f,
        mDryR = 0.0f;
  float mUpL[2] = {0.0f, 0.0f};
  float mUpR[2] = {0.0f, 0.0f};
  float mDownL = 0.0f, mDownR = 0.0f, mClipInL = 0.0f, mClipInR = 0.0f, mDelayedGain = 0.0f;
  float mShaped[4] = {0.0f, 0.0f, 0.0f, 0.0f};
  HPLPFilter* mSCFilterL = nullptr;
  HPLPFilter* mSCFilterR = nullptr;
  HPLPFilter* mDCFilterL = nullptr;
  HPLPFilter* mDCFilterR = nullptr;
  Resampler* mResampler = nullptr;
  RBuffer2* mDryDelay = nullptr;
  RBuffer2* mWetDelay = nullptr;
  PeakingFilter* mDeEssFilterL = nullptr;
  PeakingFilter* mDeEssFilterR = nullptr;
  bool mSCConnectedL = false, mSCConnectedR = false, mStereoOut = false;
  bool mSideChainExt = false;
  double* mInPtrL = nullptr;
  double* mInPtrR = nullptr;
  double* mSCPtrL = nullptr;
  double* mSCPtrR = nullptr;
  double* mOutPtrL = nullptr;
  double* mOutPtrR = nullptr;
  float mSampleRate = 0.0f;
  float mInL = 0.0f, mInR = 0.0f, mSCInL = 0.0f, mSCInR = 0.0f, mOutL = 0.0f, mOutR = 0.0f, mDetLevel = 0.0f;
  float mInvThreshLin = 0.0f, mCompExp = 0.0f, mMakeupLin = 0.0f;
  float mCompGain = 0.0f, mFinalGain = 0.0f;
  float mBlockMinGain = 1.0f;
  float mCompEnv[4] = {1.0f, 1.0f, 1.0f, 1.0f};
  float mGateEnv[4] = {1.0f, 1.0f, 1.0f, 1.0f};
  float mGateGain = 1.0f;
  float mGateExp = 0.0f, mSrRatio = 0.0f;
  float mSmoothCoef[4] = {0.0f, 0.0f, 0.0f, 0.0f};
  float mDeEssLin = 0.0f;
  // Centre of the de-essing emphasis at the current rate: 7 kHz, or 7/16 of
  // the rate below 16 kHz (see Calc).
  float mDeEssFreq = 7000.0f;
  float mInvClipLin = 0.0f, mClipLin = 0.0f;
  bool mLookAheadOn = false;
  bool mOutClipOn = false;
  bool mClipDetected = false;
  int mRingIdx = 0;
  // Set by OnReset; a safe length until then, since it bounds loops over
  // the lines.
  int mLookAheadLen = 100;
  float mDelayedL = 0.0f, mDelayedR = 0.0f;
  float mAudioLine[kMaxLookAhead][2] = {};
  float mDetLine[kMaxLookAhead];
  float mGainLine[kMaxLookAhead];
  bool mMeterReady = false;
  bool mFirstIdle = true;
  bool mUIBuilt = false;
};
