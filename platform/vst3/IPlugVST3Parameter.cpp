#include "IPlugVST3Parameter.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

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

bool IPlugVST3Parameter::fromString(const Vst::TChar* string, Vst::ParamValue& valueNormalized) const
{
  const std::string text = Steinberg::Utf16ToUtf8(string);
  double value = 0.0;
  if (!mParam.MapDisplayText(text.c_str(), &value))
  {
    // Text the parameter cannot read is refused rather than taken as the current value.
    char* end = nullptr;
    const double number = std::strtod(text.c_str(), &end);
    if (end == text.c_str() || !std::isfinite(number))
      return false;
    value = mParam.StringToValue(text.c_str());
  }
  valueNormalized = mParam.ToNormalized(mParam.Constrain(value));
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

} // namespace iplug
