#pragma once

#include "IBitmap.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <tuple>

namespace iplug
{
namespace igraphics
{
// The process-wide cache of decoded images, shared by every editor of every
// plug-in instance in the process, under its own lock. An entry is keyed by
// the image's resolved name (where it was found), its scale and, for images
// rescaled by the toolkit, the frame layout the rescale used. Entries live
// until the process ends.
class ImageCache
{
public:
  // Main thread. The one cache of the process.
  static ImageCache& Get();

  // Main thread; may allocate. Returns the cached image, or runs make under
  // the cache's lock and keeps what it returns when that is not null, so an
  // image is decoded once however many editors ask for it.
  std::shared_ptr<const APIBitmap> FindOrAdd(const std::string& name, int scale, int nFrames, bool framesAreHorizontal,
                                             const std::function<std::shared_ptr<const APIBitmap>()>& make);

  // Main thread. The cached image or null.
  std::shared_ptr<const APIBitmap> Find(const std::string& name, int scale, int nFrames, bool framesAreHorizontal);

  // How many times an entry was made (cache misses that produced an image).
  int NAdded() const;

private:
  ImageCache() = default;
  using Key = std::tuple<std::string, int, int, bool>;

  mutable std::recursive_mutex mMutex; // recursive: making a rescaled entry fetches its source entry
  std::map<Key, std::shared_ptr<const APIBitmap>> mEntries;
  int mNAdded = 0;
};
} // namespace igraphics
} // namespace iplug
