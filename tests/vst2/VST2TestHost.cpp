/*
 * Loads the plug-in library with dlopen, finds its entry points with dlsym, and talks to each
 * instance only through its AEffect record, as a real host would. The last Host constructed
 * becomes the one that the static Callback forwards to. Answer logs each call before replying, so
 * a Host must exist before a plug-in calls back, or every callback gets 0. Instance passes
 * dispatcher, parameter and process calls to the record's function pointers, and GetString checks
 * string answers against guard bytes. Arrangement builds variable-length speaker arrangements.
 */
#include "VST2TestHost.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstring>

namespace vst2test {

namespace {
// Set by the Host constructor and cleared by its destructor only if it still points to that Host.
// A newer host is therefore not unset when an older one is destroyed, but the older one is not
// restored either.
Host* sActiveHost = nullptr;

constexpr char kHostVendor[] = "Ostrival Test Rig";
constexpr char kHostProduct[] = "vst2-test-host";
constexpr VstIntPtr kHostVersion = 1234;
// Fill value for GetString buffers. Any byte beyond limit + 1 that no longer equals it was written
// by the plug-in.
constexpr unsigned char kGuard = 0xA5;
} // namespace

const char* PluginPath()
{
  // OSTRIVAL_VST2_LIBRARY must be defined when this file is compiled.
  return OSTRIVAL_VST2_LIBRARY;
}

Library::Library(const char* path)
{
  // RTLD_NOW resolves every symbol at load time, so a library with missing symbols fails here
  // rather than at its first call. RTLD_LOCAL keeps its symbols out of the global namespace.
  mHandle = dlopen(path, RTLD_NOW | RTLD_LOCAL);
  if (!mHandle)
  {
    const char* error = dlerror();
    // dlerror can return null, so a fixed text keeps Error() from being empty after a failure.
    mError = error ? error : "dlopen failed";
  }
}

Library::~Library()
{
  if (mHandle)
    dlclose(mHandle);
}

Library::EntryProc Library::Entry(const char* name) const
{
  // A library that failed to load gives null for every name. So does a missing symbol, because
  // dlsym returns null.
  if (!mHandle)
    return nullptr;
  // The object-to-function pointer conversion is how dlsym results are used.
  void* symbol = dlsym(mHandle, name);
  EntryProc entry = nullptr;
  // The memcpy below copies the pointer's bytes, so it is only meaningful when both pointer kinds
  // are the same size.
  static_assert(sizeof(entry) == sizeof(symbol), "function and object pointers differ in size");
  std::memcpy(&entry, &symbol, sizeof(entry));
  return entry;
}

Host::Host()
{
  sActiveHost = this;
}

Host::~Host()
{
  if (sActiveHost == this)
    sActiveHost = nullptr;
}

VstIntPtr Host::Callback(AEffect* effect, VstInt32 opcode, VstInt32 index, VstIntPtr value,
                         void* ptr, float opt)
{
  // With no active Host, the plug-in gets 0 for every callback and nothing is recorded.
  return sActiveHost ? sActiveHost->Answer(effect, opcode, index, value, ptr, opt) : 0;
}

// A null effect counts matching calls from every instance. Otherwise only calls from that record
// are counted.
int Host::CountCalls(VstInt32 opcode, const AEffect* effect) const
{
  int count = 0;
  for (const HostCall& call : mCalls)
    if (call.opcode == opcode && (!effect || call.effect == effect))
      ++count;
  return count;
}

VstIntPtr Host::Answer(AEffect* effect, VstInt32 opcode, VstInt32 index, VstIntPtr value,
                       void* ptr, float)
{
  // Recorded before the switch, so unknown opcodes are logged too. Capturing initialDelay now lets
  // tests check that the record was updated before audioMasterIOChanged was sent.
  mCalls.push_back({effect, opcode, index, value, effect ? effect->initialDelay : 0});

  switch (opcode)
  {
    case audioMasterVersion:
      return kVstVersion;
    case audioMasterIOChanged:
      return 1;
    case audioMasterGetVendorString:
      if (ptr)
        std::strncpy(static_cast<char*>(ptr), kHostVendor, kVstMaxVendorStrLen);
      return 1;
    case audioMasterGetProductString:
      if (ptr)
        std::strncpy(static_cast<char*>(ptr), kHostProduct, kVstMaxProductStrLen);
      return 1;
    case audioMasterGetVendorVersion:
      return kHostVersion;
    default:
      return 0;
  }
}

VstIntPtr Instance::Dispatch(VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr, float opt)
{
  return mEffect->dispatcher(mEffect, opcode, index, value, ptr, opt);
}

void Instance::Close()
{
  if (mEffect)
  {
    mEffect->dispatcher(mEffect, effClose, 0, 0, nullptr, 0.f);
    mEffect = nullptr;
  }
}

void Instance::Start(VstInt32 blockSize)
{
  // Order matters: open, then sample rate and block size, then switch on, matching the sequence
  // tests expect from hosts.
  Open();
  SetSampleRate(44100.f);
  SetBlockSize(blockSize);
  Resume();
}

std::string Instance::GetString(VstInt32 opcode, VstInt32 index, int limit)
{
  // The plug-in may use bytes 0 to limit, which is limit + 1 bytes. The 64 extra guard bytes catch
  // overruns. With limit 24 the buffer is 88 bytes, and bytes 25 to 87 must keep kGuard.
  std::vector<unsigned char> buffer(static_cast<size_t>(limit) + 64, kGuard);
  Dispatch(opcode, index, 0, buffer.data());
  for (size_t i = static_cast<size_t>(limit) + 1; i < buffer.size(); ++i)
  {
    EXPECT_EQ(buffer[i], kGuard) << "opcode " << opcode << " wrote past its limit of " << limit;
    // Stops at the first overrun so one bad write reports one failure, not dozens.
    if (buffer[i] != kGuard)
      break;
  }
  // The terminator must lie within the allowed limit + 1 bytes. The string is then built up to
  // that first zero.
  const void* end = std::memchr(buffer.data(), 0, static_cast<size_t>(limit) + 1);
  EXPECT_NE(end, nullptr) << "opcode " << opcode << " left its answer unterminated";
  if (!end)
    return {};
  return std::string(reinterpret_cast<const char*>(buffer.data()));
}

namespace {
template <typename T>
void RunProcess(AEffect* effect, std::vector<std::vector<T>>& in, std::vector<std::vector<T>>& out,
                void (*proc)(AEffect*, T**, T**, VstInt32))
{
  // The frame count comes from the first input channel, so every input is taken to be as long as
  // channel 0. With no inputs, zero frames are processed.
  const size_t frames = in.empty() ? 0 : in[0].size();
  out.resize(static_cast<size_t>(effect->numOutputs));
  std::vector<T*> inPtrs, outPtrs;
  for (auto& channel : in)
    inPtrs.push_back(channel.data());
  for (auto& channel : out)
  {
    // Outputs are resized to the record's output count and zero-filled on every call, so samples
    // the plug-in did not write read as 0.
    channel.assign(frames, T(0));
    outPtrs.push_back(channel.data());
  }
  proc(effect, inPtrs.data(), outPtrs.data(), static_cast<VstInt32>(frames));
}
} // namespace

void Instance::Process(std::vector<std::vector<float>>& in, std::vector<std::vector<float>>& out)
{
  RunProcess(mEffect, in, out, mEffect->processReplacing);
}

void Instance::Process(std::vector<std::vector<double>>& in, std::vector<std::vector<double>>& out)
{
  RunProcess(mEffect, in, out, mEffect->processDoubleReplacing);
}

Arrangement::Arrangement(VstInt32 type, VstInt32 numChannels)
{
  // The 8 bytes are the two VstInt32 header fields, type and numChannels, followed by one
  // VstSpeakerProperties per channel. A negative count sizes for zero speakers.
  const size_t bytes = 8 + sizeof(VstSpeakerProperties) * static_cast<size_t>(numChannels > 0 ? numChannels : 0);
  // Rounds up to whole VstSpeakerArrangement elements, so the storage is aligned for the struct
  // and is never smaller than one full struct, even for few channels.
  mStorage.resize((bytes + sizeof(VstSpeakerArrangement) - 1) / sizeof(VstSpeakerArrangement));
  std::memset(static_cast<void*>(mStorage.data()), 0, mStorage.size() * sizeof(VstSpeakerArrangement));
  VstSpeakerArrangement* arrangement = mStorage.data();
  arrangement->type = type;
  arrangement->numChannels = numChannels;
  VstSpeakerProperties* speakers = arrangement->speakers;
  // A negative numChannels skips this loop, leaving every speaker zeroed by the memset.
  for (VstInt32 i = 0; i < numChannels; ++i)
    speakers[i].type = kSpeakerUndefined;
}

} // namespace vst2test
