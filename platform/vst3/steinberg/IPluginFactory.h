// The module's factory interfaces and the records they fill.
#pragma once

#include <cstddef>

#include "FUnknown.h"

namespace Steinberg {

// Module-wide record the host reads through getFactoryInfo; fixed char8 arrays keep it plain data,
// so offsets follow from the sizes: 64 + 256 + 128 = 448 bytes of text before flags, 452 in all.
struct PFactoryInfo
{
  // Bits ORed into flags; bit 2 is not assigned here.
  enum FactoryFlags : int32
  {
    kNoFlags = 0,
    kClassesDiscardable = 1 << 0,
    kLicenseCheck = 1 << 1,
    kComponentNonDiscardable = 1 << 3,
    kUnicode = 1 << 4
  };
  static constexpr int kNameSize = 64;
  static constexpr int kURLSize = 256;
  static constexpr int kEmailSize = 128;

  char8 vendor[kNameSize];
  char8 url[kURLSize];
  char8 email[kEmailSize];
  int32 flags;
};

struct PClassInfo
{
  enum ClassCardinality : int32
  {
    // The largest int32 value, stored in the cardinality field.
    kManyInstances = 0x7FFFFFFF
  };
  static constexpr int kCategorySize = 32;
  static constexpr int kNameSize = 64;

  // TUID is 16 raw bytes with byte alignment, so cardinality starts at offset 16 and the whole
  // record needs only the 4-byte alignment of its int32 fields.
  TUID cid;
  int32 cardinality;
  char8 category[kCategorySize];
  char8 name[kNameSize];
};

// Repeats PClassInfo's first fields with the same types, so its first 116 bytes lay out as a
// PClassInfo and the added fields start at offset 116.
struct PClassInfo2
{
  static constexpr int kCategorySize = 32;
  static constexpr int kNameSize = 64;
  static constexpr int kSubCategoriesSize = 128;
  static constexpr int kVendorSize = 64;
  static constexpr int kVersionSize = 64;

  TUID cid;
  int32 cardinality;
  char8 category[kCategorySize];
  char8 name[kNameSize];
  uint32 classFlags;
  char8 subCategories[kSubCategoriesSize];
  char8 vendor[kVendorSize];
  char8 version[kVersionSize];
  char8 sdkVersion[kVersionSize];
};

// The wide variant: name, vendor and both version strings become char16, doubling their bytes, so
// name runs from 52 to 180 and every later offset moves; category and subCategories stay char8.
struct PClassInfoW
{
  static constexpr int kCategorySize = 32;
  static constexpr int kNameSize = 64;
  static constexpr int kSubCategoriesSize = 128;
  static constexpr int kVendorSize = 64;
  static constexpr int kVersionSize = 64;

  TUID cid;
  int32 cardinality;
  char8 category[kCategorySize];
  char16 name[kNameSize];
  uint32 classFlags;
  char8 subCategories[kSubCategoriesSize];
  char16 vendor[kVendorSize];
  char16 version[kVersionSize];
  char16 sdkVersion[kVersionSize];
};

// Class flags of PClassInfo2 / PClassInfoW.
enum ComponentFlags : uint32
{
  // Bits for the uint32 classFlags fields of PClassInfo2 and PClassInfoW.
  kDistributable = 1 << 0,
  kSimpleModeSupported = 1 << 1
};

class IPluginFactory : public FUnknown
{
public:
  virtual tresult getFactoryInfo(PFactoryInfo* info) = 0;                         // slot 3
  virtual int32 countClasses() = 0;                                               // slot 4
  virtual tresult getClassInfo(int32 index, PClassInfo* info) = 0;                // slot 5
  // cid and iid come as FIDString, pointers to the 16-byte ids rather than text; obj receives the
  // created object.
  virtual tresult createInstance(FIDString cid, FIDString iid, void** obj) = 0;   // slot 6

  static constexpr InterfaceId iid = MakeInterfaceId(0x7A4D811C, 0x52114A1F, 0xAED9D2EE, 0x0B43BF9F);
};

// Each factory version derives from the previous one, so its new methods take the slot numbers
// after the inherited ones.
class IPluginFactory2 : public IPluginFactory
{
public:
  virtual tresult getClassInfo2(int32 index, PClassInfo2* info) = 0; // slot 7

  static constexpr InterfaceId iid = MakeInterfaceId(0x0007B650, 0xF24B4C0B, 0xA464EDB9, 0xF00B2ABB);
};

class IPluginFactory3 : public IPluginFactory2
{
public:
  virtual tresult getClassInfoUnicode(int32 index, PClassInfoW* info) = 0; // slot 8
  virtual tresult setHostContext(FUnknown* context) = 0;                  // slot 9

  static constexpr InterfaceId iid = MakeInterfaceId(0x4555A2AB, 0xC1234E57, 0x9B122910, 0x36878931);
};

// Compile-time checks that these records match the host's layout; a changed array size or an added
// field fails the build instead of shifting what the host reads.
static_assert(sizeof(PFactoryInfo) == 452 && alignof(PFactoryInfo) == 4, "PFactoryInfo layout");
static_assert(offsetof(PFactoryInfo, url) == 64 && offsetof(PFactoryInfo, email) == 320 &&
                offsetof(PFactoryInfo, flags) == 448, "PFactoryInfo offsets");
static_assert(sizeof(PClassInfo) == 116 && alignof(PClassInfo) == 4, "PClassInfo layout");
static_assert(offsetof(PClassInfo, cardinality) == 16 && offsetof(PClassInfo, category) == 20 &&
                offsetof(PClassInfo, name) == 52, "PClassInfo offsets");
static_assert(sizeof(PClassInfo2) == 440 && alignof(PClassInfo2) == 4, "PClassInfo2 layout");
static_assert(offsetof(PClassInfo2, classFlags) == 116 && offsetof(PClassInfo2, subCategories) == 120 &&
                offsetof(PClassInfo2, vendor) == 248 && offsetof(PClassInfo2, version) == 312 &&
                offsetof(PClassInfo2, sdkVersion) == 376, "PClassInfo2 offsets");
static_assert(sizeof(PClassInfoW) == 696 && alignof(PClassInfoW) == 4, "PClassInfoW layout");
static_assert(offsetof(PClassInfoW, name) == 52 && offsetof(PClassInfoW, classFlags) == 180 &&
                offsetof(PClassInfoW, subCategories) == 184 && offsetof(PClassInfoW, vendor) == 312 &&
                offsetof(PClassInfoW, version) == 440 && offsetof(PClassInfoW, sdkVersion) == 568,
              "PClassInfoW offsets");

// Signatures of the module's exported entry points (C linkage) on Linux.
using GetFactoryProc = IPluginFactory* (*)();
using ModuleEntryFunc = bool (*)(void* sharedLibraryHandle);
using ModuleExitFunc = bool (*)();

} // namespace Steinberg
