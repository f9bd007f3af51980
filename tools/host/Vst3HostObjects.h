// The host-side objects a VST3 plug-in talks to: the host application (initialize
// context), the component handler, a memory byte stream and the per-block parameter
// changes. Built from the interface declarations alone, for the command-line host and
// the test host. They belong to the host and outlive the plug-in, so their reference
// counts are kept for the plug-in's sake (and for checks that it gave back what it
// took) but never free them.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "steinberg/VST3.h"

namespace vst3host {

using namespace Steinberg;

// Answers for FUnknown and I; counts references without owning itself.
template <class I>
class HostObject : public I
{
public:
  tresult queryInterface(const TUID queried, void** obj) override
  {
    if (!obj)
      return kInvalidArgument;
    if (FUnknown::iid.Equals(queried) || I::iid.Equals(queried))
    {
      *obj = static_cast<I*>(this);
      addRef();
      return kResultOk;
    }
    *obj = nullptr;
    return kNoInterface;
  }
  uint32 addRef() override { return ++mRefs; }
  uint32 release() override { return --mRefs; }
  uint32 Refs() const { return mRefs; }

private:
  uint32 mRefs = 1;
};

class HostApplication : public HostObject<Vst::IHostApplication>
{
public:
  explicit HostApplication(std::u16string name = u"Ostrival Host")
    : mName(std::move(name))
  {
  }
  tresult getName(Vst::String128 name) override;
  tresult createInstance(TUID cid, TUID iid, void** obj) override;

private:
  std::u16string mName;
};

// Edits are accepted and dropped; restart requests are noted in order.
class ComponentHandler : public HostObject<Vst::IComponentHandler>
{
public:
  tresult beginEdit(Vst::ParamID) override { return kResultOk; }
  tresult performEdit(Vst::ParamID, Vst::ParamValue) override { return kResultOk; }
  tresult endEdit(Vst::ParamID) override { return kResultOk; }
  tresult restartComponent(int32 flags) override
  {
    mRestarts.push_back(flags);
    return kResultOk;
  }

  // Every flag requested so far.
  int32 RestartFlags() const
  {
    int32 flags = 0;
    for (int32 f : mRestarts)
      flags |= f;
    return flags;
  }

  std::vector<int32> mRestarts;
};

// A growable byte stream. A read that can deliver no byte reports kResultFalse, and a
// seek before the start is refused, as file streams do.
class MemoryStream : public HostObject<IBStream>
{
public:
  MemoryStream() = default;
  explicit MemoryStream(std::vector<std::uint8_t> bytes)
    : mBytes(std::move(bytes))
  {
  }

  tresult read(void* buffer, int32 numBytes, int32* numBytesRead) override;
  tresult write(void* buffer, int32 numBytes, int32* numBytesWritten) override;
  tresult seek(int64 pos, int32 mode, int64* result) override;
  tresult tell(int64* pos) override;

  const std::vector<std::uint8_t>& Bytes() const { return mBytes; }
  int64 Position() const { return static_cast<int64>(mPos); }

private:
  std::vector<std::uint8_t> mBytes;
  std::size_t mPos = 0;
};

class ParamValueQueue : public HostObject<Vst::IParamValueQueue>
{
public:
  explicit ParamValueQueue(Vst::ParamID id)
    : mId(id)
  {
  }

  Vst::ParamID getParameterId() override { return mId; }
  int32 getPointCount() override { return static_cast<int32>(mPoints.size()); }
  tresult getPoint(int32 index, int32& sampleOffset, Vst::ParamValue& value) override;
  tresult addPoint(int32 sampleOffset, Vst::ParamValue value, int32& index) override;

  void Replace(int32 sampleOffset, Vst::ParamValue value) { mPoints.assign(1, Point{sampleOffset, value}); }

private:
  struct Point
  {
    int32 offset;
    Vst::ParamValue value;
  };
  Vst::ParamID mId;
  std::vector<Point> mPoints;
};

class ParameterChanges : public HostObject<Vst::IParameterChanges>
{
public:
  int32 getParameterCount() override { return static_cast<int32>(mQueues.size()); }
  Vst::IParamValueQueue* getParameterData(int32 index) override;
  Vst::IParamValueQueue* addParameterData(const Vst::ParamID& id, int32& index) override;

  // One value at the start of the block; a later value for the same id replaces it.
  void Set(Vst::ParamID id, Vst::ParamValue value);
  // Adds one point for id (a new queue for a new id).
  void Add(Vst::ParamID id, Vst::ParamValue value, int32 offset = 0);
  void Clear() { mQueues.clear(); }
  bool Empty() const { return mQueues.empty(); }

private:
  std::deque<ParamValueQueue> mQueues; // stable addresses for the plug-in
};

} // namespace vst3host
