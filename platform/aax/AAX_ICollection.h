#pragma once
// Plug-in-side view of the host's collection: the effects a package holds,
// the package's names, maker and version. Main thread, during registration;
// the calls may allocate.

#include "AAX_IEffectDescriptor.h"

class AAX_ICollection
{
public:
  virtual ~AAX_ICollection() = default;
  // The descriptor belongs to the collection; null when none can be made.
  virtual AAX_IEffectDescriptor* NewDescriptor() = 0;
  virtual AAX_Result AddEffect(const char* effectID, AAX_IEffectDescriptor* descriptor) = 0;
  virtual AAX_Result SetManufacturerName(const char* name) = 0;
  virtual AAX_Result AddPackageName(const char* name) = 0;
  virtual AAX_Result SetPackageVersion(uint32_t version) = 0;
};
