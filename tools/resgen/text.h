// Text drawn from a TrueType font with stb_truetype.
#pragma once

#include "canvas.h"

#include <string>
#include <vector>

struct stbtt_fontinfo;

namespace resgen
{

class Font
{
public:
  // Reads and opens the font file; Valid() reports whether that worked.
  explicit Font(const std::string& path);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  bool Valid() const { return mValid; }

  // Advance width in pixels of a UTF-8 string at an em size in pixels, with
  // extra tracking added between letters.
  float Measure(const std::string& utf8, float sizePx, float trackingPx = 0.f) const;
  // Draws with the baseline at y and the pen starting at x; returns the ink box.
  Box Draw(Canvas& canvas, const std::string& utf8, float x, float y, float sizePx, const Colour& colour,
           float trackingPx = 0.f) const;
  // The ink box that Draw would cover, without drawing.
  Box Ink(const std::string& utf8, float x, float y, float sizePx, float trackingPx = 0.f) const;

private:
  Box Render(Canvas* canvas, const std::string& utf8, float x, float y, float sizePx, const Colour& colour,
             float trackingPx) const;

  std::vector<unsigned char> mData;
  stbtt_fontinfo* mInfo = nullptr;
  bool mValid = false;
};

std::vector<int> DecodeUtf8(const std::string& s);

} // namespace resgen
