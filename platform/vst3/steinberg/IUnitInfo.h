// Units and program lists as the host browses them.
#pragma once

#include <cstddef>

#include "FUnknown.h"

namespace Steinberg {
// Used only by pointer in setUnitProgramData, so a declaration is enough.
class IBStream;

namespace Vst {

// Unit 0 is the root, and -1 marks a missing parent or program list, so real ids of either kind
// must differ from -1.
constexpr UnitID kRootUnitId = 0;
constexpr UnitID kNoParentUnitId = -1;
constexpr ProgramListID kNoProgramListId = -1;
constexpr int32 kAllProgramInvalid = -1;

// id and parentUnitId take bytes 0 to 7, the 256-byte name runs to 264, and programListId ends the
// record at 268.
struct UnitInfo
{
  UnitID id;
  UnitID parentUnitId;
  String128 name;
  ProgramListID programListId;
};

// The same pattern with one int32 less in front: name from 4 to 260, programCount at 260, 264
// bytes in all.
struct ProgramListInfo
{
  ProgramListID id;
  String128 name;
  int32 programCount;
};

class IUnitInfo : public FUnknown
{
public:
  virtual int32 getUnitCount() = 0;                                                       // slot 3
  virtual tresult getUnitInfo(int32 unitIndex, UnitInfo& info) = 0;                       // slot 4
  virtual int32 getProgramListCount() = 0;                                                // slot 5
  virtual tresult getProgramListInfo(int32 listIndex, ProgramListInfo& info) = 0;         // slot 6
  virtual tresult getProgramName(ProgramListID listId, int32 programIndex, String128 name) = 0; // slot 7
  // Each String128 output is a pointer to a 128-unit buffer that the callee fills.
  virtual tresult getProgramInfo(ProgramListID listId, int32 programIndex, CString attributeId,
                                 String128 attributeValue) = 0;                           // slot 8
  virtual tresult hasProgramPitchNames(ProgramListID listId, int32 programIndex) = 0;     // slot 9
  virtual tresult getProgramPitchName(ProgramListID listId, int32 programIndex, int16 midiPitch,
                                      String128 name) = 0;                                // slot 10
  virtual UnitID getSelectedUnit() = 0;                                                   // slot 11
  virtual tresult selectUnit(UnitID unitId) = 0;                                          // slot 12
  virtual tresult getUnitByBus(MediaType type, BusDirection dir, int32 busIndex, int32 channel,
                               UnitID& unitId) = 0;                                       // slot 13
  // The first argument is a single int32 that can carry either a program list id or a unit id.
  virtual tresult setUnitProgramData(int32 listOrUnitId, int32 programIndex, IBStream* data) = 0; // slot 14

  static constexpr InterfaceId iid = MakeInterfaceId(0x3D4BD6B5, 0x913A4FD2, 0xA886E768, 0xA5EB92C1);
};

// These hold without padding because every field is 4-byte aligned.
static_assert(sizeof(UnitInfo) == 268 && offsetof(UnitInfo, name) == 8 && offsetof(UnitInfo, programListId) == 264,
              "UnitInfo layout");
static_assert(sizeof(ProgramListInfo) == 264 && offsetof(ProgramListInfo, name) == 4 &&
                offsetof(ProgramListInfo, programCount) == 260, "ProgramListInfo layout");

} // namespace Vst
} // namespace Steinberg
