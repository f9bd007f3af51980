// The component interface (buses, activation, state) and its records.
#pragma once

#include <cstddef>

#include "FUnknown.h"

namespace Steinberg {
// Declared only, because IComponent takes streams by pointer.
class IBStream;

namespace Vst {

// kNumMediaTypes counts the two types and is not itself a media type.
enum MediaTypes : int32
{
  kAudio = 0,
  kEvent = 1,
  kNumMediaTypes = 2
};

enum BusDirections : int32
{
  kInput = 0,
  kOutput = 1
};

enum BusTypes : int32
{
  kMain = 0,
  kAux = 1
};

enum IoModes : int32
{
  kSimple = 0,
  kAdvanced = 1,
  kOfflineProcessing = 2
};

// name is a String128 of 128 char16 units at offset 12. Its 256 bytes end at 268, where busType
// begins.
struct BusInfo
{
  // These bits go in flags. kDefaultActive is copied out by getBusInfo, but it does not change the
  // inactive start of a bus.
  enum BusFlags : uint32
  {
    kDefaultActive = 1u << 0,
    kIsControlVoltage = 1u << 1
  };

  MediaType mediaType;
  BusDirection direction;
  int32 channelCount;
  String128 name;
  BusType busType;
  uint32 flags;
};

struct RoutingInfo
{
  MediaType mediaType;
  int32 busIndex;
  int32 channel;
};

// The slots continue from IPluginBase's initialize and terminate, at 3 and 4.
class IComponent : public IPluginBase
{
public:
  virtual tresult getControllerClassId(TUID classId) = 0;                                  // slot 5
  virtual tresult setIoMode(IoMode mode) = 0;                                              // slot 6
  virtual int32 getBusCount(MediaType type, BusDirection dir) = 0;                         // slot 7
  virtual tresult getBusInfo(MediaType type, BusDirection dir, int32 index, BusInfo& bus) = 0; // slot 8
  virtual tresult getRoutingInfo(RoutingInfo& inInfo, RoutingInfo& outInfo) = 0;           // slot 9
  virtual tresult activateBus(MediaType type, BusDirection dir, int32 index, TBool state) = 0; // slot 10
  virtual tresult setActive(TBool state) = 0;                                              // slot 11
  virtual tresult setState(IBStream* state) = 0;                                           // slot 12
  virtual tresult getState(IBStream* state) = 0;                                           // slot 13

  static constexpr InterfaceId iid = MakeInterfaceId(0xE831FF31, 0xF2D54301, 0x928EBBEE, 0x25697802);
};

// The struct is 4-byte aligned with no padding, so its size is exactly the sum of its fields.
static_assert(sizeof(BusInfo) == 276 && alignof(BusInfo) == 4, "BusInfo layout");
static_assert(offsetof(BusInfo, channelCount) == 8 && offsetof(BusInfo, name) == 12 &&
                offsetof(BusInfo, busType) == 268 && offsetof(BusInfo, flags) == 272, "BusInfo offsets");
// Three int32 fields, with no padding.
static_assert(sizeof(RoutingInfo) == 12, "RoutingInfo layout");

} // namespace Vst
} // namespace Steinberg
