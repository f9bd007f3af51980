/*
 * Holds the plug-in's identity and presets, copied from Config at construction, and stores
 * parameter state as one double per parameter in index order. Presets are a fixed number of slots
 * made at construction. The Make* calls fill the first slot not yet initialised, and RestorePreset
 * reads a slot back through UnserializeParams. That call sets each parameter and then runs the
 * reset hooks with kPresetRecall. SerializeParams and UnserializeParams must agree on this layout:
 * NParams() doubles with no header.
 */
#include "IPlugPluginBase.h"

#include <cstdarg>
#include <cstring>

namespace iplug
{
namespace
{
const char* OrEmpty(const char* str) { return str ? str : ""; }
} // namespace

IPluginBase::IPluginBase(const Config& config)
: IPLUG_EDITOR_DELEGATE_BASE(config.nParams)
, mPluginName(OrEmpty(config.pluginName))
, mProductName(OrEmpty(config.productName))
, mMfrName(OrEmpty(config.mfrName))
, mBundleID(OrEmpty(config.bundleID))
, mChannelIOStr(OrEmpty(config.channelIOStr))
, mUniqueID(config.uniqueID)
, mMfrID(config.mfrID)
, mVersion(config.vendorVersion)
, mPluginType(config.plugType)
, mHasUI(config.plugHasUI)
, mDoesMIDIIn(config.plugDoesMidiIn)
, mDoesMIDIOut(config.plugDoesMidiOut)
, mDoesMPE(config.plugDoesMPE)
, mStateChunks(config.plugDoesChunks)
, mHostResize(config.plugHostResize)
, mPresets(static_cast<size_t>(config.nPresets > 0 ? config.nPresets : 0))
{
  SetEditorSize(config.plugWidth, config.plugHeight);
  SetSizeConstraints(config.plugMinWidth, config.plugMaxWidth, config.plugMinHeight, config.plugMaxHeight);
}

IPluginBase::~IPluginBase() = default;

int IPluginBase::GetPluginVersion(bool decimal) const
{
  if (!decimal)
    return mVersion;
  // Example: 0x010203 gives 1, 2 and 3, and the decimal form 10203.
  const int major = (mVersion >> 16) & 0xFFFF;
  const int minor = (mVersion >> 8) & 0xFF;
  const int patch = mVersion & 0xFF;
  return major * 10000 + minor * 100 + patch;
}

void IPluginBase::GetPluginVersionStr(WDL_String& str) const
{
  str.SetFormatted(32, "%d.%d.%d", (mVersion >> 16) & 0xFFFF, (mVersion >> 8) & 0xFF, mVersion & 0xFF);
}

void IPluginBase::SetCurrentPresetIdx(int idx)
{
  // An index outside the list leaves the current preset unchanged.
  if (idx >= 0 && idx < NPresets())
    mCurrentPresetIdx = idx;
}

const char* IPluginBase::GetPresetName(int idx) const
{
  const IPreset* pPreset = GetPreset(idx);
  // An unknown index gives an empty name, never null.
  return pPreset ? pPreset->mName.c_str() : "";
}

const IPreset* IPluginBase::GetPreset(int idx) const
{
  if (idx < 0 || idx >= NPresets())
    return nullptr;
  return &mPresets[static_cast<size_t>(idx)];
}

void IPluginBase::MakeDefaultPreset(const char* name, int nPresets)
{
  // Each round fills the first uninitialised slot with the current values. Once every slot is
  // used, the remaining rounds do nothing.
  for (int n = 0; n < nPresets; ++n)
  {
    for (IPreset& preset : mPresets)
    {
      if (!preset.mInitialized)
      {
        preset.mInitialized = true;
        preset.mName = OrEmpty(name);
        preset.mChunk.Clear();
        SerializeParams(preset.mChunk);
        break;
      }
    }
  }
}

void IPluginBase::MakePresetFromNamedParams(const char* name, int nParamsNamed, ...)
{
  IPreset* pPreset = nullptr;
  for (IPreset& preset : mPresets)
  {
    if (!preset.mInitialized)
    {
      pPreset = &preset;
      break;
    }
  }
  if (!pPreset)
    return;

  // Starts from the current values, so parameters that are not named keep what they hold now.
  std::vector<double> values(static_cast<size_t>(NParams()));
  for (int i = 0; i < NParams(); ++i)
    values[static_cast<size_t>(i)] = GetParam(i)->Value();

  va_list args;
  va_start(args, nParamsNamed);
  for (int n = 0; n < nParamsNamed; ++n)
  {
    const int paramIdx = va_arg(args, int);
    const IParam* pParam = GetParam(paramIdx);
    // Without a parameter the value's type is unknown; it is read as the
    // wider double, so the following pairs stay aligned for a double and
    // the call stays defined for an int passed in its place.
    const IParam::EParamType type = pParam ? pParam->Type() : IParam::kTypeDouble;
    double value;
    // For bool, int and enum parameters the caller must pass an int; every other named parameter
    // takes a double.
    if (type == IParam::kTypeBool || type == IParam::kTypeInt || type == IParam::kTypeEnum)
      value = static_cast<double>(va_arg(args, int));
    else
      value = va_arg(args, double);
    // An unknown index uses up its value but changes nothing.
    if (pParam)
      values[static_cast<size_t>(paramIdx)] = value;
  }
  va_end(args);

  pPreset->mInitialized = true;
  pPreset->mName = OrEmpty(name);
  pPreset->mChunk.Clear();
  // Written in the layout SerializeParams uses, so RestorePreset reads it back the same way.
  for (double value : values)
    pPreset->mChunk.Put(&value);
}

bool IPluginBase::RestorePreset(int idx)
{
  const IPreset* pPreset = GetPreset(idx);
  if (!pPreset || !pPreset->mInitialized)
    return false;
  // Recorded before the read, so the current index changes even when the chunk turns out too
  // short.
  mCurrentPresetIdx = idx;
  // Copy: the hooks that UnserializeParams calls could modify the slot.
  const IByteChunk chunk = pPreset->mChunk;
  // Failure shows as -1 from UnserializeParams; the restore hook still runs.
  const bool ok = UnserializeParams(chunk, 0) >= 0;
  OnRestoreState();
  return ok;
}

bool IPluginBase::RestorePreset(const char* name)
{
  if (!name)
    return false;
  for (int i = 0; i < NPresets(); ++i)
  {
    const IPreset& preset = mPresets[static_cast<size_t>(i)];
    // The first initialised slot with exactly that name is restored.
    if (preset.mInitialized && preset.mName == name)
      return RestorePreset(i);
  }
  return false;
}

void IPluginBase::ModifyCurrentPreset(const char* name)
{
  if (mCurrentPresetIdx < 0 || mCurrentPresetIdx >= NPresets())
    return;
  IPreset& preset = mPresets[static_cast<size_t>(mCurrentPresetIdx)];
  preset.mChunk.Clear();
  SerializeParams(preset.mChunk);
  preset.mInitialized = true;
  // A null name keeps the slot's old name while its values are replaced.
  if (name)
    preset.mName = name;
}

bool IPluginBase::SerializeParams(IByteChunk& chunk) const
{
  for (int i = 0; i < NParams(); ++i)
  {
    const double value = GetParam(i)->Value();
    chunk.Put(&value);
  }
  return true;
}

int IPluginBase::UnserializeParams(const IByteChunk& chunk, int startPos)
{
  const int nBytes = NParams() * static_cast<int>(sizeof(double));
  int endPos = -1;
  // Needs NParams() doubles from startPos: with 3 parameters and a 24-byte chunk, only start 0
  // fits. A chunk shorter than that makes the right side negative, so every start is rejected.
  if (startPos >= 0 && startPos <= chunk.Size() - nBytes)
  {
    int pos = startPos;
    for (int i = 0; i < NParams(); ++i)
    {
      double value = 0.0;
      pos = chunk.Get(&value, pos);
      // Set rounds and clamps each stored value; a non-finite one leaves its parameter as it was.
      GetParam(i)->Set(value);
    }
    endPos = pos;
  }
  // Runs even when the chunk was too short, so the hooks then see the unchanged values.
  OnParamReset(kPresetRecall);
  return endPos;
}
} // namespace iplug
