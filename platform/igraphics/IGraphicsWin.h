#pragma once

#include "IGraphics.h"

namespace iplug
{
namespace igraphics
{
// The Windows-style graphics: finds its images ("PNG") and fonts ("TTF") as
// resources embedded in the module whose handle SetWinModuleHandle gave,
// by name without regard to case. Draws like every IGraphics.
class IGraphicsWin : public IGraphics
{
public:
  IGraphicsWin(IGEditorDelegate& dlg, int w, int h, int fps = DEFAULT_FPS, float scale = 1.f);

protected:
  bool LocateResource(const char* fileNameOrResID, const char* type, std::string& location) override;
  bool LoadResourceData(const std::string& location, std::vector<std::uint8_t>& data) override;
};
} // namespace igraphics
} // namespace iplug
