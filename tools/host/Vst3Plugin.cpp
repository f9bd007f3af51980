/*
 * Hosts the first audio effect class of a VST3 module whose component also serves as edit
 * controller and audio processor. Open runs the module entry, queries the factory, creates and
 * initialises the component, then reads parameters and programs; any failure there unwinds through
 * Teardown. Parameter and preset edits go to the controller at once and are queued in
 * mPendingChanges. The next process call delivers them, in a zero-sample block at Start, in the
 * next audio block, or in a short Start and Stop run before state is saved. Processing passes one
 * main input, an optional aux input and one output bus.
 */
#include "Vst3Plugin.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "HostError.h"

using namespace Steinberg;

namespace {

// Reads at most capacity units and stops at a zero. A high surrogate followed by a low one is
// joined: 0xD83D then 0xDE00 gives 0x1F600, which is written as four bytes.
std::string ToUtf8(const char16* text, std::size_t capacity)
{
  std::string out;
  for (std::size_t i = 0; i < capacity && text[i] != 0; ++i)
  {
    std::uint32_t c = text[i];
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < capacity && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000)
    {
      c = 0x10000 + ((c - 0xD800) << 10) + (static_cast<std::uint32_t>(text[i + 1]) - 0xDC00);
      ++i;
    }
    // A lone surrogate is below 0x10000, so it is encoded as three bytes like any other unit in
    // that range.
    if (c < 0x80)
      out += static_cast<char>(c);
    else if (c < 0x800)
    {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
    else if (c < 0x10000)
    {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
    else
    {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

// UTF-8 to a NUL-terminated String128 (code points beyond the basic plane become pairs).
void ToUtf16(const std::string& text, Vst::String128 out)
{
  std::size_t n = 0;
  // Stops at 127 units so the terminator fits. The lead byte sets the sequence length and each
  // continuation byte adds six bits, so 0xC3 0xA9 gives 0xE9.
  for (std::size_t i = 0; i < text.size() && n < 127;)
  {
    const auto b = static_cast<unsigned char>(text[i]);
    std::uint32_t c = b;
    std::size_t len = 1;
    if (b >= 0xF0)
    {
      c = b & 0x07u;
      len = 4;
    }
    else if (b >= 0xE0)
    {
      c = b & 0x0Fu;
      len = 3;
    }
    else if (b >= 0xC0)
    {
      c = b & 0x1Fu;
      len = 2;
    }
    // A sequence cut short by the end of the string uses only the bytes that are present.
    for (std::size_t k = 1; k < len && i + k < text.size(); ++k)
      c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3Fu);
    i += len;
    if (c >= 0x10000 && n + 2 < 128)
    {
      c -= 0x10000;
      out[n++] = static_cast<char16>(0xD800 + (c >> 10));
      out[n++] = static_cast<char16>(0xDC00 + (c & 0x3FF));
    }
    else
      out[n++] = static_cast<char16>(c);
  }
  out[n] = 0;
}

// Fixed-size char fields may lack a terminator, so the length is capped at the field size.
std::string Field(const char* text, std::size_t capacity)
{
  return std::string(text, strnlen(text, capacity));
}

// Writes two upper-case hex digits per byte, so a 16-byte class id gives 32 characters.
std::string Hex(const char* bytes, std::size_t n)
{
  std::string out;
  char digits[3];
  for (std::size_t i = 0; i < n; ++i)
  {
    std::snprintf(digits, sizeof digits, "%02X", static_cast<unsigned>(static_cast<unsigned char>(bytes[i])));
    out += digits;
  }
  return out;
}

// Returns the interface carrying the reference that queryInterface added, or null; the caller must
// release it.
template <class I>
I* Query(FUnknown* object)
{
  void* obj = nullptr;
  if (object->queryInterface(I::iid.Data(), &obj) != kResultOk)
    return nullptr;
  return static_cast<I*>(obj);
}

// Any channel count other than 1 gets a stereo arrangement.
Vst::SpeakerArrangement Arrangement(int channels)
{
  return channels == 1 ? Vst::SpeakerArr::kMono : Vst::SpeakerArr::kStereo;
}

} // namespace

Vst3Plugin::Vst3Plugin(std::unique_ptr<SharedLibrary> library)
  : mLibrary(std::move(library))
{
  // A throwing constructor skips the destructor, so partial set-up is torn down here before the
  // exception is rethrown.
  try
  {
    Open();
  }
  catch (...)
  {
    Teardown();
    throw;
  }
}

Vst3Plugin::~Vst3Plugin()
{
  Teardown();
}

void Vst3Plugin::Open()
{
  const std::string& path = mLibrary->Path();
  // All three exports must be present before anything in the module is called.
  auto entry = reinterpret_cast<ModuleEntryFunc>(mLibrary->Find("ModuleEntry"));
  auto exit = reinterpret_cast<ModuleExitFunc>(mLibrary->Find("ModuleExit"));
  auto getFactory = reinterpret_cast<GetFactoryProc>(mLibrary->Find("GetPluginFactory"));
  if (!entry || !exit || !getFactory)
    throw HostError("'" + path + "' is not a VST3 module: it must export ModuleEntry, ModuleExit and GetPluginFactory");
  // ModuleExit is stored only after ModuleEntry has succeeded, so Teardown calls it only when the
  // entry ran.
  if (!entry(mLibrary->Handle()))
    throw HostError("the VST3 module '" + path + "' failed to initialise (ModuleEntry returned false)");
  mModuleExit = exit;

  mFactory = getFactory();
  if (!mFactory)
    throw HostError("the VST3 module '" + path + "' returned no plug-in factory");
  // The host context goes only to factories that take it, and the reference added by Query is
  // released straight away.
  if (auto* factory3 = Query<IPluginFactory3>(mFactory))
  {
    factory3->setHostContext(&mHostApp);
    factory3->release();
  }

  PFactoryInfo factoryInfo{};
  // The factory's vendor is a fallback that a non-empty class vendor replaces below.
  if (mFactory->getFactoryInfo(&factoryInfo) == kResultOk)
    mVendor = Field(factoryInfo.vendor, sizeof factoryInfo.vendor);

  // The first audio effect class of the module.
  PClassInfo classInfo{};
  int32 classIndex = -1;
  const int32 nClasses = mFactory->countClasses();
  // Stops at the first class whose category matches, so classInfo still holds that class
  // afterwards.
  for (int32 i = 0; i < nClasses && classIndex < 0; ++i)
  {
    if (mFactory->getClassInfo(i, &classInfo) == kResultOk &&
        Field(classInfo.category, sizeof classInfo.category) == "Audio Module Class")
      classIndex = i;
  }
  if (classIndex < 0)
    throw HostError("the VST3 module '" + path + "' offers no audio effect class");
  mName = Field(classInfo.name, sizeof classInfo.name);
  // The identity is "VST3:" plus the 32 hex digits of the class id, the value that state files are
  // checked against.
  mIdentity = "VST3:" + Hex(classInfo.cid, sizeof classInfo.cid);
  if (auto* factory2 = Query<IPluginFactory2>(mFactory))
  {
    PClassInfo2 info2{};
    if (factory2->getClassInfo2(classIndex, &info2) == kResultOk && info2.vendor[0] != '\0')
      mVendor = Field(info2.vendor, sizeof info2.vendor);
    factory2->release();
  }

  void* object = nullptr;
  if (mFactory->createInstance(classInfo.cid, Vst::IComponent::iid.Data(), &object) != kResultOk || !object)
    throw HostError("the VST3 plug-in '" + mName + "' could not create an instance");
  mComponent = static_cast<Vst::IComponent*>(object);
  // mInitialized is set only after initialize succeeds, so terminate is called only on an
  // initialised component.
  if (mComponent->initialize(&mHostApp) != kResultOk)
    throw HostError("the VST3 plug-in '" + mName + "' failed to initialise");
  mInitialized = true;

  // Each successful Query adds a reference, and Teardown releases it.
  mController = Query<Vst::IEditController>(mComponent);
  if (!mController)
    throw HostError("the VST3 plug-in '" + mName + "' has a separate edit controller, which this host does not support");
  mProcessor = Query<Vst::IAudioProcessor>(mComponent);
  if (!mProcessor)
    throw HostError("the VST3 plug-in '" + mName + "' has no audio processor");
  mUnitInfo = Query<Vst::IUnitInfo>(mComponent);
  // Teardown detaches the handler again before it calls terminate.
  mController->setComponentHandler(&mHandler);

  ReadParameters();
  ReadPrograms();
}

void Vst3Plugin::ReadParameters()
{
  const int32 count = mController->getParameterCount();
  for (int32 i = 0; i < count; ++i)
  {
    Vst::ParameterInfo info{};
    if (mController->getParameterInfo(i, info) != kResultOk)
      continue;
    // Only the first program-change parameter is kept, as the preset selector. Every
    // program-change parameter is left out of the list that callers see.
    if (info.flags & Vst::ParameterInfo::kIsProgramChange)
    {
      if (!mHasPresetParam)
      {
        mHasPresetParam = true;
        mPresetParam = info.id;
        mPresetSteps = info.stepCount;
      }
      continue;
    }
    ParamInfo param;
    // Indexes count only listed parameters, so mParamIds maps each index to the plug-in's id even
    // after entries are skipped.
    param.index = static_cast<int>(mParams.size());
    param.name = ToUtf8(info.title, 128);
    param.units = ToUtf8(info.units, 128);
    param.stepCount = info.stepCount;
    // A bypass parameter is marked as a host control.
    param.isHostControl = (info.flags & Vst::ParameterInfo::kIsBypass) != 0;
    mParams.push_back(param);
    mParamIds.push_back(info.id);
  }
}

void Vst3Plugin::ReadPrograms()
{
  if (!mUnitInfo || mUnitInfo->getProgramListCount() <= 0)
    return;
  // The root unit's program list, else the first one.
  Vst::ProgramListID listId = Vst::kNoProgramListId;
  // Looks for the root unit to learn which program list it uses.
  for (int32 u = 0; u < mUnitInfo->getUnitCount(); ++u)
  {
    Vst::UnitInfo unit{};
    if (mUnitInfo->getUnitInfo(u, unit) == kResultOk && unit.id == Vst::kRootUnitId)
      listId = unit.programListId;
  }
  for (int32 l = 0; l < mUnitInfo->getProgramListCount(); ++l)
  {
    Vst::ProgramListInfo list{};
    if (mUnitInfo->getProgramListInfo(l, list) != kResultOk)
      continue;
    // Without a root list id, the first list whose info reads correctly is taken; otherwise only
    // the matching list is.
    if (listId == Vst::kNoProgramListId || list.id == listId)
    {
      mProgramList = list.id;
      for (int32 p = 0; p < list.programCount; ++p)
      {
        Vst::String128 name{};
        // A failed name read leaves an empty name, so the list still holds one entry per program.
        mUnitInfo->getProgramName(list.id, p, name);
        mPresetNames.push_back(ToUtf8(name, 128));
      }
      return;
    }
  }
}

// Undoes the set-up in this order: processing off, deactivation, handler detached, terminate,
// interface releases, factory release, ModuleExit, then the library unload. Every step is guarded,
// so it also works after Open stopped part way.
void Vst3Plugin::Teardown()
{
  if (mActive)
  {
    mProcessor->setProcessing(0);
    mComponent->setActive(0);
    mActive = false;
  }
  if (mController)
    mController->setComponentHandler(nullptr);
  if (mInitialized)
    mComponent->terminate();
  mInitialized = false;
  // Skips any pointer that Open never set.
  for (FUnknown* held : std::initializer_list<FUnknown*>{mUnitInfo, mProcessor, mController, mComponent})
  {
    if (held)
      held->release();
  }
  mUnitInfo = nullptr;
  mProcessor = nullptr;
  mController = nullptr;
  mComponent = nullptr;
  if (mFactory)
    mFactory->release();
  mFactory = nullptr;
  if (mModuleExit)
    mModuleExit();
  mModuleExit = nullptr;
  mLibrary.reset();
}

std::string Vst3Plugin::DisplayText(int param)
{
  // at throws std::out_of_range for an index outside the listed parameters.
  const Vst::ParamID id = mParamIds.at(static_cast<std::size_t>(param));
  Vst::String128 text{};
  // Formats the controller's current normalised value; a refused conversion gives an empty text.
  if (mController->getParamStringByValue(id, mController->getParamNormalized(id), text) != kResultOk)
    return {};
  return ToUtf8(text, 128);
}

std::vector<std::string> Vst3Plugin::ValueTexts(int param)
{
  std::vector<std::string> texts;
  const int steps = mParams.at(static_cast<std::size_t>(param)).stepCount;
  // Only parameters with 1 to 32 steps are listed, giving steps plus one texts. With 2 steps, the
  // texts are for 0, 0.5 and 1.
  if (steps <= 0 || steps > 32)
    return texts;
  const Vst::ParamID id = mParamIds[static_cast<std::size_t>(param)];
  for (int k = 0; k <= steps; ++k)
  {
    Vst::String128 text{};
    mController->getParamStringByValue(id, static_cast<double>(k) / static_cast<double>(steps), text);
    texts.push_back(ToUtf8(text, 128));
  }
  return texts;
}

void Vst3Plugin::Apply(Vst::ParamID id, Vst::ParamValue normalized)
{
  // The controller shows the value; the processor takes it with the next block.
  mController->setParamNormalized(id, normalized);
  // A later change to the same id replaces the earlier one in the queue.
  mPendingChanges.Set(id, normalized);
}

bool Vst3Plugin::SetFromDisplay(int param, const std::string& text)
{
  const Vst::ParamID id = mParamIds.at(static_cast<std::size_t>(param));
  Vst::String128 wide{};
  ToUtf16(text, wide);
  Vst::ParamValue normalized = 0.0;
  // A text the controller cannot parse, or one that parses to a non-finite value, leaves the
  // parameter unchanged.
  if (mController->getParamValueByString(id, wide, normalized) != kResultOk || !std::isfinite(normalized))
    return false;
  Apply(id, normalized);
  return true;
}

void Vst3Plugin::SetFromPlain(int param, double plain, const std::string&)
{
  const Vst::ParamID id = mParamIds.at(static_cast<std::size_t>(param));
  // The text is ignored; the controller converts the plain value to a normalised one.
  Apply(id, mController->plainParamToNormalized(id, plain));
}

std::vector<std::string> Vst3Plugin::PresetNames()
{
  return mPresetNames;
}

int Vst3Plugin::CurrentPreset()
{
  if (!mHasPresetParam)
    return -1;
  // The selector's normalised value times its step count, rounded: 0.5 with 4 steps gives preset
  // 2. Without a selector the result is -1.
  return static_cast<int>(std::lround(mController->getParamNormalized(mPresetParam) * mPresetSteps));
}

void Vst3Plugin::SelectPreset(int index)
{
  if (!mHasPresetParam)
    throw HostError("the VST3 plug-in '" + mName + "' has no preset selector parameter");
  // Index 3 of a 4-step selector gives 0.75, and a selector without steps always receives 0.
  const double normalized = mPresetSteps > 0 ? static_cast<double>(index) / static_cast<double>(mPresetSteps) : 0.0;
  Apply(mPresetParam, normalized);
}

void Vst3Plugin::FlushPendingChanges()
{
  // Skipped when nothing is pending or when processing is active, because the next block delivers
  // the changes in that case.
  if (mPendingChanges.Empty() || mActive)
    return;
  // A short processing session that only delivers the parameter changes.
  Start(StreamSetup{});
  // Start delivers the pending changes in a zero-sample block and clears them, using default
  // StreamSetup values; Stop then deactivates.
  Stop();
}

std::vector<std::uint8_t> Vst3Plugin::SaveState()
{
  // Runs first so the component's state reflects edits made while it was inactive.
  FlushPendingChanges();
  vst3host::MemoryStream stream;
  if (mComponent->getState(&stream) != kResultOk)
    throw HostError("the VST3 plug-in '" + mName + "' failed to save its state");
  return stream.Bytes();
}

void Vst3Plugin::LoadState(const std::vector<std::uint8_t>& state)
{
  // Component and controller each read the same bytes from their own stream, both starting at
  // position 0.
  vst3host::MemoryStream componentStream(state);
  if (mComponent->setState(&componentStream) != kResultOk)
    throw HostError("the VST3 plug-in '" + mName + "' rejected the saved state");
  vst3host::MemoryStream controllerStream(state);
  if (mController->setComponentState(&controllerStream) != kResultOk)
    throw HostError("the VST3 plug-in '" + mName + "' rejected the saved state in its controller");
  mPendingChanges.Clear(); // the state replaces whatever was set before it
}

void Vst3Plugin::Start(const StreamSetup& setup)
{
  // Restarting stops first, so the bus and set-up calls below happen while the component is
  // inactive.
  if (mActive)
    Stop();
  mSetup = setup;

  const int32 nInputBuses = mComponent->getBusCount(Vst::kAudio, Vst::kInput);
  if (nInputBuses < 1 || mComponent->getBusCount(Vst::kAudio, Vst::kOutput) < 1)
    throw HostError("the VST3 plug-in '" + mName + "' has no audio input and output");
  bool hasAux = false;
  if (nInputBuses >= 2)
  {
    Vst::BusInfo aux{};
    // Only a second input bus of aux type counts as a side-chain input.
    hasAux = mComponent->getBusInfo(Vst::kAudio, Vst::kInput, 1, aux) == kResultOk && aux.busType == Vst::kAux;
  }
  if (setup.sideChannels > 0 && !hasAux)
    throw HostError("the VST3 plug-in '" + mName + "' has no side-chain input");
  // This count is used for arrangements and for every process call. An aux bus is passed even
  // without a side-chain, and it is then fed silence.
  mInputBuses = hasAux ? 2 : 1;

  mComponent->activateBus(Vst::kAudio, Vst::kOutput, 0, 1);
  mComponent->activateBus(Vst::kAudio, Vst::kInput, 0, 1);
  // An aux bus is declared inactive when no side-chain is used.
  if (hasAux)
    mComponent->activateBus(Vst::kAudio, Vst::kInput, 1, setup.sideChannels > 0 ? 1 : 0);

  Vst::SpeakerArrangement inputs[2] = {Arrangement(setup.mainChannels),
                                       Arrangement(setup.sideChannels > 0 ? setup.sideChannels : setup.mainChannels)};
  Vst::SpeakerArrangement output = Arrangement(setup.mainChannels);
  // Requires kResultTrue. Without a side-chain the aux arrangement copies the main one, so mono
  // main audio gives a mono aux.
  if (mProcessor->setBusArrangements(inputs, mInputBuses, &output, 1) != kResultTrue)
  {
    throw HostError("the VST3 plug-in '" + mName + "' does not accept " + std::to_string(setup.mainChannels) +
                    "-channel audio" +
                    (setup.sideChannels > 0 ? " with a " + std::to_string(setup.sideChannels) + "-channel side-chain"
                                            : std::string()));
  }

  const int32 sampleSize = setup.use64 ? Vst::kSample64 : Vst::kSample32;
  if (mProcessor->canProcessSampleSize(sampleSize) != kResultTrue)
    throw HostError("the VST3 plug-in '" + mName + "' cannot process " + (setup.use64 ? "64" : "32") + "-bit samples");
  // Sets offline mode, with the chosen sample size, maximum block size and sample rate.
  Vst::ProcessSetup processSetup{Vst::kOffline, sampleSize, setup.maxBlockSize, setup.sampleRate};
  if (mProcessor->setupProcessing(processSetup) != kResultOk)
    throw HostError("the VST3 plug-in '" + mName + "' refused the processing set-up (" +
                    std::to_string(static_cast<long>(setup.sampleRate)) + " Hz, blocks of " +
                    std::to_string(setup.maxBlockSize) + ")");

  const std::size_t block = static_cast<std::size_t>(setup.maxBlockSize);
  mSilence32.assign(block, 0.0f);
  mSilence64.assign(block, 0.0);
  // Two pointers to the shared silent block stand in for aux channels when Process receives no
  // side-chain.
  mAux32.assign(2, mSilence32.data());
  mAux64.assign(2, mSilence64.data());

  if (mComponent->setActive(1) != kResultOk)
    throw HostError("the VST3 plug-in '" + mName + "' failed to activate");
  // mActive is set before setProcessing, so a later Stop or Teardown undoes both calls.
  mActive = true;
  mProcessor->setProcessing(1);
  mPosition = 0;

  // Changes made before the start reach the processor in a block of no samples.
  if (!mPendingChanges.Empty())
  {
    // numSamples stays 0 and no buses are given; only the parameter changes go in.
    Vst::ProcessData data{};
    data.processMode = Vst::kOffline;
    data.symbolicSampleSize = sampleSize;
    data.inputParameterChanges = &mPendingChanges;
    data.outputParameterChanges = &mOutputChanges;
    mProcessor->process(data);
    mPendingChanges.Clear();
    mOutputChanges.Clear();
  }
}

// Read from the processor on each call, so it reflects the set-up that Start applied.
int Vst3Plugin::Latency()
{
  return static_cast<int>(mProcessor->getLatencySamples());
}

template <class T>
void Vst3Plugin::ProcessBlock(T* const* main, T* const* side, T* const* out, int nFrames)
{
  Vst::AudioBusBuffers inputs[2]{};
  Vst::AudioBusBuffers output{};
  inputs[0].numChannels = mSetup.mainChannels;
  inputs[1].numChannels = mSetup.sideChannels > 0 ? mSetup.sideChannels : mSetup.mainChannels;
  output.numChannels = mSetup.mainChannels;
  T** aux = nullptr;
  // The sample size of T picks the 32-bit or 64-bit silent aux arrays and buffer fields.
  if constexpr (sizeof(T) == sizeof(float))
    aux = side ? const_cast<T**>(side) : mAux32.data();
  else
    aux = side ? const_cast<T**>(side) : mAux64.data();
  if constexpr (sizeof(T) == sizeof(float))
  {
    inputs[0].channelBuffers32 = const_cast<T**>(main);
    inputs[1].channelBuffers32 = aux;
    output.channelBuffers32 = const_cast<T**>(out);
  }
  else
  {
    inputs[0].channelBuffers64 = const_cast<T**>(main);
    inputs[1].channelBuffers64 = aux;
    output.channelBuffers64 = const_cast<T**>(out);
  }
  // Without a side-chain, every aux channel is flagged as silent; 2 channels give the flags 0b11.
  if (!side)
    inputs[1].silenceFlags = (1u << inputs[1].numChannels) - 1u;

  Vst::ProcessContext context{};
  context.state = Vst::ProcessContext::kPlaying;
  context.sampleRate = mSetup.sampleRate;
  // Counts frames since Start: it is reset to 0 there and advanced after each successful block.
  context.projectTimeSamples = mPosition;

  Vst::ProcessData data{};
  data.processMode = Vst::kOffline;
  data.symbolicSampleSize = sizeof(T) == sizeof(float) ? Vst::kSample32 : Vst::kSample64;
  data.numSamples = nFrames;
  data.numInputs = mInputBuses;
  data.numOutputs = 1;
  data.inputs = inputs;
  data.outputs = &output;
  // When nothing is pending, a separate empty list is passed, so the plug-in always gets a change
  // list object.
  data.inputParameterChanges = mPendingChanges.Empty() ? &mNoChanges : &mPendingChanges;
  data.outputParameterChanges = &mOutputChanges;
  data.processContext = &context;
  // A failed block throws before the changes are cleared and before the position advances.
  if (mProcessor->process(data) != kResultOk)
    throw HostError("the VST3 plug-in '" + mName + "' failed to process a block");
  // Pending changes are delivered once, and any output changes from the plug-in are dropped.
  mPendingChanges.Clear();
  mOutputChanges.Clear();
  mPosition += nFrames;
}

void Vst3Plugin::Process(float* const* main, float* const* side, float* const* out, int nFrames)
{
  ProcessBlock(main, side, out, nFrames);
}

void Vst3Plugin::Process(double* const* main, double* const* side, double* const* out, int nFrames)
{
  ProcessBlock(main, side, out, nFrames);
}

// Calling Stop twice or before Start does nothing. Processing is turned off before the component
// is deactivated.
void Vst3Plugin::Stop()
{
  if (!mActive)
    return;
  mProcessor->setProcessing(0);
  mComponent->setActive(0);
  mActive = false;
}
