#pragma once
// The host services of the loaded module: set by the host at start-up,
// cleared at shut-down. Main thread only.

#include "AAX_VHostServices.h"

class AAX_CHostServices
{
public:
  // Main thread (module start-up and shut-down); allocates nothing.
  static void Set(AAX_IACFHostServices* hostServices);
  static bool IsSet();
  // Passes a failed check to the host; does nothing when the host supplied no services.
  static void HandleAssertFailure(const char* file, int32_t line, const char* note);
};
