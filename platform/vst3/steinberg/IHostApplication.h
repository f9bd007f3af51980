// Host-side objects a plug-in may meet: the host application, messages and connection points.
#pragma once

#include "FUnknown.h"

namespace Steinberg {
namespace Vst {

class IHostApplication : public FUnknown
{
public:
  virtual tresult getName(String128 name) = 0;                            // slot 3
  virtual tresult createInstance(TUID cid, TUID iid, void** obj) = 0;     // slot 4

  static constexpr InterfaceId iid = MakeInterfaceId(0x58E595CC, 0xDB2D4969, 0x8B6AAF8C, 0x36A664E5);
};

class IAttributeList : public FUnknown
{
public:
  using AttrID = const char*;

  virtual tresult setInt(AttrID id, int64 value) = 0;                                  // slot 3
  virtual tresult getInt(AttrID id, int64& value) = 0;                                 // slot 4
  virtual tresult setFloat(AttrID id, double value) = 0;                               // slot 5
  virtual tresult getFloat(AttrID id, double& value) = 0;                              // slot 6
  virtual tresult setString(AttrID id, const TChar* string) = 0;                       // slot 7
  virtual tresult getString(AttrID id, TChar* string, uint32 sizeInBytes) = 0;         // slot 8
  virtual tresult setBinary(AttrID id, const void* data, uint32 sizeInBytes) = 0;      // slot 9
  virtual tresult getBinary(AttrID id, const void*& data, uint32& sizeInBytes) = 0;    // slot 10

  static constexpr InterfaceId iid = MakeInterfaceId(0x1E5F0AEB, 0xCC7F4533, 0xA2544011, 0x38AD5EE4);
};

class IMessage : public FUnknown
{
public:
  virtual FIDString getMessageID() = 0;          // slot 3
  virtual void setMessageID(FIDString id) = 0;   // slot 4
  virtual IAttributeList* getAttributes() = 0;   // slot 5

  static constexpr InterfaceId iid = MakeInterfaceId(0x936F033B, 0xC6C047DB, 0xBB0882F8, 0x13C1E613);
};

class IConnectionPoint : public FUnknown
{
public:
  virtual tresult connect(IConnectionPoint* other) = 0;    // slot 3
  virtual tresult disconnect(IConnectionPoint* other) = 0; // slot 4
  virtual tresult notify(IMessage* message) = 0;           // slot 5

  static constexpr InterfaceId iid = MakeInterfaceId(0x70A4156F, 0x6E6E4026, 0x989148BF, 0xAA60D8D1);
};

// Asked of state streams and component handlers by some plug-ins; ids only.
struct IStreamAttributesId
{
  static constexpr InterfaceId iid = MakeInterfaceId(0xD6CE2FFC, 0xEFAF4B8C, 0x9E74F1BB, 0x12DA44B4);
};
struct IUnitHandlerId
{
  static constexpr InterfaceId iid = MakeInterfaceId(0x4B5147F8, 0x4654486B, 0x8DAB30BA, 0x163A3C56);
};

} // namespace Vst
} // namespace Steinberg
