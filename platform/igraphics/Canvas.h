#pragma once

#include "IColor.h"
#include "IGraphicsEnums.h"
#include "PixelImage.h"

#include <cstdint>

namespace iplug
{
namespace igraphics
{
// The software painter behind IGraphics: draws into an RGBA pixel buffer in
// pixel coordinates, inside a clip rectangle. Main thread. Only Resize
// allocates.
class Canvas
{
public:
  // Sets the size and clears every pixel to transparent; resets the clip.
  void Resize(int width, int height);

  int Width() const { return mImage.mWidth; }
  int Height() const { return mImage.mHeight; }
  const PixelImage& Image() const { return mImage; }

  // Drawing is limited to the pixels [l, r) x [t, b), cut to the canvas.
  void SetClip(int l, int t, int r, int b);
  void ResetClip();

  // Sets every pixel of the clip to the colour, without blending.
  void Clear(const IColor& color);

  // Fills the pixels whose centres lie in the rectangle.
  void FillRect(float l, float t, float r, float b, const IColor& color, const IBlend& blend);

  // Fills the pixels whose centres lie in the triangle.
  void FillTriangle(float x0, float y0, float x1, float y1, float x2, float y2, const IColor& color,
                    const IBlend& blend);

  // Draws the source rectangle (sx, sy, sw, sh) of src into the destination
  // rectangle, sampled bilinearly; samples never reach outside the source
  // rectangle, so neighbouring film-strip frames do not bleed in.
  void DrawImage(const PixelImage& src, int sx, int sy, int sw, int sh, float dl, float dt, float dr, float db,
                 const IBlend& blend);

  // Paints the colour through an 8-bit coverage mask placed at (x, y).
  void DrawCoverage(const std::uint8_t* mask, int w, int h, int stride, int x, int y, const IColor& color,
                    const IBlend& blend);

private:
  void Blend(int x, int y, float r, float g, float b, float a, EBlend method);

  PixelImage mImage;
  int mClipL = 0;
  int mClipT = 0;
  int mClipR = 0;
  int mClipB = 0;
};
} // namespace igraphics
} // namespace iplug
