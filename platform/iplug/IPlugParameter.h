#pragma once

#include "IPlugConstants.h"
#include "wdlstring.h"

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace iplug
{
// One plug-in parameter: its definition (name, kind, range, step, shape,
// unit label, value texts) and its current value.
//
// Threads: the Init* calls run on the main thread while the plug-in is
// constructed and may allocate. Value(), Set(), SetNormalized() and the
// conversions may run on any thread and never allocate; the value is a
// std::atomic<double>, so a reader sees either the old or the new value.
// The display calls format text and may allocate (main thread).
class IParam
{
public:
  enum EParamType
  {
    kTypeNone, // a parameter that was never set up
    kTypeBool,
    kTypeInt,
    kTypeEnum,
    kTypeDouble
  };

  // Passed through to the formats unchanged; kUnitCustom (21) is the
  // default for continuous parameters.
  enum EParamUnit
  {
    kUnitPercentage = 0,
    kUnitSeconds,
    kUnitMilliseconds,
    kUnitSamples,
    kUnitDB,
    kUnitLinearGain,
    kUnitPan,
    kUnitPhase,
    kUnitDegrees,
    kUnitMeters,
    kUnitRate,
    kUnitRatio,
    kUnitFrequency,
    kUnitOctaves,
    kUnitCents,
    kUnitAbsCents,
    kUnitSemitones,
    kUnitMIDINote,
    kUnitMIDICC,
    kUnitBeats,
    kUnitBars,
    kUnitCustom = 21
  };

  enum EFlags
  {
    kFlagsNone = 0,
    kFlagCannotAutomate = 0x1,
    kFlagStepped = 0x2,
    kFlagNegateDisplay = 0x4,
    kFlagSignDisplay = 0x8,
    kFlagMeta = 0x10
  };

  // Formats a value (in the parameter's own units) for display.
  using DisplayFunc = std::function<void(double value, WDL_String& display)>;

  // Mapping between the value and the host's normalised 0..1 value. The
  // parameter keeps its own copy (Clone) and fits it to the range (Init).
  class Shape
  {
  public:
    virtual ~Shape() = default;
    virtual Shape* Clone() const = 0;
    virtual void Init(const IParam& param) { (void)param; }
    virtual double NormalizedToValue(double normalized, const IParam& param) const = 0;
    virtual double ValueToNormalized(double value, const IParam& param) const = 0;
  };

  // normalised = (value - min) / (max - min)
  class ShapeLinear : public Shape
  {
  public:
    Shape* Clone() const override { return new ShapeLinear(*this); }
    double NormalizedToValue(double normalized, const IParam& param) const override;
    double ValueToNormalized(double value, const IParam& param) const override;
  };

  // value = min * (max / min)^normalised: equal normalised steps are equal
  // ratios. Needs min and max of the same sign, neither zero.
  class ShapeExp : public Shape
  {
  public:
    Shape* Clone() const override { return new ShapeExp(*this); }
    void Init(const IParam& param) override;
    double NormalizedToValue(double normalized, const IParam& param) const override;
    double ValueToNormalized(double value, const IParam& param) const override;

  private:
    double mMul = 1.0; // log(max / min); 0 when the range does not allow the shape
    double mAdd = 0.0; // log(min)
  };

  // A blank parameter: kind kTypeNone, empty texts, value and default 0,
  // range 0..1, step 1, linear, no flags, unit kUnitCustom.
  IParam();
  ~IParam();
  IParam(const IParam&) = delete;
  IParam& operator=(const IParam&) = delete;

  // --- set-up (main thread, construction; allocates) ---
  void InitBool(const char* name, bool defaultValue, const char* label = "", int flags = 0, const char* group = "",
                const char* offText = "off", const char* onText = "on");
  // Range 0 .. nEnums - 1 in steps of 1, stepped; the nEnums texts follow
  // listItems as further const char* arguments.
  void InitEnum(const char* name, int defaultValue, int nEnums, const char* label = "", int flags = 0,
                const char* group = "", const char* listItems = nullptr, ...);
  void InitInt(const char* name, int defaultValue, int minVal, int maxVal, const char* label = "", int flags = 0,
               const char* group = "");
  void InitDouble(const char* name, double defaultVal, double minVal, double maxVal, double step,
                  const char* label = "", int flags = 0, const char* group = "", const Shape& shape = ShapeLinear(),
                  EParamUnit unit = kUnitCustom, DisplayFunc displayFunc = nullptr);

  // Gives the value v the text shown in its place (enumerations, switches).
  void SetDisplayText(double value, const char* text);

  // --- value (any thread; no allocation) ---
  double Value() const { return mValue.load(); }
  bool Bool() const { return Value() >= 0.5; }
  int Int() const { return static_cast<int>(Value()); }
  double GetNormalized() const { return ToNormalized(Value()); }

  // Rounds to the step for stepped kinds, then clamps to the range. A value
  // that is not finite leaves the parameter unchanged.
  void Set(double value);
  // Sets from a normalised value through the shape (clamped to 0..1); a
  // value that is not finite leaves the parameter unchanged.
  void SetNormalized(double normalized);
  void SetToDefault() { Set(mDefault); }

  // Round (stepped kinds) and clamp, as Set does; a non-finite value gives
  // the current value.
  double Constrain(double value) const;
  double ToNormalized(double value) const;
  double FromNormalized(double normalized) const;

  // --- definition (any thread) ---
  EParamType Type() const { return mType; }
  EParamUnit Unit() const { return mUnit; }
  const char* GetName() const { return mName.c_str(); }
  const char* GetLabel() const { return mLabel.c_str(); }
  const char* GetGroup() const { return mGroup.c_str(); }
  int GetFlags() const { return mFlags; }
  bool GetCanAutomate() const { return !(mFlags & kFlagCannotAutomate); }
  bool GetStepped() const { return (mFlags & kFlagStepped) != 0; }
  double GetMin() const { return mMin; }
  double GetMax() const { return mMax; }
  double GetRange() const { return mMax - mMin; }
  double GetStep() const { return mStep; }
  double GetDefault(bool normalized = false) const { return normalized ? ToNormalized(mDefault) : mDefault; }
  int GetDisplayPrecision() const { return mDisplayPrecision; }
  const Shape& GetShape() const { return *mShape; }

  // --- value texts (main thread) ---
  int NDisplayTexts() const { return static_cast<int>(mDisplayTexts.size()); }
  // The text for value (exact match), or null.
  const char* GetDisplayText(double value) const;
  // The index-th text and its value; null for an index outside the list.
  const char* GetDisplayTextAtIdx(int index, double* pValue = nullptr) const;
  // Finds the value whose text equals str; false when none does.
  bool MapDisplayText(const char* str, double* pValue) const;

  // --- display ---
  // Numbers are written with '.' as the decimal mark in every process
  // locale, as printf writes them in the C locale.
  //
  // The value as text: its value text when withDisplayText and one exists,
  // else the number with as many decimals as the step needs (whole numbers
  // for the blank, boolean, integer and enumerated kinds), at most
  // MAX_PARAM_DISPLAY_LEN - 1 bytes of it. With normalized, value is a
  // normalised value, constrained as Set would; a value that is not finite
  // shows the current value. Writes at most capacity - 1 bytes and a
  // terminating zero. Any thread; no allocation unless a display function
  // is set.
  void GetDisplay(double value, bool normalized, char* text, int capacity, bool withDisplayText = true) const;
  // The same into a WDL_String (main thread; allocates).
  void GetDisplay(WDL_String& display, bool withDisplayText = true) const;
  void GetDisplay(double value, bool normalized, WDL_String& display, bool withDisplayText = true) const;
  // The display text, then a blank and the unit label when the label is not
  // empty (e.g. "70 Hz"). Main thread; allocates.
  void GetDisplayWithLabel(WDL_String& display, bool withDisplayText = true) const;

  // Reads text typed for this parameter, the way it shows its values: one
  // of its value texts (as it is, else ignoring case and blanks around it),
  // else a number as WDL_ParseNumber reads it (decimal, '.' as the mark in
  // every locale). For a switch or an enumeration the number must be a
  // whole index; for the other kinds it may carry the parameter's unit
  // label. The result is what Set would make of it: on a step for stepped
  // kinds and within the range. False, with value untouched, for any other
  // text (hexadecimal, "inf", "nan", a decimal comma, trailing text) and for
  // null. Any thread; no allocation.
  bool StringToValue(const char* str, double& value) const;

private:
  void InitCommon(EParamType type, const char* name, double defaultVal, double minVal, double maxVal, double step,
                  const char* label, int flags, const char* group, const Shape& shape, EParamUnit unit,
                  DisplayFunc displayFunc);
  double DisplayedValue(double value, bool normalized) const;
  void FormatNumber(double value, char* text, int capacity) const;

  struct DisplayText
  {
    double mValue;
    std::string mText;
  };

  EParamType mType = kTypeNone;
  EParamUnit mUnit = kUnitCustom;
  std::atomic<double> mValue{0.0};
  double mDefault = 0.0;
  double mMin = 0.0;
  double mMax = 1.0;
  double mStep = 1.0;
  int mFlags = 0;
  int mDisplayPrecision = 0;
  std::string mName;
  std::string mLabel;
  std::string mGroup;
  std::unique_ptr<Shape> mShape;
  DisplayFunc mDisplayFunction;
  std::vector<DisplayText> mDisplayTexts;
};
} // namespace iplug
