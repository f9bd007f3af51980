#include "Parameter.h"

#include <cmath>
#include <cstdio>

#include "StringConvert.h"

namespace Steinberg {
namespace Vst {

Parameter::Parameter(const ParameterInfo& info)
  : mInfo(info)
  , mValueNormalized(info.defaultNormalizedValue)
{
}

bool Parameter::setNormalized(ParamValue value)
{
  if (std::isnan(value))
    return false;
  if (value < 0.0)
    value = 0.0;
  else if (value > 1.0)
    value = 1.0;
  if (value == mValueNormalized)
    return false;
  mValueNormalized = value;
  return true;
}

void Parameter::toString(ParamValue valueNormalized, String128 string) const
{
  char text[64];
  std::snprintf(text, sizeof(text), "%.2f", valueNormalized);
  Utf8ToUtf16(text, string, 128);
}

bool Parameter::fromString(const TChar* string, ParamValue& valueNormalized) const
{
  double value = 0.0;
  if (!ParseNumber(Utf16ToUtf8(string), "", value))
    return false;
  valueNormalized = SnapToSteps(value, mInfo.stepCount);
  return true;
}

ParamValue SnapToSteps(ParamValue valueNormalized, int32 stepCount)
{
  const double clamped = std::isnan(valueNormalized) ? 0.0 : std::fmin(1.0, std::fmax(0.0, valueNormalized));
  if (stepCount <= 0)
    return clamped;
  return std::round(clamped * stepCount) / stepCount;
}

bool ListIndexFromString(const std::string& text, const std::vector<std::string>& entries, int32& index)
{
  if (entries.empty())
    return false;
  for (const bool exact : {true, false})
  {
    for (size_t i = 0; i < entries.size(); ++i)
    {
      if (exact ? entries[i] == text : SameText(text, entries[i]))
      {
        index = static_cast<int32>(i);
        return true;
      }
    }
  }
  double number = 0.0;
  if (!ParseNumber(text, "", number) || number != std::floor(number))
    return false;
  const double last = static_cast<double>(entries.size() - 1);
  index = static_cast<int32>(std::fmin(last, std::fmax(0.0, number)));
  return true;
}

StringListParameter::StringListParameter(const ParameterInfo& info, const std::vector<std::string>& entries)
  : Parameter(info)
  , mEntries(entries)
{
  mInfo.flags |= ParameterInfo::kIsList;
  mInfo.stepCount = entries.empty() ? 0 : static_cast<int32>(entries.size()) - 1;
}

ParamValue StringListParameter::toPlain(ParamValue valueNormalized) const
{
  if (mInfo.stepCount <= 0)
    return 0.0;
  const double clamped = std::isnan(valueNormalized) ? 0.0 : std::fmin(1.0, std::fmax(0.0, valueNormalized));
  return std::floor(clamped * mInfo.stepCount + 0.5);
}

ParamValue StringListParameter::toNormalized(ParamValue plainValue) const
{
  if (mInfo.stepCount <= 0 || std::isnan(plainValue))
    return 0.0;
  return std::fmin(1.0, std::fmax(0.0, plainValue / mInfo.stepCount));
}

void StringListParameter::toString(ParamValue valueNormalized, String128 string) const
{
  const auto index = static_cast<size_t>(toPlain(valueNormalized));
  Utf8ToUtf16(index < mEntries.size() ? mEntries[index].c_str() : "", string, 128);
}

bool StringListParameter::fromString(const TChar* string, ParamValue& valueNormalized) const
{
  int32 index = 0;
  if (!ListIndexFromString(Utf16ToUtf8(string), mEntries, index))
    return false;
  valueNormalized = toNormalized(static_cast<ParamValue>(index));
  return true;
}

Parameter* ParameterContainer::addParameter(std::unique_ptr<Parameter> parameter)
{
  if (!parameter)
    return nullptr;
  mParams.push_back(std::move(parameter));
  return mParams.back().get();
}

Parameter* ParameterContainer::getParameter(ParamID id) const
{
  for (const auto& parameter : mParams)
  {
    if (parameter->getInfo().id == id)
      return parameter.get();
  }
  return nullptr;
}

Parameter* ParameterContainer::getParameterByIndex(int32 index) const
{
  if (index < 0 || static_cast<size_t>(index) >= mParams.size())
    return nullptr;
  return mParams[static_cast<size_t>(index)].get();
}

} // namespace Vst
} // namespace Steinberg
