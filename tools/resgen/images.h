// Every editor image, drawn at double resolution under the name the editor
// loads it by.
#pragma once

#include "canvas.h"
#include "text.h"

#include <string>
#include <vector>

namespace resgen
{

struct NamedImage
{
  const char* file; // e.g. "knob@2x.png"
  Canvas image;
};

// Draws them all with the font. Layout problems of the background's captions
// are listed in `problems` (empty when the layout is clean).
std::vector<NamedImage> DrawEditorImages(const Font& font, std::vector<std::string>& problems);

} // namespace resgen
