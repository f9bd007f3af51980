#pragma once

// A small VST 2 host for tests: it loads a plug-in library with dlopen, creates
// instances through the exported entry points and talks to them only through the
// plug-in record, as a real host does. It links no plug-in code.

#include "VST2Effect.h"
#include "VST2Opcodes.h"
#include "VST2Structs.h"

#include <string>
#include <vector>

namespace vst2test {

/** One call the plug-in made to the host callback. */
struct HostCall
{
  AEffect* effect;
  VstInt32 opcode;
  VstInt32 index;
  VstIntPtr value;
  VstInt32 initialDelayAtCall; // the record's initial delay when the call came (0 without a record)
};

/** The shared library, opened once per test. */
class Library
{
public:
  explicit Library(const char* path);
  ~Library();
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;

  bool IsLoaded() const { return mHandle != nullptr; }
  std::string Error() const { return mError; }

  using EntryProc = AEffect* (*)(audioMasterCallback);
  EntryProc Entry(const char* name) const;

private:
  void* mHandle = nullptr;
  std::string mError;
};

/** The host side: answers the plug-in's callback and records every call. Only one
 *  host is active at a time (the callback finds it through a static pointer). */
class Host
{
public:
  Host();
  ~Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  static VstIntPtr Callback(AEffect* effect, VstInt32 opcode, VstInt32 index, VstIntPtr value,
                            void* ptr, float opt);

  const std::vector<HostCall>& Calls() const { return mCalls; }
  void ClearCalls() { mCalls.clear(); }
  int CountCalls(VstInt32 opcode, const AEffect* effect = nullptr) const;

private:
  VstIntPtr Answer(AEffect* effect, VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr,
                   float opt);

  std::vector<HostCall> mCalls;
};

/** One plug-in instance seen through its record. Closes the instance when it goes. */
class Instance
{
public:
  explicit Instance(AEffect* effect) : mEffect(effect) {}
  ~Instance() { Close(); }
  Instance(const Instance&) = delete;
  Instance& operator=(const Instance&) = delete;

  AEffect* Effect() const { return mEffect; }
  bool Valid() const { return mEffect != nullptr; }

  VstIntPtr Dispatch(VstInt32 opcode, VstInt32 index = 0, VstIntPtr value = 0, void* ptr = nullptr,
                     float opt = 0.f);
  void Close();

  void Open() { Dispatch(effOpen); }
  void SetSampleRate(float rate) { Dispatch(effSetSampleRate, 0, 0, nullptr, rate); }
  void SetBlockSize(VstInt32 frames) { Dispatch(effSetBlockSize, 0, frames); }
  void Resume() { Dispatch(effMainsChanged, 0, 1); }
  void Suspend() { Dispatch(effMainsChanged, 0, 0); }

  /** Open, 44100 Hz, the given block size, switched on. */
  void Start(VstInt32 blockSize = 512);

  /** Asks for a string answer in a buffer of guard bytes; fails the test if the plug-in
   *  writes past limit + 1 bytes or leaves the string unterminated. */
  std::string GetString(VstInt32 opcode, VstInt32 index, int limit);

  void SetParameter(VstInt32 index, float value) { mEffect->setParameter(mEffect, index, value); }
  float GetParameter(VstInt32 index) { return mEffect->getParameter(mEffect, index); }

  /** Runs the replacing process on non-interleaved channels; outputs are sized by it. */
  void Process(std::vector<std::vector<float>>& in, std::vector<std::vector<float>>& out);
  void Process(std::vector<std::vector<double>>& in, std::vector<std::vector<double>>& out);

private:
  AEffect* mEffect;
};

/** A speaker arrangement of any channel count, allocated as hosts do for more than 8. */
class Arrangement
{
public:
  Arrangement(VstInt32 type, VstInt32 numChannels);
  VstSpeakerArrangement* Get() { return mStorage.data(); }

private:
  std::vector<VstSpeakerArrangement> mStorage;
};

/** Path of the built plug-in library. */
const char* PluginPath();

} // namespace vst2test
