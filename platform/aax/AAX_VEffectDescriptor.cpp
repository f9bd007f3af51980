/*
 * Forwards each effect call to the host's descriptor, answering AAX_ERROR_NULL_OBJECT when it has
 * none, and owns the component wrappers it makes.
 */
#include "AAX_VEffectDescriptor.h"

AAX_IComponentDescriptor* AAX_VEffectDescriptor::NewComponentDescriptor()
{
  AAX_IACFComponentDescriptor* hostComponent = mHost ? mHost->NewComponentDescriptor() : nullptr;
  if (!hostComponent)
    return nullptr;
  // The unique_ptr keeps each handed-out component alive, at a fixed address, until this
  // descriptor is destroyed.
  mComponents.push_back(std::make_unique<AAX_VComponentDescriptor>(hostComponent));
  return mComponents.back().get();
}

AAX_Result AAX_VEffectDescriptor::AddComponent(AAX_IComponentDescriptor* component)
{
  if (!mHost)
    return AAX_ERROR_NULL_OBJECT;
  // Only a component made by this descriptor is turned back into its host component. Any other
  // pointer, null included, falls through to the error.
  for (const auto& own : mComponents)
    if (own.get() == component)
      return mHost->AddComponent(own->Host());
  return AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VEffectDescriptor::AddName(const char* name)
{
  return mHost ? mHost->AddName(name) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VEffectDescriptor::AddCategory(uint32_t category)
{
  return mHost ? mHost->AddCategory(category) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VEffectDescriptor::AddProcPtr(AAX_CGenericProc proc, AAX_CProcPtrID id)
{
  return mHost ? mHost->AddProcPtr(proc, id) : AAX_ERROR_NULL_OBJECT;
}
