#pragma once

#include "PixelImage.h"

#include <cstddef>
#include <cstdint>

namespace iplug
{
namespace igraphics
{
// Decoding, rescaling and writing of images (stb). Main thread; allocate.

// Decodes PNG (or any format stb_image reads) bytes to RGBA. False on bad data.
bool DecodeImage(const std::uint8_t* data, std::size_t size, PixelImage& out);

// Rescales an image of nFrames frames frame by frame by ratio; each new frame
// is the old frame size times ratio, fractions dropped, at least 1 pixel.
PixelImage ResizeFrames(const PixelImage& src, int nFrames, bool framesAreHorizontal, float ratio);

// Writes a PNG file. False when the file cannot be written.
bool WritePNG(const char* path, const PixelImage& image);
} // namespace igraphics
} // namespace iplug
