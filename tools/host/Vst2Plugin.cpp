/*
 * Drives a VST 2 plug-in through its record. The constructor calls the entry point, stores this
 * object in the record's resvd1 so the static host callback can reach the stream setup, then opens
 * the plug-in and reads its name, identity and parameters. Start checks channels and precision,
 * sends rate, block size and speaker arrangements, then resumes. Process wires the caller's
 * buffers into pointer arrays sized to the plug-in's own channel counts. Stop suspends, and
 * Teardown, run by the destructor, stops a resumed plug-in before closing it and unloading the
 * library.
 */
#include "Vst2Plugin.h"

#include <cstdio>
#include <cstring>

#include "HostError.h"
#include "VST2Opcodes.h"
#include "VST2Structs.h"

namespace {

using EntryProc = AEffect* (*)(audioMasterCallback);

constexpr std::size_t kTextBuffer = 256; // far above every limit plug-ins are held to

// Strips spaces at both ends only, so "  dB " gives "dB" and a text of only spaces gives an empty
// string.
std::string Trim(const std::string& text)
{
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos)
    return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Copies at most limit characters and always writes a terminator after them, so the buffer must
// hold limit plus one bytes.
void CopyText(void* ptr, const char* text, std::size_t limit)
{
  char* out = static_cast<char*>(ptr);
  std::size_t i = 0;
  for (; text[i] != '\0' && i < limit; ++i)
    out[i] = text[i];
  out[i] = '\0';
}

// Zeroes the arrangement, then names the channels alternately left and right, or mono for one
// channel. Only the first 8 entries are filled. For example, 3 channels give a user-defined type
// with L, R, L.
void FillArrangement(VstSpeakerArrangement& arrangement, int channels)
{
  std::memset(&arrangement, 0, sizeof arrangement);
  arrangement.numChannels = channels;
  arrangement.type = channels == 1 ? kSpeakerArrMono : channels == 2 ? kSpeakerArrStereo : kSpeakerArrUserDefined;
  for (int c = 0; c < channels && c < 8; ++c)
  {
    VstSpeakerProperties& speaker = arrangement.speakers[c];
    speaker.type = channels == 1 ? kSpeakerM : (c % 2 == 0 ? kSpeakerL : kSpeakerR);
    std::snprintf(speaker.name, sizeof speaker.name, "%s", channels == 1 ? "M" : (c % 2 == 0 ? "L" : "R"));
  }
}

} // namespace

Vst2Plugin::Vst2Plugin(std::unique_ptr<SharedLibrary> library, void* entryPoint)
  : mLibrary(std::move(library))
{
  const std::string path = mLibrary->Path();
  auto entry = reinterpret_cast<EntryProc>(entryPoint);
  mEffect = entry(&HostCallback);
  if (!mEffect)
  {
    // A constructor that throws never runs the destructor, so the library is released here by
    // hand.
    mLibrary.reset();
    throw HostError("the VST2 plug-in '" + path + "' refused to create an instance");
  }
  if (mEffect->magic != kEffectMagic || !mEffect->dispatcher)
  {
    mEffect = nullptr; // not a record we may call into, not even to close it
    mLibrary.reset();
    throw HostError("'" + path + "' is not a VST2 plug-in: its entry point returned no plug-in record");
  }
  // Lets the static HostCallback find this object from the record the plug-in passes back.
  mEffect->resvd1 = reinterpret_cast<VstIntPtr>(this);
  Dispatch(effOpen);

  mName = DispatchText(effGetEffectName);
  // Falls back to the product string when the plug-in reports no effect name.
  if (mName.empty())
    mName = DispatchText(effGetProductString);
  mVendor = DispatchText(effGetVendorString);
  char id[16];
  // The unique ID becomes eight upper-case hex digits, so 0x1234 gives "VST2:00001234", the
  // identity that state files are checked against.
  std::snprintf(id, sizeof id, "%08X", static_cast<unsigned>(mEffect->uniqueID));
  mIdentity = std::string("VST2:") + id;

  for (VstInt32 i = 0; i < mEffect->numParams; ++i)
  {
    ParamInfo param;
    param.index = i;
    param.name = Trim(DispatchText(effGetParamName, i));
    param.units = Trim(DispatchText(effGetParamLabel, i));
    param.stepCount = -1;
    mParams.push_back(param);
  }
}

Vst2Plugin::~Vst2Plugin()
{
  Teardown();
}

void Vst2Plugin::Teardown()
{
  if (mEffect)
  {
    // A resumed plug-in is suspended before effClose, so the close never happens while processing
    // is on.
    if (mResumed)
      Stop();
    Dispatch(effClose); // the plug-in frees its record
    mEffect = nullptr;
  }
  mLibrary.reset();
}

VstIntPtr Vst2Plugin::HostCallback(AEffect* effect, VstInt32 opcode, VstInt32, VstIntPtr, void* ptr, float)
{
  // The record is null while the entry point runs.
  const Vst2Plugin* self = effect ? reinterpret_cast<const Vst2Plugin*>(effect->resvd1) : nullptr;
  // Only the opcodes listed get an answer; every other one returns 0.
  switch (opcode)
  {
    case audioMasterVersion:
      return kVstVersion;
    case audioMasterIOChanged:
      return 1; // the latency is read from the record after every resume
    case audioMasterGetSampleRate:
      // Rate and block size are those of the last Start, or 0 while the entry point runs and no
      // object can be reached yet.
      return self ? static_cast<VstIntPtr>(self->mSetup.sampleRate) : 0;
    case audioMasterGetBlockSize:
      return self ? self->mSetup.maxBlockSize : 0;
    case audioMasterGetCurrentProcessLevel:
      return 4; // offline rendering
    case audioMasterGetVendorString:
      // The copy is held to the format's length limit for this string.
      if (ptr)
        CopyText(ptr, "Ostrival", kVstMaxVendorStrLen);
      return ptr ? 1 : 0;
    case audioMasterGetProductString:
      if (ptr)
        CopyText(ptr, "Ostrival Host", kVstMaxProductStrLen);
      return ptr ? 1 : 0;
    case audioMasterGetVendorVersion:
      return 1;
    case audioMasterGetLanguage:
      return 1;
    case audioMasterCanDo:
    {
      const char* query = static_cast<const char*>(ptr);
      // Claims only the two capabilities the host acts on: it answers IO-change notices and sends
      // start and stop process calls.
      if (query && (std::strcmp(query, "acceptIOChanges") == 0 || std::strcmp(query, "startStopProcess") == 0))
        return 1;
      return 0;
    }
    default:
      return 0;
  }
}

// Needs mEffect to be set; after Teardown it is null.
VstIntPtr Vst2Plugin::Dispatch(VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr, float opt)
{
  return mEffect->dispatcher(mEffect, opcode, index, value, ptr, opt);
}

// Hands the plug-in a zeroed buffer far above the format's limits and forces a terminator at its
// last byte, so an overlong answer is cut off rather than read past.
std::string Vst2Plugin::DispatchText(VstInt32 opcode, VstInt32 index)
{
  char text[kTextBuffer] = {};
  Dispatch(opcode, index, 0, text);
  text[kTextBuffer - 1] = '\0';
  return text;
}

std::string Vst2Plugin::DisplayText(int param)
{
  return Trim(DispatchText(effGetParamDisplay, param));
}

bool Vst2Plugin::SetFromDisplay(int param, const std::string& text)
{
  // The plug-in keeps its value for a text it does not know; the display tells.
  Dispatch(effString2Parameter, param, 0, const_cast<char*>(text.c_str()));
  // Displays are cut to the format's 8 characters ("Processing" shows as "Processi").
  const std::string shown = DisplayText(param);
  const std::string wanted = Trim(text);
  // Besides an exact match, a display that is at least kVstMaxParamStrLen long counts when the
  // request starts with it. A request of "Fast" against a display of "Slow" fails, so the caller
  // learns the text was not taken.
  return shown == wanted || (shown.size() >= static_cast<std::size_t>(kVstMaxParamStrLen) &&
                             wanted.compare(0, shown.size(), shown) == 0);
}

// The plain value is ignored and nothing is checked afterwards, so whether the text was understood
// is not known here.
void Vst2Plugin::SetFromPlain(int param, double, const std::string& text)
{
  // VST 2 has no plain-to-normalised call; the plug-in's text parser reads plain numbers.
  Dispatch(effString2Parameter, param, 0, const_cast<char*>(text.c_str()));
}

std::vector<std::string> Vst2Plugin::PresetNames()
{
  std::vector<std::string> names;
  for (VstInt32 p = 0; p < mEffect->numPrograms; ++p)
  {
    char name[kTextBuffer] = {};
    // Reads each program's name by index into a zeroed buffer, then cuts it at the last byte as
    // DispatchText does.
    Dispatch(effGetProgramNameIndexed, p, -1, name);
    name[kTextBuffer - 1] = '\0';
    names.emplace_back(name);
  }
  return names;
}

int Vst2Plugin::CurrentPreset()
{
  return static_cast<int>(Dispatch(effGetProgram));
}

void Vst2Plugin::SelectPreset(int index)
{
  // The set-program call is wrapped in begin and end notifications, in this order.
  Dispatch(effBeginSetProgram);
  Dispatch(effSetProgram, 0, index);
  Dispatch(effEndSetProgram);
}

std::vector<std::uint8_t> Vst2Plugin::SaveState()
{
  // int32 program, int32 count, count floats; little-endian as the machine.
  const VstInt32 program = static_cast<VstInt32>(Dispatch(effGetProgram));
  const VstInt32 count = mEffect->numParams;
  // The layout is 8 header bytes, then 4 bytes per parameter. For example, 3 parameters give 8 +
  // 12 = 20 bytes.
  std::vector<std::uint8_t> bytes(8 + 4 * static_cast<std::size_t>(count));
  std::memcpy(bytes.data(), &program, 4);
  std::memcpy(bytes.data() + 4, &count, 4);
  for (VstInt32 i = 0; i < count; ++i)
  {
    // The value's bits are copied unchanged, so LoadState can compare them exactly.
    const float value = mEffect->getParameter(mEffect, i);
    std::memcpy(bytes.data() + 8 + 4 * static_cast<std::size_t>(i), &value, 4);
  }
  return bytes;
}

void Vst2Plugin::LoadState(const std::vector<std::uint8_t>& bytes)
{
  VstInt32 program = 0;
  VstInt32 count = 0;
  if (bytes.size() >= 8)
  {
    std::memcpy(&program, bytes.data(), 4);
    std::memcpy(&count, bytes.data() + 4, 4);
  }
  // The size must match the count exactly: with a count of 3 only 20 bytes pass. A negative count
  // or fewer than 8 bytes also count as damaged.
  if (bytes.size() < 8 || count < 0 || bytes.size() != 8 + 4 * static_cast<std::size_t>(count))
    throw HostError("the saved state is damaged");
  // A state with a different parameter count is refused as a whole rather than applied in part.
  if (count != mEffect->numParams)
    throw HostError("the saved state holds " + std::to_string(count) + " parameter values, the plug-in has " +
                    std::to_string(mEffect->numParams));
  // An out-of-range program number, such as -1, is skipped, and only the values are applied.
  if (program >= 0 && program < mEffect->numPrograms)
    SelectPreset(program);
  // Only values that differ from the recalled program are sent: a program's own values
  // stay exactly as the plug-in holds them instead of passing through a float.
  for (VstInt32 i = 0; i < count; ++i)
  {
    float value = 0.0f;
    std::memcpy(&value, bytes.data() + 8 + 4 * static_cast<std::size_t>(i), 4);
    const float current = mEffect->getParameter(mEffect, i);
    // Compares bit patterns rather than floats, so a value is sent only when its exact bits
    // differ.
    if (std::memcmp(&value, &current, sizeof value) != 0)
      mEffect->setParameter(mEffect, i, value);
  }
}

void Vst2Plugin::Start(const StreamSetup& setup)
{
  // Restarting stops the plug-in first, so rate, block size and arrangement are never changed
  // while it is resumed.
  if (mResumed)
    Stop();
  mSetup = setup;
  // With a side-chain, the inputs are the main pair plus the side channels, so a side-chain of 2
  // needs 4 inputs even for mono main audio. Without a side-chain, the inputs are just the main
  // channels.
  const int nIn = setup.sideChannels > 0 ? 2 + setup.sideChannels : setup.mainChannels;
  if (setup.sideChannels > 0 && mEffect->numInputs < nIn)
    throw HostError("the VST2 plug-in '" + mName + "' has no side-chain inputs");
  if (mEffect->numInputs < setup.mainChannels || mEffect->numOutputs < setup.mainChannels)
    throw HostError("the VST2 plug-in '" + mName + "' has too few channels for " +
                    std::to_string(setup.mainChannels) + "-channel audio");
  if (setup.use64 && !(mEffect->flags & effFlagsCanDoubleReplacing))
    throw HostError("the VST2 plug-in '" + mName + "' cannot process 64-bit samples");
  if (!setup.use64 && !(mEffect->flags & effFlagsCanReplacing))
    throw HostError("the VST2 plug-in '" + mName + "' cannot process 32-bit samples in place of its outputs");

  // Rate, block size and precision are sent before the arrangement and before the resume below.
  Dispatch(effSetSampleRate, 0, 0, nullptr, static_cast<float>(setup.sampleRate));
  Dispatch(effSetBlockSize, 0, setup.maxBlockSize);
  Dispatch(effSetProcessPrecision, 0, setup.use64 ? kVstProcessPrecision64 : kVstProcessPrecision32);
  VstSpeakerArrangement inputs;
  VstSpeakerArrangement outputs;
  FillArrangement(inputs, nIn);
  FillArrangement(outputs, setup.mainChannels);
  // Only a return value of 1 counts as accepted.
  if (Dispatch(effSetSpeakerArrangement, 0, reinterpret_cast<VstIntPtr>(&inputs), &outputs) != 1)
    throw HostError("the VST2 plug-in '" + mName + "' does not accept " + std::to_string(setup.mainChannels) +
                    "-channel audio" +
                    (setup.sideChannels > 0 ? " with a " + std::to_string(setup.sideChannels) + "-channel side-chain"
                                            : std::string()));

  const std::size_t block = static_cast<std::size_t>(setup.maxBlockSize);
  const std::size_t nInputs = static_cast<std::size_t>(mEffect->numInputs);
  const std::size_t nOutputs = static_cast<std::size_t>(mEffect->numOutputs);
  // The pointer arrays cover every plug-in channel, not only the ones in use, because the plug-in
  // reads numInputs input pointers and numOutputs output pointers.
  mIn32.assign(nInputs, nullptr);
  mIn64.assign(nInputs, nullptr);
  mOut32.assign(nOutputs, nullptr);
  mOut64.assign(nOutputs, nullptr);
  mSilence32.assign(block, 0.0f);
  mSilence64.assign(block, 0.0);
  // Spare output buffers get length only for the chosen precision; the other set holds empty
  // vectors.
  mSpare32.assign(nOutputs, std::vector<float>(setup.use64 ? 0 : block));
  mSpare64.assign(nOutputs, std::vector<double>(setup.use64 ? block : 0));

  // Resume comes before start process, and Stop undoes the two in reverse order.
  Dispatch(effMainsChanged, 0, 1);
  mResumed = true;
  Dispatch(effStartProcess);
}

template <class T>
void Vst2Plugin::Wire(T* const* main, T* const* side, T* const* out, std::vector<T*>& ins, std::vector<T*>& outs,
                      std::vector<T>& silence, std::vector<std::vector<T>>& spare)
{
  // Every input first points at the shared silent buffer, then main channels fill from 0 and side
  // channels from 2. With 1 main and 2 side channels and 4 inputs, the inputs are main0, silence,
  // side0, side1.
  for (std::size_t c = 0; c < ins.size(); ++c)
    ins[c] = silence.data();
  for (int c = 0; c < mSetup.mainChannels; ++c)
    ins[static_cast<std::size_t>(c)] = main[c];
  if (side)
  {
    for (int c = 0; c < mSetup.sideChannels; ++c)
      ins[static_cast<std::size_t>(2 + c)] = side[c];
  }
  // Outputs beyond the main channels write into spare buffers that the host never reads.
  for (std::size_t c = 0; c < outs.size(); ++c)
    outs[c] = c < static_cast<std::size_t>(mSetup.mainChannels) ? out[c] : spare[c].data();
}

// nFrames must not exceed the block size given to Start, which is the length of the silence and
// spare buffers.
void Vst2Plugin::Process(float* const* main, float* const* side, float* const* out, int nFrames)
{
  Wire(main, side, out, mIn32, mOut32, mSilence32, mSpare32);
  mEffect->processReplacing(mEffect, mIn32.data(), mOut32.data(), nFrames);
}

void Vst2Plugin::Process(double* const* main, double* const* side, double* const* out, int nFrames)
{
  Wire(main, side, out, mIn64, mOut64, mSilence64, mSpare64);
  mEffect->processDoubleReplacing(mEffect, mIn64.data(), mOut64.data(), nFrames);
}

void Vst2Plugin::Stop()
{
  // Stopping without a resume does nothing, so both Teardown and Start can call Stop
  // unconditionally.
  if (!mResumed)
    return;
  Dispatch(effStopProcess);
  Dispatch(effMainsChanged, 0, 0);
  mResumed = false;
}
