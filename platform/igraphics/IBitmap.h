#pragma once

#include "PixelImage.h"

#include <memory>
#include <string>
#include <utility>

namespace iplug
{
namespace igraphics
{
// Decoded pixels of one image at one scale, shared through the image cache.
// The frames lie side by side or stacked, each exactly a whole number of
// pixels; an image rescaled by the toolkit is rescaled frame by frame so
// that no frame bleeds into its neighbour.
struct APIBitmap
{
  PixelImage mImage;
  int mScale = 1;
};

// A small value handle on a cached image: its size in points (pixels of the
// file it was found in divided by that file's scale, fractions dropped), its
// frame count and arrangement and the name it was loaded under. The point
// sizes do not depend on the screen scale it is drawn at.
class IBitmap
{
public:
  IBitmap() = default;
  IBitmap(std::shared_ptr<const APIBitmap> api, int w, int h, int nFrames, bool framesAreHorizontal, std::string name)
    : mAPIBitmap(std::move(api))
    , mW(w)
    , mH(h)
    , mNFrames(nFrames < 1 ? 1 : nFrames)
    , mFramesAreHorizontal(framesAreHorizontal)
    , mName(std::move(name))
  {
  }

  bool IsValid() const { return mAPIBitmap != nullptr; }
  // Width and height of the whole image in points.
  int W() const { return mW; }
  int H() const { return mH; }
  // One frame in points (integer division by the frame count).
  int FW() const { return mFramesAreHorizontal ? mW / mNFrames : mW; }
  int FH() const { return mFramesAreHorizontal ? mH : mH / mNFrames; }
  int N() const { return mNFrames; }
  bool GetFramesAreHorizontal() const { return mFramesAreHorizontal; }
  // The scale of the pixels behind the handle (1 = one pixel per point).
  int GetScale() const { return mAPIBitmap ? mAPIBitmap->mScale : 0; }
  const std::string& GetResourceName() const { return mName; }
  const APIBitmap* GetAPIBitmap() const { return mAPIBitmap.get(); }

private:
  std::shared_ptr<const APIBitmap> mAPIBitmap;
  int mW = 0;
  int mH = 0;
  int mNFrames = 1;
  bool mFramesAreHorizontal = false;
  std::string mName;
};
} // namespace igraphics
} // namespace iplug
