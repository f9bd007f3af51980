/*
 * Wraps the host's collection for one registration. It keeps each effect descriptor wrapper it
 * makes, and turns a wrapper back into its host descriptor when an effect is added.
 */
#include "AAX_VCollection.h"

AAX_IEffectDescriptor* AAX_VCollection::NewDescriptor()
{
  AAX_IACFEffectDescriptor* hostDescriptor = mHost ? mHost->NewDescriptor() : nullptr;
  if (!hostDescriptor)
    return nullptr;
  // Each wrapper is held by unique_ptr, so the returned pointer stays valid when the vector grows,
  // for as long as this collection exists.
  mDescriptors.push_back(std::make_unique<AAX_VEffectDescriptor>(hostDescriptor));
  return mDescriptors.back().get();
}

AAX_Result AAX_VCollection::AddEffect(const char* effectID, AAX_IEffectDescriptor* descriptor)
{
  if (!mHost)
    return AAX_ERROR_NULL_OBJECT;
  // A linear search by address, so a descriptor made anywhere else matches nothing and falls
  // through to the error.
  for (const auto& own : mDescriptors)
    if (own.get() == descriptor)
      return mHost->AddEffect(effectID, own->Host());
  return AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VCollection::SetManufacturerName(const char* name)
{
  return mHost ? mHost->SetManufacturerName(name) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VCollection::AddPackageName(const char* name)
{
  return mHost ? mHost->AddPackageName(name) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VCollection::SetPackageVersion(uint32_t version)
{
  return mHost ? mHost->SetPackageVersion(version) : AAX_ERROR_NULL_OBJECT;
}
