#pragma once

#include "IGraphics.h"

namespace iplug
{
namespace igraphics
{
// The macOS-style graphics: finds its images and fonts as files with
// iplug::LocateResource (the bundle with the graphics' bundle id, then the
// user's shared resources folder, then the name as a path). Draws like
// every IGraphics.
class IGraphicsMac : public IGraphics
{
public:
  IGraphicsMac(IGEditorDelegate& dlg, int w, int h, int fps = DEFAULT_FPS, float scale = 1.f);

protected:
  bool LocateResource(const char* fileNameOrResID, const char* type, std::string& location) override;
  bool LoadResourceData(const std::string& location, std::vector<std::uint8_t>& data) override;
};
} // namespace igraphics
} // namespace iplug
