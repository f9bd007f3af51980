/*
 * Rasterises shapes given as signed-distance functions onto a floating-point, premultiplied RGBA
 * canvas, then writes it out as eight-bit straight-alpha PNG. Fill walks the pixels of a box and
 * turns each pixel's distance into a coverage. Pixels far from the edge are taken whole, while
 * pixels near it are supersampled 4x4. Each covered pixel is passed to Blend, which composites
 * source-over. The shape builders return closures, and Intersect and Subtract combine them with
 * max, so complex outlines are just nested lambdas.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>

namespace resgen {

// Unpacks 0xRRGGBB into channels from 0 to 1. For example, 0xf0a23a gives r = 240/255 ≈ 0.941, g =
// 162/255 ≈ 0.635 and b = 58/255 ≈ 0.227.
Colour Rgb(int hex, float alpha)
{
  return {static_cast<float>((hex >> 16) & 0xff) / 255.f, static_cast<float>((hex >> 8) & 0xff) / 255.f,
          static_cast<float>(hex & 0xff) / 255.f, alpha};
}

Colour Mix(const Colour& a, const Colour& b, float t)
{
  // Clamping t means Mix never extrapolates. t = 0.5 gives the midpoint of each channel, alpha
  // included.
  t = std::clamp(t, 0.f, 1.f);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Colour Scaled(const Colour& c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// Four floats per pixel, all zero, so a new canvas is transparent black.
Canvas::Canvas(int width, int height)
  : mWidth(width)
  , mHeight(height)
  , mPixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4u, 0.f)
{
}

void Canvas::Blend(int x, int y, const Colour& c, float coverage)
{
  // Pixels off the canvas are dropped silently, so shapes may run past the edges without the
  // caller clipping them.
  if (x < 0 || y < 0 || x >= mWidth || y >= mHeight)
    return;
  // The effective opacity is the colour's alpha times its coverage. The colour is stored
  // premultiplied by this value, and whatever was below is scaled by 1 − a, which is source-over
  // compositing.
  const float a = std::clamp(c.a * coverage, 0.f, 1.f);
  if (a <= 0.f)
    return;
  float* p = &mPixels[(static_cast<size_t>(y) * static_cast<size_t>(mWidth) + static_cast<size_t>(x)) * 4u];
  p[0] = std::clamp(c.r, 0.f, 1.f) * a + p[0] * (1.f - a);
  p[1] = std::clamp(c.g, 0.f, 1.f) * a + p[1] * (1.f - a);
  p[2] = std::clamp(c.b, 0.f, 1.f) * a + p[2] * (1.f - a);
  p[3] = a + p[3] * (1.f - a);
}

void Canvas::Fill(const Box& box, const Shape& shape, const Paint& paint)
{
  // The box is rounded outward to whole pixels and clipped to the canvas. An inverted or
  // off-canvas box leaves the loops empty.
  const int x0 = std::max(0, static_cast<int>(std::floor(box.x0)));
  const int y0 = std::max(0, static_cast<int>(std::floor(box.y0)));
  const int x1 = std::min(mWidth, static_cast<int>(std::ceil(box.x1)));
  const int y1 = std::min(mHeight, static_cast<int>(std::ceil(box.y1)));
  constexpr int kSub = 4;
  for (int y = y0; y < y1; ++y)
  {
    for (int x = x0; x < x1; ++x)
    {
      const float cx = static_cast<float>(x) + 0.5f;
      const float cy = static_cast<float>(y) + 0.5f;
      const float d = shape(cx, cy);
      float coverage;
      // Distances of a pixel or more from the edge are treated as fully inside or fully outside
      // without sampling. This assumes the shape returns distances roughly in pixels.
      if (d <= -1.f)
        coverage = 1.f;
      else if (d >= 1.f)
        coverage = 0.f;
      else
      {
        int inside = 0;
        // Sixteen samples, so coverage comes in steps of 1/16. For example, 8 samples inside gives
        // 0.5.
        for (int sy = 0; sy < kSub; ++sy)
          for (int sx = 0; sx < kSub; ++sx)
          {
            const float px = static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / kSub;
            const float py = static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / kSub;
            if (shape(px, py) < 0.f)
              ++inside;
          }
        coverage = static_cast<float>(inside) / (kSub * kSub);
      }
      if (coverage > 0.f)
        Blend(x, y, paint(cx, cy), coverage);
    }
  }
}

void Canvas::Fill(const Box& box, const Shape& shape, const Colour& colour)
{
  Fill(box, shape, [colour](float, float) { return colour; });
}

// Each covered pixel is overwritten, alpha included, with the source's premultiplied values. The
// parts of src that fall off this canvas are skipped.
void Canvas::Put(const Canvas& src, int x, int y)
{
  for (int sy = 0; sy < src.mHeight; ++sy)
    for (int sx = 0; sx < src.mWidth; ++sx)
    {
      const int dx = x + sx, dy = y + sy;
      if (dx < 0 || dy < 0 || dx >= mWidth || dy >= mHeight)
        continue;
      for (size_t k = 0; k < 4; ++k)
        mPixels[(static_cast<size_t>(dy) * static_cast<size_t>(mWidth) + static_cast<size_t>(dx)) * 4u + k] =
          src.mPixels[(static_cast<size_t>(sy) * static_cast<size_t>(src.mWidth) + static_cast<size_t>(sx)) * 4u + k];
    }
}

std::vector<uint8_t> Canvas::Rgba8() const
{
  std::vector<uint8_t> bytes(static_cast<size_t>(mWidth) * static_cast<size_t>(mHeight) * 4u);
  for (size_t i = 0; i < bytes.size(); i += 4)
  {
    const float a = mPixels[i + 3];
    for (size_t k = 0; k < 3; ++k)
    {
      // Divides by alpha to undo premultiplication. For example, stored r = 0.25 with a = 0.5
      // gives 0.5, and lround(127.5) = 128.
      const float straight = a > 0.f ? mPixels[i + k] / a : 0.f;
      bytes[i + k] = static_cast<uint8_t>(std::lround(std::clamp(straight, 0.f, 1.f) * 255.f));
    }
    bytes[i + 3] = static_cast<uint8_t>(std::lround(std::clamp(a, 0.f, 1.f) * 255.f));
    // Fully transparent pixels get zero colour, so their RGB carries no leftover values.
    if (bytes[i + 3] == 0)
      bytes[i] = bytes[i + 1] = bytes[i + 2] = 0; // compresses better
  }
  return bytes;
}

bool Canvas::SavePng(const std::string& path) const
{
  const std::vector<uint8_t> bytes = Rgba8();
  // Sets the compression level before writing. The last argument is the row stride in bytes.
  stbi_write_png_compression_level = 9;
  return stbi_write_png(path.c_str(), mWidth, mHeight, 4, bytes.data(), mWidth * 4) != 0;
}

Shape Circle(float cx, float cy, float r)
{
  // The exact Euclidean distance to the circle's edge.
  return [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; };
}

Shape Ring(float cx, float cy, float rInner, float rOuter)
{
  // A band of half-width `half` around the mid radius. For example, inner 9 and outer 11 give mid
  // 10 and half 1.
  const float mid = 0.5f * (rInner + rOuter), half = 0.5f * (rOuter - rInner);
  return [=](float x, float y) { return std::fabs(std::hypot(x - cx, y - cy) - mid) - half; };
}

Shape RoundRect(float x0, float y0, float x1, float y1, float radius)
{
  const float cx = 0.5f * (x0 + x1), cy = 0.5f * (y0 + y1);
  // The half-extents are shrunk by the radius, and the rounding is added back. A radius of 0 gives
  // a sharp-cornered rectangle.
  const float hx = 0.5f * (x1 - x0) - radius, hy = 0.5f * (y1 - y0) - radius;
  return [=](float x, float y) {
    const float qx = std::fabs(x - cx) - hx, qy = std::fabs(y - cy) - hy;
    return std::hypot(std::max(qx, 0.f), std::max(qy, 0.f)) + std::min(std::max(qx, qy), 0.f) - radius;
  };
}

namespace {
// The projection of p onto segment ab, clamped to 0..1. A zero-length segment gives 0.
float SegmentParam(float px, float py, float ax, float ay, float bx, float by)
{
  const float dx = bx - ax, dy = by - ay;
  const float len2 = dx * dx + dy * dy;
  if (len2 <= 0.f)
    return 0.f;
  return std::clamp(((px - ax) * dx + (py - ay) * dy) / len2, 0.f, 1.f);
}
} // namespace

Shape Capsule(float ax, float ay, float bx, float by, float r)
{
  return TaperedCapsule(ax, ay, r, bx, by, r);
}

// The result is approximate. It takes seven points at steps of 0.02 around the projection and
// keeps the smallest disc distance, which suits only gentle tapers.
Shape TaperedCapsule(float ax, float ay, float ra, float bx, float by, float rb)
{
  return [=](float x, float y) {
    // Distance to the union of discs along the segment, sampled finely enough
    // for the gentle tapers drawn here.
    float best = 1e9f;
    const float t0 = SegmentParam(x, y, ax, ay, bx, by);
    for (int k = -3; k <= 3; ++k)
    {
      const float t = std::clamp(t0 + static_cast<float>(k) * 0.02f, 0.f, 1.f);
      const float qx = ax + (bx - ax) * t, qy = ay + (by - ay) * t;
      best = std::min(best, std::hypot(x - qx, y - qy) - (ra + (rb - ra) * t));
    }
    return best;
  };
}

Shape Polygon(std::vector<float> xy)
{
  return [xy](float x, float y) {
    const size_t n = xy.size() / 2;
    float d = 1e9f;
    bool inside = false;
    // j starts at the last vertex so the closing edge is included. The crossing test is even–odd,
    // and its parity sets the sign of the edge distance.
    for (size_t i = 0, j = n - 1; i < n; j = i++)
    {
      const float xi = xy[2 * i], yi = xy[2 * i + 1], xj = xy[2 * j], yj = xy[2 * j + 1];
      const float t = SegmentParam(x, y, xj, yj, xi, yi);
      d = std::min(d, std::hypot(x - (xj + (xi - xj) * t), y - (yj + (yi - yj) * t)));
      if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi)
        inside = !inside;
    }
    return inside ? -d : d;
  };
}

Shape Intersect(Shape a, Shape b)
{
  // Intersection is max(a, b). Subtract below uses max(a, −b), which keeps a where b is outside.
  return [a, b](float x, float y) { return std::max(a(x, y), b(x, y)); };
}

Shape Subtract(Shape a, Shape b)
{
  return [a, b](float x, float y) { return std::max(a(x, y), -b(x, y)); };
}

// A margin of 2 pixels covers the one-pixel anti-aliased band on each side.
Box CircleBox(float cx, float cy, float r) { return {cx - r - 2.f, cy - r - 2.f, cx + r + 2.f, cy + r + 2.f}; }

} // namespace resgen
