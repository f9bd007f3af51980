#include "IGraphics.h"

#if defined(OS_MAC)
#include "IGraphicsMac.h"
#include "IPlugPluginBase.h"
#elif defined(OS_WIN)
#include "IGraphicsWin.h"
#include "IPlugWinModule.h"
#endif

namespace iplug
{
namespace igraphics
{
#if defined(OS_MAC)
IGraphics* MakeGraphics(IGEditorDelegate& dlg, int w, int h, int fps, float scale)
{
  IGraphicsMac* pGraphics = new IGraphicsMac(dlg, w, h, fps, scale);
  // The bundle id and the shared-resources sub-path come from the build's
  // definitions when it gives them, else from the plug-in's configuration
  // (its bundle id and its name).
  const IPluginBase* pPlugin = dynamic_cast<const IPluginBase*>(&dlg);
#if defined(BUNDLE_ID)
  pGraphics->SetBundleID(BUNDLE_ID);
#else
  pGraphics->SetBundleID(pPlugin ? pPlugin->GetBundleID() : "");
#endif
#if defined(SHARED_RESOURCES_SUBPATH)
  pGraphics->SetSharedResourcesSubPath(SHARED_RESOURCES_SUBPATH);
#else
  pGraphics->SetSharedResourcesSubPath(pPlugin ? pPlugin->GetPluginName() : "");
#endif
  return pGraphics;
}
#elif defined(OS_WIN)
IGraphics* MakeGraphics(IGEditorDelegate& dlg, int w, int h, int fps, float scale)
{
  IGraphicsWin* pGraphics = new IGraphicsWin(dlg, w, h, fps, scale);
  pGraphics->SetWinModuleHandle(gHINSTANCE);
  return pGraphics;
}
#endif
// With neither style defined there is no platform graphics class; a build
// that calls MakeGraphics then fails to link.
} // namespace igraphics
} // namespace iplug
