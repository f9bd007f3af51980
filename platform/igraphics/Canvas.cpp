/*
 * Software rasteriser over a PixelImage that holds straight (not premultiplied) RGBA bytes. Each
 * fill finds its pixel range with CentreSpan, cut to the clip kept by SetClip. It then passes each
 * covered pixel to Blend, with the colour's alpha scaled by the blend weight. Colours become
 * floats in [0, 1] through Unit and go back to bytes through ToByte. Resize resets the clip to the
 * new image.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>

namespace iplug
{
namespace igraphics
{
namespace
{
std::uint8_t ToByte(float v)
{
  // Clamps to [0, 1] and rounds to the nearest byte: 0.5 gives lround(127.5) = 128.
  return static_cast<std::uint8_t>(std::lround(std::min(std::max(v, 0.f), 1.f) * 255.f));
}

float Unit(int v)
{
  return static_cast<float>(std::min(std::max(v, 0), 255)) / 255.f;
}

// First and one-past-last pixel whose centre lies in [lo, hi), cut to the
// clip's [clipLo, clipHi).
void CentreSpan(float lo, float hi, int clipLo, int clipHi, int& first, int& last)
{
  // Pixel x has its centre at x + 0.5, so it is inside when x >= lo - 0.5. lo 1.2 and hi 3.5 give
  // first 1 and last 3, which covers pixels 1 and 2; centre 3.5 is not below hi. An empty or
  // inverted span gives last <= first, and the loops do nothing.
  first = std::max(static_cast<int>(std::ceil(lo - 0.5f)), clipLo);
  last = std::min(static_cast<int>(std::ceil(hi - 0.5f)), clipHi);
}
} // namespace

void Canvas::Resize(int width, int height)
{
  mImage = PixelImage(std::max(width, 0), std::max(height, 0));
  // The old clip may reach outside the new size, so it is reset.
  ResetClip();
}

void Canvas::SetClip(int l, int t, int r, int b)
{
  mClipL = std::max(l, 0);
  mClipT = std::max(t, 0);
  // The clip is only clamped to the canvas. r < l or b < t leaves an empty clip, and every drawing
  // loop then skips it.
  mClipR = std::min(r, mImage.mWidth);
  mClipB = std::min(b, mImage.mHeight);
}

void Canvas::ResetClip()
{
  SetClip(0, 0, mImage.mWidth, mImage.mHeight);
}

void Canvas::Clear(const IColor& color)
{
  for (int y = mClipT; y < mClipB; ++y)
    for (int x = mClipL; x < mClipR; ++x)
    {
      std::uint8_t* p = mImage.At(x, y);
      p[0] = static_cast<std::uint8_t>(color.R);
      p[1] = static_cast<std::uint8_t>(color.G);
      p[2] = static_cast<std::uint8_t>(color.B);
      p[3] = static_cast<std::uint8_t>(color.A);
    }
}

void Canvas::Blend(int x, int y, float r, float g, float b, float a, EBlend method)
{
  std::uint8_t* p = mImage.At(x, y);
  // Clear zeroes the pixel whatever the alpha. For the other methods, zero alpha leaves the pixel
  // unchanged.
  if (method == EBlend::Clear)
  {
    p[0] = p[1] = p[2] = p[3] = 0;
    return;
  }
  if (a <= 0.f)
    return;
  const float dr = Unit(p[0]);
  const float dg = Unit(p[1]);
  const float db = Unit(p[2]);
  const float da = Unit(p[3]);
  if (method == EBlend::Add)
  {
    // Add puts the source colour times alpha onto the stored colour and alpha, saturating at 255.
    p[0] = ToByte(dr + r * a);
    p[1] = ToByte(dg + g * a);
    p[2] = ToByte(db + b * a);
    p[3] = ToByte(da + a);
    return;
  }
  // Source-over on straight colour: the output alpha is computed as usual, and the colour is the
  // premultiplied sum divided by it. Red at a = 0.5 over opaque black gives outA 1 and red 0.5,
  // which is byte 128.
  const float outA = a + da * (1.f - a);
  if (outA <= 0.f)
  {
    p[0] = p[1] = p[2] = p[3] = 0;
    return;
  }
  const float k = da * (1.f - a);
  p[0] = ToByte((r * a + dr * k) / outA);
  p[1] = ToByte((g * a + dg * k) / outA);
  p[2] = ToByte((b * a + db * k) / outA);
  p[3] = ToByte(outA);
}

void Canvas::FillRect(float l, float t, float r, float b, const IColor& color, const IBlend& blend)
{
  int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  CentreSpan(l, r, mClipL, mClipR, x0, x1);
  CentreSpan(t, b, mClipT, mClipB, y0, y1);
  const float a = Unit(color.A) * blend.mWeight;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      Blend(x, y, Unit(color.R), Unit(color.G), Unit(color.B), a, blend.mMethod);
}

void Canvas::FillTriangle(float x0, float y0, float x1, float y1, float x2, float y2, const IColor& color,
                          const IBlend& blend)
{
  int px0 = 0, px1 = 0, py0 = 0, py1 = 0;
  CentreSpan(std::min({x0, x1, x2}), std::max({x0, x1, x2}), mClipL, mClipR, px0, px1);
  CentreSpan(std::min({y0, y1, y2}), std::max({y0, y1, y2}), mClipT, mClipB, py0, py1);
  const auto edge = [](float ax, float ay, float bx, float by, float cx, float cy) {
    return (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
  };
  // Twice the signed area. Zero means a degenerate triangle, and nothing is drawn.
  const float area = edge(x0, y0, x1, y1, x2, y2);
  if (area == 0.f)
    return;
  const float a = Unit(color.A) * blend.mWeight;
  for (int y = py0; y < py1; ++y)
    for (int x = px0; x < px1; ++x)
    {
      const float cx = static_cast<float>(x) + 0.5f;
      const float cy = static_cast<float>(y) + 0.5f;
      // Multiplying each edge value by the area makes inside pixels positive for either winding.
      // Pixels whose centre lies exactly on an edge are filled.
      const float w0 = edge(x1, y1, x2, y2, cx, cy) * area;
      const float w1 = edge(x2, y2, x0, y0, cx, cy) * area;
      const float w2 = edge(x0, y0, x1, y1, cx, cy) * area;
      if (w0 >= 0.f && w1 >= 0.f && w2 >= 0.f)
        Blend(x, y, Unit(color.R), Unit(color.G), Unit(color.B), a, blend.mMethod);
    }
}

void Canvas::DrawImage(const PixelImage& src, int sx, int sy, int sw, int sh, float dl, float dt, float dr, float db,
                       const IBlend& blend)
{
  // An empty source or destination, or a source rectangle reaching outside src, draws nothing.
  if (sw <= 0 || sh <= 0 || !(dr > dl) || !(db > dt) || sx < 0 || sy < 0 || sx + sw > src.mWidth ||
      sy + sh > src.mHeight)
    return;
  int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  CentreSpan(dl, dr, mClipL, mClipR, x0, x1);
  CentreSpan(dt, db, mClipT, mClipB, y0, y1);
  // Source pixels per destination pixel: sw 10 drawn into a width of 20 gives 0.5.
  const float kx = static_cast<float>(sw) / (dr - dl);
  const float ky = static_cast<float>(sh) / (db - dt);
  const float maxU = static_cast<float>(sw - 1);
  const float maxV = static_cast<float>(sh - 1);
  for (int y = y0; y < y1; ++y)
  {
    const float v = std::min(std::max((static_cast<float>(y) + 0.5f - dt) * ky - 0.5f, 0.f), maxV);
    const int v0 = static_cast<int>(v);
    const int v1 = std::min(v0 + 1, sh - 1);
    const float fv = v - static_cast<float>(v0);
    for (int x = x0; x < x1; ++x)
    {
      // Maps the destination pixel centre to source coordinates, with texel centres on integers,
      // clamped to [0, sw - 1]. With kx 0.5 and dl 0, x 5 gives u 2.25, which mixes texels 2 and 3
      // with fu 0.25; x 0 gives -0.25, clamped to 0.
      const float u = std::min(std::max((static_cast<float>(x) + 0.5f - dl) * kx - 0.5f, 0.f), maxU);
      const int u0 = static_cast<int>(u);
      const int u1 = std::min(u0 + 1, sw - 1);
      const float fu = u - static_cast<float>(u0);
      const std::uint8_t* p00 = src.At(sx + u0, sy + v0);
      const std::uint8_t* p10 = src.At(sx + u1, sy + v0);
      const std::uint8_t* p01 = src.At(sx + u0, sy + v1);
      const std::uint8_t* p11 = src.At(sx + u1, sy + v1);
      const float w00 = (1.f - fu) * (1.f - fv);
      const float w10 = fu * (1.f - fv);
      const float w01 = (1.f - fu) * fv;
      const float w11 = fu * fv;
      // Interpolate premultiplied colour so transparent texels add no colour.
      const float a00 = Unit(p00[3]) * w00;
      const float a10 = Unit(p10[3]) * w10;
      const float a01 = Unit(p01[3]) * w01;
      const float a11 = Unit(p11[3]) * w11;
      // The interpolated alpha. Dividing the weighted colour by it gives straight colour back for
      // Blend. A pixel whose four texels are all transparent is skipped.
      const float a = a00 + a10 + a01 + a11;
      if (a <= 0.f)
        continue;
      float c[3];
      for (int i = 0; i < 3; ++i)
        c[i] = (Unit(p00[i]) * a00 + Unit(p10[i]) * a10 + Unit(p01[i]) * a01 + Unit(p11[i]) * a11) / a;
      Blend(x, y, c[0], c[1], c[2], a * blend.mWeight, blend.mMethod);
    }
  }
}

void Canvas::DrawCoverage(const std::uint8_t* mask, int w, int h, int stride, int x, int y, const IColor& color,
                          const IBlend& blend)
{
  // Intersects the mask's rectangle with the clip. The mask is then indexed relative to (x, y)
  // with its own stride.
  const int cx0 = std::max(x, mClipL);
  const int cy0 = std::max(y, mClipT);
  const int cx1 = std::min(x + w, mClipR);
  const int cy1 = std::min(y + h, mClipB);
  const float a = Unit(color.A) * blend.mWeight;
  for (int py = cy0; py < cy1; ++py)
    for (int px = cx0; px < cx1; ++px)
    {
      const std::uint8_t cov = mask[(py - y) * stride + (px - x)];
      // Zero coverage is skipped, and any other value scales the alpha.
      if (cov)
        Blend(px, py, Unit(color.R), Unit(color.G), Unit(color.B), a * Unit(cov), blend.mMethod);
    }
}
} // namespace igraphics
} // namespace iplug
