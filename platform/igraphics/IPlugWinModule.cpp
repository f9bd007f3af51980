#include "IPlugWinModule.h"

#if defined(OS_WIN)
#include "EmbeddedResources.h"

void* gHINSTANCE = nullptr;

namespace
{
// Load hook: runs once when the loader maps the library (loader thread,
// before any entry point); no allocation.
__attribute__((constructor)) void OstrivalModuleLoaded()
{
  gHINSTANCE = iplug::GetThisModuleHandle();
}
} // namespace
#endif
