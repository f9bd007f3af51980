/*
 * Loads a TrueType font with stb_truetype, then turns UTF-8 strings into pen widths, ink boxes and
 * blended glyph coverage on a Canvas. Draw and Ink both run the one private Render loop, so the
 * box Ink reports matches what Draw paints. Measure walks the same advance, kerning and tracking
 * sequence without making any glyph bitmaps.
 */
#include "text.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb_truetype.h>

namespace resgen {

// The lead byte picks how many continuation bytes follow and keeps its payload bits, and each
// continuation adds six bits. Bytes below 0xc0 pass through as their own value, and a sequence cut
// short by the end of the string yields what was gathered. Example: 0xc3 0xa9 gives cp = 0x03,
// then (0x03 << 6) | 0x29 = 0xe9.
std::vector<int> DecodeUtf8(const std::string& s)
{
  std::vector<int> out;
  for (size_t i = 0; i < s.size();)
  {
    const auto c = static_cast<unsigned char>(s[i]);
    int cp = c, extra = 0;
    if (c >= 0xf0) { cp = c & 0x07; extra = 3; }
    else if (c >= 0xe0) { cp = c & 0x0f; extra = 2; }
    else if (c >= 0xc0) { cp = c & 0x1f; extra = 1; }
    ++i;
    for (int k = 0; k < extra && i < s.size(); ++k, ++i)
      cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3f);
    out.push_back(cp);
  }
  return out;
}

Font::Font(const std::string& path)
  : mInfo(new stbtt_fontinfo{})
{
  std::ifstream in(path, std::ios::binary);
  // Reads the whole file into memory; a missing or empty file leaves mData empty and mValid false.
  mData.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  // Offset index 0 opens the first face, which is the whole file for a plain font and the first
  // face of a collection.
  if (!mData.empty())
    mValid = stbtt_InitFont(mInfo, mData.data(), stbtt_GetFontOffsetForIndex(mData.data(), 0)) != 0;
}

Font::~Font() { delete mInfo; }

// Kerning and tracking are added only between neighbouring letters, so the width ends at the last
// glyph's advance with no trailing tracking.
float Font::Measure(const std::string& utf8, float sizePx, float trackingPx) const
{
  const float scale = stbtt_ScaleForMappingEmToPixels(mInfo, sizePx);
  const std::vector<int> cps = DecodeUtf8(utf8);
  float w = 0.f;
  for (size_t i = 0; i < cps.size(); ++i)
  {
    int advance = 0, lsb = 0;
    stbtt_GetCodepointHMetrics(mInfo, cps[i], &advance, &lsb);
    w += static_cast<float>(advance) * scale;
    if (i + 1 < cps.size())
      w += static_cast<float>(stbtt_GetCodepointKernAdvance(mInfo, cps[i], cps[i + 1])) * scale + trackingPx;
  }
  return w;
}

Box Font::Draw(Canvas& canvas, const std::string& utf8, float x, float y, float sizePx, const Colour& colour,
               float trackingPx) const
{
  return Render(&canvas, utf8, x, y, sizePx, colour, trackingPx);
}

Box Font::Ink(const std::string& utf8, float x, float y, float sizePx, float trackingPx) const
{
  return Render(nullptr, utf8, x, y, sizePx, Colour{}, trackingPx);
}

Box Font::Render(Canvas* canvas, const std::string& utf8, float x, float y, float sizePx, const Colour& colour,
                 float trackingPx) const
{
  const float scale = stbtt_ScaleForMappingEmToPixels(mInfo, sizePx);
  const std::vector<int> cps = DecodeUtf8(utf8);
  // Inverted sentinel box: if no glyph has ink (an empty string or only spaces), it comes back
  // with x0 > x1.
  Box ink{1e9f, 1e9f, -1e9f, -1e9f};
  float pen = x;
  // The baseline is floored so glyph rows land on whole pixels; only the horizontal position keeps
  // a subpixel part.
  const float baseline = std::floor(y);
  for (size_t i = 0; i < cps.size(); ++i)
  {
    const float ix = std::floor(pen);
    // The fractional pen position goes to stb as a subpixel shift, so the glyph is rasterised
    // where the pen really is while being placed at the whole pixel ix.
    const float shift = pen - ix;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetCodepointBitmapBoxSubpixel(mInfo, cps[i], scale, scale, shift, 0.f, &x0, &y0, &x1, &y1);
    const int w = x1 - x0, h = y1 - y0;
    if (w > 0 && h > 0)
    {
      ink.x0 = std::min(ink.x0, ix + static_cast<float>(x0));
      ink.y0 = std::min(ink.y0, baseline + static_cast<float>(y0));
      ink.x1 = std::max(ink.x1, ix + static_cast<float>(x1));
      ink.y1 = std::max(ink.y1, baseline + static_cast<float>(y1));
      if (canvas)
      {
        // One byte of coverage per pixel, with a row stride of w.
        std::vector<unsigned char> glyph(static_cast<size_t>(w) * static_cast<size_t>(h));
        stbtt_MakeCodepointBitmapSubpixel(mInfo, glyph.data(), w, h, w, scale, scale, shift, 0.f, cps[i]);
        for (int gy = 0; gy < h; ++gy)
          for (int gx = 0; gx < w; ++gx)
          {
            const unsigned char cov = glyph[static_cast<size_t>(gy) * static_cast<size_t>(w) + static_cast<size_t>(gx)];
            if (cov)
              canvas->Blend(static_cast<int>(ix) + x0 + gx, static_cast<int>(baseline) + y0 + gy, colour,
                            static_cast<float>(cov) / 255.f);
          }
      }
    }
    // Advances the pen exactly as Measure does, so Measure equals the distance Render moves the
    // pen.
    int advance = 0, lsb = 0;
    stbtt_GetCodepointHMetrics(mInfo, cps[i], &advance, &lsb);
    pen += static_cast<float>(advance) * scale;
    if (i + 1 < cps.size())
      pen += static_cast<float>(stbtt_GetCodepointKernAdvance(mInfo, cps[i], cps[i + 1])) * scale + trackingPx;
  }
  return ink;
}

} // namespace resgen
