// A small VST3 host for the tests: loads the built bundle with dlopen and talks to it only
// through its exported entry points and the binary interface declared in steinberg/.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "steinberg/VST3.h"

namespace vst3test {

using namespace Steinberg;
using namespace Steinberg::Vst;

// The loaded module: ModuleEntry on load, ModuleExit and dlclose on unload.
class Module
{
public:
  static Module& Get(); // loaded once per test program
  ~Module();

  IPluginFactory* GetFactory() const { return mGetFactory(); } // one owned reference
  bool Entry() const { return mEntry(mHandle); }
  bool Exit() const { return mExit(); }

private:
  Module();
  void* mHandle = nullptr;
  GetFactoryProc mGetFactory = nullptr;
  ModuleEntryFunc mEntry = nullptr;
  ModuleExitFunc mExit = nullptr;
};

// The class id the plug-in registers.
const char* PluginCid();

// Base of the host's objects: counted, never deleted by the plug-in (they live on the
// test's stack), so a test can check that every reference the plug-in took was released.
template <class I>
class HostObject : public I
{
public:
  tresult queryInterface(const TUID queryIid, void** obj) override
  {
    if (FUnknown::iid.Equals(queryIid) || I::iid.Equals(queryIid))
    {
      *obj = static_cast<I*>(this);
      addRef();
      return kResultOk;
    }
    *obj = nullptr;
    return kNoInterface;
  }
  uint32 addRef() override { return ++mRefs; }
  uint32 release() override { return --mRefs; }
  uint32 Refs() const { return mRefs; }

private:
  uint32 mRefs = 1;
};

class HostApplication : public HostObject<IHostApplication>
{
public:
  explicit HostApplication(std::u16string name = u"Ostrival Test Host") : mName(std::move(name)) {}
  tresult getName(String128 name) override;
  tresult createInstance(TUID, TUID, void** obj) override
  {
    *obj = nullptr;
    return kNotImplemented;
  }

private:
  std::u16string mName;
};

// A memory stream. How reads report errors is chosen per test.
class MemoryStream : public HostObject<IBStream>
{
public:
  enum class EReadErrors
  {
    kNone,             // a read past the end delivers what is left and succeeds
    kShortReadIsError, // a read that delivers fewer bytes than asked reports an error
    kAlwaysError       // every read reports an error, also when it delivered bytes
  };

  MemoryStream() = default;
  explicit MemoryStream(std::vector<uint8_t> bytes, EReadErrors errors = EReadErrors::kNone)
    : mBytes(std::move(bytes)), mErrors(errors)
  {
  }

  tresult read(void* buffer, int32 numBytes, int32* numBytesRead) override;
  tresult write(void* buffer, int32 numBytes, int32* numBytesWritten) override;
  tresult seek(int64 pos, int32 mode, int64* result) override;
  tresult tell(int64* pos) override;

  const std::vector<uint8_t>& Bytes() const { return mBytes; }
  int64 Position() const { return mPos; }
  int Writes() const { return mWrites; }

private:
  std::vector<uint8_t> mBytes;
  int64 mPos = 0;
  EReadErrors mErrors = EReadErrors::kNone;
  int mWrites = 0;
};

class ComponentHandler : public HostObject<IComponentHandler>
{
public:
  tresult beginEdit(ParamID) override { return kResultOk; }
  tresult performEdit(ParamID, ParamValue) override { return kResultOk; }
  tresult endEdit(ParamID) override { return kResultOk; }
  tresult restartComponent(int32 flags) override
  {
    mRestarts.push_back(flags);
    return kResultOk;
  }
  std::vector<int32> mRestarts;
};

class ParamValueQueue : public HostObject<IParamValueQueue>
{
public:
  explicit ParamValueQueue(ParamID id) : mId(id) {}
  ParamID getParameterId() override { return mId; }
  int32 getPointCount() override { return static_cast<int32>(mPoints.size()); }
  tresult getPoint(int32 index, int32& sampleOffset, ParamValue& value) override;
  tresult addPoint(int32 sampleOffset, ParamValue value, int32& index) override;

private:
  ParamID mId;
  std::vector<std::pair<int32, ParamValue>> mPoints;
};

class ParameterChanges : public HostObject<IParameterChanges>
{
public:
  int32 getParameterCount() override { return static_cast<int32>(mQueues.size()); }
  IParamValueQueue* getParameterData(int32 index) override;
  IParamValueQueue* addParameterData(const ParamID& id, int32& index) override;
  // Adds one point for id (a new queue for a new id).
  void Add(ParamID id, ParamValue value, int32 offset = 0);

private:
  std::vector<std::unique_ptr<ParamValueQueue>> mQueues;
};

// One plug-in instance as a host holds it: created with IComponent, initialized, and
// queried for the processor, controller and unit info. Released in reverse on destruction.
class Instance
{
public:
  explicit Instance(HostApplication* context = nullptr, bool initialize = true);
  ~Instance();
  Instance(const Instance&) = delete;
  Instance& operator=(const Instance&) = delete;

  IComponent* component = nullptr;
  IAudioProcessor* processor = nullptr;
  IEditController* controller = nullptr;
  IUnitInfo* units = nullptr;

  // Sets up and activates processing (32 or 64-bit) and starts processing.
  void Start(double sampleRate, int32 maxBlock, int32 sampleSize);
  // The component's state bytes.
  std::vector<uint8_t> State();
  tresult Restore(const std::vector<uint8_t>& bytes, MemoryStream::EReadErrors errors = MemoryStream::EReadErrors::kNone);
  // Slot i of the component state as a double.
  double Slot(int i);

private:
  HostApplication mDefaultContext;
  bool mInitialized = false;
  bool mStarted = false;
};

// One block of processing through the processor, in T (float or double) buffers.
template <class T>
struct Block
{
  Block(int32 nFrames, int32 mainChans, int32 sideChans, int32 outChans);

  // Runs process with the given changes (may be null); returns its result.
  tresult Run(IAudioProcessor* processor, IParameterChanges* changes = nullptr);

  int32 frames;
  std::vector<std::vector<T>> mainIn, sideIn, out;
  std::vector<T*> mainPtrs, sidePtrs, outPtrs;
  AudioBusBuffers inputs[2]{};
  AudioBusBuffers outputs[1]{};
  ProcessData data{};
};

// Normalised value of a plain value for a linear range.
inline double Norm(double value, double min, double max) { return (value - min) / (max - min); }

} // namespace vst3test
