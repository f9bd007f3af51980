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

// EGate choices, in the parameter's order.
enum EGateMode
{
  kEGate15To1 = 0, // "1.5:1"
  kEGateOut = 1,   // "Out": no expansion
  kEGate30To1 = 2  // "3.0:1"
};

// Speed choices, in the parameter's order.
enum ESpeedMode
{
  kSpeedNormal = 0,
  kSpeedFast = 1,
  kSpeedSlow = 2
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

  // Parameter mirrors, with the mix's two gains beside their parameter.
  float mMix = 100.0f;
  // Derived from Mix.
  float mWetGain = 0.0f;
  float mDryGain = 0.0f;
  // Parameter mirrors.
  bool mProcessOn = true;
  float mThreshDb = -20.0f;
  float mRatio = 1.0f;
  float mGainDb = 0.0f;
  float mDeEssDb = 0.0f;
  float mSCHPFHz = 70.0f;
  float mClipThreshDb = -0.1f;
  int mEGateMode = kEGateOut;    // an EGateMode
  int mSpeedMode = kSpeedNormal; // an ESpeedMode
  // Per-sample working values: the last sample's after each block.
  float mWetInL = 0.0f, mWetInR = 0.0f, mSCL = 0.0f, mSCR = 0.0f, mDelayedDet = 0.0f, mEnvSum = 0.0f, mTotalGain = 0.0f,
        mWetL = 0.0f, mWetR = 0.0f, mWetDelayedL = 0.0f, mWetDelayedR = 0.0f, mDryL = 0.0f, mDryR = 0.0f;
  float mUpL[2] = {0.0f, 0.0f};
  float mUpR[2] = {0.0f, 0.0f};
  float mDownL = 0.0f, mDownR = 0.0f, mClipInL = 0.0f, mClipInR = 0.0f, mDelayedGain = 0.0f;
  float mShaped[4] = {0.0f, 0.0f, 0.0f, 0.0f};
  // DSP objects, created by the constructor.
  HPLPFilter* mSCFilterL = nullptr;
  HPLPFilter* mSCFilterR = nullptr;
  HPLPFilter* mDCFilterL = nullptr;
  HPLPFilter* mDCFilterR = nullptr;
  Resampler* mResampler = nullptr;
  RBuffer2* mDryDelay = nullptr;
  RBuffer2* mWetDelay = nullptr;
  PeakingFilter* mDeEssFilterL = nullptr;
  PeakingFilter* mDeEssFilterR = nullptr;
  // The block's connections, then the SideCh mirror.
  bool mSCConnectedL = false, mSCConnectedR = false, mStereoOut = false;
  bool mSideChainExt = false;
  // Cursors into the host's buffers, advanced run by run.
  double* mInPtrL = nullptr;
  double* mInPtrR = nullptr;
  double* mSCPtrL = nullptr;
  double* mSCPtrR = nullptr;
  double* mOutPtrL = nullptr;
  double* mOutPtrR = nullptr;
  // Derived: the rate.
  float mSampleRate = 0.0f;
  // Per-sample working values.
  float mInL = 0.0f, mInR = 0.0f, mSCInL = 0.0f, mSCInR = 0.0f, mOutL = 0.0f, mOutR = 0.0f, mDetLevel = 0.0f;
  // Derived coefficients.
  float mInvThreshLin = 0.0f, mCompExp = 0.0f, mMakeupLin = 0.0f;
  // Per-sample working values.
  float mCompGain = 0.0f, mFinalGain = 0.0f;
  // Meter hand-over: the block's smallest gain.
  float mBlockMinGain = 1.0f;
  // Per-sample working values: the envelope banks.
  float mCompEnv[4] = {1.0f, 1.0f, 1.0f, 1.0f};
  float mGateEnv[4] = {1.0f, 1.0f, 1.0f, 1.0f};
  // Meter hand-over: the gate's gain at the block's last sample, exact.
  float mGateGain = 1.0f;
  // Derived coefficients.
  float mGateExp = 0.0f, mSrRatio = 0.0f;
  float mSmoothCoef[4] = {0.0f, 0.0f, 0.0f, 0.0f};
  float mDeEssLin = 0.0f;
  // Centre of the de-essing emphasis at the current rate (see
  // DeEssCentre).
  float mDeEssFreq = 7000.0f;
  float mInvClipLin = 0.0f, mClipLin = 0.0f;
  // Parameter mirrors.
  bool mLookAheadOn = false;
  bool mOutClipOn = false;
  // Meter hand-over: the clipper neared its level in the block.
  bool mClipDetected = false;
  // Cursor into the look-ahead lines.
  int mRingIdx = 0;
  // Derived from the rate by OnReset; a safe length until then, since it
  // bounds loops over the lines.
  int mLookAheadLen = 100;
  // Per-sample working values.
  float mDelayedL = 0.0f, mDelayedR = 0.0f;
  // Delay lines of the look-ahead: audio, detector level, gain.
  float mAudioLine[kMaxLookAhead][2] = {};
  float mDetLine[kMaxLookAhead];
  float mGainLine[kMaxLookAhead];
  // Meter hand-over: set after each run, cleared by the idle refresh.
  bool mMeterReady = false;
  // Editor flags.
  bool mFirstIdle = true;
  bool mUIBuilt = false;

private:
  struct BlockConstants;
  struct RunScratch;

  // The chain's passes (Chain.cpp), in the order ProcessBlock runs them.
  void RouteChannels(double** inputs, double** outputs);
  void DetectRun(RunScratch& s, const BlockConstants& c, int n);
  void GainRun(RunScratch& s, const BlockConstants& c, int n);
  void FinishGateGain(float lastSum);
  template <bool Stereo>
  void ClipRun(RunScratch& s);
  void MixRun(const RunScratch& s, int n);
  void HealFilters();

  // The latency the hosts are told: the look-ahead and the resampler's.
  void ReportLatency();

  // The de-essing emphasis: a peaking filter with this Q, centred at
  // DeEssCentre(rate): 7 kHz, or 7/16 of the rate below 16 kHz.
  static constexpr float kDeEssQ = 0.7f;
  static float DeEssCentre(float sampleRate);
};
