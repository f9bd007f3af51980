// The audio-processor half of the framework's VST3 wrapper: processing set-up, parameter
// changes inside the audio callback, bypass, and the host's bus buffers mapped onto the
// framework's channels (main input from channel 0, side-chain from channel 2).
#pragma once

#include "IPlugProcessor.h"
#include "steinberg/IAudioProcessor.h"
#include "steinberg/IParameterChanges.h"

namespace iplug
{

class IPlugAPIBase;

class IPlugVST3ProcessorBase : public IPlugProcessor
{
public:
  // Main thread; allocates (IPlugProcessor).
  IPlugVST3ProcessorBase(const Config& config, IPlugAPIBase& plug);

  // The first input channel of the side-chain bus, whatever the main bus's width.
  static constexpr int kSideChainFirstChannel = 2;

  // 32 and 64-bit samples only. Any thread; no allocation.
  static bool CanProcessSampleSize(Steinberg::int32 symbolicSampleSize);

  // Main thread; allocates. Stores rate and block size (at most MAX_BLOCK_SIZE; longer
  // host blocks are processed in pieces), then OnReset. False (nothing stored, no
  // OnReset) for an unsupported sample size or a rate or block size that is not
  // positive and finite.
  bool SetupProcessing(const Steinberg::Vst::ProcessSetup& setup);

  // Main or audio thread. Switching off resets the processor (OnReset, which may allocate).
  void SetProcessing(bool processing);

  // Audio thread; no allocation. Applies the last point of each queue: plug-in
  // parameters through OnParamChange(kHost), the "Bypass" parameter to the bypass switch
  // (on above 0.5). The "Preset" parameter and unknown ids are ignored.
  void ProcessParameterChanges(Steinberg::Vst::IParameterChanges* changes);

  // Audio thread; no allocation. Parameter changes, channel connections, then the block
  // (passed through while bypassed). The channel counts are those of the buses' current
  // arrangements; sideChainChans is 0 while the host has not activated the side-chain bus.
  void ProcessAudio(Steinberg::Vst::ProcessData& data, int mainInChans, int sideChainChans, int outChans);

  int GetSymbolicSampleSize() const { return mSymbolicSampleSize; }

private:
  template <class T>
  void AttachBus(ERoute route, int firstChannel, int nChannels, int busChannels,
                 const Steinberg::Vst::AudioBusBuffers* bus, int nFrames);

  IPlugAPIBase& mPlug;
  int mSymbolicSampleSize = Steinberg::Vst::kSample32;
};

} // namespace iplug
