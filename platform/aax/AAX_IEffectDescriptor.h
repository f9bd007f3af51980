#pragma once
// Plug-in-side view of one effect's description: names, category, creation
// procedures and processing components. Main thread, during registration;
// the calls may allocate.

#include "AAX_IComponentDescriptor.h"

class AAX_IEffectDescriptor
{
public:
  virtual ~AAX_IEffectDescriptor() = default;
  // The component belongs to this descriptor; null when none can be made.
  virtual AAX_IComponentDescriptor* NewComponentDescriptor() = 0;
  virtual AAX_Result AddComponent(AAX_IComponentDescriptor* component) = 0;
  virtual AAX_Result AddName(const char* name) = 0;
  virtual AAX_Result AddCategory(uint32_t category) = 0;
  virtual AAX_Result AddProcPtr(AAX_CGenericProc proc, AAX_CProcPtrID id) = 0;
};
