// A plug-in parameter as the VST3 controller presents it: the record built from the
// framework's IParam, display text and plain conversions done by that IParam, and typed
// text read so that the host always gets a value the parameter can show.
#pragma once

#include "IPlugParameter.h"
#include "IPlugPluginBase.h"
#include "Parameter.h"

namespace iplug
{

class IPlugVST3Parameter : public Steinberg::Vst::Parameter
{
public:
  // Main thread; no allocation. id is the parameter's index.
  IPlugVST3Parameter(const IParam& param, Steinberg::Vst::ParamID id, Steinberg::Vst::UnitID unitId);

  // Any thread; no allocation.
  void toString(Steinberg::Vst::ParamValue valueNormalized, Steinberg::Vst::String128 string) const override;
  bool fromString(const Steinberg::Vst::TChar* string, Steinberg::Vst::ParamValue& valueNormalized) const override;
  Steinberg::Vst::ParamValue toPlain(Steinberg::Vst::ParamValue valueNormalized) const override;
  Steinberg::Vst::ParamValue toNormalized(Steinberg::Vst::ParamValue plainValue) const override;

  // The host's step count for a parameter: whole steps over the range for stepped kinds
  // and for a blank parameter, 0 for a continuous one.
  static Steinberg::int32 StepCount(const IParam& param);

private:
  static Steinberg::Vst::ParameterInfo MakeInfo(const IParam& param, Steinberg::Vst::ParamID id,
                                                Steinberg::Vst::UnitID unitId);

  const IParam& mParam;
};

// The framework's "Preset" parameter: one step per factory preset, shown as the preset's
// name. Typed text is a preset name or a whole preset index (read as ListIndexFromString
// reads it). The plain value stays the normalised one.
class IPlugVST3PresetParameter : public Steinberg::Vst::Parameter
{
public:
  // Main thread; no allocation. The step count in info is the number of presets minus 1.
  IPlugVST3PresetParameter(const Steinberg::Vst::ParameterInfo& info, const IPluginBase& plug);

  // Any thread; no allocation.
  void toString(Steinberg::Vst::ParamValue valueNormalized, Steinberg::Vst::String128 string) const override;
  bool fromString(const Steinberg::Vst::TChar* string, Steinberg::Vst::ParamValue& valueNormalized) const override;

private:
  const IPluginBase& mPlug;
};

} // namespace iplug
