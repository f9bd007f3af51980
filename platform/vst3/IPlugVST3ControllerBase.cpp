/*
 * Builds the controller's parameter set and answers the host's program-list queries from the
 * framework's plug-in object, which every call receives as an argument and none stores. Initialize
 * fills the container in a fixed order: the plug-in's parameters with ids equal to their indices,
 * then Bypass, then Preset. SetParamNormalized and UpdateParams later find those entries by the
 * same ids. The program-list answers come from the plug-in's preset count and names, with a single
 * list whose id is kFactoryPresetListId.
 */
#include "IPlugVST3ControllerBase.h"

#include <cmath>
#include <cstring>
#include <memory>

#include "IPlugAPIBase.h"
#include "IPlugVST3Parameter.h"
#include "StringConvert.h"

namespace iplug {

namespace Vst = Steinberg::Vst;

namespace {

// Builds the record for the wrapper's own parameters. It is zeroed first, so units and any unset
// fields stay empty. The default of 0 means Bypass starts off and Preset starts at index 0.
Vst::ParameterInfo MakeFrameworkParamInfo(Vst::ParamID id, const char* title, Steinberg::int32 stepCount,
                                          Steinberg::int32 flags)
{
  Vst::ParameterInfo info;
  std::memset(&info, 0, sizeof(info));
  info.id = id;
  Steinberg::Utf8ToUtf16(title, info.title, 128);
  Steinberg::Utf8ToUtf16(title, info.shortTitle, 128);
  info.stepCount = stepCount;
  info.defaultNormalizedValue = 0.0;
  info.unitId = Vst::kRootUnitId;
  info.flags = flags;
  return info;
}

} // namespace

void IPlugVST3ControllerBase::Initialize(IPlugAPIBase& plug, Vst::ParameterContainer& params, bool isEffect)
{
  // Ids equal indices, so elsewhere an id below NParams means a plug-in parameter and can be used
  // directly as its index.
  for (int i = 0; i < plug.NParams(); ++i)
  {
    params.addParameter(
      std::make_unique<IPlugVST3Parameter>(*plug.GetParam(i), static_cast<Vst::ParamID>(i), Vst::kRootUnitId));
  }

  if (isEffect)
  {
    // One step over a two-entry list: normalised 0 is "off" and 1 is "on".
    const Vst::ParameterInfo info =
      MakeFrameworkParamInfo(kBypassParam, "Bypass", 1, Vst::ParameterInfo::kCanAutomate | Vst::ParameterInfo::kIsBypass);
    params.addParameter(std::make_unique<Vst::StringListParameter>(info, std::vector<std::string>{"off", "on"}));
  }

  if (plug.NPresets() > 0)
  {
    // The step count is the number of presets minus 1, so each step is one preset. With 5 presets
    // the steps fall at 0, 0.25, 0.5, 0.75 and 1.
    const Vst::ParameterInfo info =
      MakeFrameworkParamInfo(kPresetParam, "Preset", plug.NPresets() - 1, Vst::ParameterInfo::kIsProgramChange);
    params.addParameter(std::make_unique<IPlugVST3PresetParameter>(info, plug));
  }
}

Vst::UnitInfo IPlugVST3ControllerBase::MakeRootUnit(const IPlugAPIBase& plug)
{
  Vst::UnitInfo unit;
  std::memset(&unit, 0, sizeof(unit));
  unit.id = Vst::kRootUnitId;
  unit.parentUnitId = Vst::kNoParentUnitId;
  Steinberg::Utf8ToUtf16("Root", unit.name, 128);
  // The list id is given only when GetProgramListCount reports a list.
  unit.programListId = plug.NPresets() > 0 ? kFactoryPresetListId : Vst::kNoProgramListId;
  return unit;
}

bool IPlugVST3ControllerBase::SetParamNormalized(IPlugAPIBase& plug, Vst::ParameterContainer& params,
                                                 Vst::ParamID id, Vst::ParamValue value)
{
  Vst::Parameter* parameter = params.getParameter(id);
  // NaN is rejected before the container's parameter changes. Infinite values get past this check
  // and are held back only from the preset recall below.
  if (!parameter || std::isnan(value))
    return false;
  parameter->setNormalized(value);

  if (id == kPresetParam)
  {
    const int nPresets = plug.NPresets();
    if (nPresets > 0 && std::isfinite(value))
    {
      // The nearest whole index, halves away from zero; anything outside the list is ignored.
      const double index = std::round(value * static_cast<double>(nPresets - 1));
      if (index >= 0.0 && index < static_cast<double>(nPresets))
        plug.RestorePreset(static_cast<int>(index));
    }
  }
  else if (id < static_cast<Vst::ParamID>(plug.NParams()))
  {
    const int paramIdx = static_cast<int>(id);
    plug.GetParam(paramIdx)->SetNormalized(value);
    // Shows the value on the editor's controls, then OnParamChangeUI.
    plug.SendParameterValueFromDelegate(paramIdx, plug.GetParam(paramIdx)->GetNormalized(), true);
  }
  return true;
}

// Copies values from the plug-in into the container, the reverse of SetParamNormalized. Neither
// the plug-in nor the editor is notified, and Preset is left untouched.
void IPlugVST3ControllerBase::UpdateParams(IPlugAPIBase& plug, Vst::ParameterContainer& params, double bypass)
{
  for (int i = 0; i < plug.NParams(); ++i)
  {
    if (Vst::Parameter* parameter = params.getParameter(static_cast<Vst::ParamID>(i)))
      parameter->setNormalized(plug.GetParam(i)->GetNormalized());
  }
  if (Vst::Parameter* parameter = params.getParameter(kBypassParam))
    parameter->setNormalized(bypass);
}

Steinberg::int32 IPlugVST3ControllerBase::GetProgramListCount(const IPlugAPIBase& plug) const
{
  return plug.NPresets() > 0 ? 1 : 0;
}

Steinberg::tresult IPlugVST3ControllerBase::GetProgramListInfo(const IPlugAPIBase& plug, Steinberg::int32 listIndex,
                                                               Vst::ProgramListInfo& info) const
{
  // Only list index 0 exists, and only while there are presets.
  if (listIndex != 0 || plug.NPresets() <= 0)
    return Steinberg::kResultFalse;
  std::memset(&info, 0, sizeof(info));
  info.id = kFactoryPresetListId;
  Steinberg::Utf8ToUtf16("Factory Presets", info.name, 128);
  info.programCount = plug.NPresets();
  return Steinberg::kResultOk;
}

Steinberg::tresult IPlugVST3ControllerBase::GetProgramName(const IPlugAPIBase& plug, Vst::ProgramListID listId,
                                                           Steinberg::int32 programIndex,
                                                           Vst::String128 name) const
{
  // The list id must match and the name buffer must not be null.
  if (listId != kFactoryPresetListId || plug.NPresets() <= 0 || !name)
    return Steinberg::kResultFalse;
  // GetPresetName gives "" for an index outside the list: an empty name, still a success.
  Steinberg::Utf8ToUtf16(plug.GetPresetName(programIndex), name, 128);
  return Steinberg::kResultOk;
}

} // namespace iplug
