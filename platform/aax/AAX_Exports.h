#pragma once
// The entry points an AAX module exports, as a host looks them up by name.

#include "AAX_HostInterfaces.h"

#if defined(__GNUC__)
#define AAX_EXPORT __attribute__((visibility("default")))
#else
#define AAX_EXPORT
#endif

extern "C"
{
  // Module loaded: the host hands over its services (may be null).
  AAX_EXPORT AAX_Result ACFStartup(AAX_IACFHostServices* hostServices);
  // Registration request: describe the effects into the host's collection.
  AAX_EXPORT AAX_Result ACFRegisterPlugin(AAX_IACFCollection* hostCollection, AAX_IACFCollection** outCollection);
  // Module about to be unloaded: the host's services are no longer valid.
  AAX_EXPORT AAX_Result ACFShutdown();
}

using ACFStartupProc = AAX_Result (*)(AAX_IACFHostServices*);
using ACFRegisterPluginProc = AAX_Result (*)(AAX_IACFCollection*, AAX_IACFCollection**);
using ACFShutdownProc = AAX_Result (*)();
