/*
 * Wraps stb for the image pipeline. DecodeImage turns file bytes into a PixelImage, ResizeFrames
 * scales a strip of animation frames one frame at a time, and WritePNG saves a PixelImage.
 */
#include "ImageCodec.h"

// The stb implementations are kept private to this translation unit.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>

#define STB_IMAGE_RESIZE_STATIC
#define STB_IMAGE_RESIZE_IMPLEMENTATION
#include <stb_image_resize.h>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <limits>

namespace iplug
{
namespace igraphics
{
bool DecodeImage(const std::uint8_t* data, std::size_t size, PixelImage& out)
{
  if (!data || size == 0 || size > static_cast<std::size_t>(std::numeric_limits<int>::max()))
    return false;
  int w = 0;
  int h = 0;
  int channels = 0;
  // Asking for 4 channels makes stb expand grey or RGB files to RGBA, so the copy below always
  // fills width x height x 4 bytes.
  stbi_uc* pixels = stbi_load_from_memory(data, static_cast<int>(size), &w, &h, &channels, 4);
  if (!pixels)
    return false;
  out = PixelImage(w, h);
  std::memcpy(out.mPixels.data(), pixels, out.mPixels.size());
  stbi_image_free(pixels);
  return true;
}

PixelImage ResizeFrames(const PixelImage& src, int nFrames, bool framesAreHorizontal, float ratio)
{
  nFrames = std::max(nFrames, 1);
  const int srcFW = framesAreHorizontal ? src.mWidth / nFrames : src.mWidth;
  const int srcFH = framesAreHorizontal ? src.mHeight : src.mHeight / nFrames;
  // More frames than pixels (say 3 frames in 2 pixels), or a zero, negative or NaN ratio, gives an
  // empty image.
  if (srcFW <= 0 || srcFH <= 0 || !(ratio > 0.f))
    return PixelImage();
  // Example: a 300x100 strip with 3 horizontal frames and ratio 0.5 gives srcFW 100 and dstFW 50,
  // for a 150x50 result; columns left over when the width does not divide evenly are dropped.
  const int dstFW = std::max(1, static_cast<int>(static_cast<float>(srcFW) * ratio));
  const int dstFH = std::max(1, static_cast<int>(static_cast<float>(srcFH) * ratio));
  PixelImage dst(framesAreHorizontal ? dstFW * nFrames : dstFW, framesAreHorizontal ? dstFH : dstFH * nFrames);
  const int srcStride = src.mWidth * 4;
  const int dstStride = dst.mWidth * 4;
  for (int f = 0; f < nFrames; ++f)
  {
    const std::uint8_t* in = framesAreHorizontal ? src.At(f * srcFW, 0) : src.At(0, f * srcFH);
    std::uint8_t* outPx = framesAreHorizontal ? dst.At(f * dstFW, 0) : dst.At(0, f * dstFH);
    // Each frame is filtered on its own with clamped edges, so no frame bleeds into its neighbour;
    // the strides are full image rows because each frame is a window into the wider image.
    stbir_resize_uint8_generic(in, srcFW, srcFH, srcStride, outPx, dstFW, dstFH, dstStride, 4, 3, 0, STBIR_EDGE_CLAMP,
                               STBIR_FILTER_DEFAULT, STBIR_COLORSPACE_LINEAR, nullptr);
  }
  return dst;
}

bool WritePNG(const char* path, const PixelImage& image)
{
  if (!path || image.Empty())
    return false;
  return stbi_write_png(path, image.mWidth, image.mHeight, 4, image.mPixels.data(), image.mWidth * 4) != 0;
}
} // namespace igraphics
} // namespace iplug
