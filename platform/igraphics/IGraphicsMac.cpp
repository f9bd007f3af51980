/*
 * Images and fonts are found as files through iplug::LocateResource, using the graphics' bundle id
 * and shared-resources sub-path, and each file is read whole as bytes. The path found is the
 * location that keys the image cache.
 */
#include "IGraphicsMac.h"

#include "IPlugPaths.h"

#include <fstream>
#include <iterator>

namespace iplug
{
namespace igraphics
{
IGraphicsMac::IGraphicsMac(IGEditorDelegate& dlg, int w, int h, int fps, float scale)
  : IGraphics(dlg, w, h, fps, scale)
{
}

bool IGraphicsMac::LocateResource(const char* fileNameOrResID, const char* type, std::string& location)
{
  WDL_String path;
  // Only an absolute-path result counts as found; any other kind of result is treated as not
  // found.
  if (iplug::LocateResource(fileNameOrResID, type, path, GetBundleID().c_str(),
                            GetSharedResourcesSubPath().c_str()) != kAbsolutePath)
    return false;
  location = path.Get();
  return true;
}

bool IGraphicsMac::LoadResourceData(const std::string& location, std::vector<std::uint8_t>& data)
{
  std::ifstream in(location, std::ios::binary);
  if (!in)
    return false;
  data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  // An empty file counts as a failure, so callers never decode zero bytes.
  return !data.empty();
}
} // namespace igraphics
} // namespace iplug
