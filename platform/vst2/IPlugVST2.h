#pragma once

#include "IPlugAPIBase.h"
#include "IPlugInstanceInfo.h"
#include "IPlugProcessor.h"
#include "VST2Effect.h"
#include "VST2Structs.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <vector>

namespace iplug
{
// The framework's VST 2 plug-in. The object carries the plug-in record that
// the entry point hands to the host; from then on every host call arrives
// through the record's functions and is translated here into the neutral
// framework (parameters, presets, processor, editor delegate, idle timer).
//
// Threads, by host convention: the dispatcher on the main thread, the
// process functions on the audio thread, setParameter on either.
class IPlugVST2 : public IPlugAPIBase, public IPlugProcessor
{
public:
  // Main thread; allocates. Fills the record from the configuration and
  // marks every channel connected. info carries the host callback.
  IPlugVST2(const InstanceInfo& info, const Config& config);
  ~IPlugVST2() override;

  // The record inside this object; the entry point returns its address.
  AEffect& GetAEffect() { return mAEffect; }

  // Any thread the host allows for set-up (main thread in practice); no
  // allocation. Stores the latency, writes it into the record's initial
  // delay and tells the host that inputs and outputs changed.
  void SetLatency(int latency) override;

  // --- telling the host (main thread; nothing allocated on our side) ---
  // BeginEdit / Automate / EndEdit, UpdateDisplay, and SizeWindow when the
  // editor's new size needs the host's window to follow.
  void BeginInformHostOfParamChange(int paramIdx) override;
  void InformHostOfParamChange(int paramIdx, double normalizedValue) override;
  void EndInformHostOfParamChange(int paramIdx) override;
  void InformHostOfPresetChange() override;
  bool EditorResizeFromUI(int viewWidth, int viewHeight, bool needsPlatformResize) override;

private:
  // --- the record's functions; a record without an object is ignored ---
  // Main thread; may allocate. Catches everything: no exception reaches the host.
  static VstIntPtr VSTDispatcher(AEffect* pEffect, VstInt32 opCode, VstInt32 idx, VstIntPtr value, void* ptr,
                                 float opt);
  // Audio thread; no allocation. Adds into the outputs (hosts before 2.4).
  static void VSTProcess(AEffect* pEffect, float** inputs, float** outputs, VstInt32 nFrames);
  // Audio thread; no allocation. Overwrite the outputs.
  static void VSTProcessReplacing(AEffect* pEffect, float** inputs, float** outputs, VstInt32 nFrames);
  static void VSTProcessDoubleReplacing(AEffect* pEffect, double** inputs, double** outputs, VstInt32 nFrames);
  // Any thread; no allocation. 0 for an index outside the list.
  static float VSTGetParameter(AEffect* pEffect, VstInt32 idx);
  // Audio or main thread; no allocation. Ignored for an index outside the list.
  static void VSTSetParameter(AEffect* pEffect, VstInt32 idx, float value);

  // Audio thread; no allocation. Hands the host's channel pointers to the
  // processor for the next block.
  template <class T>
  void AttachHostBuffers(T** inputs, T** outputs, int nFrames);

  // Main thread. Every opcode except effClose, which the static dispatcher
  // handles by deleting the object. Unknown and deprecated opcodes answer 0.
  VstIntPtr Dispatch(VstInt32 opCode, VstInt32 idx, VstIntPtr value, void* ptr, float opt);

  // Main thread; allocates. Asks the host for its product string and version.
  void IdentifyHost();
  // Main thread. Stores the current values into the program being left,
  // then recalls the chosen one. Ignored for an index outside the list.
  void SelectProgram(VstIntPtr idx);
  // Main thread. Marks the inputs, then the outputs, connected as the host's
  // arrangements say; either may be null. 0 when a count is out of range.
  VstIntPtr SetSpeakerArrangement(const VstSpeakerArrangement* pInputs, const VstSpeakerArrangement* pOutputs);
  // Main thread; editor builds allocate. Hands parameter values that the host
  // set since the last call to the editor, then advances the idle timer by
  // the time that has passed since the last call.
  void PumpIdle();
  // Main thread; allocates. Sizes the buffers of the accumulating process.
  void ResizeAccumulateBuffers(int blockSize);
  // Audio thread; no allocation. Adds the plug-in's output to the host's.
  void ProcessAccumulating(float** inputs, float** outputs, int nFrames);

  VstIntPtr HostCallback(VstInt32 opCode, VstInt32 idx = 0, VstIntPtr value = 0, void* ptr = nullptr, float opt = 0.f);

  AEffect mAEffect{};
  audioMasterCallback mHostCallback = nullptr;
  ERect mEditRect{};
  // Set by setParameter on any thread, taken by the main thread's idle pump.
  std::unique_ptr<std::atomic<bool>[]> mParamChangedByHost;
  std::chrono::steady_clock::time_point mLastIdle;
  std::vector<std::vector<float>> mAccumulateBuffers;
  std::vector<float*> mAccumulatePtrs;
};
} // namespace iplug
