#pragma once

#include "Canvas.h"
#include "IColor.h"
#include "IGraphicsEnums.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace iplug
{
namespace igraphics
{
// A TrueType font loaded from bytes and rasterised with stb_truetype.
// Sizes are pixel heights from the highest ascender to the lowest descender.
// Main thread; loading and drawing allocate.
class FontFace
{
public:
  // Null when the bytes are no usable TrueType font.
  static std::unique_ptr<FontFace> Create(std::vector<std::uint8_t> bytes);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  // Advance width of the UTF-8 text, kerning included.
  float MeasureWidth(const char* utf8, float pixelSize) const;
  // Ascent (above the baseline, positive) and descent (below, negative).
  float Ascent(float pixelSize) const;
  float Descent(float pixelSize) const;

  // Draws the text with its baseline starting at (x, baseline).
  void Draw(Canvas& canvas, const char* utf8, float x, float baseline, float pixelSize, const IColor& color,
            const IBlend& blend) const;

private:
  FontFace();
  struct Impl;
  std::unique_ptr<Impl> mImpl;
};

// Decodes the next code point of UTF-8 text and advances the pointer; bad
// bytes read as U+FFFD.
std::uint32_t NextCodepoint(const char*& utf8);
} // namespace igraphics
} // namespace iplug
