// The host's per-block parameter changes and the (unused) event list.
#pragma once

#include <cstddef>

#include "FUnknown.h"

namespace Steinberg {
namespace Vst {

class IParamValueQueue : public FUnknown
{
public:
  virtual ParamID getParameterId() = 0;                                             // slot 3
  virtual int32 getPointCount() = 0;                                                // slot 4
  virtual tresult getPoint(int32 index, int32& sampleOffset, ParamValue& value) = 0; // slot 5
  virtual tresult addPoint(int32 sampleOffset, ParamValue value, int32& index) = 0;  // slot 6

  static constexpr InterfaceId iid = MakeInterfaceId(0x01263A18, 0xED074F6F, 0x98C9D356, 0x4686F9BA);
};

class IParameterChanges : public FUnknown
{
public:
  virtual int32 getParameterCount() = 0;                                   // slot 3
  virtual IParamValueQueue* getParameterData(int32 index) = 0;            // slot 4
  virtual IParamValueQueue* addParameterData(const ParamID& id, int32& index) = 0; // slot 5

  static constexpr InterfaceId iid = MakeInterfaceId(0xA4779663, 0x0BB64A56, 0xB44384A8, 0x466FEB9D);
};

// Event records are never decoded by this plug-in; the layout is kept opaque.
struct Event
{
  int32 busIndex;
  int32 sampleOffset;
  TQuarterNotes ppqPosition;
  uint16 flags;
  uint16 type;
  alignas(8) uint8 payload[24];
};

class IEventList : public FUnknown
{
public:
  virtual int32 getEventCount() = 0;                  // slot 3
  virtual tresult getEvent(int32 index, Event& e) = 0; // slot 4
  virtual tresult addEvent(Event& e) = 0;             // slot 5

  static constexpr InterfaceId iid = MakeInterfaceId(0x3A2C4214, 0x346349FE, 0xB2C4F397, 0xB9695A44);
};

static_assert(sizeof(Event) == 48 && offsetof(Event, ppqPosition) == 8 && offsetof(Event, type) == 18 &&
                offsetof(Event, payload) == 24, "Event layout");

} // namespace Vst
} // namespace Steinberg
