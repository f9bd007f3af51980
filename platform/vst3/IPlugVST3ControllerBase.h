// The edit-controller half of the framework's VST3 wrapper: the parameters the host lists
// (the plug-in's own, "Bypass" and "Preset"), the root unit with the "Factory Presets"
// program list, preset recall through the "Preset" parameter, and the controller-side
// parameter values after a state restore.
#pragma once

#include "IPlugVST3Constants.h"
#include "Parameter.h"
#include "steinberg/IUnitInfo.h"

namespace iplug {

class IPlugAPIBase;

class IPlugVST3ControllerBase
{
public:
  // Main thread; allocates. Adds the plug-in's parameters (ids = indices, root unit),
  // then "Bypass" for an effect, then "Preset" when there are presets.
  void Initialize(IPlugAPIBase& plug, Steinberg::Vst::ParameterContainer& params, bool isEffect);

  // The root unit: "Root", id 0, no parent, the factory program list when there are presets.
  static Steinberg::Vst::UnitInfo MakeRootUnit(const IPlugAPIBase& plug);

  // Main thread; may allocate. A host-side set: a plug-in parameter takes the value and
  // the editor shows it (OnParamChangeUI; OnParamChange follows in the next audio block);
  // "Preset" recalls the preset nearest to value * (presets - 1). The controller's own
  // parameter object takes the value in every case. False for an unknown id or a value
  // that is not a number.
  bool SetParamNormalized(IPlugAPIBase& plug, Steinberg::Vst::ParameterContainer& params,
                          Steinberg::Vst::ParamID id, Steinberg::Vst::ParamValue value);

  // Main thread; no allocation. Plug-in parameters take their current normalised values,
  // "Bypass" takes the flag.
  void UpdateParams(IPlugAPIBase& plug, Steinberg::Vst::ParameterContainer& params, double bypass);

  // --- program list (main thread) ---
  Steinberg::int32 GetProgramListCount(const IPlugAPIBase& plug) const;
  Steinberg::tresult GetProgramListInfo(const IPlugAPIBase& plug, Steinberg::int32 listIndex,
                                        Steinberg::Vst::ProgramListInfo& info) const;
  Steinberg::tresult GetProgramName(const IPlugAPIBase& plug, Steinberg::Vst::ProgramListID listId,
                                    Steinberg::int32 programIndex, Steinberg::Vst::String128 name) const;
};

} // namespace iplug
