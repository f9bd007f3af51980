#include "IPlugParameter.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdlib>
#include <cstring>

namespace iplug
{
namespace
{
const char* OrEmpty(const char* str) { return str ? str : ""; }

// Decimals that the step needs: the fewest with which the step is a whole
// number (0.01 -> 2, 0.1 -> 1, 1 -> 0), at most 6.
int DecimalsForStep(double step)
{
  if (!(step > 0.0) || !std::isfinite(step))
    return 0;
  double scaled = step;
  for (int decimals = 0; decimals < 6; ++decimals)
  {
    if (std::fabs(scaled - std::round(scaled)) <= 1e-9 * std::max(1.0, std::fabs(scaled)))
      return decimals;
    scaled *= 10.0;
  }
  return 6;
}

// A formatted number that rounds to zero reads without a sign.
void StripNegativeZero(WDL_String& display)
{
  const char* p = display.Get();
  if (p[0] != '-')
    return;
  for (const char* q = p + 1; *q; ++q)
    if (*q != '0' && *q != '.')
      return;
  display.DeleteSub(0, 1);
}
} // namespace

// ---- shapes ----

double IParam::ShapeLinear::NormalizedToValue(double normalized, const IParam& param) const
{
  return param.GetMin() + normalized * (param.GetMax() - param.GetMin());
}

double IParam::ShapeLinear::ValueToNormalized(double value, const IParam& param) const
{
  const double range = param.GetMax() - param.GetMin();
  return range != 0.0 ? (value - param.GetMin()) / range : 0.0;
}

void IParam::ShapeExp::Init(const IParam& param)
{
  const double lo = param.GetMin();
  const double hi = param.GetMax();
  if (lo > 0.0 && hi > 0.0)
  {
    mAdd = std::log(lo);
    mMul = std::log(hi / lo);
  }
  else
  {
    // Not defined for a range through or at zero: behave linearly.
    mAdd = 0.0;
    mMul = 0.0;
  }
}

double IParam::ShapeExp::NormalizedToValue(double normalized, const IParam& param) const
{
  if (mMul == 0.0)
    return param.GetMin() + normalized * (param.GetMax() - param.GetMin());
  return param.GetMin() * std::pow(param.GetMax() / param.GetMin(), normalized);
}

double IParam::ShapeExp::ValueToNormalized(double value, const IParam& param) const
{
  if (mMul == 0.0)
  {
    const double range = param.GetMax() - param.GetMin();
    return range != 0.0 ? (value - param.GetMin()) / range : 0.0;
  }
  const double v = std::min(std::max(value, param.GetMin()), param.GetMax());
  return std::log(v / param.GetMin()) / mMul;
}

// ---- parameter ----

IParam::IParam()
: mShape(new ShapeLinear())
{
}

IParam::~IParam() = default;

void IParam::InitCommon(EParamType type, const char* name, double defaultVal, double minVal, double maxVal,
                        double step, const char* label, int flags, const char* group, const Shape& shape,
                        EParamUnit unit, DisplayFunc displayFunc)
{
  mType = type;
  mName = OrEmpty(name);
  mLabel = OrEmpty(label);
  mGroup = OrEmpty(group);
  mFlags = flags;
  mUnit = unit;
  mMin = std::min(minVal, maxVal);
  mMax = std::max(minVal, maxVal);
  mStep = step > 0.0 ? step : 1.0;
  mDisplayFunction = std::move(displayFunc);
  mDisplayTexts.clear();
  mShape.reset(shape.Clone());
  mShape->Init(*this);
  mDisplayPrecision = (type == kTypeDouble) ? DecimalsForStep(mStep) : 0;
  mDefault = std::isfinite(defaultVal) ? Constrain(defaultVal) : mMin;
  mValue.store(mDefault);
}

void IParam::InitBool(const char* name, bool defaultValue, const char* label, int flags, const char* group,
                      const char* offText, const char* onText)
{
  InitCommon(kTypeBool, name, defaultValue ? 1.0 : 0.0, 0.0, 1.0, 1.0, label, flags | kFlagStepped, group,
             ShapeLinear(), kUnitCustom, nullptr);
  SetDisplayText(0.0, offText);
  SetDisplayText(1.0, onText);
}

void IParam::InitEnum(const char* name, int defaultValue, int nEnums, const char* label, int flags,
                      const char* group, const char* listItems, ...)
{
  const int n = std::max(nEnums, 1);
  InitCommon(kTypeEnum, name, static_cast<double>(defaultValue), 0.0, static_cast<double>(n - 1), 1.0, label,
             flags | kFlagStepped, group, ShapeLinear(), kUnitCustom, nullptr);
  if (!listItems || nEnums < 1)
    return;
  SetDisplayText(0.0, listItems);
  va_list args;
  va_start(args, listItems);
  for (int i = 1; i < nEnums; ++i)
    SetDisplayText(static_cast<double>(i), va_arg(args, const char*));
  va_end(args);
}

void IParam::InitInt(const char* name, int defaultValue, int minVal, int maxVal, const char* label, int flags,
                     const char* group)
{
  InitCommon(kTypeInt, name, static_cast<double>(defaultValue), static_cast<double>(minVal),
             static_cast<double>(maxVal), 1.0, label, flags | kFlagStepped, group, ShapeLinear(), kUnitCustom,
             nullptr);
}

void IParam::InitDouble(const char* name, double defaultVal, double minVal, double maxVal, double step,
                        const char* label, int flags, const char* group, const Shape& shape, EParamUnit unit,
                        DisplayFunc displayFunc)
{
  InitCommon(kTypeDouble, name, defaultVal, minVal, maxVal, step, label, flags, group, shape, unit,
             std::move(displayFunc));
}

void IParam::SetDisplayText(double value, const char* text)
{
  for (DisplayText& entry : mDisplayTexts)
  {
    if (entry.mValue == value)
    {
      entry.mText = OrEmpty(text);
      return;
    }
  }
  mDisplayTexts.push_back(DisplayText{value, OrEmpty(text)});
}

double IParam::Constrain(double value) const
{
  if (!std::isfinite(value))
    return Value();
  double v = value;
  if (mFlags & kFlagStepped)
    v = std::round(v / mStep) * mStep;
  return std::min(std::max(v, mMin), mMax);
}

void IParam::Set(double value)
{
  if (!std::isfinite(value))
    return;
  mValue.store(Constrain(value));
}

void IParam::SetNormalized(double normalized)
{
  if (!std::isfinite(normalized))
    return;
  Set(FromNormalized(normalized));
}

double IParam::ToNormalized(double value) const
{
  if (!std::isfinite(value))
    value = Value();
  const double normalized = mShape->ValueToNormalized(value, *this);
  return std::min(std::max(normalized, 0.0), 1.0);
}

double IParam::FromNormalized(double normalized) const
{
  if (!std::isfinite(normalized))
    return Value();
  const double x = std::min(std::max(normalized, 0.0), 1.0);
  return mShape->NormalizedToValue(x, *this);
}

const char* IParam::GetDisplayText(double value) const
{
  for (const DisplayText& entry : mDisplayTexts)
    if (entry.mValue == value)
      return entry.mText.c_str();
  return nullptr;
}

const char* IParam::GetDisplayTextAtIdx(int index, double* pValue) const
{
  if (index < 0 || index >= NDisplayTexts())
    return nullptr;
  const DisplayText& entry = mDisplayTexts[static_cast<size_t>(index)];
  if (pValue)
    *pValue = entry.mValue;
  return entry.mText.c_str();
}

bool IParam::MapDisplayText(const char* str, double* pValue) const
{
  if (!str)
    return false;
  for (const DisplayText& entry : mDisplayTexts)
  {
    if (entry.mText == str)
    {
      if (pValue)
        *pValue = entry.mValue;
      return true;
    }
  }
  return false;
}

void IParam::GetDisplay(WDL_String& display, bool withDisplayText) const
{
  GetDisplay(Value(), false, display, withDisplayText);
}

void IParam::GetDisplay(double value, bool normalized, WDL_String& display, bool withDisplayText) const
{
  if (normalized)
    value = Constrain(FromNormalized(value));
  if (!std::isfinite(value))
    value = Value();

  if (withDisplayText)
  {
    if (const char* text = GetDisplayText(value))
    {
      display.Set(text);
      return;
    }
  }

  if (mDisplayFunction)
  {
    mDisplayFunction(value, display);
    return;
  }

  double shown = (mFlags & kFlagNegateDisplay) ? -value : value;
  const char* fmt = (mFlags & kFlagSignDisplay) ? "%+.*f" : "%.*f";
  int decimals = mDisplayPrecision;
  if (mType != kTypeDouble)
  {
    shown = std::round(shown);
    decimals = 0;
  }
  display.SetFormatted(MAX_PARAM_DISPLAY_LEN, fmt, decimals, shown);
  StripNegativeZero(display);
}

void IParam::GetDisplayWithLabel(WDL_String& display, bool withDisplayText) const
{
  GetDisplay(display, withDisplayText);
  if (!mLabel.empty())
  {
    display.Append(" ");
    display.Append(mLabel.c_str());
  }
}

double IParam::StringToValue(const char* str) const
{
  double value = 0.0;
  if (MapDisplayText(str, &value))
    return value;
  if (!str)
    return Value();
  char* end = nullptr;
  value = std::strtod(str, &end);
  if (end == str || !std::isfinite(value))
    return Value();
  if (mFlags & kFlagNegateDisplay)
    value = -value;
  return value;
}
} // namespace iplug
