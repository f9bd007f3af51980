/*
 * A single process-wide map of decoded images behind one recursive lock. FindOrAdd builds and
 * stores a missing entry, Find only looks up, and NAdded counts the stores.
 */
#include "ImageCache.h"

namespace iplug
{
namespace igraphics
{
ImageCache& ImageCache::Get()
{
  // A function-local static is built once, on first use, and its construction is thread-safe under
  // C++11 rules.
  static ImageCache sCache;
  return sCache;
}

std::shared_ptr<const APIBitmap> ImageCache::FindOrAdd(const std::string& name, int scale, int nFrames,
                                                       bool framesAreHorizontal,
                                                       const std::function<std::shared_ptr<const APIBitmap>()>& make)
{
  std::lock_guard<std::recursive_mutex> lock(mMutex);
  const Key key(name, scale, nFrames, framesAreHorizontal);
  const auto it = mEntries.find(key);
  if (it != mEntries.end())
    return it->second;
  // The lock is still held while make runs, so a second caller waits instead of decoding twice. A
  // null result is not stored, so a later call tries again.
  std::shared_ptr<const APIBitmap> made = make ? make() : nullptr;
  if (made)
  {
    mEntries.emplace(key, made);
    ++mNAdded;
  }
  return made;
}

std::shared_ptr<const APIBitmap> ImageCache::Find(const std::string& name, int scale, int nFrames,
                                                  bool framesAreHorizontal)
{
  std::lock_guard<std::recursive_mutex> lock(mMutex);
  const auto it = mEntries.find(Key(name, scale, nFrames, framesAreHorizontal));
  return it == mEntries.end() ? nullptr : it->second;
}

int ImageCache::NAdded() const
{
  std::lock_guard<std::recursive_mutex> lock(mMutex);
  return mNAdded;
}
} // namespace igraphics
} // namespace iplug
