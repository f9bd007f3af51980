/*
 * Implements the parameter: set-up through one common initialiser, writes that all pass through
 * Constrain, conversion to and from 0..1 through a cloned Shape, and text in both directions.
 * Every Init* funnels into InitCommon, which orders the range and fixes the step before it fits
 * the shape and computes the default, so Constrain and the shape see the final range. Display
 * picks a value text first, then a display function, then a fixed-point number with the step's
 * decimals. StringToValue reads those same forms back and constrains what it reads.
 */
#include "IPlugParameter.h"

#include "wdlnumtext.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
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
  // A zero, negative, NaN or infinite step gives 0 decimals.
  if (!(step > 0.0) || !std::isfinite(step))
    return 0;
  double scaled = step;
  for (int decimals = 0; decimals < 6; ++decimals)
  {
    // The tolerance scales with the number, so binary error such as 0.1 * 10 = 1.0000000000000002
    // still counts as whole. Trace for 0.25: 0.25, then 2.5, then 25, which is whole, giving 2.
    if (std::fabs(scaled - std::round(scaled)) <= 1e-9 * std::max(1.0, std::fabs(scaled)))
      return decimals;
    scaled *= 10.0;
  }
  return 6;
}

// A formatted number that rounds to zero reads without a sign: drops the
// leading '-' of text when only zeros and the point follow.
void StripNegativeZero(char* text)
{
  // Example: -0.00 becomes 0.00, while -0.01 keeps its sign because the '1' ends the scan.
  if (text[0] != '-')
    return;
  for (const char* p = text + 1; *p; ++p)
    if (*p != '0' && *p != '.')
      return;
  std::memmove(text, text + 1, std::strlen(text)); // with the terminating zero
}

// Copies str into text, cut to capacity - 1 bytes and terminated.
void CopyCut(const char* str, char* text, int capacity)
{
  // Needs a capacity of at least 1; GetDisplay checks this before anything is copied.
  const size_t n = strnlen(str, static_cast<size_t>(capacity - 1));
  std::memcpy(text, str, n);
  text[n] = '\0';
}
} // namespace

// ---- shapes ----

double IParam::ShapeLinear::NormalizedToValue(double normalized, const IParam& param) const
{
  // Example over 20..20000: normalised 0.5 gives 20 + 0.5 * 19980 = 10010.
  return param.GetMin() + normalized * (param.GetMax() - param.GetMin());
}

double IParam::ShapeLinear::ValueToNormalized(double value, const IParam& param) const
{
  const double range = param.GetMax() - param.GetMin();
  // A zero-width range maps every value to 0 instead of dividing by zero.
  return range != 0.0 ? (value - param.GetMin()) / range : 0.0;
}

void IParam::ShapeExp::Init(const IParam& param)
{
  const double lo = param.GetMin();
  const double hi = param.GetMax();
  // Only a range above zero turns the curve on; an all-negative range also falls back to linear.
  if (lo > 0.0 && hi > 0.0)
  {
    mAdd = std::log(lo);
    // mMul = log(max / min) is the divisor that ValueToNormalized uses.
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
  // Example over 20..20000 at 0.5: 20 * 1000^0.5 is about 632.5.
  return param.GetMin() * std::pow(param.GetMax() / param.GetMin(), normalized);
}

double IParam::ShapeExp::ValueToNormalized(double value, const IParam& param) const
{
  if (mMul == 0.0)
  {
    const double range = param.GetMax() - param.GetMin();
    return range != 0.0 ? (value - param.GetMin()) / range : 0.0;
  }
  // Clamped first so the log never sees a value below min; 632.5 gives log(31.62) / log(1000) =
  // 0.5.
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
  // Bounds given in reverse are swapped, so (10, 0) becomes 0..10.
  mMin = std::min(minVal, maxVal);
  mMax = std::max(minVal, maxVal);
  // A zero, negative or NaN step becomes 1, so Constrain never divides by zero or a negative step.
  mStep = step > 0.0 ? step : 1.0;
  mDisplayFunction = std::move(displayFunc);
  mDisplayTexts.clear();
  // Cloned and fitted only after mMin and mMax are set, because Init reads the range.
  mShape.reset(shape.Clone());
  mShape->Init(*this);
  // Only doubles get decimals; every other kind prints whole numbers.
  mDisplayPrecision = (type == kTypeDouble) ? DecimalsForStep(mStep) : 0;
  // Constrain needs the flags, step and range set above. A non-finite default is caught here,
  // because Constrain would otherwise return the current value.
  mDefault = std::isfinite(defaultVal) ? Constrain(defaultVal) : mMin;
  mValue.store(mDefault);
}

void IParam::InitBool(const char* name, bool defaultValue, const char* label, int flags, const char* group,
                      const char* offText, const char* onText)
{
  // The stepped flag is forced on, so every value rounds to 0 or 1.
  InitCommon(kTypeBool, name, defaultValue ? 1.0 : 0.0, 0.0, 1.0, 1.0, label, flags | kFlagStepped, group,
             ShapeLinear(), kUnitCustom, nullptr);
  SetDisplayText(0.0, offText);
  SetDisplayText(1.0, onText);
}

void IParam::InitEnum(const char* name, int defaultValue, int nEnums, const char* label, int flags,
                      const char* group, const char* listItems, ...)
{
  // At least one entry, so the range is 0..0 rather than reversed.
  const int n = std::max(nEnums, 1);
  InitCommon(kTypeEnum, name, static_cast<double>(defaultValue), 0.0, static_cast<double>(n - 1), 1.0, label,
             flags | kFlagStepped, group, ShapeLinear(), kUnitCustom, nullptr);
  // With no list, or with nEnums below 1, no texts are attached and the values show as numbers.
  if (!listItems || nEnums < 1)
    return;
  SetDisplayText(0.0, listItems);
  va_list args;
  va_start(args, listItems);
  // Reads exactly nEnums - 1 more const char* arguments; the caller must pass that many.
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
    // Exact double comparison: a second text for the same value replaces the first instead of
    // adding an entry.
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
  // A non-finite input returns the current value, so NaN never reaches the stored value.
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
  // FromNormalized clamps to 0..1, then Set rounds and clamps again in the parameter's own units.
  Set(FromNormalized(normalized));
}

double IParam::ToNormalized(double value) const
{
  if (!std::isfinite(value))
    value = Value();
  const double normalized = mShape->ValueToNormalized(value, *this);
  // Clamped because a value outside the range maps outside 0..1 through the shape.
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
  // Exact equality. DisplayedValue constrains normalised input first, so stepped values land
  // exactly on their text keys.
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

double IParam::DisplayedValue(double value, bool normalized) const
{
  // Example: 0.5 on a 0..2 enumeration gives 1.0, which rounds to 1 and finds its text.
  if (normalized)
    value = Constrain(FromNormalized(value));
  // A plain value is shown as given, without constraining; only a non-finite one falls back to the
  // current value.
  return std::isfinite(value) ? value : Value();
}

void IParam::FormatNumber(double value, char* text, int capacity) const
{
  // Negated before formatting, so a flagged parameter holding 3 shows -3.
  const double shown = (mFlags & kFlagNegateDisplay) ? -value : value;
  // The number is cut to MAX_PARAM_DISPLAY_LEN - 1 bytes before its sign is
  // looked at, and to capacity after.
  char number[MAX_PARAM_DISPLAY_LEN];
  if (mType == kTypeDouble)
    WDL_FormatFixed(number, sizeof(number), shown, mDisplayPrecision, mFlags & kFlagSignDisplay);
  else
    WDL_FormatFixed(number, sizeof(number), std::round(shown), 0, mFlags & kFlagSignDisplay);
  // Example: -0.004 at 2 decimals formats as -0.00 and shows as 0.00.
  StripNegativeZero(number);
  CopyCut(number, text, capacity);
}

void IParam::GetDisplay(double value, bool normalized, char* text, int capacity, bool withDisplayText) const
{
  // With no room even for the terminator, nothing is written.
  if (!text || capacity < 1)
    return;
  value = DisplayedValue(value, normalized);
  if (const char* displayText = withDisplayText ? GetDisplayText(value) : nullptr)
    CopyCut(displayText, text, capacity);
  else if (mDisplayFunction)
  {
    WDL_String display;
    // The function's text may be any length; CopyCut cuts it to capacity.
    mDisplayFunction(value, display);
    CopyCut(display.Get(), text, capacity);
  }
  else
    FormatNumber(value, text, capacity);
}

void IParam::GetDisplay(WDL_String& display, bool withDisplayText) const
{
  GetDisplay(Value(), false, display, withDisplayText);
}

void IParam::GetDisplay(double value, bool normalized, WDL_String& display, bool withDisplayText) const
{
  value = DisplayedValue(value, normalized);
  if (const char* displayText = withDisplayText ? GetDisplayText(value) : nullptr)
    display.Set(displayText);
  else if (mDisplayFunction)
    mDisplayFunction(value, display);
  else
  {
    char number[MAX_PARAM_DISPLAY_LEN];
    FormatNumber(value, number, sizeof(number));
    display.Set(number);
  }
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

bool IParam::StringToValue(const char* str, double& value) const
{
  if (!str)
    return false;
  double typed = 0.0;
  // An exact match is tried first, so it wins over a text that differs only in case or surrounding
  // blanks.
  if (MapDisplayText(str, &typed))
  {
    value = Constrain(typed);
    return true;
  }
  for (const DisplayText& entry : mDisplayTexts)
  {
    if (WDL_SameText(str, entry.mText))
    {
      value = Constrain(entry.mValue);
      return true;
    }
  }
  const bool isList = mType == kTypeEnum || mType == kTypeBool;
  // Lists parse with an empty label, so only the non-list kinds accept their unit label after the
  // number.
  if (!WDL_ParseNumber(str, isList ? std::string_view() : std::string_view(mLabel), typed))
    return false;
  // For a switch or an enumeration, 1.5 is refused rather than rounded, while 1.0 is accepted.
  if (isList && typed != std::floor(typed))
    return false;
  // Undoes the display negation, so typing -3 for a negated parameter stores 3.
  if (mFlags & kFlagNegateDisplay)
    typed = -typed;
  value = Constrain(typed);
  return true;
}
} // namespace iplug
