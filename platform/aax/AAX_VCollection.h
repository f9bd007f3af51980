#pragma once
// The plug-in's view of the host's collection during one registration: it
// forwards every call to the host and owns the wrappers of the descriptors
// made through it, which live as long as the collection object. Main
// thread; making a descriptor allocates its wrapper.

#include "AAX_ICollection.h"
#include "AAX_VEffectDescriptor.h"

#include <memory>
#include <vector>

class AAX_VCollection final : public AAX_ICollection
{
public:
  explicit AAX_VCollection(AAX_IACFCollection* host) : mHost(host) {}

  AAX_IEffectDescriptor* NewDescriptor() override;
  // Only descriptors made by this collection are accepted; any other gives AAX_ERROR_NULL_OBJECT.
  AAX_Result AddEffect(const char* effectID, AAX_IEffectDescriptor* descriptor) override;
  AAX_Result SetManufacturerName(const char* name) override;
  AAX_Result AddPackageName(const char* name) override;
  AAX_Result SetPackageVersion(uint32_t version) override;

  AAX_IACFCollection* Host() const { return mHost; }

private:
  AAX_IACFCollection* mHost;
  std::vector<std::unique_ptr<AAX_VEffectDescriptor>> mDescriptors;
};
