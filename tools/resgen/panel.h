// The editor's background panel with every caption and scale.
#pragma once

#include "canvas.h"
#include "text.h"

#include <string>
#include <vector>

namespace resgen
{

struct Rect
{
  float l, t, r, b; // points
};

// The rectangles of the controls and the corner resize handle that lie over
// the panel, in points.
const std::vector<Rect>& ControlRects();

// Draws the 996x428 background. Captions that would land on a control or
// off the panel are listed in `problems` (empty when the layout is clean).
Canvas MakeBackground(const Font& font, std::vector<std::string>& problems);

} // namespace resgen
