// A small VST3 host for the tests: loads the built bundle with dlopen and talks to it only
// through its exported entry points and the binary interface declared in steinberg/.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Vst3HostObjects.h"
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

// The host's objects live on the test's stack and are never deleted by the plug-in, so a
// test can check that every reference the plug-in took was released (Refs()).
using vst3host::ComponentHandler;
using vst3host::HostObject;
using vst3host::ParameterChanges;
using vst3host::ParamValueQueue;

class HostApplication : public vst3host::HostApplication
{
public:
  explicit HostApplication(std::u16string name = u"Ostrival Test Host")
    : vst3host::HostApplication(std::move(name))
  {
  }
};

// A memory stream. How reads report errors is chosen per test; reads and writes refuse
// a null buffer.
class MemoryStream : public vst3host::MemoryStream
{
public:
  enum class EReadErrors
  {
    kNone,             // a read past the end delivers what is left and succeeds
    kShortReadIsError, // a read that delivers fewer bytes than asked reports an error
    kEmptyReadIsError, // only a read that delivers nothing reports an error
    kAlwaysError       // every read reports an error, also when it delivered bytes
  };

  MemoryStream() = default;
  explicit MemoryStream(std::vector<uint8_t> bytes, EReadErrors errors = EReadErrors::kNone)
    : vst3host::MemoryStream(std::move(bytes)), mErrors(errors)
  {
  }

  // How writes beyond a set room end, as a full disk or a broken pipe may.
  enum class EWriteFaults
  {
    kShort,          // what fits is taken, its count reported, and the write succeeds
    kError,          // what fits is taken, its count reported, and the write fails
    kErrorUncounted  // what fits is taken and the write fails, the count left as it was
  };
  // From now on the stream takes at most room more bytes.
  void LimitWrites(size_t room, EWriteFaults faults)
  {
    mWriteRoom = room;
    mWriteFaults = faults;
  }
  // The stream leaves the caller's written count alone, as some hosts' streams do.
  void LeaveCountAlone() { mLeaveCountAlone = true; }

  tresult read(void* buffer, int32 numBytes, int32* numBytesRead) override;
  tresult write(void* buffer, int32 numBytes, int32* numBytesWritten) override;

  int Writes() const { return mWrites; }

private:
  EReadErrors mErrors = EReadErrors::kNone;
  int mWrites = 0;
  size_t mWriteRoom = static_cast<size_t>(-1);
  EWriteFaults mWriteFaults = EWriteFaults::kShort;
  bool mLeaveCountAlone = false;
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
