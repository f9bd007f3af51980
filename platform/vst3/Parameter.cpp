/*
 * Implements a parameter that keeps a normalised value, a list parameter whose plain value is an
 * entry index, and a container that owns parameters in the order they were added. Values are
 * clamped to 0..1. A value that is not a number is refused when set and read as 0 in conversions.
 * Number text is parsed with the WDL helpers, and list text is matched by ListIndexFromString.
 */
#include "Parameter.h"

#include <cmath>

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
  // A value that clamps to the stored one reports no change: 1.5 when 1.0 is stored returns false.
  if (value == mValueNormalized)
    return false;
  mValueNormalized = value;
  return true;
}

void Parameter::toString(ParamValue valueNormalized, String128 string) const
{
  char text[64];
  WDL_FormatFixed(text, sizeof(text), valueNormalized, 2);
  Utf8ToUtf16(text, string, 128);
}

bool Parameter::fromString(const TChar* string, ParamValue& valueNormalized) const
{
  char text[kUtf8Capacity128];
  Utf16ToUtf8(string, text, sizeof(text));
  double value = 0.0;
  if (!WDL_ParseNumber(text, "", value))
    return false;
  // With stepCount 4, typed 0.6 gives round(2.4) = 2, so 0.5.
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

bool ListIndexFromNumber(std::string_view text, int32 count, int32& index)
{
  double number = 0.0;
  // Non-whole numbers are refused: "2.5" fails, while "7" with count 3 gives index 2 and "-1"
  // gives 0.
  if (count < 1 || !WDL_ParseNumber(text, "", number) || number != std::floor(number))
    return false;
  index = static_cast<int32>(std::fmin(count - 1, std::fmax(0.0, number)));
  return true;
}

StringListParameter::StringListParameter(const ParameterInfo& info, const std::vector<std::string>& entries)
  : Parameter(info)
  , mEntries(entries)
{
  mInfo.flags |= ParameterInfo::kIsList;
  // N entries give N - 1 steps; one entry or none gives 0 steps.
  mInfo.stepCount = entries.empty() ? 0 : static_cast<int32>(entries.size()) - 1;
}

ParamValue StringListParameter::toPlain(ParamValue valueNormalized) const
{
  // With no steps every value maps to index 0.
  if (mInfo.stepCount <= 0)
    return 0.0;
  const double clamped = std::isnan(valueNormalized) ? 0.0 : std::fmin(1.0, std::fmax(0.0, valueNormalized));
  // With 3 entries (2 steps), 0.3 gives floor(0.6 + 0.5) = 1.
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
  // An empty list yields empty text, because index 0 is not below its size.
  Utf8ToUtf16(index < mEntries.size() ? mEntries[index].c_str() : "", string, 128);
}

bool StringListParameter::fromString(const TChar* string, ParamValue& valueNormalized) const
{
  char text[kUtf8Capacity128];
  Utf16ToUtf8(string, text, sizeof(text));
  int32 index = 0;
  const auto nameAt = [this](int32 i) -> const std::string& { return mEntries[static_cast<size_t>(i)]; };
  if (!ListIndexFromString(text, static_cast<int32>(mEntries.size()), nameAt, index))
    return false;
  // For example, index 1 of 3 entries becomes 0.5.
  valueNormalized = toNormalized(static_cast<ParamValue>(index));
  return true;
}

Parameter* ParameterContainer::addParameter(std::unique_ptr<Parameter> parameter)
{
  if (!parameter)
    return nullptr;
  // Ids are not checked for duplicates; getParameter returns the first parameter with the id.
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
