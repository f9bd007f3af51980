#include "IPlugVST3Parameter.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "StringConvert.h"

namespace iplug {

namespace Vst = Steinberg::Vst;

IPlugVST3Parameter::IPlugVST3Parameter(const IParam& param, Vst::ParamID id, Vst::UnitID unitId)
  : Parameter(MakeInfo(param, id, unitId))
  , mParam(param)
{
  mValueNormalized = param.GetNormalized();
}

Steinberg::int32 IPlugVST3Parameter::StepCount(const IParam& param)
{
  const bool stepped = param.Type() != IParam::kTypeDouble || param.GetStepped();
  if (!stepped || param.GetStep() <= 0.0)
    return 0;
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
  WDL_String display;
  mParam.GetDisplay(valueNormalized, true, display);
  Steinberg::Utf8ToUtf16(display.Get(), string, 128);
}

namespace {

// The value whose text typed is: as it is, else ignoring case and blanks around it.
bool MatchDisplayText(const IParam& param, const std::string& typed, double& value)
{
  if (param.MapDisplayText(typed.c_str(), &value))
    return true;
  for (int i = 0; i < param.NDisplayTexts(); ++i)
  {
    double textValue = 0.0;
    if (Steinberg::SameText(typed, param.GetDisplayTextAtIdx(i, &textValue)))
    {
      value = textValue;
      return true;
    }
  }
  return false;
}

} // namespace

// Typed text is read the way the parameter shows its values: one of its value texts, else
// a number. For a switch or an enumeration the number is a whole index; for the others it
// may carry the parameter's own unit. The value is then put into the range and, for a
// stepped parameter, on a step, so the host always gets a value the parameter can show.
bool IPlugVST3Parameter::fromString(const Vst::TChar* string, Vst::ParamValue& valueNormalized) const
{
  const std::string text = Steinberg::Utf16ToUtf8(string);
  double value = 0.0;
  if (!MatchDisplayText(mParam, text, value))
  {
    const bool isList = mParam.Type() == IParam::kTypeEnum || mParam.Type() == IParam::kTypeBool;
    if (!Steinberg::ParseNumber(text, isList ? "" : mParam.GetLabel(), value))
      return false;
    if (isList && value != std::floor(value))
      return false;
    if (mParam.GetFlags() & IParam::kFlagNegateDisplay)
      value = -value;
  }
  valueNormalized = Vst::SnapToSteps(mParam.ToNormalized(mParam.Constrain(value)), mInfo.stepCount);
  return true;
}

Vst::ParamValue IPlugVST3Parameter::toPlain(Vst::ParamValue valueNormalized) const
{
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

std::vector<std::string> IPlugVST3PresetParameter::Names() const
{
  std::vector<std::string> names;
  for (int i = 0; i <= mInfo.stepCount; ++i)
    names.emplace_back(mPlug.GetPresetName(i));
  return names;
}

void IPlugVST3PresetParameter::toString(Vst::ParamValue valueNormalized, Vst::String128 string) const
{
  const double index = Vst::SnapToSteps(valueNormalized, mInfo.stepCount) * mInfo.stepCount;
  Steinberg::Utf8ToUtf16(mPlug.GetPresetName(static_cast<int>(std::lround(index))), string, 128);
}

bool IPlugVST3PresetParameter::fromString(const Vst::TChar* string, Vst::ParamValue& valueNormalized) const
{
  Steinberg::int32 index = 0;
  if (mInfo.stepCount <= 0 || !Vst::ListIndexFromString(Steinberg::Utf16ToUtf8(string), Names(), index))
    return false;
  valueNormalized = static_cast<double>(index) / mInfo.stepCount;
  return true;
}

} // namespace iplug
