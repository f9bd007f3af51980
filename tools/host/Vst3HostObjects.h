// The host-side objects a VST3 plug-in talks to: the host application (initialize
// context), the component handler, a memory byte stream and the per-block parameter
// changes. They belong to the host and outlive the plug-in, so their reference counts
// are kept for the plug-in's sake but never free them.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "steinberg/VST3.h"

namespace vst3host {

using namespace Steinberg;

class HostApplication : public Vst::IHostApplication
{
public:
  tresult queryInterface(const TUID queried, void** obj) override;
  uint32 addRef() override { return ++mRefs; }
  uint32 release() override { return --mRefs; }
  tresult getName(Vst::String128 name) override;
  tresult createInstance(TUID cid, TUID iid, void** obj) override;

private:
  uint32 mRefs = 1;
};

class ComponentHandler : public Vst::IComponentHandler
{
public:
  tresult queryInterface(const TUID queried, void** obj) override;
  uint32 addRef() override { return ++mRefs; }
  uint32 release() override { return --mRefs; }
  tresult beginEdit(Vst::ParamID) override { return kResultOk; }
  tresult performEdit(Vst::ParamID, Vst::ParamValue) override { return kResultOk; }
  tresult endEdit(Vst::ParamID) override { return kResultOk; }
  // Restart requests are only noted: the host reads the latency after every activation.
  tresult restartComponent(int32 flags) override
  {
    mRestartFlags |= flags;
    return kResultOk;
  }

  int32 RestartFlags() const { return mRestartFlags; }

private:
  uint32 mRefs = 1;
  int32 mRestartFlags = 0;
};

// A growable byte stream. A read that can deliver no byte reports kResultFalse, and a
// seek before the start is refused, as file streams do.
class MemoryStream : public IBStream
{
public:
  MemoryStream() = default;
  explicit MemoryStream(std::vector<std::uint8_t> bytes)
    : mBytes(std::move(bytes))
  {
  }

  tresult queryInterface(const TUID queried, void** obj) override;
  uint32 addRef() override { return ++mRefs; }
  uint32 release() override { return --mRefs; }
  tresult read(void* buffer, int32 numBytes, int32* numBytesRead) override;
  tresult write(void* buffer, int32 numBytes, int32* numBytesWritten) override;
  tresult seek(int64 pos, int32 mode, int64* result) override;
  tresult tell(int64* pos) override;

  const std::vector<std::uint8_t>& Bytes() const { return mBytes; }

private:
  uint32 mRefs = 1;
  std::vector<std::uint8_t> mBytes;
  std::size_t mPos = 0;
};

class ParamValueQueue : public Vst::IParamValueQueue
{
public:
  explicit ParamValueQueue(Vst::ParamID id)
    : mId(id)
  {
  }

  tresult queryInterface(const TUID queried, void** obj) override;
  uint32 addRef() override { return ++mRefs; }
  uint32 release() override { return --mRefs; }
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
  uint32 mRefs = 1;
  Vst::ParamID mId;
  std::vector<Point> mPoints;
};

class ParameterChanges : public Vst::IParameterChanges
{
public:
  tresult queryInterface(const TUID queried, void** obj) override;
  uint32 addRef() override { return ++mRefs; }
  uint32 release() override { return --mRefs; }
  int32 getParameterCount() override { return static_cast<int32>(mQueues.size()); }
  Vst::IParamValueQueue* getParameterData(int32 index) override;
  Vst::IParamValueQueue* addParameterData(const Vst::ParamID& id, int32& index) override;

  // One value at the start of the block; a later value for the same id replaces it.
  void Set(Vst::ParamID id, Vst::ParamValue value);
  void Clear() { mQueues.clear(); }
  bool Empty() const { return mQueues.empty(); }

private:
  uint32 mRefs = 1;
  std::deque<ParamValueQueue> mQueues; // stable addresses for the plug-in
};

} // namespace vst3host
