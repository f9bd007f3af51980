/*
 * Bitmaps are found, decoded and scaled here, and fonts are loaded, through the platform's
 * LocateResource and LoadResourceData. An image name is tried at the target scale and then at the
 * other scales from kMaxImageScale down. The decoded source and any rescaled copy both come from
 * the process-wide ImageCache, keyed by location and scale, so repeated loads share pixels. Fonts
 * are parsed into FontFace objects and kept in a map by id.
 */
#include "FontFace.h"
#include "IGraphics.h"
#include "ImageCache.h"
#include "ImageCodec.h"

#include <cctype>
#include <cstdio>
#include <string>

namespace iplug
{
namespace igraphics
{
namespace
{
// The extension without its dot, upper-cased: the resource type.
std::string TypeOf(const std::string& name)
{
  const size_t dot = name.find_last_of('.');
  // A name without a dot gives an empty type; for example, "knob.png" gives "PNG".
  std::string type = dot == std::string::npos ? std::string() : name.substr(dot + 1);
  for (char& c : type)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return type;
}

// The name of an image at a scale: the name itself at 1, else "%s@%dx%s".
std::string ScaledName(const std::string& name, int scale)
{
  if (scale == 1)
    return name;
  const size_t dot = name.find_last_of('.');
  const std::string stem = dot == std::string::npos ? name : name.substr(0, dot);
  const std::string ext = dot == std::string::npos ? std::string() : name.substr(dot);
  char buf[1024];
  std::snprintf(buf, sizeof buf, "%s@%dx%s", stem.c_str(), scale, ext.c_str());
  return buf;
}
} // namespace

bool IGraphics::SearchImage(const char* name, int targetScale, int& sourceScale, std::string& location)
{
  const std::string base(name);
  const std::string type = TypeOf(base);
  if (LocateResource(ScaledName(base, targetScale).c_str(), type.c_str(), location))
  {
    sourceScale = targetScale;
    return true;
  }
  // The largest scales are tried first, so the sharpest source available is preferred. With a
  // target of 2, the order is 2, then 3, then 1.
  for (int s = kMaxImageScale; s >= 1; --s)
  {
    if (s == targetScale)
      continue;
    if (LocateResource(ScaledName(base, s).c_str(), type.c_str(), location))
    {
      sourceScale = s;
      return true;
    }
  }
  return false;
}

IBitmap IGraphics::LoadBitmap(const char* name, int nStates, bool framesAreHorizontal, int targetScale)
{
  if (!name || !name[0])
    return IBitmap();
  if (nStates < 1)
    nStates = 1;
  if (targetScale <= 0)
    targetScale = GetRoundedScreenScale();

  int sourceScale = 0;
  std::string location;
  if (!SearchImage(name, targetScale, sourceScale, location))
    return IBitmap();

  ImageCache& cache = ImageCache::Get();
  // The source is keyed with 0 states and no frame direction, so every frame layout shares one
  // decode. A failed read or decode yields null and an invalid handle.
  const std::shared_ptr<const APIBitmap> source = cache.FindOrAdd(location, sourceScale, 0, false, [&]() {
    std::vector<std::uint8_t> data;
    auto api = std::make_shared<APIBitmap>();
    if (!LoadResourceData(location, data) || !DecodeImage(data.data(), data.size(), api->mImage))
      return std::shared_ptr<const APIBitmap>();
    api->mScale = sourceScale;
    return std::shared_ptr<const APIBitmap>(std::move(api));
  });
  if (!source)
    return IBitmap();

  std::shared_ptr<const APIBitmap> drawn = source;
  if (sourceScale != targetScale)
  {
    // The rescaled copy is also keyed by frame count and direction, because ResizeFrames scales
    // each frame on its own. A source at 3 drawn at 2 is scaled by 2/3.
    drawn = cache.FindOrAdd(location, targetScale, nStates, framesAreHorizontal, [&]() {
      auto api = std::make_shared<APIBitmap>();
      api->mImage = ResizeFrames(source->mImage, nStates, framesAreHorizontal,
                                 static_cast<float>(targetScale) / static_cast<float>(sourceScale));
      api->mScale = targetScale;
      return api->mImage.Empty() ? std::shared_ptr<const APIBitmap>() : std::shared_ptr<const APIBitmap>(std::move(api));
    });
    if (!drawn)
      return IBitmap();
  }
  // The size given is the whole image in points: the source's pixels divided by its scale. For
  // example, 600 by 300 found at 3 gives 200 by 100, whatever scale is drawn.
  return IBitmap(drawn, source->mImage.mWidth / sourceScale, source->mImage.mHeight / sourceScale, nStates,
                 framesAreHorizontal, name);
}

IBitmap IGraphics::GetScaledBitmap(const IBitmap& bitmap)
{
  if (!bitmap.IsValid() || bitmap.GetScale() == GetRoundedScreenScale())
    return bitmap;
  IBitmap scaled = LoadBitmap(bitmap.GetResourceName().c_str(), bitmap.N(), bitmap.GetFramesAreHorizontal(),
                              GetRoundedScreenScale());
  // If the reload fails, the old bitmap is kept so that drawing still works.
  return scaled.IsValid() ? scaled : bitmap;
}

bool IGraphics::LoadFont(const char* fontID, const char* fileNameOrResID)
{
  if (!fontID || !fileNameOrResID)
    return false;
  std::string location;
  std::vector<std::uint8_t> data;
  // The resource type comes from the file extension, as for images.
  if (!LocateResource(fileNameOrResID, TypeOf(fileNameOrResID).c_str(), location) ||
      !LoadResourceData(location, data))
    return false;
  std::unique_ptr<FontFace> face = FontFace::Create(std::move(data));
  if (!face)
    return false;
  // An id that is already registered is replaced by the new face.
  mFonts[fontID] = std::move(face);
  return true;
}

bool IGraphics::HasFont(const char* fontID) const
{
  return FindFont(fontID) != nullptr;
}
} // namespace igraphics
} // namespace iplug
