// A VST3 module driven through its binary interface: module entry, factory, one
// single-component effect (component, audio processor, edit controller, unit info).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "PluginInstance.h"
#include "SharedLibrary.h"
#include "Vst3HostObjects.h"

// Adapts one loaded VST3 module to the PluginInstance interface. The constructor either leaves a
// working instance or throws HostError, so a caller never holds a half-built object.
class Vst3Plugin : public PluginInstance
{
public:
  // Takes the opened module; throws HostError when it does not yield a working instance.
  explicit Vst3Plugin(std::unique_ptr<SharedLibrary> library);
  // The override lets the class end the module's instance itself before the members below are
  // destroyed.
  ~Vst3Plugin() override;

  std::string FormatName() const override { return "VST3"; }
  std::string PluginName() const override { return mName; }
  std::string VendorName() const override { return mVendor; }

  const std::vector<ParamInfo>& Params() const override { return mParams; }
  std::string DisplayText(int param) override;
  std::vector<std::string> ValueTexts(int param) override;
  bool SetFromDisplay(int param, const std::string& text) override;
  void SetFromPlain(int param, double plain, const std::string& text) override;

  std::vector<std::string> PresetNames() override;
  int CurrentPreset() override;
  void SelectPreset(int index) override;

  std::string Identity() const override { return mIdentity; }
  std::vector<std::uint8_t> SaveState() override;
  void LoadState(const std::vector<std::uint8_t>& state) override;

  void Start(const StreamSetup& setup) override;
  int Latency() override;
  void Process(float* const* main, float* const* side, float* const* out, int nFrames) override;
  void Process(double* const* main, double* const* side, double* const* out, int nFrames) override;
  void Stop() override;

private:
  void Open();
  void ReadParameters();
  void ReadPrograms();
  void Teardown();
  void Apply(Steinberg::Vst::ParamID id, Steinberg::Vst::ParamValue normalized);
  void FlushPendingChanges();
  // A sample-type template with the same arguments as the float and double Process overloads.
  template <class T>
  void ProcessBlock(T* const* main, T* const* side, T* const* out, int nFrames);

  // Declared first, so it is destroyed last among the members. The module's code therefore stays
  // loaded while every later member is torn down.
  std::unique_ptr<SharedLibrary> mLibrary;
  // Null until a module exit function is stored. It returns bool.
  bool (*mModuleExit)() = nullptr;
  // These four interface pointers are raw and start as null. Nothing in their type releases them,
  // so only the class's own code can end their lifetime.
  Steinberg::IPluginFactory* mFactory = nullptr;
  Steinberg::Vst::IComponent* mComponent = nullptr;
  Steinberg::Vst::IEditController* mController = nullptr;
  Steinberg::Vst::IAudioProcessor* mProcessor = nullptr;
  Steinberg::Vst::IUnitInfo* mUnitInfo = nullptr;
  // Two separate flags, so the initialised state and the active state can be tracked
  // independently.
  bool mInitialized = false;
  bool mActive = false;

  vst3host::HostApplication mHostApp;
  vst3host::ComponentHandler mHandler;
  // A third ParameterChanges object, kept apart from mPendingChanges and mOutputChanges.
  vst3host::ParameterChanges mPendingChanges; // delivered with the next process call
  vst3host::ParameterChanges mNoChanges;
  vst3host::ParameterChanges mOutputChanges;

  std::string mName;
  std::string mVendor;
  std::string mIdentity;
  std::vector<ParamInfo> mParams;
  std::vector<Steinberg::Vst::ParamID> mParamIds;
  bool mHasPresetParam = false;
  Steinberg::Vst::ParamID mPresetParam = 0;
  int mPresetSteps = 0;
  // Starts at -1 rather than 0, unlike mPresetParam.
  Steinberg::Vst::ProgramListID mProgramList = -1;
  std::vector<std::string> mPresetNames;

  StreamSetup mSetup;
  // Defaults to one input bus until something sets another count.
  int mInputBuses = 1;
  // A signed 64-bit counter starting at zero.
  Steinberg::int64 mPosition = 0;
  // One silence buffer for each sample type, matching the two Process overloads.
  std::vector<float> mSilence32;
  std::vector<double> mSilence64;
  std::vector<float*> mAux32; // silent side-chain channels while the bus is off
  std::vector<double*> mAux64;
};
