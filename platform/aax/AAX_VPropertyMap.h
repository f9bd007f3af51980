#pragma once
// Forwards a property map's calls to the host's map. Main thread, during
// registration; allocates nothing.

#include "AAX_IPropertyMap.h"

class AAX_VPropertyMap final : public AAX_IPropertyMap
{
public:
  explicit AAX_VPropertyMap(AAX_IACFPropertyMap* host) : mHost(host) {}

  AAX_Result AddProperty(AAX_EProperty property, AAX_CPropertyValue value) override
  {
    return mHost ? mHost->AddProperty(property, value) : AAX_ERROR_NULL_OBJECT;
  }

  AAX_IACFPropertyMap* Host() const { return mHost; }

private:
  AAX_IACFPropertyMap* mHost;
};
