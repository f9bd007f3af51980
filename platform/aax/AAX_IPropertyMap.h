#pragma once
// Plug-in-side view of a component's property map. Main thread, during
// registration.

#include "AAX_HostInterfaces.h"

class AAX_IPropertyMap
{
public:
  virtual ~AAX_IPropertyMap() = default;
  virtual AAX_Result AddProperty(AAX_EProperty property, AAX_CPropertyValue value) = 0;
};
