// A loaded plug-in as the host drives it, whatever its format. All calls come from the
// host's one thread; the render loop calls Process between Start and Stop only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ParamInfo
{
  int index = 0;
  std::string name;
  std::string units;
  int stepCount = 0;          // 0 continuous, n > 0 discrete (n + 1 values), -1 unknown
  bool isHostControl = false; // a control the format adds (VST3 bypass), not one of the plug-in's own
};

struct StreamSetup
{
  double sampleRate = 48000.0;
  int maxBlockSize = 512;
  int mainChannels = 2; // 1 or 2; the output has as many
  int sideChannels = 0; // 0 (no side-chain), 1 or 2
  bool use64 = false;   // 64-bit host buffers
};

class PluginInstance
{
public:
  virtual ~PluginInstance() = default;

  virtual std::string FormatName() const = 0; // "VST3" or "VST2"
  virtual std::string PluginName() const = 0;
  virtual std::string VendorName() const = 0;

  // Parameters, in the plug-in's order (preset selectors are not among them).
  virtual const std::vector<ParamInfo>& Params() const = 0;
  // The display text of a parameter's current value, its unit not included.
  virtual std::string DisplayText(int param) = 0;
  // Display texts of every value of a discrete parameter, empty when the format cannot tell.
  virtual std::vector<std::string> ValueTexts(int param) = 0;
  // Sets a parameter from a display text; false when the plug-in does not know the text.
  virtual bool SetFromDisplay(int param, const std::string& text) = 0;
  // Sets a parameter from a plain value (in the parameter's own units); text is how it was written.
  virtual void SetFromPlain(int param, double plain, const std::string& text) = 0;

  virtual std::vector<std::string> PresetNames() = 0;
  virtual int CurrentPreset() = 0; // -1 when unknown
  virtual void SelectPreset(int index) = 0;

  // An opaque identity of the plug-in (class id or unique id), kept with saved states.
  virtual std::string Identity() const = 0;
  virtual std::vector<std::uint8_t> SaveState() = 0;
  virtual void LoadState(const std::vector<std::uint8_t>& state) = 0;

  // Set-up for streaming; throws HostError when the plug-in refuses the layout or precision.
  virtual void Start(const StreamSetup& setup) = 0;
  // The latency reported after Start, in samples.
  virtual int Latency() = 0;
  // One block: main and side-chain inputs (side may be null) and the outputs, one
  // pointer per channel as given to Start, nFrames up to the block size.
  virtual void Process(float* const* main, float* const* side, float* const* out, int nFrames) = 0;
  virtual void Process(double* const* main, double* const* side, double* const* out, int nFrames) = 0;
  virtual void Stop() = 0;
};
