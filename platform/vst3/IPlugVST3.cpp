/*
 * Presents the framework plug-in to VST3 as one object that is both the audio component and the
 * edit controller. initialize adds audio buses from the IO configurations, then sets up parameters
 * and the root unit. activateBus, setBusArrangements, MakeBuses and terminate all end in
 * UpdateBusChannels, which stores the main input, active side-chain and main output channel counts
 * in atomics that process loads each block. initialize, setState, getState, setupProcessing and
 * setParamNormalized catch every exception and answer kOutOfMemory instead of letting it unwind
 * into the host.
 */
#include "IPlugVST3.h"

#include <cstring>
#include <new>

#include "IPlugVST3State.h"
#include "IPlugVST3View.h"
#include "StringConvert.h"
#include "steinberg/IHostApplication.h"

namespace iplug {

namespace Vst = Steinberg::Vst;
using Steinberg::int32;
using Steinberg::tresult;

namespace {

// Zero, one and two channels get the named layouts; larger counts get the lowest n bits set, so 3
// gives 0b111 = 7, and from 64 on every bit is set.
Vst::SpeakerArrangement ArrangementForChannels(int nChans)
{
  switch (nChans)
  {
    case 0: return Vst::SpeakerArr::kEmpty;
    case 1: return Vst::SpeakerArr::kMono;
    case 2: return Vst::SpeakerArr::kStereo;
    default: return nChans < 64 ? (Vst::SpeakerArrangement{1} << nChans) - 1 : ~Vst::SpeakerArrangement{0};
  }
}

// Each pass clears the lowest set bit with arr &= arr - 1, so 0b1011 takes three passes and yields
// 3.
int ChannelCount(Vst::SpeakerArrangement arr)
{
  int n = 0;
  for (; arr != 0; arr &= arr - 1)
    ++n;
  return n;
}

} // namespace

IPlugVST3::IPlugVST3(const InstanceInfo& info, const Config& config)
  : IPlugAPIBase(config)
  , IPlugVST3ProcessorBase(config, *this)
{
  (void)info; // the VST3 build passes no host data through the instance record
}

IPlugVST3::~IPlugVST3() = default;

// --- framework hooks ---

void IPlugVST3::SetLatency(int samples)
{
  // The value is stored before the restart request; without a handler only the stored value
  // changes.
  IPlugProcessor::SetLatency(samples);
  if (Vst::IComponentHandler* handler = getComponentHandler())
    handler->restartComponent(Vst::kLatencyChanged);
}

bool IPlugVST3::EditorResizeFromUI(int viewWidth, int viewHeight, bool needsPlatformResize)
{
  // Only a resize the base accepts, and only one needing the platform window resized, is passed on
  // to an open view.
  if (!IPlugAPIBase::EditorResizeFromUI(viewWidth, viewHeight, needsPlatformResize))
    return false;
  if (mView && needsPlatformResize)
    mView->ResizeFromEditor(viewWidth, viewHeight);
  return true;
}

void IPlugVST3::BeginInformHostOfParamChange(int paramIdx)
{
  // A negative index is never sent, as it would cast to a huge ParamID.
  if (Vst::IComponentHandler* handler = getComponentHandler(); handler && paramIdx >= 0)
    handler->beginEdit(static_cast<Vst::ParamID>(paramIdx));
}

void IPlugVST3::InformHostOfParamChange(int paramIdx, double normalizedValue)
{
  if (paramIdx < 0)
    return;
  // The controller's parameter object is updated even when no handler is present, and an id it
  // doesn't know still reaches performEdit.
  if (Vst::Parameter* parameter = mParameters.getParameter(static_cast<Vst::ParamID>(paramIdx)))
    parameter->setNormalized(normalizedValue);
  if (Vst::IComponentHandler* handler = getComponentHandler())
    handler->performEdit(static_cast<Vst::ParamID>(paramIdx), normalizedValue);
}

void IPlugVST3::EndInformHostOfParamChange(int paramIdx)
{
  if (Vst::IComponentHandler* handler = getComponentHandler(); handler && paramIdx >= 0)
    handler->endEdit(static_cast<Vst::ParamID>(paramIdx));
}

// --- IPluginBase ---

tresult IPlugVST3::initialize(Steinberg::FUnknown* context)
{
  // Nothing framework-specific is built if the base refuses the context.
  const tresult result = SingleComponentEffect::initialize(context);
  if (result != Steinberg::kResultOk)
    return result;
  try
  {
    if (auto app = Steinberg::QueryInterfacePtr<Vst::IHostApplication>(context))
    {
      Vst::String128 name{};
      // The host is reported with version 0; a host without IHostApplication or a failed getName
      // skips SetHost.
      if (app->getName(name) == Steinberg::kResultOk)
      {
        char text[Steinberg::kUtf8Capacity128];
        Steinberg::Utf16ToUtf8(name, text, sizeof(text));
        SetHost(text, 0);
      }
    }
    // OnParamReset runs last, after the buses, parameters and root unit are registered.
    MakeBuses();
    Initialize(*this, mParameters, !IsInstrument());
    addUnit(MakeRootUnit(*this));
    OnParamReset(kReset);
  }
  catch (...)
  {
    // Nothing may unwind into the host: the object stays uninitialized.
    terminate();
    // Any exception, not only an allocation failure, is reported as kOutOfMemory.
    return Steinberg::kOutOfMemory;
  }
  return Steinberg::kResultOk;
}

tresult IPlugVST3::terminate()
{
  const tresult result = SingleComponentEffect::terminate();
  // Counts are recomputed from the buses left after the base's terminate; a missing bus counts as
  // 0 channels.
  UpdateBusChannels();
  return result;
}

void IPlugVST3::MakeBuses()
{
  // Every bus first gets the layout of the last configuration with the most buses.
  const IOConfig* widest = nullptr;
  for (int i = 0; i < NIOConfigs(); ++i)
  {
    const IOConfig* config = GetIOConfig(i);
    // Ties in total bus count go to the later configuration: with 1 input + 1 output and 2 inputs
    // + 0 outputs, both total 2 and the second is taken.
    if (!widest || config->NBuses(kInput) + config->NBuses(kOutput) >=
                     widest->NBuses(kInput) + widest->NBuses(kOutput))
      widest = config;
  }
  // No configurations returns before UpdateBusChannels, so no counts are stored.
  if (!widest)
    return;

  for (int b = 0; b < widest->NBuses(kInput); ++b)
  {
    const Vst::SpeakerArrangement arr = ArrangementForChannels(widest->NChansOnBusSAFE(kInput, b));
    // Bus 0 is the default-active main input; later buses are auxiliary and start inactive, so the
    // side-chain count stays 0 until the host activates bus 1.
    if (b == 0)
      addAudioInput(u"Main", arr, Vst::kMain, Vst::BusInfo::kDefaultActive);
    else
      addAudioInput(u"Aux", arr, Vst::kAux, 0);
  }
  for (int b = 0; b < widest->NBuses(kOutput); ++b)
    addAudioOutput(u"Output", ArrangementForChannels(widest->NChansOnBusSAFE(kOutput, b)), Vst::kMain,
                   Vst::BusInfo::kDefaultActive);
  UpdateBusChannels();
}

void IPlugVST3::UpdateBusChannels()
{
  // Only input buses 0 and 1 and output bus 0 count. The main buses count whether active or not,
  // the side chain only while active.
  const Vst::AudioBus* mainIn = getAudioBus(Vst::kInput, 0);
  const Vst::AudioBus* sideIn = getAudioBus(Vst::kInput, 1);
  const Vst::AudioBus* mainOut = getAudioBus(Vst::kOutput, 0);
  mMainInChans.store(mainIn ? ChannelCount(mainIn->arrangement) : 0);
  mSideChainChans.store(sideIn && sideIn->active ? ChannelCount(sideIn->arrangement) : 0);
  mOutChans.store(mainOut ? ChannelCount(mainOut->arrangement) : 0);
}

// --- IComponent ---

tresult IPlugVST3::activateBus(Vst::MediaType type, Vst::BusDirection dir, int32 index, Steinberg::TBool state)
{
  // Counts are refreshed even if the base refused the activation.
  const tresult result = SingleComponentEffect::activateBus(type, dir, index, state);
  UpdateBusChannels();
  return result;
}

tresult IPlugVST3::setActive(Steinberg::TBool state)
{
  // Answers kResultOk whatever OnActivate does.
  OnActivate(state != 0);
  return Steinberg::kResultOk;
}

tresult IPlugVST3::setState(Steinberg::IBStream* state)
{
  try
  {
    return IPlugVST3State::SetState(*this, state);
  }
  catch (...)
  {
    return Steinberg::kOutOfMemory;
  }
}

tresult IPlugVST3::getState(Steinberg::IBStream* state)
{
  try
  {
    return IPlugVST3State::GetState(*this, state);
  }
  catch (...)
  {
    return Steinberg::kOutOfMemory;
  }
}

// --- IAudioProcessor ---

tresult IPlugVST3::setBusArrangements(Vst::SpeakerArrangement* inputs, int32 numIns, Vst::SpeakerArrangement* outputs,
                                      int32 numOuts)
{
  // At least one input up to the component's input bus count, and exactly one output, pass; only
  // inputs[0] and inputs[1] are examined afterwards, so a third requested input is neither checked
  // nor stored.
  if (numIns < 1 || numIns > getBusCount(Vst::kAudio, Vst::kInput) || numOuts != 1 || !inputs || !outputs)
    return Steinberg::kResultFalse;

  // Only plain mono and stereo layouts; anything else is refused as a whole.
  auto known = [](Vst::SpeakerArrangement arr) {
    return arr == Vst::SpeakerArr::kEmpty || arr == Vst::SpeakerArr::kMono || arr == Vst::SpeakerArr::kStereo;
  };
  const bool hasSide = numIns > 1;
  if (!known(inputs[0]) || (hasSide && !known(inputs[1])) || !known(outputs[0]))
    return Steinberg::kResultFalse;

  const int mainIn = ChannelCount(inputs[0]);
  const int sideIn = hasSide ? ChannelCount(inputs[1]) : 0;
  const int out = ChannelCount(outputs[0]);
  // A configuration matches when its main input, side-chain and output counts equal the request;
  // with no side chain requested its bus 1 must give 0. Stereo in, no side chain, stereo out
  // matches 2/0/2. An empty main input or output is always refused, and arrangements are stored
  // only on a match.
  for (int i = 0; i < NIOConfigs(); ++i)
  {
    const IOConfig* config = GetIOConfig(i);
    if (config->NChansOnBusSAFE(kInput, 0) == mainIn && config->NChansOnBusSAFE(kInput, 1) == sideIn &&
        config->NChansOnBusSAFE(kOutput, 0) == out && mainIn > 0 && out > 0)
    {
      getAudioBus(Vst::kInput, 0)->arrangement = inputs[0];
      if (hasSide)
        getAudioBus(Vst::kInput, 1)->arrangement = inputs[1];
      getAudioBus(Vst::kOutput, 0)->arrangement = outputs[0];
      UpdateBusChannels();
      return Steinberg::kResultTrue;
    }
  }
  return Steinberg::kResultFalse;
}

tresult IPlugVST3::canProcessSampleSize(int32 symbolicSampleSize)
{
  return CanProcessSampleSize(symbolicSampleSize) ? Steinberg::kResultTrue : Steinberg::kResultFalse;
}

Steinberg::uint32 IPlugVST3::getLatencySamples()
{
  const int latency = GetLatency();
  // A negative latency is reported as 0.
  return latency > 0 ? static_cast<Steinberg::uint32>(latency) : 0u;
}

tresult IPlugVST3::setupProcessing(Vst::ProcessSetup& setup)
{
  try
  {
    // The setup is kept only once the framework accepts it; a refusal or exception leaves
    // mProcessSetup as before.
    if (!SetupProcessing(setup))
      return Steinberg::kResultFalse;
  }
  catch (...)
  {
    return Steinberg::kOutOfMemory;
  }
  mProcessSetup = setup;
  return Steinberg::kResultOk;
}

tresult IPlugVST3::setProcessing(Steinberg::TBool state)
{
  SetProcessing(state != 0);
  return Steinberg::kResultOk;
}

tresult IPlugVST3::process(Vst::ProcessData& data)
{
  // Each count is loaded separately per block, since bus calls can change them between blocks; the
  // result is kResultOk whatever processing does.
  ProcessAudio(data, mMainInChans.load(), mSideChainChans.load(), mOutChans.load());
  return Steinberg::kResultOk;
}

Steinberg::uint32 IPlugVST3::getTailSamples()
{
  // No tail is reported for any plug-in.
  return Vst::kNoTail;
}

// --- IEditController ---

// The same object holds the values, so the controller takes nothing from the component's
// state. A null stream is refused as the component's setState and getState refuse one.
tresult IPlugVST3::setComponentState(Steinberg::IBStream* state)
{
  return state ? Steinberg::kResultOk : Steinberg::kInvalidArgument;
}

tresult IPlugVST3::setEditorState(Steinberg::IBStream* state)
{
  return state ? Steinberg::kResultOk : Steinberg::kInvalidArgument;
}

tresult IPlugVST3::getEditorState(Steinberg::IBStream* state)
{
  return state ? Steinberg::kResultOk : Steinberg::kInvalidArgument;
}

Vst::ParamValue IPlugVST3::getParamNormalized(Vst::ParamID id)
{
  // The framework's own value is always current, also after a preset recall.
  if (id < static_cast<Vst::ParamID>(NParams()))
    return GetParam(static_cast<int>(id))->GetNormalized();
  // Ids at or beyond NParams fall through to the base's parameter container.
  return SingleComponentEffect::getParamNormalized(id);
}

tresult IPlugVST3::setParamNormalized(Vst::ParamID id, Vst::ParamValue value)
{
  try
  {
    // A false result from the framework becomes kInvalidArgument.
    return SetParamNormalized(*this, mParameters, id, value) ? Steinberg::kResultOk : Steinberg::kInvalidArgument;
  }
  catch (...)
  {
    return Steinberg::kOutOfMemory;
  }
}

Steinberg::IPlugView* IPlugVST3::createView(Steinberg::FIDString name)
{
  // Only the editor view type is served, and only when the plug-in has a UI; a failed allocation
  // yields null instead of throwing.
  if (name && std::strcmp(name, Vst::ViewType::kEditor) == 0 && HasUI())
    return new (std::nothrow) IPlugVST3View(*this);
  return nullptr;
}

// --- IUnitInfo ---

int32 IPlugVST3::getProgramListCount()
{
  // Program list queries are handed to helpers with this object; the answers come from them
  // unchanged.
  return GetProgramListCount(*this);
}

tresult IPlugVST3::getProgramListInfo(int32 listIndex, Vst::ProgramListInfo& info)
{
  return GetProgramListInfo(*this, listIndex, info);
}

tresult IPlugVST3::getProgramName(Vst::ProgramListID listId, int32 programIndex, Vst::String128 name)
{
  return GetProgramName(*this, listId, programIndex, name);
}

} // namespace iplug
