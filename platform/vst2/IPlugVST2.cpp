/*
 * Adapts the plug-in base to the VST 2 C interface. The constructor fills an AEffect record whose
 * function pointers take that record, recover the instance from its object field and forward to
 * Dispatch, the parameter accessors or the process paths. The replacing process calls attach the
 * host's channel pointers and run ProcessBuffers. The accumulating call renders into private float
 * buffers and adds them to the host's outputs. A parameter that the host writes sets a
 * per-parameter flag; PumpIdle, driven by the idle opcodes, turns these flags into editor updates
 * and then advances the timer and editor by the elapsed milliseconds.
 */
#include "IPlugVST2.h"

#include "VST2Opcodes.h"
#include "wdlnumtext.h"

#if defined(IPLUG_EDITOR) && IPLUG_EDITOR
#include "IGraphics.h"
#endif

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <string_view>

namespace iplug
{
namespace
{
// Writes at most limit characters and the terminator: the most a host's
// buffer for the opcode is known to hold (limit + 1 bytes).
void CopyString(void* pDest, const char* src, int limit)
{
  char* dest = static_cast<char*>(pDest);
  // strnlen stops at limit, so a longer source is cut; e.g. limit 8 and a 12-character name write
  // 8 characters plus the terminator, 9 bytes in all. A null source writes an empty string.
  const size_t n = src ? strnlen(src, static_cast<size_t>(limit)) : 0;
  if (n)
    std::memcpy(dest, src, n);
  dest[n] = '\0';
}

// Text a host sends for a parameter, read as IParam::StringToValue reads it. A value text
// longer than the display field (kVstMaxParamStrLen) reaches the host cut to it, so the
// cut text reads back as that value too. No allocation.
bool ReadDisplay(const IParam& param, const char* text, double& value)
{
  if (param.StringToValue(text, value))
    return true;
  for (int i = 0; i < param.NDisplayTexts(); ++i)
  {
    double textValue = 0.0;
    const std::string_view full = param.GetDisplayTextAtIdx(i, &textValue);
    // Only texts longer than the field are compared, and only by their first kVstMaxParamStrLen
    // characters, using WDL_SameText.
    if (full.size() > kVstMaxParamStrLen && WDL_SameText(text, full.substr(0, kVstMaxParamStrLen)))
    {
      value = param.Constrain(textValue);
      return true;
    }
  }
  return false;
}

IPlugVST2* GetPlug(AEffect* pEffect)
{
  // The object field holds the instance set in the constructor; a null record gives null, which
  // every caller checks.
  return pEffect ? static_cast<IPlugVST2*>(pEffect->object) : nullptr;
}

// A configuration with exactly one input channel in total lets hosts feed
// the plug-in mono.
bool HasMonoInputConfig(const IPlugProcessor& processor)
{
  for (int i = 0; i < processor.NIOConfigs(); ++i)
    if (processor.GetIOConfig(i)->GetTotalNChannels(kInput) == 1)
      return true;
  return false;
}

// 0x00MMmmpp as the decimal number hosts show for a VST 2 plug-in.
VstInt32 DecimalVersion(int version)
{
  const int major = (version >> 16) & 0xFFFF;
  const int minor = (version >> 8) & 0xFF;
  const int patch = version & 0xFF;
  // e.g. 0x00010203 gives major 1, minor 2, patch 3, so 1000 + 200 + 30 = 1230.
  return major * 1000 + minor * 100 + patch * 10;
}

VstInt16 ClampToInt16(int value)
{
  // Negative sizes become 0 and sizes above 32767 become 32767, the range of the rectangle's
  // 16-bit fields.
  return static_cast<VstInt16>(std::clamp(value, 0, 32767));
}
} // namespace

IPlugVST2::IPlugVST2(const InstanceInfo& info, const Config& config)
: IPlugAPIBase(config)
, IPlugProcessor(config)
, mHostCallback(reinterpret_cast<audioMasterCallback>(info.mVSTHostCallback))
, mParamChangedByHost(new std::atomic<bool>[static_cast<size_t>(std::max(NParams(), 1))])
, mLastIdle(std::chrono::steady_clock::now())
{
  for (int i = 0; i < NParams(); ++i)
    mParamChangedByHost[static_cast<size_t>(i)].store(false);

  // All channels start connected; a later effSetSpeakerArrangement may narrow each route to its
  // first n channels.
  SetChannelConnections(kInput, 0, MaxNChannels(kInput), true);
  SetChannelConnections(kOutput, 0, MaxNChannels(kOutput), true);
  // The accumulate buffers start at the processor's block size; effSetBlockSize keeps the two in
  // step afterwards.
  ResizeAccumulateBuffers(GetBlockSize());

  VstInt32 flags = effFlagsCanReplacing | effFlagsCanDoubleReplacing;
  if (HasUI())
    flags |= effFlagsHasEditor;
  if (HasMonoInputConfig(*this))
    flags |= effFlagsCanMono;
  if (DoesStateChunks())
    flags |= effFlagsProgramChunks;
  if (IsInstrument())
    flags |= effFlagsIsSynth;

  mAEffect.magic = kEffectMagic;
  mAEffect.dispatcher = VSTDispatcher;
  mAEffect.process = VSTProcess;
  mAEffect.setParameter = VSTSetParameter;
  mAEffect.getParameter = VSTGetParameter;
  mAEffect.numPrograms = NPresets();
  mAEffect.numParams = NParams();
  mAEffect.numInputs = MaxNChannels(kInput);
  mAEffect.numOutputs = MaxNChannels(kOutput);
  mAEffect.flags = flags;
  // The latency from the configuration; SetLatency updates this field later.
  mAEffect.initialDelay = GetLatency();
  mAEffect.ioRatio = 1.f;
  mAEffect.object = this;
  mAEffect.uniqueID = GetUniqueID();
  mAEffect.version = DecimalVersion(GetPluginVersion(false));
  mAEffect.processReplacing = VSTProcessReplacing;
  mAEffect.processDoubleReplacing = VSTProcessDoubleReplacing;
}

IPlugVST2::~IPlugVST2() = default;

// --- host communication ---

VstIntPtr IPlugVST2::HostCallback(VstInt32 opCode, VstInt32 idx, VstIntPtr value, void* ptr, float opt)
{
  return mHostCallback ? mHostCallback(&mAEffect, opCode, idx, value, ptr, opt) : 0;
}

void IPlugVST2::SetLatency(int latency)
{
  IPlugProcessor::SetLatency(latency);
  // The record is updated before the host is notified, so a host that reads initialDelay on
  // audioMasterIOChanged sees the new value.
  mAEffect.initialDelay = latency;
  HostCallback(audioMasterIOChanged);
}

void IPlugVST2::BeginInformHostOfParamChange(int paramIdx)
{
  HostCallback(audioMasterBeginEdit, paramIdx);
}

void IPlugVST2::InformHostOfParamChange(int paramIdx, double normalizedValue)
{
  HostCallback(audioMasterAutomate, paramIdx, 0, nullptr, static_cast<float>(normalizedValue));
}

void IPlugVST2::EndInformHostOfParamChange(int paramIdx)
{
  HostCallback(audioMasterEndEdit, paramIdx);
}

void IPlugVST2::InformHostOfPresetChange()
{
  HostCallback(audioMasterUpdateDisplay);
}

bool IPlugVST2::EditorResizeFromUI(int viewWidth, int viewHeight, bool needsPlatformResize)
{
  if (!IPlugAPIBase::EditorResizeFromUI(viewWidth, viewHeight, needsPlatformResize))
    return false;
  // The base decides first; the host window is asked to resize only when the base accepted the
  // size and a platform resize is needed.
  if (needsPlatformResize)
    HostCallback(audioMasterSizeWindow, viewWidth, viewHeight);
  return true;
}

void IPlugVST2::IdentifyHost()
{
  // Hosts write at most 64 characters; the rest of the buffer stays zero.
  char product[kVstMaxProductStrLen + 1 + 63] = {};
  HostCallback(audioMasterGetProductString, 0, 0, product);
  // Termination is forced at the product field's limit, whatever the host wrote.
  product[kVstMaxProductStrLen] = '\0';
  char vendor[kVstMaxVendorStrLen + 1 + 63] = {};
  HostCallback(audioMasterGetVendorString, 0, 0, vendor);
  const VstIntPtr version = HostCallback(audioMasterGetVendorVersion);
  // A vendor version outside int range is passed on as 0.
  const int hostVersion = (version > INT_MAX || version < INT_MIN) ? 0 : static_cast<int>(version);
  SetHost(product, hostVersion);
}

// --- the record's functions ---

VstIntPtr IPlugVST2::VSTDispatcher(AEffect* pEffect, VstInt32 opCode, VstInt32 idx, VstIntPtr value, void* ptr,
                                   float opt)
{
  IPlugVST2* pPlug = GetPlug(pEffect);
  if (!pPlug)
    return 0;
  // Nothing may unwind into the host: a request that fails is answered with 0.
  try
  {
    if (opCode == effClose)
    {
      // The window is closed while the object still exists; after the delete nothing may touch
      // pPlug, hence the immediate return.
      pPlug->CloseWindow();
      delete pPlug;
      return 0;
    }
    return pPlug->Dispatch(opCode, idx, value, ptr, opt);
  }
  catch (...)
  {
    return 0;
  }
}

void IPlugVST2::VSTProcess(AEffect* pEffect, float** inputs, float** outputs, VstInt32 nFrames)
{
  // The accumulating path adds its output to what the host's buffers already hold.
  if (IPlugVST2* pPlug = GetPlug(pEffect))
    pPlug->ProcessAccumulating(inputs, outputs, nFrames);
}

void IPlugVST2::VSTProcessReplacing(AEffect* pEffect, float** inputs, float** outputs, VstInt32 nFrames)
{
  IPlugVST2* pPlug = GetPlug(pEffect);
  if (!pPlug)
    return;
  pPlug->AttachHostBuffers(inputs, outputs, nFrames);
  // The 0.f tag selects the float path; VSTProcessDoubleReplacing passes 0.0 for double.
  pPlug->ProcessBuffers(0.f, nFrames);
}

void IPlugVST2::VSTProcessDoubleReplacing(AEffect* pEffect, double** inputs, double** outputs, VstInt32 nFrames)
{
  IPlugVST2* pPlug = GetPlug(pEffect);
  if (!pPlug)
    return;
  pPlug->AttachHostBuffers(inputs, outputs, nFrames);
  pPlug->ProcessBuffers(0.0, nFrames);
}

template <class T>
void IPlugVST2::AttachHostBuffers(T** inputs, T** outputs, int nFrames)
{
  // Connected channels are always the first ones; a host that arranged fewer
  // channels may pass only that many pointers.
  AttachBuffers(kInput, 0, NChannelsConnected(kInput), inputs, nFrames);
  AttachBuffers(kOutput, 0, NChannelsConnected(kOutput), outputs, nFrames);
}

float IPlugVST2::VSTGetParameter(AEffect* pEffect, VstInt32 idx)
{
  IPlugVST2* pPlug = GetPlug(pEffect);
  const IParam* pParam = pPlug ? pPlug->GetParam(idx) : nullptr;
  // A missing instance or an index outside the list reads as 0.
  return pParam ? static_cast<float>(pParam->GetNormalized()) : 0.f;
}

void IPlugVST2::VSTSetParameter(AEffect* pEffect, VstInt32 idx, float value)
{
  IPlugVST2* pPlug = GetPlug(pEffect);
  IParam* pParam = pPlug ? pPlug->GetParam(idx) : nullptr;
  if (!pParam)
    return;
  // The value is applied on the caller's thread; the flag set below makes PumpIdle later send it
  // to the editor.
  pParam->SetNormalized(static_cast<double>(value));
  pPlug->OnParamChange(idx, kHost, -1);
  pPlug->mParamChangedByHost[static_cast<size_t>(idx)].store(true);
}

// --- the dispatcher ---

VstIntPtr IPlugVST2::Dispatch(VstInt32 opCode, VstInt32 idx, VstIntPtr value, void* ptr, float opt)
{
  switch (opCode)
  {
    case effOpen:
      // Identifies the host, then notifies every parameter with kReset.
      IdentifyHost();
      OnParamReset(kReset);
      return 0;

    case effSetProgram:
      // SelectProgram checks the range and saves current edits before recalling.
      SelectProgram(value);
      return 0;
    case effGetProgram:
      return GetCurrentPresetIdx();
    case effSetProgramName:
      if (ptr)
      {
        char name[kVstMaxProgNameLen + 1];
        // The host's name is cut to kVstMaxProgNameLen characters in a local buffer, then renames
        // the current slot.
        CopyString(name, static_cast<const char*>(ptr), kVstMaxProgNameLen);
        ModifyCurrentPreset(name);
      }
      return 0;
    case effGetProgramName:
      if (ptr)
        CopyString(ptr, GetPresetName(GetCurrentPresetIdx()), kVstMaxProgNameLen);
      return 0;
    case effGetProgramNameIndexed:
      // Returns 1 only for an existing slot; otherwise 0 with nothing written.
      if (!ptr || !GetPreset(idx))
        return 0;
      CopyString(ptr, GetPresetName(idx), kVstMaxProgNameLen);
      return 1;

    case effGetParamLabel:
    case effGetParamDisplay:
    case effGetParamName:
    {
      const IParam* pParam = GetParam(idx);
      if (!ptr || !pParam)
        return 0;
      if (opCode == effGetParamLabel)
        CopyString(ptr, pParam->GetLabel(), kVstMaxParamStrLen);
      else if (opCode == effGetParamName)
        CopyString(ptr, pParam->GetName(), kVstMaxParamStrLen);
      else
      {
        // The display text is formatted into a local buffer, then cut to the host's field length.
        char display[MAX_PARAM_DISPLAY_LEN];
        pParam->GetDisplay(pParam->Value(), false, display, sizeof(display));
        CopyString(ptr, display, kVstMaxParamStrLen);
      }
      return 0;
    }
    case effCanBeAutomated:
    {
      const IParam* pParam = GetParam(idx);
      return (pParam && pParam->GetCanAutomate()) ? 1 : 0;
    }
    case effString2Parameter:
    {
      // Text that is not a value of the parameter changes nothing.
      IParam* pParam = GetParam(idx);
      double typed = 0.0;
      if (!ptr || !pParam || !ReadDisplay(*pParam, static_cast<const char*>(ptr), typed))
        return 0;
      // Set applies the parameter's own rounding and clamping to the value that was read.
      pParam->Set(typed);
      OnParamChange(idx, kHost, -1);
      // Same flag as in VSTSetParameter, so the editor catches up on the next idle.
      mParamChangedByHost[static_cast<size_t>(idx)].store(true);
      return 1;
    }

    case effSetSampleRate:
      // A rate that is not a positive finite number is not taken.
      if (!(opt > 0.f) || !std::isfinite(opt))
        return 0;
      // OnReset runs only after a rate is accepted.
      SetSampleRate(static_cast<double>(opt));
      OnReset();
      return 0;
    case effSetBlockSize:
    {
      if (value <= 0)
        return 0;
      // Longer host blocks are processed in pieces, so the buffers need not
      // follow an absurd size into gigabytes.
      const int blockSize = static_cast<int>(std::min<VstIntPtr>(value, MAX_BLOCK_SIZE));
      const int previous = GetBlockSize();
      // Both calls allocate; if either throws, the catch returns both the processor's scratch and
      // the accumulate buffers to the previous size.
      try
      {
        SetBlockSize(blockSize);
        ResizeAccumulateBuffers(blockSize);
      }
      catch (...)
      {
        // Keep the buffers and the stored size consistent.
        SetBlockSize(previous);
        ResizeAccumulateBuffers(previous);
        return 0;
      }
      OnReset();
      return 0;
    }
    case effMainsChanged:
      // Activation only notifies; deactivation also calls OnReset.
      if (value)
        OnActivate(true);
      else
      {
        OnActivate(false);
        OnReset();
      }
      return 0;
    case effSetProcessPrecision:
      // Both precisions are accepted because both process paths exist; the answer changes no
      // state.
      return (value == kVstProcessPrecision32 || value == kVstProcessPrecision64) ? 1 : 0;
    case effSetSpeakerArrangement:
      // This opcode carries the input arrangement in value and the output arrangement in ptr.
      return SetSpeakerArrangement(reinterpret_cast<const VstSpeakerArrangement*>(value),
                                   static_cast<const VstSpeakerArrangement*>(ptr));

    case effEditGetRect:
      if (!ptr || !HasUI())
        return 0;
      mEditRect.top = 0;
      mEditRect.left = 0;
      mEditRect.bottom = ClampToInt16(GetEditorHeight());
      mEditRect.right = ClampToInt16(GetEditorWidth());
      *static_cast<ERect**>(ptr) = &mEditRect;
      return 1;
    case effEditOpen:
      // On Linux the parent is an X11 window id; the editor draws off screen.
      return (HasUI() && OpenWindow(ptr)) ? 1 : 0;
    case effEditClose:
      CloseWindow();
      return 0;
    case effEditIdle:
    case effIdle:
      // Both idle opcodes share one pump, so the timer and editor advance from whichever the host
      // sends.
      PumpIdle();
      return 0;

    case effGetPlugCategory:
      return IsInstrument() ? kPlugCategSynth : kPlugCategEffect;
    case effGetEffectName:
      if (!ptr)
        return 0;
      CopyString(ptr, GetPluginName(), kVstMaxEffectNameLen);
      return 1;
    case effGetVendorString:
      if (!ptr)
        return 0;
      CopyString(ptr, GetMfrName(), kVstMaxVendorStrLen);
      return 1;
    case effGetProductString:
      if (!ptr)
        return 0;
      CopyString(ptr, GetProductName(), kVstMaxProductStrLen);
      return 1;
    case effGetVendorVersion:
      // The same decimal number set in the record's version field.
      return mAEffect.version;
    case effGetVstVersion:
      return kVstVersion;
    case effCanDo:
    {
      if (!ptr)
        return 0;
      const char* query = static_cast<const char*>(ptr);
      // Answers 1 for yes, -1 for a MIDI capability the configuration lacks, and 0 for anything
      // not recognised.
      if (!std::strcmp(query, "receiveVstTimeInfo"))
        return 1;
      if (!std::strcmp(query, "receiveVstEvents") || !std::strcmp(query, "receiveVstMidiEvent"))
        return DoesMIDIIn() ? 1 : -1;
      if (!std::strcmp(query, "sendVstEvents") || !std::strcmp(query, "sendVstMidiEvent"))
        return DoesMIDIOut() ? 1 : -1;
      return 0;
    }

    default:
      // Chunks (not offered), events, deprecated and unknown opcodes.
      return 0;
  }
}

void IPlugVST2::SelectProgram(VstIntPtr idx)
{
  // The range check is done in VstIntPtr, before the value is narrowed to int.
  if (idx < 0 || idx >= NPresets())
    return;
  // The current values are stored into the old slot first, so edits made since its recall survive
  // the switch.
  ModifyCurrentPreset();
  RestorePreset(static_cast<int>(idx));
}

VstIntPtr IPlugVST2::SetSpeakerArrangement(const VstSpeakerArrangement* pInputs,
                                           const VstSpeakerArrangement* pOutputs)
{
  if (pInputs)
  {
    const int n = pInputs->numChannels;
    // A count outside 0 .. MaxNChannels is refused. When the outputs are refused, an input change
    // already applied stays.
    if (n < 0 || n > MaxNChannels(kInput))
      return 0;
    // Every channel is cleared, then the first n are connected, so connected channels are always a
    // prefix; AttachHostBuffers relies on that.
    SetChannelConnections(kInput, 0, MaxNChannels(kInput), false);
    SetChannelConnections(kInput, 0, n, true);
  }
  if (pOutputs)
  {
    const int n = pOutputs->numChannels;
    if (n < 0 || n > MaxNChannels(kOutput))
      return 0;
    SetChannelConnections(kOutput, 0, MaxNChannels(kOutput), false);
    SetChannelConnections(kOutput, 0, n, true);
  }
  return 1;
}

void IPlugVST2::PumpIdle()
{
  for (int i = 0; i < NParams(); ++i)
  {
    // exchange reads and clears the flag in one step, so a host write landing during the loop is
    // sent now or on the next pump, never lost.
    if (mParamChangedByHost[static_cast<size_t>(i)].exchange(false))
      SendParameterValueFromDelegate(i, GetParam(i)->GetNormalized(), true);
  }

  using namespace std::chrono;
  const steady_clock::time_point now = steady_clock::now();
  const long long elapsed = duration_cast<milliseconds>(now - mLastIdle).count();
  if (elapsed <= 0)
    return;
  // Whole milliseconds only; the remainder counts towards the next call.
  mLastIdle += milliseconds(elapsed);
  // Clamped so the cast to int cannot overflow after a very long gap.
  const int elapsedMs = static_cast<int>(std::min<long long>(elapsed, INT_MAX));
  if (Timer* pTimer = GetTimer())
    pTimer->Advance(elapsedMs);
#if defined(IPLUG_EDITOR) && IPLUG_EDITOR
  // The editor draws off screen at its own frame rate, on this thread.
  if (igraphics::IGraphics* pGraphics = GetUI())
    pGraphics->Pump(static_cast<double>(elapsedMs));
#endif
}

void IPlugVST2::ResizeAccumulateBuffers(int blockSize)
{
  // At least one frame, so buffer data pointers are valid even for a block size of 0.
  const size_t frames = static_cast<size_t>(std::max(blockSize, 1));
  mAccumulateBuffers.assign(static_cast<size_t>(MaxNChannels(kOutput)), std::vector<float>(frames, 0.f));
  // assign may reallocate every buffer, so the pointer list is rebuilt from scratch.
  mAccumulatePtrs.clear();
  for (std::vector<float>& buffer : mAccumulateBuffers)
    mAccumulatePtrs.push_back(buffer.data());
}

void IPlugVST2::ProcessAccumulating(float** inputs, float** outputs, int nFrames)
{
  if (!outputs || nFrames <= 0 || mAccumulateBuffers.empty())
    return;
  // Pieces follow the accumulate buffer length; e.g. 512 frames per buffer and nFrames 1200 run
  // 512, 512, then 176.
  const int chunkMax = static_cast<int>(mAccumulateBuffers[0].size());
  const int nIn = NChannelsConnected(kInput);
  const int nOut = NChannelsConnected(kOutput);
  for (int done = 0; done < nFrames;)
  {
    const int n = std::min(nFrames - done, chunkMax);
    for (int c = 0; c < nIn; ++c)
    {
      // Only the pointer moves; a null input stays null and reads as silence.
      float* pIn = inputs && inputs[c] ? inputs[c] + done : nullptr;
      float* ins[] = {pIn};
      // Inputs are re-attached for every piece because ProcessBuffers detaches everything when it
      // returns.
      AttachBuffers(kInput, c, 1, ins, n);
    }
    // Zeroing means any sample the processing leaves unwritten adds silence to the host's output.
    for (std::vector<float>& buffer : mAccumulateBuffers)
      std::fill(buffer.begin(), buffer.begin() + n, 0.f);
    AttachBuffers(kOutput, 0, nOut, mAccumulatePtrs.data(), n);
    ProcessBuffers(0.f, n);
    for (int c = 0; c < nOut; ++c)
    {
      if (!outputs[c])
        continue;
      const float* pSum = mAccumulatePtrs[static_cast<size_t>(c)];
      for (int s = 0; s < n; ++s)
        outputs[c][done + s] += pSum[s];
    }
    done += n;
  }
}
} // namespace iplug
