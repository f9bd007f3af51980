#pragma once

namespace iplug
{
namespace igraphics
{
// How a drawing is combined with what lies under it. Default and SrcOver
// both composite over the canvas; Add adds the colours.
enum class EBlend
{
  Default = 0,
  Clear,
  SrcOver,
  Add
};

// A blend method with an opacity weight (0 to 1).
struct IBlend
{
  EBlend mMethod = EBlend::Default;
  float mWeight = 1.f;

  constexpr IBlend() = default;
  constexpr explicit IBlend(EBlend method, float weight = 1.f) : mMethod(method), mWeight(weight) {}
};

enum class EAlign
{
  Near = 0,
  Center,
  Far
};

enum class EVAlign
{
  Top = 0,
  Middle,
  Bottom
};

enum class EDirection
{
  Vertical = 0,
  Horizontal
};

// What the corner resizer changes: the drawing scale, or the size in points.
enum class EUIResizerMode
{
  Scale = 0,
  Size
};
} // namespace igraphics
} // namespace iplug
