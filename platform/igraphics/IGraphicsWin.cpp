/*
 * Images and fonts are looked up as resources embedded in the module named by the Windows module
 * handle. A location is the resource's type and name joined by a colon. LoadResourceData splits it
 * again and repeats the lookup to copy the bytes.
 */
#include "IGraphicsWin.h"

#include "EmbeddedResources.h"

#include <cctype>

namespace iplug
{
namespace igraphics
{
namespace
{
// Locations are "<TYPE>:<NAME>" of the embedded resource.
std::string MakeLocation(const EmbeddedResource& r)
{
  return std::string(r.mType) + ":" + r.mName;
}
} // namespace

IGraphicsWin::IGraphicsWin(IGEditorDelegate& dlg, int w, int h, int fps, float scale) : IGraphics(dlg, w, h, fps, scale)
{}

bool IGraphicsWin::LocateResource(const char* fileNameOrResID, const char* type, std::string& location)
{
  const EmbeddedResource* pRes = FindEmbeddedResource(GetWinModuleHandle(), fileNameOrResID, type);
  if (!pRes)
    return false;
  location = MakeLocation(*pRes);
  return true;
}

bool IGraphicsWin::LoadResourceData(const std::string& location, std::vector<std::uint8_t>& data)
{
  // The location is split at the first colon, so a name may contain colons but a type may not.
  const size_t colon = location.find(':');
  if (colon == std::string::npos)
    return false;
  const std::string type = location.substr(0, colon);
  const std::string name = location.substr(colon + 1);
  const EmbeddedResource* pRes = FindEmbeddedResource(GetWinModuleHandle(), name.c_str(), type.c_str());
  if (!pRes)
    return false;
  data.assign(pRes->mData, pRes->mData + pRes->mSize);
  // A resource with no bytes counts as not found.
  return !data.empty();
}
} // namespace igraphics
} // namespace iplug
