// One object that is at once the VST3 component, audio processor, edit controller and
// unit-info provider, with one shared reference count. Hosts query it for each interface
// and hold each pointer separately; the object dies with the last release through any.
#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "IPtr.h"
#include "Parameter.h"
#include "steinberg/IAudioProcessor.h"
#include "steinberg/IComponent.h"
#include "steinberg/IEditController.h"
#include "steinberg/IUnitInfo.h"

namespace Steinberg
{
namespace Vst
{

// One audio bus of the component as the host sees it.
struct AudioBus
{
  std::u16string name;
  BusType busType = kMain;
  uint32 flags = 0;
  SpeakerArrangement arrangement = SpeakerArr::kEmpty;
  bool active = false;
};

class SingleComponentEffect : public IComponent,
                              public IAudioProcessor,
                              public IProcessContextRequirements,
                              public IEditController,
                              public IUnitInfo
{
public:
  // Starts with one reference, owned by the creator. Main thread; allocates.
  SingleComponentEffect();
  virtual ~SingleComponentEffect();

  SingleComponentEffect(const SingleComponentEffect&) = delete;
  SingleComponentEffect& operator=(const SingleComponentEffect&) = delete;

  // --- FUnknown (any thread; no allocation) ---
  tresult queryInterface(const TUID queryIid, void** obj) override;
  uint32 addRef() override;
  uint32 release() override;

  // --- IPluginBase (main thread, once each; may allocate) ---
  // Keeps the host context (one reference) until terminate. A second initialize before
  // terminate is refused.
  tresult initialize(FUnknown* context) override;
  // Drops the context, the component handler, the parameters, buses and units.
  tresult terminate() override;

  // --- IComponent (main thread; no allocation unless noted) ---
  tresult getControllerClassId(TUID classId) override;
  tresult setIoMode(IoMode mode) override;
  int32 getBusCount(MediaType type, BusDirection dir) override;
  tresult getBusInfo(MediaType type, BusDirection dir, int32 index, BusInfo& bus) override;
  tresult getRoutingInfo(RoutingInfo& inInfo, RoutingInfo& outInfo) override;
  tresult activateBus(MediaType type, BusDirection dir, int32 index, TBool state) override;
  tresult setActive(TBool state) override;
  tresult setState(IBStream* state) override;
  tresult getState(IBStream* state) override;

  // --- IAudioProcessor ---
  // Main thread; no allocation. Accepts an arrangement per existing bus.
  tresult setBusArrangements(SpeakerArrangement* inputs, int32 numIns, SpeakerArrangement* outputs,
                             int32 numOuts) override;
  tresult getBusArrangement(BusDirection dir, int32 index, SpeakerArrangement& arr) override;
  tresult canProcessSampleSize(int32 symbolicSampleSize) override;
  uint32 getLatencySamples() override;
  // Main thread, while inactive; derived classes may allocate here. Stores the set-up.
  tresult setupProcessing(ProcessSetup& setup) override;
  // Main or audio thread; no allocation.
  tresult setProcessing(TBool state) override;
  // Audio thread; no allocation.
  tresult process(ProcessData& data) override;
  uint32 getTailSamples() override;

  // --- IProcessContextRequirements (main thread; no allocation) ---
  uint32 getProcessContextRequirements() override;

  // --- IEditController (main thread; the text conversions may allocate) ---
  tresult setComponentState(IBStream* state) override;
  tresult setEditorState(IBStream* state) override;
  tresult getEditorState(IBStream* state) override;
  int32 getParameterCount() override;
  tresult getParameterInfo(int32 paramIndex, ParameterInfo& info) override;
  tresult getParamStringByValue(ParamID id, ParamValue valueNormalized, String128 string) override;
  tresult getParamValueByString(ParamID id, TChar* string, ParamValue& valueNormalized) override;
  ParamValue normalizedParamToPlain(ParamID id, ParamValue valueNormalized) override;
  ParamValue plainParamToNormalized(ParamID id, ParamValue plainValue) override;
  ParamValue getParamNormalized(ParamID id) override;
  tresult setParamNormalized(ParamID id, ParamValue value) override;
  // Keeps one reference on the handler; null disconnects.
  tresult setComponentHandler(IComponentHandler* handler) override;
  IPlugView* createView(FIDString name) override;

  // --- IUnitInfo (main thread; no allocation) ---
  int32 getUnitCount() override;
  tresult getUnitInfo(int32 unitIndex, UnitInfo& info) override;
  int32 getProgramListCount() override;
  tresult getProgramListInfo(int32 listIndex, ProgramListInfo& info) override;
  tresult getProgramName(ProgramListID listId, int32 programIndex, String128 name) override;
  tresult getProgramInfo(ProgramListID listId, int32 programIndex, CString attributeId,
                         String128 attributeValue) override;
  tresult hasProgramPitchNames(ProgramListID listId, int32 programIndex) override;
  tresult getProgramPitchName(ProgramListID listId, int32 programIndex, int16 midiPitch, String128 name) override;
  UnitID getSelectedUnit() override;
  tresult selectUnit(UnitID unitId) override;
  tresult getUnitByBus(MediaType type, BusDirection dir, int32 busIndex, int32 channel, UnitID& unitId) override;
  tresult setUnitProgramData(int32 listOrUnitId, int32 programIndex, IBStream* data) override;

protected:
  // Main thread; allocates. Buses are listed in the order they are added (main first).
  AudioBus& addAudioInput(const char16_t* name, SpeakerArrangement arr, BusType type, uint32 flags);
  AudioBus& addAudioOutput(const char16_t* name, SpeakerArrangement arr, BusType type, uint32 flags);
  // Null for a bus that does not exist.
  AudioBus* getAudioBus(BusDirection dir, int32 index);
  std::vector<AudioBus>& getAudioBuses(BusDirection dir) { return dir == kInput ? mAudioInputs : mAudioOutputs; }
  void addUnit(const UnitInfo& unit) { mUnits.push_back(unit); }

  bool isInitialized() const { return mInitialized; }
  FUnknown* getHostContext() const { return mHostContext.Get(); }
  IComponentHandler* getComponentHandler() const { return mComponentHandler.Get(); }

  ParameterContainer mParameters;
  ProcessSetup mProcessSetup{};

private:
  std::atomic<uint32> mRefCount{1};
  bool mInitialized = false;
  IPtr<FUnknown> mHostContext;
  IPtr<IComponentHandler> mComponentHandler;
  std::vector<AudioBus> mAudioInputs;
  std::vector<AudioBus> mAudioOutputs;
  std::vector<UnitInfo> mUnits;
  UnitID mSelectedUnit = kRootUnitId;
};

} // namespace Vst
} // namespace Steinberg
