#pragma once

#include "IPlugByteChunk.h"
#include "IPlugConfig.h"
#include "IPlugEditorDelegateBase.h"

#include <string>
#include <vector>

namespace iplug
{
// A factory preset slot: a name and the parameter values as SerializeParams
// writes them.
struct IPreset
{
  bool mInitialized = false;
  std::string mName;
  IByteChunk mChunk;
};

// Plug-in identity, preset slots and parameter serialisation. Everything here
// runs on the main thread unless a comment says otherwise.
class IPluginBase : public IPLUG_EDITOR_DELEGATE_BASE
{
public:
  // Allocates: config.nParams blank parameters and config.nPresets
  // uninitialised preset slots; copies the identity texts.
  explicit IPluginBase(const Config& config);
  ~IPluginBase() override;

  // --- identity (any thread) ---
  const char* GetPluginName() const { return mPluginName.c_str(); }
  const char* GetProductName() const { return mProductName.c_str(); }
  const char* GetMfrName() const { return mMfrName.c_str(); }
  const char* GetBundleID() const { return mBundleID.c_str(); }
  const char* GetChannelIOStr() const { return mChannelIOStr.c_str(); }
  int GetUniqueID() const { return mUniqueID; }
  int GetMfrID() const { return mMfrID; }
  // The configuration's version (0x00MMmmpp), or with decimal set the
  // number major * 10000 + minor * 100 + patch.
  int GetPluginVersion(bool decimal) const;
  // "major.minor.patch"
  void GetPluginVersionStr(WDL_String& str) const;
  int GetPluginType() const { return mPluginType; }
  bool IsInstrument() const { return mPluginType == 1; }
  bool HasUI() const { return mHasUI; }
  bool DoesMIDIIn() const { return mDoesMIDIIn; }
  bool DoesMIDIOut() const { return mDoesMIDIOut; }
  bool DoesMPE() const { return mDoesMPE; }
  bool DoesStateChunks() const { return mStateChunks; }
  bool GetHostResizeEnabled() const { return mHostResize; }

  // --- presets ---
  int NPresets() const { return static_cast<int>(mPresets.size()); }
  int GetCurrentPresetIdx() const { return mCurrentPresetIdx; }
  // Ignored outside 0 .. NPresets() - 1.
  void SetCurrentPresetIdx(int idx);
  // The slot's name; "" for an index outside the list.
  const char* GetPresetName(int idx) const;
  // The slot, or null for an index outside the list.
  const IPreset* GetPreset(int idx) const;
  // Up to nPresets times: fills the first uninitialised slot with name (""
  // for null) and the current values of all parameters. Full slots stay.
  void MakeDefaultPreset(const char* name = nullptr, int nPresets = 1);
  // Fills the first uninitialised slot with name and the current values,
  // then overrides nParamsNamed of them: the varargs are nParamsNamed pairs
  // of an int index and a value, read as int for boolean, integer and
  // enumerated parameters and as double for every other kind. Pairs with
  // an index outside the list are read and skipped. Does nothing when all
  // slots are full.
  void MakePresetFromNamedParams(const char* name, int nParamsNamed, ...);
  // Recalls slot idx: applies its values (UnserializeParams, which notifies
  // every index with kPresetRecall), makes it the current preset and calls
  // OnRestoreState. False, with nothing changed, for an index outside the
  // list or an uninitialised slot.
  bool RestorePreset(int idx);
  // The first slot with that name; false when none has it.
  bool RestorePreset(const char* name);
  // Stores the current values into the current slot (and renames it when
  // name is not null).
  void ModifyCurrentPreset(const char* name = nullptr);

  // --- state ---
  // Appends every parameter's value as an 8-byte double, in index order.
  bool SerializeParams(IByteChunk& chunk) const;
  // Reads NParams() doubles from startPos and sets each parameter (Set:
  // step rounding, clamping, non-finite values ignored), then calls
  // OnParamReset(kPresetRecall). When fewer than NParams() doubles remain
  // no parameter changes, every index is still notified, and -1 is
  // returned; otherwise the position after the last double.
  int UnserializeParams(const IByteChunk& chunk, int startPos);
  // The plug-in's whole state; by default the parameter values.
  virtual bool SerializeState(IByteChunk& chunk) const { return SerializeParams(chunk); }
  virtual int UnserializeState(const IByteChunk& chunk, int startPos) { return UnserializeParams(chunk, startPos); }

private:
  std::string mPluginName;
  std::string mProductName;
  std::string mMfrName;
  std::string mBundleID;
  std::string mChannelIOStr;
  int mUniqueID = 0;
  int mMfrID = 0;
  int mVersion = 0;
  int mPluginType = 0;
  bool mHasUI = false;
  bool mDoesMIDIIn = false;
  bool mDoesMIDIOut = false;
  bool mDoesMPE = false;
  bool mStateChunks = false;
  bool mHostResize = false;
  int mCurrentPresetIdx = 0;
  std::vector<IPreset> mPresets;
};
} // namespace iplug
