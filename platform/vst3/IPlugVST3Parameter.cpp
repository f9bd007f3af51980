/*
 * Implements the controller's parameter objects, which keep references to framework objects, so
 * those objects must outlive them. IPlugVST3Parameter builds its info record once, at
 * construction, from an IParam and then formats and converts every value through that IParam.
 * IPlugVST3PresetParameter maps normalised values to preset indices through its step count and
 * gets preset names from the plug-in.
 */
#include "IPlugVST3Parameter.h"

#include <cmath>
#include <cstring>

#include "StringConvert.h"

namespace iplug {

namespace Vst = Steinberg::Vst;

IPlugVST3Parameter::IPlugVST3Parameter(const IParam& param, Vst::ParamID id, Vst::UnitID unitId)
  : Parameter(MakeInfo(param, id, unitId))
  , mParam(param)
{
  // Starts from the IParam's current value, which may differ from the default stored in the info.
  mValueNormalized = param.GetNormalized();
}

Steinberg::int32 IPlugVST3Parameter::StepCount(const IParam& param)
{
  // Any type other than kTypeDouble counts as stepped; a double counts only when it is marked
  // stepped.
  const bool stepped = param.Type() != IParam::kTypeDouble || param.GetStepped();
  if (!stepped || param.GetStep() <= 0.0)
    return 0;
  // A range of 10 with a step of 0.5 gives 20 steps, and rounding absorbs results such as 19.9999.
  // A zero range gives 0, and a count that does not fit in int32 also gives 0; both are treated as
  // continuous.
  const double steps = std::round(param.GetRange() / param.GetStep());
  return steps > 0.0 && steps < 2147483647.0 ? static_cast<Steinberg::int32>(steps) : 0;
}

Vst::ParameterInfo IPlugVST3Parameter::MakeInfo(const IParam& param, Vst::ParamID id, Vst::UnitID unitId)
{
  Vst::ParameterInfo info;
  std::memset(&info, 0, sizeof(info));
  info.id = id;
  Steinberg::Utf8ToUtf16(param.GetName(), info.title, 128);
  Steinberg::Utf8ToUtf16(param.GetName(), info.shortTitle, 128);
  Steinberg::Utf8ToUtf16(param.GetLabel(), info.units, 128);
  info.stepCount = StepCount(param);
  info.defaultNormalizedValue = param.GetDefault(true);
  info.unitId = unitId;
  info.flags = Vst::ParameterInfo::kNoFlags;
  if (param.GetCanAutomate())
    info.flags |= Vst::ParameterInfo::kCanAutomate;
  if (param.NDisplayTexts() > 0)
    info.flags |= Vst::ParameterInfo::kIsList;
  return info;
}

void IPlugVST3Parameter::toString(Vst::ParamValue valueNormalized, Vst::String128 string) const
{
  // The buffer is sized for 128 UTF-16 units written as UTF-8, and GetDisplay is bounded by
  // sizeof.
  char text[Steinberg::kUtf8Capacity128];
  mParam.GetDisplay(valueNormalized, true, text, sizeof(text));
  Steinberg::Utf8ToUtf16(text, string, 128);
}

// Typed text is read the way the parameter shows its values (IParam::StringToValue), then
// put on the host's step, so the host always gets a value the parameter can show.
bool IPlugVST3Parameter::fromString(const Vst::TChar* string, Vst::ParamValue& valueNormalized) const
{
  char text[Steinberg::kUtf8Capacity128];
  Steinberg::Utf16ToUtf8(string, text, sizeof(text));
  double value = 0.0;
  if (!mParam.StringToValue(text, value))
    return false;
  // mInfo.stepCount is the StepCount fixed at construction, so typed values land on the same grid
  // the host was told about.
  valueNormalized = Vst::SnapToSteps(mParam.ToNormalized(value), mInfo.stepCount);
  return true;
}

Vst::ParamValue IPlugVST3Parameter::toPlain(Vst::ParamValue valueNormalized) const
{
  // Plain values are the IParam's own units, so the host's plain display matches the framework's
  // conversions.
  return mParam.FromNormalized(valueNormalized);
}

Vst::ParamValue IPlugVST3Parameter::toNormalized(Vst::ParamValue plainValue) const
{
  return mParam.ToNormalized(plainValue);
}

IPlugVST3PresetParameter::IPlugVST3PresetParameter(const Vst::ParameterInfo& info, const IPluginBase& plug)
  : Parameter(info)
  , mPlug(plug)
{
}

void IPlugVST3PresetParameter::toString(Vst::ParamValue valueNormalized, Vst::String128 string) const
{
  // The snapped value times the step count is the index; for example, 0.5 with 4 steps gives
  // preset 2. lround absorbs floating error such as 1.9999.
  const double index = Vst::SnapToSteps(valueNormalized, mInfo.stepCount) * mInfo.stepCount;
  Steinberg::Utf8ToUtf16(mPlug.GetPresetName(static_cast<int>(std::lround(index))), string, 128);
}

bool IPlugVST3PresetParameter::fromString(const Vst::TChar* string, Vst::ParamValue& valueNormalized) const
{
  char text[Steinberg::kUtf8Capacity128];
  Steinberg::Utf16ToUtf8(string, text, sizeof(text));
  Steinberg::int32 index = 0;
  const auto nameAt = [this](Steinberg::int32 i) { return mPlug.GetPresetName(i); };
  // stepCount + 1 is the number of presets. With a step count of 0, no text is accepted.
  if (mInfo.stepCount <= 0 || !Vst::ListIndexFromString(text, mInfo.stepCount + 1, nameAt, index))
    return false;
  // The inverse of toString: index 3 of 5 presets gives 3 / 4 = 0.75.
  valueNormalized = static_cast<double>(index) / mInfo.stepCount;
  return true;
}

} // namespace iplug
