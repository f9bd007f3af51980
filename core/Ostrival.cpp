/*
 * Builds the plug-in instance: a fixed configuration for the framework bases, thirteen parameters
 * whose defaults come from the header's mirror initialisers, the editor's factory functions, ten
 * factory presets and the heap-allocated DSP objects, ending with a first Calc. The constructor's
 * order matters. The parameters read the mirrors before any OnParamChange can alter them, the
 * resampler exists before the delays are sized from its latency, and every filter exists before
 * Calc sets their coefficients. The destructor frees those objects, and MakePlug creates each
 * instance under one static lock.
 */
#include "Ostrival.h"

#include "OstrivalIdentity.h"
#include "wdlmutex.h"

#if defined(IPLUG_EDITOR) && IPLUG_EDITOR
#include "OstrivalEditor.h"
#endif

#include <algorithm>

namespace
{
// The plug-in's fixed configuration, read once by the framework bases.
iplug::Config MakeConfig()
{
  iplug::Config config;
  // Includes the blank index 13, so the framework holds fourteen parameters.
  config.nParams = kNumParams;
  // One Default preset plus the nine named ones below; the count must match the presets the
  // constructor makes.
  config.nPresets = 10;
  // Mono and stereo layouts; in the framework's notation the dotted forms add a second input bus.
  config.channelIOStr = "1-1 1.1-1 2-2 2.1-2 2.2-2";
  config.pluginName = ostrival_identity::kPluginName;
  config.productName = ostrival_identity::kProductName;
  config.mfrName = ostrival_identity::kVendor;
  config.vendorVersion = static_cast<int>(ostrival_identity::kVersion);
  config.uniqueID = static_cast<int>(ostrival_identity::kPlugID);
  config.mfrID = static_cast<int>(ostrival_identity::kMfrID);
  // The real latency, look-ahead plus resampler, is reported later through ReportLatency from
  // OnReset and OnActivate.
  config.latency = 0;
  config.plugDoesMidiIn = false;
  config.plugDoesMidiOut = false;
  config.plugDoesMPE = false;
  config.plugDoesChunks = false;
  config.plugType = 0;
  config.plugHasUI = true;
  // Default 498 by 214; the limits are half and double that size in each direction.
  config.plugWidth = 498;
  config.plugHeight = 214;
  config.plugMinWidth = 249;
  config.plugMaxWidth = 996;
  config.plugMinHeight = 107;
  config.plugMaxHeight = 428;
  config.plugHostResize = false;
#if defined(VST3_API)
  config.bundleID = ostrival_identity::kVST3BundleID;
#else
  config.bundleID = "";
#endif
  return config;
}
} // namespace

Ostrival::Ostrival(const iplug::InstanceInfo& info)
: iplug::Plugin(info, MakeConfig())
{
  using iplug::IParam;

  // The look-ahead lines get their real contents from OnReset; until then
  // the audio line is silent and the detector and gain lines hold unity.
  std::fill(std::begin(mDetLine), std::end(mDetLine), 1.0f);
  std::fill(std::begin(mGainLine), std::end(mGainLine), 1.0f);

  // Parameters 0 to 12; each default is its mirror's construction value.
  GetParam(kLkAhead)->InitEnum("LkAhead", mLookAheadOn ? 1 : 0, 2, "", 0, "", "Off", "Ahead");
  GetParam(kOutClip)->InitEnum("OutClip", mOutClipOn ? 1 : 0, 2, "", 0, "", "Off", "On");
  GetParam(kSideCh)->InitEnum("SideCh", mSideChainExt ? 1 : 0, 2, "", 0, "", "IntSC", "ExtSC");
  GetParam(kProcess)->InitEnum("Process", mProcessOn ? 1 : 0, 2, "", 0, "", "Out", "Processing");
  // The default index 1 is "Out", from mEGateMode = kEGateOut; the choices must stay in
  // EGateMode's order, which Calc compares against.
  GetParam(kEGate)->InitEnum("EGate", mEGateMode, 3, "", 0, "", "1.5:1", "Out", "3.0:1");
  // Calc turns the ratio into mCompExp = (1 - ratio) * 0.25: 0.1 gives 0.225, 1.0 gives 0 and 1.9
  // gives -0.225.
  GetParam(kRatio)->InitDouble("Ratio", static_cast<double>(mRatio), 0.1, 1.9, 0.01, "", 0, "",
                               IParam::ShapeLinear(), IParam::kUnitCustom, nullptr);
  // Calc stores 10^(-dB/20) in mInvThreshLin: the default -20 dB gives 10, and -40 dB gives 100.
  GetParam(kThresh)->InitDouble("Thresh", static_cast<double>(mThreshDb), -40.0, 0.0, 0.1, "dB", 0, "",
                                IParam::ShapeLinear(), IParam::kUnitCustom, nullptr);
  GetParam(kGain)->InitDouble("Gain", static_cast<double>(mGainDb), 0.0, 20.0, 0.1, "dB", 0, "",
                              IParam::ShapeLinear(), IParam::kUnitCustom, nullptr);
  GetParam(kSpeed)->InitEnum("Speed", mSpeedMode, 3, "", 0, "", "Normal", "Fast", "Slow");
  GetParam(kMix)->InitDouble("Mix", static_cast<double>(mMix), 0.0, 100.0, 1.0, "%", 0, "", IParam::ShapeLinear(),
                             IParam::kUnitCustom, nullptr);
  GetParam(kDeEss)->InitDouble("DeEss", static_cast<double>(mDeEssDb), 0.0, 10.0, 0.1, "dB", 0, "",
                               IParam::ShapeLinear(), IParam::kUnitCustom, nullptr);
  GetParam(kSCHPF)->InitDouble("SCHPF", static_cast<double>(mSCHPFHz), 20.0, 200.0, 1.0, "Hz", 0, "",
                               IParam::ShapeExp(), IParam::kUnitCustom, nullptr);
  // The top is -0.1 dB; there mClipLin = 10^(dB/20) is about 0.9886, and mInvClipLin is its
  // reciprocal.
  GetParam(kClipThsh)->InitDouble("ClipThsh", static_cast<double>(mClipThreshDb), -10.0, -0.1, 0.1, "dB", 0, "",
                                  IParam::ShapeLinear(), IParam::kUnitCustom, nullptr);

#if defined(IPLUG_EDITOR) && IPLUG_EDITOR
  // The editor's two functions; the framework runs them whenever the host
  // opens the editor window.
  mMakeGraphicsFunc = [this]() { return MakeGraphicsFunc(*this); };
  // Both capture this, so they are usable only while this instance lives.
  mLayoutFunc = [this](iplug::igraphics::IGraphics* pGraphics) { LayoutFunc(*this, pGraphics); };
#endif

  // Factory presets. Enumerated values go in as ints, all others as doubles;
  // the single-precision constants are widened, so the presets hold those
  // exact doubles.
  const double kRatio0333 = static_cast<double>(0.333f);
  const double kRatio0142 = static_cast<double>(0.142f);
  const double kRatio014 = static_cast<double>(0.14f);
  const double kRatio01 = static_cast<double>(0.1f);
  const double kRatio0714 = static_cast<double>(0.714f);
  // As a double, -0.1f is about -0.10000000149, just under the -0.1 maximum, so it lies inside the
  // range.
  const double kClipMin = static_cast<double>(-0.1f);

  // One preset built from the defaults set above.
  MakeDefaultPreset("Default", 1);
  // 13 is the number of index-value pairs that follow, one per set-up parameter; the blank index
  // 13 is left out.
  MakePresetFromNamedParams("Vocal", 13, kLkAhead, 0, kOutClip, 1, kSideCh, 0, kProcess, 1, kEGate, kEGate15To1, kRatio,
                            kRatio0333, kThresh, -32.0, kGain, 10.0, kSpeed, kSpeedFast, kMix, 100.0, kDeEss, 8.0,
                            kSCHPF, 100.0, kClipThsh, -0.5);
  MakePresetFromNamedParams("Leveler", 13, kLkAhead, 1, kOutClip, 1, kSideCh, 0, kProcess, 1, kEGate, kEGateOut, kRatio,
                            kRatio0142, kThresh, -28.0, kGain, 15.0, kSpeed, kSpeedSlow, kMix, 100.0, kDeEss, 0.0,
                            kSCHPF, 70.0, kClipThsh, kClipMin);
  MakePresetFromNamedParams("G-Snare", 13, kLkAhead, 1, kOutClip, 1, kSideCh, 0, kProcess, 1, kEGate, kEGate30To1,
                            kRatio, kRatio014, kThresh, -26.0, kGain, 10.0, kSpeed, kSpeedFast, kMix, 100.0, kDeEss,
                            2.5, kSCHPF, 50.0, kClipThsh, -0.5);
  MakePresetFromNamedParams("HeavyParal", 13, kLkAhead, 0, kOutClip, 1, kSideCh, 0, kProcess, 1, kEGate, kEGateOut,
                            kRatio, kRatio01, kThresh, -40.0, kGain, 20.0, kSpeed, kSpeedFast, kMix, 40.0, kDeEss, 0.0,
                            kSCHPF, 50.0, kClipThsh, -0.5);
  MakePresetFromNamedParams("AcousticG", 13, kLkAhead, 1, kOutClip, 1, kSideCh, 0, kProcess, 1, kEGate, kEGateOut,
                            kRatio, kRatio0333, kThresh, -29.0, kGain, 10.0, kSpeed, kSpeedNormal, kMix, 80.0, kDeEss,
                            2.0, kSCHPF, 70.0, kClipThsh, -0.5);
  // 1.25, 1.0 and 0.25 are exact in single precision, so they need no widened constant.
  MakePresetFromNamedParams("Expander", 13, kLkAhead, 1, kOutClip, 0, kSideCh, 0, kProcess, 1, kEGate, kEGateOut,
                            kRatio, 1.25, kThresh, 0.0, kGain, 3.0, kSpeed, kSpeedFast, kMix, 100.0, kDeEss, 0.0,
                            kSCHPF, 70.0, kClipThsh, kClipMin);
  MakePresetFromNamedParams("SoftGate", 13, kLkAhead, 1, kOutClip, 0, kSideCh, 0, kProcess, 1, kEGate, kEGate15To1,
                            kRatio, 1.0, kThresh, -29.0, kGain, 0.0, kSpeed, kSpeedNormal, kMix, 100.0, kDeEss, 0.0,
                            kSCHPF, 70.0, kClipThsh, kClipMin);
  MakePresetFromNamedParams("BusGlue", 13, kLkAhead, 0, kOutClip, 1, kSideCh, 0, kProcess, 1, kEGate, kEGateOut, kRatio,
                            kRatio0714, kThresh, -24.0, kGain, 4.5, kSpeed, kSpeedNormal, kMix, 100.0, kDeEss, 0.0,
                            kSCHPF, 70.0, kClipThsh, -0.5);
  MakePresetFromNamedParams("BassGtr", 13, kLkAhead, 0, kOutClip, 1, kSideCh, 0, kProcess, 1, kEGate, kEGateOut, kRatio,
                            0.25, kThresh, -29.0, kGain, 10.0, kSpeed, kSpeedNormal, kMix, 100.0, kDeEss, 0.0, kSCHPF,
                            50.0, kClipThsh, kClipMin);

  // DSP objects, in this order; the delays are as long as the resampler's
  // latency.
  mSCFilterL = new HPLPFilter();
  mSCFilterR = new HPLPFilter();
  mDCFilterL = new HPLPFilter();
  mDCFilterR = new HPLPFilter();
  mResampler = new Resampler();
  mDryDelay = new RBuffer2();
  // The resampler comes first because both delays take their length from its latency; OnReset sets
  // them up again.
  mDryDelay->SetUpRBuffer(mResampler->GetLatency());
  mWetDelay = new RBuffer2();
  mWetDelay->SetUpRBuffer(mResampler->GetLatency());
  // Every filter must exist before the Calc below, which sets the de-essing and side-chain
  // coefficients through them.
  mDeEssFilterL = new PeakingFilter();
  mDeEssFilterR = new PeakingFilter();

  // Coefficients for the framework's initial sample rate; the host's rate
  // arrives with the first OnReset.
  Calc();
}

Ostrival::~Ostrival()
{
  delete mSCFilterL;
  delete mSCFilterR;
  delete mDCFilterL;
  delete mDCFilterR;
  delete mResampler;
  // delete ignores a null pointer, but ReleaseBuffers is a member call, so each delay is checked
  // first.
  for (RBuffer2* pDelay : {mDryDelay, mWetDelay})
  {
    if (pDelay)
      pDelay->ReleaseBuffers();
    delete pDelay;
  }
  delete mDeEssFilterL;
  delete mDeEssFilterR;
}

namespace iplug
{
Plugin* MakePlug(const InstanceInfo& info)
{
  // Re-entrant, created once on first use and destroyed at unload; held for
  // the allocation and the whole construction, so two constructions never
  // overlap. The scoped lock also releases it when construction throws.
  static WDL_Mutex sMutex;
  WDL_MutexLock lock(&sMutex);
  return new Ostrival(info);
}
} // namespace iplug
