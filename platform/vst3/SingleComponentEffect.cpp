/*
 * Serves a VST3 host as component, audio processor, edit controller and unit-info provider from a
 * single object, so every interface pointer the host obtains shares one reference count and one
 * set of state. Derived classes describe buses with addAudioInput and addAudioOutput and fill
 * mParameters and the unit list. The host then reads and reconfigures these through the bus,
 * arrangement, parameter and unit methods. initialize keeps the host context, and terminate
 * empties buses, parameters, units and both host references so that a later initialize can
 * succeed. Many calls give fixed answers: no state streams, no editor, no program lists, and
 * process is not implemented.
 */
#include "SingleComponentEffect.h"

#include <cstring>

namespace Steinberg {
namespace Vst {

SingleComponentEffect::SingleComponentEffect()
{
  // These defaults hold in mProcessSetup until setupProcessing stores the host's set-up, so
  // derived classes that read mProcessSetup see usable values even before that call.
  mProcessSetup.processMode = kRealtime;
  mProcessSetup.symbolicSampleSize = kSample32;
  mProcessSetup.maxSamplesPerBlock = 1024;
  mProcessSetup.sampleRate = 44100.0;
}

SingleComponentEffect::~SingleComponentEffect() = default;

// --- FUnknown ---

tresult SingleComponentEffect::queryInterface(const TUID queryIid, void** obj)
{
  // A null out-pointer is rejected before anything is written.
  if (!obj)
    return kInvalidArgument;
  void* found = nullptr;
  // All three ids map to the IComponent base, which reaches FUnknown and IPluginBase. FUnknown is
  // inherited once per interface base, so a direct cast to FUnknown* would be ambiguous, and
  // IComponent picks one path.
  if (FUnknown::iid.Equals(queryIid) || IPluginBase::iid.Equals(queryIid) || IComponent::iid.Equals(queryIid))
    found = static_cast<IComponent*>(this);
  else if (IAudioProcessor::iid.Equals(queryIid))
    found = static_cast<IAudioProcessor*>(this);
  else if (IProcessContextRequirements::iid.Equals(queryIid))
    found = static_cast<IProcessContextRequirements*>(this);
  else if (IEditController::iid.Equals(queryIid))
    found = static_cast<IEditController*>(this);
  else if (IUnitInfo::iid.Equals(queryIid))
    found = static_cast<IUnitInfo*>(this);

  *obj = found;
  // An unknown id, including the optional ids a host may probe, leaves *obj null and takes no
  // reference.
  if (!found)
    return kNoInterface;
  // Each successful query adds one reference to the shared count, and the caller returns it with
  // one release through any of the returned pointers.
  addRef();
  return kResultOk;
}

uint32 SingleComponentEffect::addRef()
{
  // Relaxed order is enough for an increment. The result is the count after it: 2 for the first
  // addRef on a new object, whose count starts at 1.
  return mRefCount.fetch_add(1, std::memory_order_relaxed) + 1;
}

uint32 SingleComponentEffect::release()
{
  // acq_rel makes all earlier use through other references visible to the thread that reaches zero
  // before it deletes the object. For example, a count of 1 drops to 0 here and the object is
  // deleted.
  const uint32 count = mRefCount.fetch_sub(1, std::memory_order_acq_rel) - 1;
  if (count == 0)
    delete this;
  // After delete, only the local copy of the count is used, never a member.
  return count;
}

// --- IPluginBase ---

tresult SingleComponentEffect::initialize(FUnknown* context)
{
  // A second call before terminate leaves the stored context unchanged.
  if (mInitialized)
    return kResultFalse;
  mInitialized = true;
  mHostContext.Assign(context);
  return kResultOk;
}

tresult SingleComponentEffect::terminate()
{
  // After terminate, the bus, parameter and unit counts all report zero until something adds them
  // again.
  mParameters.removeAll();
  mAudioInputs.clear();
  mAudioOutputs.clear();
  mUnits.clear();
  mComponentHandler.Reset();
  mHostContext.Reset();
  // Resetting the flag is what lets a later initialize succeed.
  mInitialized = false;
  return kResultOk;
}

// --- IComponent ---

tresult SingleComponentEffect::getControllerClassId(TUID)
{
  // There is no separate controller class: the host uses this object.
  return kNotImplemented;
}

tresult SingleComponentEffect::setIoMode(IoMode)
{
  return kNotImplemented;
}

AudioBus& SingleComponentEffect::addAudioInput(const char16_t* name, SpeakerArrangement arr, BusType type,
                                               uint32 flags)
{
  // The fields follow AudioBus order: name, busType, flags, arrangement, active. Every bus starts
  // inactive whatever its flags say, and the host turns it on with activateBus.
  mAudioInputs.push_back(AudioBus{name, type, flags, arr, false});
  // The returned reference stays valid only until the next bus of the same direction is added,
  // since push_back may move the vector's storage.
  return mAudioInputs.back();
}

AudioBus& SingleComponentEffect::addAudioOutput(const char16_t* name, SpeakerArrangement arr, BusType type,
                                                uint32 flags)
{
  mAudioOutputs.push_back(AudioBus{name, type, flags, arr, false});
  return mAudioOutputs.back();
}

AudioBus* SingleComponentEffect::getAudioBus(BusDirection dir, int32 index)
{
  // getAudioBuses maps every value other than kInput to the outputs, so without this check an
  // invalid direction would read the output buses.
  if (dir != kInput && dir != kOutput)
    return nullptr;
  std::vector<AudioBus>& buses = getAudioBuses(dir);
  // Negative and past-the-end indices both return null. The cast to size_t happens only after the
  // negative test.
  if (index < 0 || static_cast<size_t>(index) >= buses.size())
    return nullptr;
  return &buses[static_cast<size_t>(index)];
}

int32 SingleComponentEffect::getBusCount(MediaType type, BusDirection dir)
{
  // Only audio buses exist, so event buses and unknown directions count as zero.
  if (type != kAudio || (dir != kInput && dir != kOutput))
    return 0;
  return static_cast<int32>(getAudioBuses(dir).size());
}

tresult SingleComponentEffect::getBusInfo(MediaType type, BusDirection dir, int32 index, BusInfo& bus)
{
  AudioBus* audioBus = type == kAudio ? getAudioBus(dir, index) : nullptr;
  if (!audioBus)
    return kInvalidArgument;
  // Zeroing first leaves every unwritten name unit zero, which supplies the terminator after the
  // copied name.
  std::memset(&bus, 0, sizeof(bus));
  bus.mediaType = kAudio;
  bus.direction = dir;
  int32 channels = 0;
  // Counts set bits by clearing the lowest one on each pass. kStereo 0x3 becomes 0x2 and then 0,
  // giving 2 channels; kMono gives 1 and kEmpty gives 0.
  for (SpeakerArrangement a = audioBus->arrangement; a != 0; a &= a - 1)
    ++channels;
  bus.channelCount = channels;
  // At most 127 units are copied, so the last unit of the String128 stays zero. A 200-unit name
  // yields 127 units plus the terminator.
  const size_t n = audioBus->name.size() < 127 ? audioBus->name.size() : 127;
  std::memcpy(bus.name, audioBus->name.data(), n * sizeof(char16));
  bus.busType = audioBus->busType;
  bus.flags = audioBus->flags;
  return kResultOk;
}

tresult SingleComponentEffect::getRoutingInfo(RoutingInfo&, RoutingInfo&)
{
  return kNotImplemented;
}

tresult SingleComponentEffect::activateBus(MediaType type, BusDirection dir, int32 index, TBool state)
{
  AudioBus* audioBus = type == kAudio ? getAudioBus(dir, index) : nullptr;
  if (!audioBus)
    return kInvalidArgument;
  // Any nonzero TBool counts as on. Only this flag changes here.
  audioBus->active = state != 0;
  return kResultOk;
}

tresult SingleComponentEffect::setActive(TBool)
{
  return kResultOk;
}

tresult SingleComponentEffect::setState(IBStream*)
{
  return kNotImplemented;
}

tresult SingleComponentEffect::getState(IBStream*)
{
  return kNotImplemented;
}

// --- IAudioProcessor ---

tresult SingleComponentEffect::setBusArrangements(SpeakerArrangement* inputs, int32 numIns,
                                                  SpeakerArrangement* outputs, int32 numOuts)
{
  // Every check runs before any write, so a rejected call changes no bus. The counts must equal
  // the existing bus counts: with two inputs, numIns 1 is refused. A null array is accepted only
  // with a count of zero.
  if (numIns < 0 || numOuts < 0 || (numIns > 0 && !inputs) || (numOuts > 0 && !outputs) ||
      static_cast<size_t>(numIns) != mAudioInputs.size() || static_cast<size_t>(numOuts) != mAudioOutputs.size())
    return kResultFalse;
  for (int32 i = 0; i < numIns; ++i)
    mAudioInputs[static_cast<size_t>(i)].arrangement = inputs[i];
  for (int32 i = 0; i < numOuts; ++i)
    mAudioOutputs[static_cast<size_t>(i)].arrangement = outputs[i];
  return kResultTrue;
}

tresult SingleComponentEffect::getBusArrangement(BusDirection dir, int32 index, SpeakerArrangement& arr)
{
  // There is no media type argument, so this always refers to audio buses.
  AudioBus* audioBus = getAudioBus(dir, index);
  if (!audioBus)
    return kInvalidArgument;
  arr = audioBus->arrangement;
  return kResultOk;
}

tresult SingleComponentEffect::canProcessSampleSize(int32 symbolicSampleSize)
{
  return symbolicSampleSize == kSample32 ? kResultTrue : kResultFalse;
}

uint32 SingleComponentEffect::getLatencySamples()
{
  return 0;
}

tresult SingleComponentEffect::setupProcessing(ProcessSetup& setup)
{
  // The check goes through the virtual canProcessSampleSize, so an override that accepts kSample64
  // widens what is stored. A refused set-up leaves the previous mProcessSetup in place.
  if (canProcessSampleSize(setup.symbolicSampleSize) != kResultTrue)
    return kResultFalse;
  mProcessSetup = setup;
  return kResultOk;
}

tresult SingleComponentEffect::setProcessing(TBool)
{
  return kNotImplemented;
}

tresult SingleComponentEffect::process(ProcessData&)
{
  return kNotImplemented;
}

uint32 SingleComponentEffect::getTailSamples()
{
  return kNoTail;
}

uint32 SingleComponentEffect::getProcessContextRequirements()
{
  // Zero sets no IProcessContextRequirements flag, so no ProcessContext field is requested.
  return 0;
}

// --- IEditController ---

tresult SingleComponentEffect::setComponentState(IBStream*)
{
  return kNotImplemented;
}

tresult SingleComponentEffect::setEditorState(IBStream*)
{
  return kNotImplemented;
}

tresult SingleComponentEffect::getEditorState(IBStream*)
{
  return kNotImplemented;
}

int32 SingleComponentEffect::getParameterCount()
{
  return mParameters.getParameterCount();
}

tresult SingleComponentEffect::getParameterInfo(int32 paramIndex, ParameterInfo& info)
{
  Parameter* parameter = mParameters.getParameterByIndex(paramIndex);
  if (!parameter)
    return kInvalidArgument;
  info = parameter->getInfo();
  return kResultOk;
}

tresult SingleComponentEffect::getParamStringByValue(ParamID id, ParamValue valueNormalized, String128 string)
{
  Parameter* parameter = mParameters.getParameter(id);
  if (!parameter || !string)
    return kInvalidArgument;
  // Any exception from the conversion is caught here so that none leaves through the host
  // interface. Whatever its type, the buffer is emptied and kOutOfMemory is returned.
  try
  {
    parameter->toString(valueNormalized, string);
  }
  catch (...)
  {
    string[0] = 0;
    return kOutOfMemory;
  }
  return kResultOk;
}

tresult SingleComponentEffect::getParamValueByString(ParamID id, TChar* string, ParamValue& valueNormalized)
{
  Parameter* parameter = mParameters.getParameter(id);
  if (!parameter || !string)
    return kInvalidArgument;
  try
  {
    // A parse failure reported by fromString becomes kResultFalse, distinct from kInvalidArgument
    // for an unknown id or null text.
    return parameter->fromString(string, valueNormalized) ? kResultOk : kResultFalse;
  }
  catch (...)
  {
    return kOutOfMemory;
  }
}

ParamValue SingleComponentEffect::normalizedParamToPlain(ParamID id, ParamValue valueNormalized)
{
  Parameter* parameter = mParameters.getParameter(id);
  // An unknown id returns the input unchanged, so both conversions act as the identity for ids
  // with no parameter.
  return parameter ? parameter->toPlain(valueNormalized) : valueNormalized;
}

ParamValue SingleComponentEffect::plainParamToNormalized(ParamID id, ParamValue plainValue)
{
  Parameter* parameter = mParameters.getParameter(id);
  return parameter ? parameter->toNormalized(plainValue) : plainValue;
}

ParamValue SingleComponentEffect::getParamNormalized(ParamID id)
{
  Parameter* parameter = mParameters.getParameter(id);
  // An unknown id reads as 0.0 rather than as an error, because the return type carries no status.
  return parameter ? parameter->getNormalized() : 0.0;
}

tresult SingleComponentEffect::setParamNormalized(ParamID id, ParamValue value)
{
  Parameter* parameter = mParameters.getParameter(id);
  if (!parameter)
    return kInvalidArgument;
  parameter->setNormalized(value);
  return kResultOk;
}

tresult SingleComponentEffect::setComponentHandler(IComponentHandler* handler)
{
  // Passing the handler already held skips the reassignment, and null drops the held one.
  if (mComponentHandler.Get() != handler)
    mComponentHandler.Assign(handler);
  return kResultOk;
}

IPlugView* SingleComponentEffect::createView(FIDString)
{
  return nullptr;
}

// --- IUnitInfo ---

int32 SingleComponentEffect::getUnitCount()
{
  return static_cast<int32>(mUnits.size());
}

// An out-of-range index gives kResultFalse; on success the unit's whole record is copied.
tresult SingleComponentEffect::getUnitInfo(int32 unitIndex, UnitInfo& info)
{
  if (unitIndex < 0 || static_cast<size_t>(unitIndex) >= mUnits.size())
    return kResultFalse;
  info = mUnits[static_cast<size_t>(unitIndex)];
  return kResultOk;
}

// There are no program lists, so each program query below answers kResultFalse.
int32 SingleComponentEffect::getProgramListCount()
{
  return 0;
}

tresult SingleComponentEffect::getProgramListInfo(int32, ProgramListInfo&)
{
  return kResultFalse;
}

tresult SingleComponentEffect::getProgramName(ProgramListID, int32, String128)
{
  return kResultFalse;
}

tresult SingleComponentEffect::getProgramInfo(ProgramListID, int32, CString, String128)
{
  return kResultFalse;
}

tresult SingleComponentEffect::hasProgramPitchNames(ProgramListID, int32)
{
  return kResultFalse;
}

tresult SingleComponentEffect::getProgramPitchName(ProgramListID, int32, int16, String128)
{
  return kResultFalse;
}

UnitID SingleComponentEffect::getSelectedUnit()
{
  // This starts as kRootUnitId and is returned even when no units were added.
  return mSelectedUnit;
}

tresult SingleComponentEffect::selectUnit(UnitID unitId)
{
  // A linear search over mUnits. An id that is not listed is refused and leaves the selection as
  // it was.
  for (const UnitInfo& unit : mUnits)
  {
    if (unit.id == unitId)
    {
      mSelectedUnit = unitId;
      return kResultOk;
    }
  }
  return kResultFalse;
}

tresult SingleComponentEffect::getUnitByBus(MediaType, BusDirection, int32, int32, UnitID&)
{
  return kResultFalse;
}

tresult SingleComponentEffect::setUnitProgramData(int32, int32, IBStream*)
{
  return kNotImplemented;
}

} // namespace Vst
} // namespace Steinberg
