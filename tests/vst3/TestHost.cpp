/*
 * Implements the test host declared in TestHost.h. Module opens the built bundle once per program,
 * looks up its three exported entry points and calls ModuleEntry, and undoes both at exit.
 * Instance gets the factory from Module, creates the component by class id, optionally initializes
 * it and queries the other three interfaces; Start and the destructor bracket processing in host
 * order. MemoryStream wraps the shared host stream so tests can choose how reads and writes fail,
 * and Instance's state helpers move component state through it. Block lays out zeroed float or
 * double bus buffers and a ProcessData that points at them for one process call.
 */
#include "TestHost.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace vst3test {

Module& Module::Get()
{
  // A function-local static is built on the first call and destroyed at program exit, so every
  // Instance shares one loaded module. If the constructor throws, the next call tries again.
  static Module module;
  return module;
}

Module::Module()
{
  // The shared object is taken from the bundle's x86_64-linux folder, so these tests need a build
  // for that platform.
  const std::string path = std::string(OSTRIVAL_VST3_BUNDLE) + "/Contents/x86_64-linux/Ostrival.so";
  mHandle = dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL);
  if (!mHandle)
    throw std::runtime_error(std::string("cannot load ") + path + ": " + dlerror());
  // A host looks all three up before calling any.
  mGetFactory = reinterpret_cast<GetFactoryProc>(dlsym(mHandle, "GetPluginFactory"));
  mEntry = reinterpret_cast<ModuleEntryFunc>(dlsym(mHandle, "ModuleEntry"));
  mExit = reinterpret_cast<ModuleExitFunc>(dlsym(mHandle, "ModuleExit"));
  if (!mGetFactory || !mEntry || !mExit)
    throw std::runtime_error("entry points missing");
  // ModuleEntry gets the dlopen handle and must return true before the factory is used.
  if (!mEntry(mHandle))
    throw std::runtime_error("ModuleEntry failed");
}

Module::~Module()
{
  // ModuleExit must run while the library is still mapped, because dlclose unmaps the code it
  // lives in.
  mExit();
  dlclose(mHandle);
}

const char* PluginCid()
{
  static const char cid[16] = {'\xF2', '\xAE', '\xE7', '\x0D', '\x00', '\xDE', '\x4F', '\x4E',
                               'V',    's',    'n',    'd',    'z',    'o',    'r',    'e'};
  return cid;
}

// The base read supplies the byte count, which is passed back whatever the result; only the chosen
// mode decides the result. For example, with 10 bytes left and 16 asked, n is 10:
// kShortReadIsError fails, while kEmptyReadIsError succeeds because n is not 0.
tresult MemoryStream::read(void* buffer, int32 numBytes, int32* numBytesRead)
{
  if (numBytes < 0 || !buffer)
    return kInvalidArgument;
  int32 n = 0;
  vst3host::MemoryStream::read(buffer, numBytes, &n);
  if (numBytesRead)
    *numBytesRead = n;
  if (mErrors == EReadErrors::kAlwaysError || (mErrors == EReadErrors::kShortReadIsError && n < numBytes) ||
      (mErrors == EReadErrors::kEmptyReadIsError && n == 0 && numBytes > 0))
    return kResultFalse;
  return kResultOk;
}

tresult MemoryStream::write(void* buffer, int32 numBytes, int32* numBytesWritten)
{
  if (numBytes < 0 || !buffer)
    return kInvalidArgument;
  ++mWrites;
  // The default room is the largest size_t, so writes are unlimited until LimitWrites. With room 5
  // and an 8-byte write, 5 bytes are taken and the room drops to 0. kShort then succeeds with 5
  // counted, kError fails with 5 counted, and kErrorUncounted fails without touching the count.
  const int32 n = static_cast<int32>(std::min(mWriteRoom, static_cast<size_t>(numBytes)));
  mWriteRoom -= static_cast<size_t>(n);
  int32 written = 0;
  const tresult result = vst3host::MemoryStream::write(buffer, n, &written);
  // The count stays untouched under LeaveCountAlone or kErrorUncounted, so the caller sees
  // whatever value it set before the call.
  if (numBytesWritten && !mLeaveCountAlone && mWriteFaults != EWriteFaults::kErrorUncounted)
    *numBytesWritten = written;
  if (result != kResultOk || (n < numBytes && mWriteFaults != EWriteFaults::kShort))
    return kResultFalse;
  return kResultOk;
}

namespace {

// Throws rather than returning null. The returned pointer carries the reference queryInterface
// added, which ~Instance releases.
template <class I>
I* Query(FUnknown* obj)
{
  void* raw = nullptr;
  if (obj->queryInterface(I::iid.Data(), &raw) != kResultOk)
    throw std::runtime_error("interface missing");
  return static_cast<I*>(raw);
}

} // namespace

Instance::Instance(HostApplication* context, bool initialize)
{
  IPluginFactory* factory = Module::Get().GetFactory();
  void* raw = nullptr;
  const tresult created = factory->createInstance(PluginCid(), IComponent::iid.Data(), &raw);
  // GetFactory hands over one reference, and it is given back as soon as the component exists. The
  // component keeps its own reference in raw.
  factory->release();
  if (created != kResultOk || !raw)
    throw std::runtime_error("createInstance failed");
  component = static_cast<IComponent*>(raw);
  if (initialize)
  {
    // A null context falls back to the instance's own HostApplication, which lives as long as the
    // Instance.
    if (component->initialize(context ? context : &mDefaultContext) != kResultOk)
      throw std::runtime_error("initialize failed");
    mInitialized = true;
  }
  // The queries also run when initialize was skipped, so a test can reach every interface on an
  // uninitialized component.
  processor = Query<IAudioProcessor>(component);
  controller = Query<IEditController>(component);
  units = Query<IUnitInfo>(component);
}

Instance::~Instance()
{
  // Processing is stopped and the component deactivated before terminate, reversing Start, and
  // this happens only if Start ran. The component reference is released last.
  if (mStarted)
  {
    processor->setProcessing(false);
    component->setActive(false);
  }
  if (mInitialized)
    component->terminate();
  units->release();
  controller->release();
  processor->release();
  component->release();
}

void Instance::Start(double sampleRate, int32 maxBlock, int32 sampleSize)
{
  // The aggregate order is process mode, sample size, maximum block, and sample rate.
  ProcessSetup setup{kRealtime, sampleSize, maxBlock, sampleRate};
  if (processor->setupProcessing(setup) != kResultOk)
    throw std::runtime_error("setupProcessing refused");
  component->setActive(true);
  processor->setProcessing(true);
  mStarted = true;
}

std::vector<uint8_t> Instance::State()
{
  MemoryStream stream;
  if (component->getState(&stream) != kResultOk)
    throw std::runtime_error("getState failed");
  return stream.Bytes();
}

tresult Instance::Restore(const std::vector<uint8_t>& bytes, MemoryStream::EReadErrors errors)
{
  MemoryStream stream(bytes, errors);
  return component->setState(&stream);
}

double Instance::Slot(int i)
{
  // Takes a fresh state snapshot on each call and reads the 8 bytes at offset 8*i as a native
  // double. For example, i = 2 reads bytes 16 to 23. memcpy avoids an unaligned or type-punned
  // read.
  const std::vector<uint8_t> bytes = State();
  double value = 0.0;
  std::memcpy(&value, bytes.data() + 8 * i, sizeof(value));
  return value;
}

template <class T>
Block<T>::Block(int32 nFrames, int32 mainChans, int32 sideChans, int32 outChans)
  : frames(nFrames)
  , mainIn(static_cast<size_t>(mainChans), std::vector<T>(static_cast<size_t>(nFrames), T(0)))
  , sideIn(static_cast<size_t>(sideChans), std::vector<T>(static_cast<size_t>(nFrames), T(0)))
  , out(static_cast<size_t>(outChans), std::vector<T>(static_cast<size_t>(nFrames), T(0)))
{
  // The pointer tables are filled only after the channel vectors are complete and are never
  // resized afterwards, so each pointer stays valid.
  for (auto& c : mainIn)
    mainPtrs.push_back(c.data());
  for (auto& c : sideIn)
    sidePtrs.push_back(c.data());
  for (auto& c : out)
    outPtrs.push_back(c.data());
  // An empty bus gets a null channel array. The float or double field is chosen by the sample size
  // of T.
  auto setBus = [](AudioBusBuffers& bus, std::vector<T*>& ptrs) {
    bus.numChannels = static_cast<int32>(ptrs.size());
    bus.silenceFlags = 0;
    if constexpr (sizeof(T) == sizeof(float))
      bus.channelBuffers32 = ptrs.empty() ? nullptr : ptrs.data();
    else
      bus.channelBuffers64 = ptrs.empty() ? nullptr : ptrs.data();
  };
  setBus(inputs[0], mainPtrs);
  setBus(inputs[1], sidePtrs);
  setBus(outputs[0], outPtrs);
  data.processMode = kRealtime;
  data.symbolicSampleSize = sizeof(T) == sizeof(float) ? kSample32 : kSample64;
  data.numSamples = nFrames;
  // The side-chain bus is only listed when it has channels; otherwise inputs[1] is set up but not
  // passed. Block<float>(16, 2, 2, 2) gives two inputs.
  data.numInputs = sideChans > 0 ? 2 : 1;
  data.numOutputs = 1;
  // data points into this object's own arrays, so a copied Block would still point at the
  // original's buses.
  data.inputs = inputs;
  data.outputs = outputs;
}

template <class T>
tresult Block<T>::Run(IAudioProcessor* processor, IParameterChanges* changes)
{
  // Set on every run, so a null changes pointer clears the changes from the previous call.
  data.inputParameterChanges = changes;
  return processor->process(data);
}

// The template is defined in this file, so only float and double are available to other files.
template struct Block<float>;
template struct Block<double>;

} // namespace vst3test
