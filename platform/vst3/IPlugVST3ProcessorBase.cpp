/*
 * Runs the audio side of the wrapper. SetupProcessing checks the host's settings and stores them
 * before OnReset. For each block, ProcessAudio first applies the host's parameter changes, then
 * binds the host's bus buffers to framework channels, then processes the block or passes it
 * through. The sample type for a block comes from the block's own data, not from the stored
 * mSymbolicSampleSize. mPlug provides the parameter lookups and the OnParamChange callback.
 */
#include "IPlugVST3ProcessorBase.h"

#include <cmath>
#include <new>

#include "IPlugAPIBase.h"
#include "IPlugVST3Constants.h"

namespace iplug {

namespace Vst = Steinberg::Vst;

IPlugVST3ProcessorBase::IPlugVST3ProcessorBase(const Config& config, IPlugAPIBase& plug)
  : IPlugProcessor(config)
  , mPlug(plug)
{
}

bool IPlugVST3ProcessorBase::CanProcessSampleSize(Steinberg::int32 symbolicSampleSize)
{
  return symbolicSampleSize == Vst::kSample32 || symbolicSampleSize == Vst::kSample64;
}

bool IPlugVST3ProcessorBase::SetupProcessing(const Vst::ProcessSetup& setup)
{
  // Every check comes before any store, so a rejected setup leaves the previous rate, block size
  // and sample size in place.
  if (!CanProcessSampleSize(setup.symbolicSampleSize) || !std::isfinite(setup.sampleRate) ||
      setup.sampleRate <= 0.0 || setup.maxSamplesPerBlock <= 0)
    return false;
  mSymbolicSampleSize = setup.symbolicSampleSize;
  SetSampleRate(setup.sampleRate);
  // A host maximum above MAX_BLOCK_SIZE is clamped down to it.
  SetBlockSize(setup.maxSamplesPerBlock < MAX_BLOCK_SIZE ? setup.maxSamplesPerBlock : MAX_BLOCK_SIZE);
  OnReset();
  return true;
}

void IPlugVST3ProcessorBase::SetProcessing(bool processing)
{
  // Switching on does nothing.
  if (!processing)
    OnReset();
}

void IPlugVST3ProcessorBase::ProcessParameterChanges(Vst::IParameterChanges* changes)
{
  if (!changes)
    return;
  const Steinberg::int32 nQueues = changes->getParameterCount();
  for (Steinberg::int32 q = 0; q < nQueues; ++q)
  {
    Vst::IParamValueQueue* queue = changes->getParameterData(q);
    if (!queue)
      continue;
    const Steinberg::int32 nPoints = queue->getPointCount();
    if (nPoints <= 0)
      continue;
    Steinberg::int32 offset = 0;
    Vst::ParamValue value = 0.0;
    // Only the last point is used, with its offset. Given points at 0 and 256, the plug-in sees
    // only the value at 256, reported with offset 256.
    if (queue->getPoint(nPoints - 1, offset, value) != Steinberg::kResultOk || !std::isfinite(value))
      continue;

    const Vst::ParamID id = queue->getParameterId();
    // The threshold is strict: exactly 0.5 means not bypassed.
    if (id == kBypassParam)
      SetBypassed(value > 0.5);
    else if (id < static_cast<Vst::ParamID>(mPlug.NParams()))
    {
      const int paramIdx = static_cast<int>(id);
      mPlug.GetParam(paramIdx)->SetNormalized(value);
      mPlug.OnParamChange(paramIdx, kHost, offset);
    }
  }
}

// Marks framework channels firstChannel .. firstChannel + nChannels - 1: those the bus
// has (up to busChannels) and the host gave a buffer for are attached and connected, the
// others are not connected.
template <class T>
void IPlugVST3ProcessorBase::AttachBus(ERoute route, int firstChannel, int nChannels, int busChannels,
                                       const Vst::AudioBusBuffers* bus, int nFrames)
{
  // A missing bus, a zero width or null buffer arrays leave nHost at 0, so every channel is marked
  // not connected.
  T** channels = nullptr;
  int nHost = 0;
  if (bus && busChannels > 0)
  {
    if constexpr (sizeof(T) == sizeof(float))
      channels = bus->channelBuffers32;
    else
      channels = bus->channelBuffers64;
    nHost = channels ? bus->numChannels : 0;
    // Host channels beyond the bus's arrangement are ignored: a stereo bus given 4 buffers
    // attaches 2.
    if (nHost > busChannels)
      nHost = busChannels;
  }
  for (int c = 0; c < nChannels; ++c)
  {
    // A null pointer for a single channel also counts as not connected.
    const bool present = c < nHost && channels[c] != nullptr;
    SetChannelConnections(route, firstChannel + c, 1, present);
    if (present)
      AttachBuffers(route, firstChannel + c, 1, &channels[c], nFrames);
  }
}

void IPlugVST3ProcessorBase::ProcessAudio(Vst::ProcessData& data, int mainInChans, int sideChainChans,
                                          int outChans)
{
  ProcessParameterChanges(data.inputParameterChanges);

  const int nFrames = data.numSamples;
  // Parameter changes have already been applied, so a block with no samples or no outputs still
  // updates the parameters.
  if (nFrames <= 0 || data.numOutputs <= 0 || !data.outputs)
    return; // a parameter flush

  const bool is64 = data.symbolicSampleSize == Vst::kSample64;
  // An unknown sample size returns with parameters applied but no buffers touched.
  if (!is64 && data.symbolicSampleSize != Vst::kSample32)
    return;

  const int nIn = MaxNChannels(kInput);
  const int nOut = MaxNChannels(kOutput);
  // With 4 input channels, mainIn is 2 and sideIn is 2. With 2 inputs, mainIn is 2 and sideIn is
  // 0. With 1 input, mainIn is 1 and sideIn is 0.
  const int mainIn = nIn < kSideChainFirstChannel ? nIn : kSideChainFirstChannel;
  const int sideIn = nIn > kSideChainFirstChannel ? nIn - kSideChainFirstChannel : 0;
  // Input bus 0 is the main bus and input bus 1 the side chain; an absent bus gives null, so its
  // channels are disconnected.
  const Vst::AudioBusBuffers* mainBus = data.numInputs > 0 && data.inputs ? &data.inputs[0] : nullptr;
  const Vst::AudioBusBuffers* sideBus = data.numInputs > 1 && data.inputs ? &data.inputs[1] : nullptr;

  // The sample type comes with the tag: 0.0 for double buffers, 0.0f for float ones.
  const auto run = [&](auto tag) {
    using T = decltype(tag);
    AttachBus<T>(kInput, 0, mainIn, mainInChans, mainBus, nFrames);
    AttachBus<T>(kInput, kSideChainFirstChannel, sideIn, sideChainChans, sideBus, nFrames);
    // Only output bus 0 is attached.
    AttachBus<T>(kOutput, 0, nOut, outChans, &data.outputs[0], nFrames);
    // Bypass is read after this block's parameter changes, so a bypass change takes effect in the
    // same block.
    if (GetBypassed())
      PassThroughBuffers(tag, nFrames);
    else
      ProcessBuffers(tag, nFrames);
  };
  if (is64)
    run(0.0);
  else
    run(0.0f);
}

} // namespace iplug
