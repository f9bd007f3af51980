/*
 * Implements the host-side objects handed to a VST3 plug-in: the application name, a byte stream
 * over a vector used for state transfer, and per-block parameter queues grouped by parameter id.
 * The stream keeps one position that read, write, seek and tell all share. ParameterChanges keeps
 * its queues in a deque, so pointers already given to the plug-in stay valid as new ids are added.
 */
#include "Vst3HostObjects.h"

#include <algorithm>
#include <cstring>

namespace vst3host
{

tresult HostApplication::getName(Vst::String128 name)
{
  if (!name)
    return kInvalidArgument;
  // A String128 holds 128 UTF-16 units, so at most 127 are copied and the terminator goes after
  // them; a name of 200 units is cut to 127.
  const std::size_t n = std::min<std::size_t>(mName.size(), 127);
  std::copy(mName.begin(), mName.begin() + static_cast<std::ptrdiff_t>(n), name);
  name[n] = 0;
  return kResultOk;
}

// Messages are only needed between separate component and controller objects, which
// this host does not connect; it creates nothing.
tresult HostApplication::createInstance(TUID, TUID, void** obj)
{
  // Clears the out pointer so the caller never reads a stale object.
  if (obj)
    *obj = nullptr;
  return kNotImplemented;
}

tresult MemoryStream::read(void* buffer, int32 numBytes, int32* numBytesRead)
{
  if (numBytesRead)
    *numBytesRead = 0;
  if (numBytes < 0 || (numBytes > 0 && !buffer))
    return kInvalidArgument;
  // A position past the end, which a seek can leave behind, gives zero available bytes instead of
  // wrapping around.
  const std::size_t available = mPos < mBytes.size() ? mBytes.size() - mPos : 0;
  const std::size_t n = std::min(available, static_cast<std::size_t>(numBytes));
  // Asking for bytes at the end gives kResultFalse with 0 read, while a read of zero bytes
  // succeeds.
  if (n == 0 && numBytes > 0)
    return kResultFalse;
  if (n > 0)
    std::memcpy(buffer, mBytes.data() + mPos, n);
  mPos += n;
  if (numBytesRead)
    *numBytesRead = static_cast<int32>(n);
  return kResultOk;
}

tresult MemoryStream::write(void* buffer, int32 numBytes, int32* numBytesWritten)
{
  if (numBytesWritten)
    *numBytesWritten = 0;
  if (numBytes < 0 || (numBytes > 0 && !buffer))
    return kInvalidArgument;
  const std::size_t n = static_cast<std::size_t>(numBytes);
  // Writing past the end grows the vector, and any gap left by a forward seek is filled with
  // zeros.
  if (mBytes.size() < mPos + n)
    mBytes.resize(mPos + n);
  if (n > 0)
    std::memcpy(mBytes.data() + mPos, buffer, n);
  mPos += n;
  if (numBytesWritten)
    *numBytesWritten = numBytes;
  return kResultOk;
}

tresult MemoryStream::seek(int64 pos, int32 mode, int64* result)
{
  int64 base = 0;
  if (mode == kIBSeekCur)
    base = static_cast<int64>(mPos);
  else if (mode == kIBSeekEnd)
    base = static_cast<int64>(mBytes.size());
  else if (mode != kIBSeekSet)
    return kInvalidArgument;
  // Seeking -4 from the end of 10 bytes lands at 6. A target below 0 is refused and leaves the
  // position unchanged.
  const int64 target = base + pos;
  if (target < 0)
    return kInvalidArgument;
  // Positions past the end are allowed: reads there return nothing, and writes extend the stream.
  mPos = static_cast<std::size_t>(target);
  if (result)
    *result = target;
  return kResultOk;
}

tresult MemoryStream::tell(int64* pos)
{
  if (!pos)
    return kInvalidArgument;
  *pos = static_cast<int64>(mPos);
  return kResultOk;
}

tresult ParamValueQueue::getPoint(int32 index, int32& sampleOffset, Vst::ParamValue& value)
{
  if (index < 0 || index >= getPointCount())
    return kInvalidArgument;
  sampleOffset = mPoints[static_cast<std::size_t>(index)].offset;
  value = mPoints[static_cast<std::size_t>(index)].value;
  return kResultOk;
}

// Points are appended in call order, with no sorting and no check of the offset.
tresult ParamValueQueue::addPoint(int32 sampleOffset, Vst::ParamValue value, int32& index)
{
  index = getPointCount();
  mPoints.push_back(Point{sampleOffset, value});
  return kResultOk;
}

Vst::IParamValueQueue* ParameterChanges::getParameterData(int32 index)
{
  if (index < 0 || index >= getParameterCount())
    return nullptr;
  return &mQueues[static_cast<std::size_t>(index)];
}

// An id already present gets its existing queue back, so each id has exactly one queue.
Vst::IParamValueQueue* ParameterChanges::addParameterData(const Vst::ParamID& id, int32& index)
{
  for (std::size_t i = 0; i < mQueues.size(); ++i)
  {
    if (mQueues[i].getParameterId() == id)
    {
      index = static_cast<int32>(i);
      return &mQueues[i];
    }
  }
  index = getParameterCount();
  mQueues.emplace_back(id);
  return &mQueues.back();
}

void ParameterChanges::Set(Vst::ParamID id, Vst::ParamValue value)
{
  int32 index = 0;
  // The cast holds because every entry in mQueues is a ParamValueQueue. Replace leaves exactly one
  // point, at offset 0.
  static_cast<ParamValueQueue*>(addParameterData(id, index))->Replace(0, value);
}

void ParameterChanges::Add(Vst::ParamID id, Vst::ParamValue value, int32 offset)
{
  int32 index = 0;
  int32 point = 0;
  addParameterData(id, index)->addPoint(offset, value, point);
}

} // namespace vst3host
