// The framework's VST3 plug-in base: one object that is the host's component, audio
// processor, edit controller and unit-info provider, translating each host call into the
// format-neutral framework.
#pragma once

#include <atomic>

#include "IPlugAPIBase.h"
#include "IPlugInstanceInfo.h"
#include "IPlugVST3ControllerBase.h"
#include "IPlugVST3ProcessorBase.h"
#include "SingleComponentEffect.h"

namespace iplug
{

class IPlugVST3View;

class IPlugVST3 : public IPlugAPIBase,
                  public IPlugVST3ProcessorBase,
                  public IPlugVST3ControllerBase,
                  public Steinberg::Vst::SingleComponentEffect
{
public:
  // Main thread; allocates. The object starts with one reference (the creator's).
  IPlugVST3(const InstanceInfo& info, const Config& config);
  ~IPlugVST3() override;

  // --- framework hooks (main thread; no allocation) ---
  // Stores the latency; when the host has connected a component handler, asks it to
  // restart the component with the latency-changed flag.
  void SetLatency(int samples) override;
  // Editor gestures and edits reach the host's component handler.
  void BeginInformHostOfParamChange(int paramIdx) override;
  void InformHostOfParamChange(int paramIdx, double normalizedValue) override;
  void EndInformHostOfParamChange(int paramIdx) override;

  // The editor asks for a new size: stored, then the host's frame is asked to follow.
  bool EditorResizeFromUI(int viewWidth, int viewHeight, bool needsPlatformResize) override;

  Steinberg::Vst::ParameterContainer& GetParameterContainer() { return mParameters; }
  // Main thread. The attached view (null when none); set by the view itself.
  void SetView(IPlugVST3View* view) { mView = view; }

  // --- IPluginBase (main thread, once each; allocates) ---
  // Identifies the host, builds buses, parameters and the root unit, then resets every
  // parameter (OnParamReset with kReset).
  Steinberg::tresult initialize(Steinberg::FUnknown* context) override;
  Steinberg::tresult terminate() override;

  // --- IComponent (main thread; the state calls allocate) ---
  Steinberg::tresult activateBus(Steinberg::Vst::MediaType type, Steinberg::Vst::BusDirection dir,
                                 Steinberg::int32 index, Steinberg::TBool state) override;
  // OnActivate(state); may allocate.
  Steinberg::tresult setActive(Steinberg::TBool state) override;
  Steinberg::tresult setState(Steinberg::IBStream* state) override;
  Steinberg::tresult getState(Steinberg::IBStream* state) override;

  // --- IAudioProcessor ---
  // Main thread. Accepts one of the channel-I/O configurations.
  Steinberg::tresult setBusArrangements(Steinberg::Vst::SpeakerArrangement* inputs, Steinberg::int32 numIns,
                                        Steinberg::Vst::SpeakerArrangement* outputs, Steinberg::int32 numOuts) override;
  Steinberg::tresult canProcessSampleSize(Steinberg::int32 symbolicSampleSize) override;
  Steinberg::uint32 getLatencySamples() override;
  // Main thread, inactive; allocates. Stores rate and block size, then OnReset.
  Steinberg::tresult setupProcessing(Steinberg::Vst::ProcessSetup& setup) override;
  // Main thread by most hosts, the audio thread by some. Switching off calls OnReset,
  // which may allocate: the plug-in's reset is not real-time safe.
  Steinberg::tresult setProcessing(Steinberg::TBool state) override;
  // Audio thread; no allocation.
  Steinberg::tresult process(Steinberg::Vst::ProcessData& data) override;
  Steinberg::uint32 getTailSamples() override;

  // --- IEditController (main thread; a preset recall and the view allocate) ---
  // The controller keeps no state of its own: these read and write nothing. Success, or
  // kInvalidArgument for a null stream.
  Steinberg::tresult setComponentState(Steinberg::IBStream* state) override;
  Steinberg::tresult setEditorState(Steinberg::IBStream* state) override;
  Steinberg::tresult getEditorState(Steinberg::IBStream* state) override;
  Steinberg::Vst::ParamValue getParamNormalized(Steinberg::Vst::ParamID id) override;
  Steinberg::tresult setParamNormalized(Steinberg::Vst::ParamID id, Steinberg::Vst::ParamValue value) override;
  // "editor" only, for a plug-in with an editor; a new view with one reference for the
  // host. The view opens and closes the editor through the editor delegate.
  Steinberg::IPlugView* createView(Steinberg::FIDString name) override;

  // --- IUnitInfo (main thread; no allocation) ---
  Steinberg::int32 getProgramListCount() override;
  Steinberg::tresult getProgramListInfo(Steinberg::int32 listIndex, Steinberg::Vst::ProgramListInfo& info) override;
  Steinberg::tresult getProgramName(Steinberg::Vst::ProgramListID listId, Steinberg::int32 programIndex,
                                    Steinberg::Vst::String128 name) override;

private:
  void MakeBuses();
  // Publishes the buses' channel counts and the side-chain activation to the audio thread.
  void UpdateBusChannels();

  IPlugVST3View* mView = nullptr;
  std::atomic<int> mMainInChans{0};
  std::atomic<int> mSideChainChans{0};
  std::atomic<int> mOutChans{0};
};

} // namespace iplug
