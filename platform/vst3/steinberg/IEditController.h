// The edit controller interface, parameter records and the host's component handler.
#pragma once

#include <cstddef>

#include "FUnknown.h"

namespace Steinberg {
// Only declared here: the interfaces below use these through pointers alone, so the full types are
// not needed.
class IBStream;
class IPlugView;

namespace Vst {

// Record a controller fills for one parameter, read by the host as raw memory, so field order and
// types fix the offsets the static_asserts at the end check. Example: id takes bytes 0 to 3 and
// each String128 is 128 UTF-16 units, or 256 bytes, so title ends at 260 and
// defaultNormalizedValue lands on 776, a multiple of 8.
struct ParameterInfo
{
  // Single bits, combined with OR into the int32 flags field; bits 5 to 14 are not assigned here.
  enum ParameterFlags : int32
  {
    kNoFlags = 0,
    kCanAutomate = 1 << 0,
    kIsReadOnly = 1 << 1,
    kIsWrapAround = 1 << 2,
    kIsList = 1 << 3,
    kIsHidden = 1 << 4,
    kIsProgramChange = 1 << 15,
    kIsBypass = 1 << 16
  };

  ParamID id;
  String128 title;
  String128 shortTitle;
  String128 units;
  int32 stepCount;
  ParamValue defaultNormalizedValue;
  UnitID unitId;
  int32 flags;
};

// Values passed as the int32 KnobMode to IEditController2::setKnobMode.
enum KnobModes : int32
{
  kCircularMode = 0,
  kRelativCircularMode = 1,
  kLinearMode = 2
};

// Bits ORed into one int32 for IComponentHandler::restartComponent, so one call can report several
// changes; kParamValuesChanged | kLatencyChanged is 4 + 8 = 12.
enum RestartFlags : int32
{
  kReloadComponent = 1 << 0,
  kIoChanged = 1 << 1,
  kParamValuesChanged = 1 << 2,
  kLatencyChanged = 1 << 3,
  kParamTitlesChanged = 1 << 4,
  kMidiCCAssignmentChanged = 1 << 5,
  kNoteExpressionChanged = 1 << 6,
  kIoTitlesChanged = 1 << 7,
  kPrefetchableSupportChanged = 1 << 8,
  kRoutingInfoChanged = 1 << 9,
  kKeyswitchChanged = 1 << 10,
  kParamIDMappingChanged = 1 << 11
};

// Host side: edits and restart requests go through it, on the main thread only.
class IComponentHandler : public FUnknown
{
public:
  // The trailing numbers are vtable slots: the host calls by position, so moving, inserting or
  // removing a virtual function here shifts every later slot.
  virtual tresult beginEdit(ParamID id) = 0;                             // slot 3
  // Takes the value in normalized form, not the plain value that normalizedParamToPlain would
  // give.
  virtual tresult performEdit(ParamID id, ParamValue valueNormalized) = 0; // slot 4
  virtual tresult endEdit(ParamID id) = 0;                               // slot 5
  virtual tresult restartComponent(int32 flags) = 0;                     // slot 6

  static constexpr InterfaceId iid = MakeInterfaceId(0x93A0BEA3, 0x0BD045DB, 0x8E890B0C, 0xC1E46AC6);
};

class IComponentHandler2 : public FUnknown
{
public:
  virtual tresult setDirty(TBool state) = 0;          // slot 3
  virtual tresult requestOpenEditor(FIDString name) = 0; // slot 4
  virtual tresult startGroupEdit() = 0;               // slot 5
  virtual tresult finishGroupEdit() = 0;              // slot 6

  static constexpr InterfaceId iid = MakeInterfaceId(0xF040B4B3, 0xA36045EC, 0xABCDC045, 0xB4D5A2CC);
};

// Slots 6 and 7 carry the controller's own state; they are named apart from the
// component's setState/getState so that one object can answer both pairs separately.
class IEditController : public IPluginBase
{
public:
  // Numbering begins at 5, after the slots taken by IPluginBase.
  virtual tresult setComponentState(IBStream* state) = 0;                                  // slot 5
  virtual tresult setEditorState(IBStream* state) = 0;                                     // slot 6
  virtual tresult getEditorState(IBStream* state) = 0;                                     // slot 7
  virtual int32 getParameterCount() = 0;                                                   // slot 8
  virtual tresult getParameterInfo(int32 paramIndex, ParameterInfo& info) = 0;            // slot 9
  // A String128 parameter decays to a pointer to 128 UTF-16 units that the callee writes; the same
  // holds for every String128 argument in these interfaces.
  virtual tresult getParamStringByValue(ParamID id, ParamValue valueNormalized, String128 string) = 0; // slot 10
  virtual tresult getParamValueByString(ParamID id, TChar* string, ParamValue& valueNormalized) = 0;  // slot 11
  virtual ParamValue normalizedParamToPlain(ParamID id, ParamValue valueNormalized) = 0;   // slot 12
  virtual ParamValue plainParamToNormalized(ParamID id, ParamValue plainValue) = 0;        // slot 13
  virtual ParamValue getParamNormalized(ParamID id) = 0;                                   // slot 14
  virtual tresult setParamNormalized(ParamID id, ParamValue value) = 0;                    // slot 15
  virtual tresult setComponentHandler(IComponentHandler* handler) = 0;                     // slot 16
  virtual IPlugView* createView(FIDString name) = 0;                                       // slot 17

  static constexpr InterfaceId iid = MakeInterfaceId(0xDCD7BBE3, 0x7742448D, 0xA874AACC, 0x979C759E);
};

class IEditController2 : public FUnknown
{
public:
  virtual tresult setKnobMode(KnobMode mode) = 0; // slot 3
  virtual tresult openHelp(TBool onlyCheck) = 0;  // slot 4
  virtual tresult openAboutBox(TBool onlyCheck) = 0; // slot 5

  static constexpr InterfaceId iid = MakeInterfaceId(0x7F4EFE59, 0xF3204967, 0xAC27A3AE, 0xAFB63038);
};

namespace ViewType {
// A view name of the FIDString kind that createView takes, hence a narrow char string.
constexpr const char* kEditor = "editor";
}

// Fails the build if padding or a type size differs from the host's layout: flags at 788 plus 4
// bytes gives 792, and the double forces 8-byte alignment.
static_assert(sizeof(ParameterInfo) == 792 && alignof(ParameterInfo) == 8, "ParameterInfo layout");
static_assert(offsetof(ParameterInfo, title) == 4 && offsetof(ParameterInfo, shortTitle) == 260 &&
                offsetof(ParameterInfo, units) == 516 && offsetof(ParameterInfo, stepCount) == 772 &&
                offsetof(ParameterInfo, defaultNormalizedValue) == 776 && offsetof(ParameterInfo, unitId) == 784 &&
                offsetof(ParameterInfo, flags) == 788, "ParameterInfo offsets");

} // namespace Vst
} // namespace Steinberg
