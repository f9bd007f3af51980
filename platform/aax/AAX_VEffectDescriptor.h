#pragma once
// Forwards an effect description to the host's effect descriptor and owns
// the component descriptors made through it. Main thread, during
// registration; making a component allocates its wrapper.

#include "AAX_IEffectDescriptor.h"
#include "AAX_VComponentDescriptor.h"

#include <memory>
#include <vector>

class AAX_VEffectDescriptor final : public AAX_IEffectDescriptor
{
public:
  explicit AAX_VEffectDescriptor(AAX_IACFEffectDescriptor* host) : mHost(host) {}

  AAX_IComponentDescriptor* NewComponentDescriptor() override;
  // Only components made by this descriptor are accepted; any other gives AAX_ERROR_NULL_OBJECT.
  AAX_Result AddComponent(AAX_IComponentDescriptor* component) override;
  AAX_Result AddName(const char* name) override;
  AAX_Result AddCategory(uint32_t category) override;
  AAX_Result AddProcPtr(AAX_CGenericProc proc, AAX_CProcPtrID id) override;

  AAX_IACFEffectDescriptor* Host() const { return mHost; }

private:
  AAX_IACFEffectDescriptor* mHost;
  std::vector<std::unique_ptr<AAX_VComponentDescriptor>> mComponents;
};
