#pragma once
// Forwards the plug-in's calls to the services the host supplied at start-up.
// Main thread; allocates nothing.

#include "AAX_HostInterfaces.h"

class AAX_VHostServices final
{
public:
  explicit AAX_VHostServices(AAX_IACFHostServices* host) : mHost(host) {}

  AAX_Result HandleAssertFailure(const char* file, int32_t line, const char* note) const
  {
    return mHost ? mHost->HandleAssertFailure(file, line, note) : AAX_ERROR_NULL_OBJECT;
  }

private:
  AAX_IACFHostServices* mHost;
};
