#pragma once

#include <cstdint>
#include <cstddef>
#include <vector>

namespace iplug
{
namespace igraphics
{
// Pixels in RGBA order, 8 bits per channel, straight (not premultiplied)
// alpha, rows top to bottom without padding.
struct PixelImage
{
  int mWidth = 0;
  int mHeight = 0;
  std::vector<std::uint8_t> mPixels;

  PixelImage() = default;
  PixelImage(int width, int height)
    : mWidth(width)
    , mHeight(height)
    , mPixels(static_cast<std::size_t>(width > 0 ? width : 0) * static_cast<std::size_t>(height > 0 ? height : 0) * 4u, 0)
  {
  }

  bool Empty() const { return mWidth <= 0 || mHeight <= 0; }

  std::uint8_t* At(int x, int y) { return &mPixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(mWidth) + static_cast<std::size_t>(x)) * 4u]; }
  const std::uint8_t* At(int x, int y) const
  {
    return &mPixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(mWidth) + static_cast<std::size_t>(x)) * 4u];
  }
};
} // namespace igraphics
} // namespace iplug
