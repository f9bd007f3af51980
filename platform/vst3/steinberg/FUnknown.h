// The root interface of every VST3 object: interface query and reference counting.
#pragma once

#include "Types.h"

namespace Steinberg {

// Interfaces have only pure virtual methods and no virtual destructor: the host calls
// through fixed vtable slots, and a destructor would shift them.
class FUnknown
{
public:
  virtual tresult queryInterface(const TUID iid, void** obj) = 0; // slot 0
  virtual uint32 addRef() = 0;                                     // slot 1
  virtual uint32 release() = 0;                                    // slot 2

  static constexpr InterfaceId iid = MakeInterfaceId(0x00000000, 0x00000000, 0xC0000000, 0x00000046);
};

// Base of plug-in components and controllers.
class IPluginBase : public FUnknown
{
public:
  virtual tresult initialize(FUnknown* context) = 0; // slot 3
  virtual tresult terminate() = 0;                   // slot 4

  static constexpr InterfaceId iid = MakeInterfaceId(0x22888DDB, 0x156E45AE, 0x8358B348, 0x08190625);
};

} // namespace Steinberg
