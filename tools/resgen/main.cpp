// Draws the editor's images at double resolution into a folder.
//
//   ostrival_resgen <font.ttf> <output folder>
//
// The images are committed; run this by hand after changing the drawing code
// or the version (core/OstrivalIdentity.h), which the background shows.

#include "images.h"
#include "text.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
  using namespace resgen;
  if (argc != 3)
  {
    std::fprintf(stderr, "usage: %s <font.ttf> <output folder>\n", argv[0]);
    return 2;
  }
  const Font font(argv[1]);
  if (!font.Valid())
  {
    std::fprintf(stderr, "cannot open the font %s\n", argv[1]);
    return 1;
  }
  const std::string out = argv[2];

  std::vector<std::string> problems;
  for (const NamedImage& o : DrawEditorImages(font, problems))
  {
    const std::string path = out + "/" + o.file;
    if (!o.image.SavePng(path))
    {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      return 1;
    }
    std::printf("%s %dx%d\n", path.c_str(), o.image.Width(), o.image.Height());
  }
  // The images are written either way so that a crowded layout can be seen.
  for (const std::string& p : problems)
    std::fprintf(stderr, "layout: %s\n", p.c_str());
  return problems.empty() ? 0 : 1;
}
