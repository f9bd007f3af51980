/*
 * Wraps one stb_truetype font held in Impl and draws text one glyph at a time. Text is decoded
 * with NextCodepoint. Each glyph is kerned against the previous one and then advanced by its
 * scaled width. Draw rasterises each glyph into a reused coverage mask and passes it to
 * Canvas::DrawCoverage.
 */
#include "FontFace.h"

#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

#include <cmath>

namespace iplug
{
namespace igraphics
{
struct FontFace::Impl
{
  // stbtt_fontinfo points into these bytes, so they must live as long as the face.
  std::vector<std::uint8_t> mBytes;
  stbtt_fontinfo mInfo{};
  // Unscaled font units; Ascent and Descent scale them on each call.
  int mAscent = 0;
  int mDescent = 0;
};

std::uint32_t NextCodepoint(const char*& utf8)
{
  const auto* s = reinterpret_cast<const unsigned char*>(utf8);
  const unsigned c = s[0];
  int extra = 0;
  std::uint32_t cp = 0;
  if (c < 0x80)
  {
    utf8 += 1;
    return c;
  }
  // Lead bytes 110xxxxx, 1110xxxx and 11110xxx start sequences of 2, 3 and 4 bytes. For example,
  // C3 A9 gives (0x03 << 6) | 0x29 = U+00E9.
  if ((c & 0xE0) == 0xC0)
  {
    extra = 1;
    cp = c & 0x1F;
  }
  else if ((c & 0xF0) == 0xE0)
  {
    extra = 2;
    cp = c & 0x0F;
  }
  else if ((c & 0xF8) == 0xF0)
  {
    extra = 3;
    cp = c & 0x07;
  }
  else
  {
    utf8 += 1;
    return 0xFFFD;
  }
  for (int i = 1; i <= extra; ++i)
  {
    if ((s[i] & 0xC0) != 0x80)
    {
      // Skips only the lead byte and the valid continuation bytes, so the offending byte is read
      // next; that includes a terminating NUL.
      utf8 += i;
      return 0xFFFD;
    }
    cp = (cp << 6) | (s[i] & 0x3Fu);
  }
  utf8 += extra + 1;
  return cp;
}

FontFace::FontFace() : mImpl(new Impl) {}

FontFace::~FontFace() = default;

std::unique_ptr<FontFace> FontFace::Create(std::vector<std::uint8_t> bytes)
{
  if (bytes.empty())
    return nullptr;
  std::unique_ptr<FontFace> face(new FontFace);
  // The bytes are moved in before stbtt_InitFont, so the font info points at the stored copy.
  face->mImpl->mBytes = std::move(bytes);
  const unsigned char* data = face->mImpl->mBytes.data();
  // Only the first font of a collection is used.
  const int offset = stbtt_GetFontOffsetForIndex(data, 0);
  if (offset < 0 || !stbtt_InitFont(&face->mImpl->mInfo, data, offset))
    return nullptr;
  int lineGap = 0;
  stbtt_GetFontVMetrics(&face->mImpl->mInfo, &face->mImpl->mAscent, &face->mImpl->mDescent, &lineGap);
  return face;
}

float FontFace::Ascent(float pixelSize) const
{
  return static_cast<float>(mImpl->mAscent) * stbtt_ScaleForPixelHeight(&mImpl->mInfo, pixelSize);
}

float FontFace::Descent(float pixelSize) const
{
  return static_cast<float>(mImpl->mDescent) * stbtt_ScaleForPixelHeight(&mImpl->mInfo, pixelSize);
}

float FontFace::MeasureWidth(const char* utf8, float pixelSize) const
{
  if (!utf8)
    return 0.f;
  const float scale = stbtt_ScaleForPixelHeight(&mImpl->mInfo, pixelSize);
  float width = 0.f;
  int prev = 0;
  while (*utf8)
  {
    const int glyph = stbtt_FindGlyphIndex(&mImpl->mInfo, static_cast<int>(NextCodepoint(utf8)));
    int advance = 0;
    int lsb = 0;
    stbtt_GetGlyphHMetrics(&mImpl->mInfo, glyph, &advance, &lsb);
    // prev 0 means there is no previous glyph, so glyph 0 is never kerned against either.
    if (prev)
      width += static_cast<float>(stbtt_GetGlyphKernAdvance(&mImpl->mInfo, prev, glyph)) * scale;
    width += static_cast<float>(advance) * scale;
    prev = glyph;
  }
  return width;
}

void FontFace::Draw(Canvas& canvas, const char* utf8, float x, float baseline, float pixelSize, const IColor& color,
                    const IBlend& blend) const
{
  if (!utf8 || !(pixelSize > 0.f))
    return;
  const float scale = stbtt_ScaleForPixelHeight(&mImpl->mInfo, pixelSize);
  const float baseFloor = std::floor(baseline);
  // The pen and the baseline are each split into whole pixels and a fraction. The fraction is
  // rendered as a subpixel shift, and the glyph box offsets are added to the whole part.
  const float shiftY = baseline - baseFloor;
  float pen = x;
  int prev = 0;
  std::vector<unsigned char> mask;
  while (*utf8)
  {
    const int glyph = stbtt_FindGlyphIndex(&mImpl->mInfo, static_cast<int>(NextCodepoint(utf8)));
    if (prev)
      pen += static_cast<float>(stbtt_GetGlyphKernAdvance(&mImpl->mInfo, prev, glyph)) * scale;
    const float penFloor = std::floor(pen);
    const float shiftX = pen - penFloor;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBoxSubpixel(&mImpl->mInfo, glyph, scale, scale, shiftX, shiftY, &x0, &y0, &x1, &y1);
    const int w = x1 - x0;
    const int h = y1 - y0;
    if (w > 0 && h > 0)
    {
      // The mask is reused across glyphs and zero-filled for each one. Its stride is the glyph
      // width.
      mask.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
      stbtt_MakeGlyphBitmapSubpixel(&mImpl->mInfo, mask.data(), w, h, w, scale, scale, shiftX, shiftY, glyph);
      canvas.DrawCoverage(mask.data(), w, h, w, static_cast<int>(penFloor) + x0, static_cast<int>(baseFloor) + y0,
                          color, blend);
    }
    int advance = 0;
    int lsb = 0;
    stbtt_GetGlyphHMetrics(&mImpl->mInfo, glyph, &advance, &lsb);
    pen += static_cast<float>(advance) * scale;
    prev = glyph;
  }
}
} // namespace igraphics
} // namespace iplug
