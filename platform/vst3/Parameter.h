// Controller-side parameter objects as a VST3 host sees them: the record the host reads,
// the normalised value the host last set, and the conversions the host asks for.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "steinberg/IEditController.h"
#include "wdlnumtext.h"

namespace Steinberg
{
namespace Vst
{

class Parameter
{
public:
  // Main thread; no allocation.
  explicit Parameter(const ParameterInfo& info);
  virtual ~Parameter() = default;

  const ParameterInfo& getInfo() const { return mInfo; }
  ParameterInfo& getInfo() { return mInfo; }

  // Main thread; no allocation. Clamps to 0..1; a value that is not a number is refused.
  // Returns true when the stored value changed.
  virtual bool setNormalized(ParamValue value);
  ParamValue getNormalized() const { return mValueNormalized; }

  // Any thread; no allocation. Default: the normalised value with two decimals ('.' as
  // the decimal mark in every locale).
  virtual void toString(ParamValue valueNormalized, String128 string) const;
  // Any thread; no allocation. The normalised value that the text stands for, always one
  // the parameter can take: inside 0..1 and on a step when it has steps. False when the
  // text is not understood. Default: a plain number read as the normalised value,
  // clamped and put on the nearest step.
  virtual bool fromString(const TChar* string, ParamValue& valueNormalized) const;
  // Main thread; no allocation. Default: identity.
  virtual ParamValue toPlain(ParamValue valueNormalized) const { return valueNormalized; }
  virtual ParamValue toNormalized(ParamValue plainValue) const { return plainValue; }

protected:
  ParameterInfo mInfo;
  ParamValue mValueNormalized;
};

// valueNormalized clamped to 0..1 (0 for a value that is not a number) and, when stepCount
// is above 0, moved to the nearest of its steps. No allocation.
ParamValue SnapToSteps(ParamValue valueNormalized, int32 stepCount);

// The index that text stands for, as a whole number clamped to 0..count - 1. False for
// any other text and when count is below 1. Any thread; no allocation.
bool ListIndexFromNumber(std::string_view text, int32 count, int32& index);

// The list entry that text names, of count entries whose texts nameAt(i) gives: an
// entry's text as it is, else ignoring case and blanks around it, else a whole number
// taken as the index and clamped to the list. False for any other text and for an empty
// list. Any thread; no allocation.
template <class NameAt>
bool ListIndexFromString(std::string_view text, int32 count, NameAt nameAt, int32& index)
{
  for (const bool exact : {true, false})
  {
    for (int32 i = 0; i < count; ++i)
    {
      const std::string_view name = nameAt(i);
      if (exact ? name == text : WDL_SameText(text, name))
      {
        index = i;
        return true;
      }
    }
  }
  return ListIndexFromNumber(text, count, index);
}

// A list parameter: one text per step, the plain value is the entry index. Typed text is
// read as ListIndexFromString reads it.
class StringListParameter : public Parameter
{
public:
  // Main thread; allocates. Sets the list flag; the step count follows the entries.
  StringListParameter(const ParameterInfo& info, const std::vector<std::string>& entries);

  void toString(ParamValue valueNormalized, String128 string) const override;
  bool fromString(const TChar* string, ParamValue& valueNormalized) const override;
  ParamValue toPlain(ParamValue valueNormalized) const override;
  ParamValue toNormalized(ParamValue plainValue) const override;

private:
  std::vector<std::string> mEntries;
};

// Owns the parameters, in the order the host lists them, and finds them by id.
class ParameterContainer
{
public:
  // Main thread; allocates. Takes ownership; returns the parameter.
  Parameter* addParameter(std::unique_ptr<Parameter> parameter);
  // Main thread; no allocation. Null when no parameter has that id or index.
  Parameter* getParameter(ParamID id) const;
  Parameter* getParameterByIndex(int32 index) const;
  int32 getParameterCount() const { return static_cast<int32>(mParams.size()); }
  void removeAll() { mParams.clear(); }

private:
  std::vector<std::unique_ptr<Parameter>> mParams;
};

} // namespace Vst
} // namespace Steinberg
