// A VST 2 library driven through its entry point and plug-in record. The side-chain
// goes to input channels 2 and 3, after the main pair, whatever the main width.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "PluginInstance.h"
#include "SharedLibrary.h"
#include "VST2Effect.h"

class Vst2Plugin : public PluginInstance
{
public:
  // Takes the opened library and its entry point; throws HostError when no working
  // plug-in comes out of it.
  Vst2Plugin(std::unique_ptr<SharedLibrary> library, void* entryPoint);
  ~Vst2Plugin() override;

  std::string FormatName() const override { return "VST2"; }
  std::string PluginName() const override { return mName; }
  std::string VendorName() const override { return mVendor; }

  const std::vector<ParamInfo>& Params() const override { return mParams; }
  std::string DisplayText(int param) override;
  std::vector<std::string> ValueTexts(int) override { return {}; }
  bool SetFromDisplay(int param, const std::string& text) override;
  void SetFromPlain(int param, double plain, const std::string& text) override;

  std::vector<std::string> PresetNames() override;
  int CurrentPreset() override;
  void SelectPreset(int index) override;

  std::string Identity() const override { return mIdentity; }
  // The normalised parameter values and the program number, as VST 2 hosts keep a
  // plug-in that offers no chunks.
  std::vector<std::uint8_t> SaveState() override;
  void LoadState(const std::vector<std::uint8_t>& state) override;

  void Start(const StreamSetup& setup) override;
  int Latency() override { return mEffect->initialDelay; }
  void Process(float* const* main, float* const* side, float* const* out, int nFrames) override;
  void Process(double* const* main, double* const* side, double* const* out, int nFrames) override;
  void Stop() override;

private:
  static VstIntPtr HostCallback(AEffect* effect, VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr,
                                float opt);
  VstIntPtr Dispatch(VstInt32 opcode, VstInt32 index = 0, VstIntPtr value = 0, void* ptr = nullptr, float opt = 0.0f);
  std::string DispatchText(VstInt32 opcode, VstInt32 index = 0);
  void Teardown();
  template <class T>
  void Wire(T* const* main, T* const* side, T* const* out, std::vector<T*>& ins, std::vector<T*>& outs,
            std::vector<T>& silence, std::vector<std::vector<T>>& spare);

  std::unique_ptr<SharedLibrary> mLibrary;
  AEffect* mEffect = nullptr;
  bool mResumed = false;
  std::string mName;
  std::string mVendor;
  std::string mIdentity;
  std::vector<ParamInfo> mParams;

  StreamSetup mSetup;
  std::vector<float*> mIn32, mOut32;
  std::vector<double*> mIn64, mOut64;
  std::vector<float> mSilence32;
  std::vector<double> mSilence64;
  std::vector<std::vector<float>> mSpare32; // outputs the host does not use
  std::vector<std::vector<double>> mSpare64;
};
