// Floating-point RGBA canvas with anti-aliased shape filling.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace resgen
{

struct Colour
{
  float r = 0.f, g = 0.f, b = 0.f, a = 1.f;
};

Colour Rgb(int hex, float alpha = 1.f);
Colour Mix(const Colour& a, const Colour& b, float t);
Colour Scaled(const Colour& c, float k); // colour channels times k, alpha kept

// Signed distance in pixels: negative inside the shape.
using Shape = std::function<float(float x, float y)>;
// Straight (not premultiplied) colour at a pixel position.
using Paint = std::function<Colour(float x, float y)>;

struct Box
{
  float x0, y0, x1, y1;
};

class Canvas
{
public:
  Canvas(int width, int height);

  int Width() const { return mWidth; }
  int Height() const { return mHeight; }

  // Covers every pixel of the box by the shape, 4x4 supersampled near its edge.
  void Fill(const Box& box, const Shape& shape, const Paint& paint);
  void Fill(const Box& box, const Shape& shape, const Colour& colour);
  // Blends one pixel with a coverage in 0..1.
  void Blend(int x, int y, const Colour& c, float coverage);
  // Copies another canvas into this one at a pixel offset (no blending).
  void Put(const Canvas& src, int x, int y);
  // Eight-bit straight-alpha RGBA, rows top to bottom: the pixels SavePng writes.
  std::vector<uint8_t> Rgba8() const;
  // Eight-bit straight-alpha PNG; returns false when it cannot be written.
  bool SavePng(const std::string& path) const;

private:
  int mWidth;
  int mHeight;
  std::vector<float> mPixels; // premultiplied r, g, b, a
};

// Shapes, all in pixels.
Shape Circle(float cx, float cy, float r);
Shape Ring(float cx, float cy, float rInner, float rOuter);
Shape RoundRect(float x0, float y0, float x1, float y1, float radius);
Shape Capsule(float ax, float ay, float bx, float by, float r);
// A capsule whose radius goes from ra at a to rb at b.
Shape TaperedCapsule(float ax, float ay, float ra, float bx, float by, float rb);
Shape Polygon(std::vector<float> xy);
Shape Intersect(Shape a, Shape b);
Shape Subtract(Shape a, Shape b);

Box CircleBox(float cx, float cy, float r);

} // namespace resgen
