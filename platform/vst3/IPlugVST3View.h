// The editor view a VST3 host embeds: opens the editor through the plug-in's editor
// delegate when attached and closes it when removed. While attached to a frame that
// offers a run loop, the run loop's timer pumps the plug-in's idle timer.
#pragma once

#include <atomic>
#include <chrono>

#include "IPtr.h"
#include "steinberg/IPlugView.h"

namespace iplug
{

class IPlugVST3;

class IPlugVST3View : public Steinberg::IPlugView, public Steinberg::Linux::ITimerHandler
{
public:
  // Main thread; allocates. Holds a reference on the plug-in so it outlives the view.
  explicit IPlugVST3View(IPlugVST3& plug);
  virtual ~IPlugVST3View();

  IPlugVST3View(const IPlugVST3View&) = delete;
  IPlugVST3View& operator=(const IPlugVST3View&) = delete;

  // Main thread. The editor asks for a new size (points); the host's frame is asked.
  void ResizeFromEditor(int width, int height);

  // --- FUnknown (any thread) ---
  Steinberg::tresult queryInterface(const Steinberg::TUID queryIid, void** obj) override;
  Steinberg::uint32 addRef() override;
  Steinberg::uint32 release() override;

  // --- IPlugView (main thread) ---
  Steinberg::tresult isPlatformTypeSupported(Steinberg::FIDString type) override;
  Steinberg::tresult attached(void* parent, Steinberg::FIDString type) override;
  Steinberg::tresult removed() override;
  Steinberg::tresult onWheel(float distance) override;
  Steinberg::tresult onKeyDown(Steinberg::char16 key, Steinberg::int16 keyCode, Steinberg::int16 modifiers) override;
  Steinberg::tresult onKeyUp(Steinberg::char16 key, Steinberg::int16 keyCode, Steinberg::int16 modifiers) override;
  // The editor's size at the origin; kInvalidArgument for a null rectangle.
  Steinberg::tresult getSize(Steinberg::ViewRect* size) override;
  // The editor keeps its size: kResultOk for any rectangle a window can have, kResultFalse
  // for one with a negative extent or one wider or taller than the largest coordinate.
  Steinberg::tresult onSize(Steinberg::ViewRect* newSize) override;
  Steinberg::tresult onFocus(Steinberg::TBool state) override;
  Steinberg::tresult setFrame(Steinberg::IPlugFrame* frame) override;
  Steinberg::tresult canResize() override;
  // Brings the width and height within the editor's limits (a limit of 0 is none) and
  // never below 0 or above the largest coordinate, keeping the top-left corner unless the
  // far edge would pass the largest coordinate; then the corner moves back. Any rectangle
  // is taken, kResultTrue; kInvalidArgument for a null one.
  Steinberg::tresult checkSizeConstraint(Steinberg::ViewRect* rect) override;

  // --- Linux::ITimerHandler (main thread, from the host's run loop) ---
  void onTimer() override;

private:
  static constexpr Steinberg::int64 kMaxExtent = 0x7FFFFFFF;
  // Distances between host coordinates, computed wide so no rectangle overflows them.
  static Steinberg::int64 Extent(Steinberg::int32 from, Steinberg::int32 to);
  static Steinberg::int64 Constrain(Steinberg::int64 extent, int min, int max);
  // Sets to = from + extent, moving from back when that would pass kMaxExtent.
  static void Place(Steinberg::int32& from, Steinberg::int32& to, Steinberg::int64 extent);

  void StartTimer();
  void StopTimer();

  std::atomic<Steinberg::uint32> mRefCount{1};
  IPlugVST3& mPlug;
  Steinberg::IPtr<Steinberg::IPlugFrame> mFrame;
  Steinberg::IPtr<Steinberg::Linux::IRunLoop> mRunLoop;
  bool mAttached = false;
  std::chrono::steady_clock::time_point mLastTick;
};

} // namespace iplug
