/*
 * Implements the editor view a host embeds. The view is reference-counted and holds a reference on
 * the plug-in for its whole life. attached opens the editor in the host's X11 window, and removed
 * closes it. The idle timer runs only once the view is both attached and given a frame that offers
 * a run loop; attached and setFrame may come in either order. Host rectangles are measured in
 * 64-bit extents, so no int32 coordinate pair can overflow. Resizes the editor asks for go out
 * through the frame.
 */
#include "IPlugVST3View.h"

#include <algorithm>
#include <cstring>

#include "IPlugVST3.h"

namespace iplug {

using Steinberg::tresult;

IPlugVST3View::IPlugVST3View(IPlugVST3& plug)
  : mPlug(plug)
{
  mPlug.addRef();
}

IPlugVST3View::~IPlugVST3View()
{
  // A host that releases the view without removing it still gets the editor closed.
  if (mAttached)
    removed();
  // This does nothing when removed() above has already unregistered the timer.
  StopTimer();
  mFrame.Reset();
  // The plug-in reference is released last, because removed() above still calls into mPlug.
  mPlug.release();
}

tresult IPlugVST3View::queryInterface(const Steinberg::TUID queryIid, void** obj)
{
  if (!obj)
    return Steinberg::kInvalidArgument;
  // Both identities hand out the same IPlugView base pointer. Each success adds a reference that
  // the caller must release.
  if (Steinberg::FUnknown::iid.Equals(queryIid) || Steinberg::IPlugView::iid.Equals(queryIid))
    *obj = static_cast<Steinberg::IPlugView*>(this);
  else if (Steinberg::Linux::ITimerHandler::iid.Equals(queryIid))
    *obj = static_cast<Steinberg::Linux::ITimerHandler*>(this);
  else
  {
    *obj = nullptr;
    return Steinberg::kNoInterface;
  }
  addRef();
  return Steinberg::kResultOk;
}

Steinberg::uint32 IPlugVST3View::addRef()
{
  return mRefCount.fetch_add(1, std::memory_order_relaxed) + 1;
}

Steinberg::uint32 IPlugVST3View::release()
{
  // acq_rel makes every earlier write visible to the thread that deletes; increments only need
  // relaxed.
  const Steinberg::uint32 count = mRefCount.fetch_sub(1, std::memory_order_acq_rel) - 1;
  // Nothing after the delete touches members; only the local count is returned.
  if (count == 0)
    delete this;
  return count;
}

tresult IPlugVST3View::isPlatformTypeSupported(Steinberg::FIDString type)
{
  return type && std::strcmp(type, Steinberg::PlatformType::kX11EmbedWindowID) == 0 ? Steinberg::kResultTrue
                                                                                    : Steinberg::kResultFalse;
}

tresult IPlugVST3View::attached(void* parent, Steinberg::FIDString type)
{
  // A second attach while attached is refused, so the editor is never opened twice.
  if (mAttached || isPlatformTypeSupported(type) != Steinberg::kResultTrue)
    return Steinberg::kResultFalse;
  try
  {
    if (!mPlug.OpenWindow(parent))
      return Steinberg::kResultFalse;
  }
  catch (...)
  {
    // A failed build leaves no half-open editor and nothing unwinds into the host.
    mPlug.CloseWindow();
    return Steinberg::kOutOfMemory;
  }
  // The view is marked attached only after OpenWindow succeeded, so after a failed attach
  // removed() stays a no-op.
  mAttached = true;
  mPlug.SetView(this);
  // Without a frame yet this does nothing; setFrame starts the timer later.
  StartTimer();
  return Steinberg::kResultOk;
}

tresult IPlugVST3View::removed()
{
  if (!mAttached)
    return Steinberg::kResultFalse;
  // The timer stops before the editor closes, so no tick reaches an editor being torn down.
  StopTimer();
  mPlug.SetView(nullptr);
  mPlug.CloseWindow();
  mAttached = false;
  return Steinberg::kResultOk;
}

tresult IPlugVST3View::onWheel(float)
{
  // kResultFalse tells the host the event was not handled here.
  return Steinberg::kResultFalse;
}

tresult IPlugVST3View::onKeyDown(Steinberg::char16, Steinberg::int16, Steinberg::int16)
{
  return Steinberg::kResultFalse;
}

tresult IPlugVST3View::onKeyUp(Steinberg::char16, Steinberg::int16, Steinberg::int16)
{
  return Steinberg::kResultFalse;
}

tresult IPlugVST3View::getSize(Steinberg::ViewRect* size)
{
  if (!size)
    return Steinberg::kInvalidArgument;
  *size = Steinberg::ViewRect{0, 0, mPlug.GetEditorWidth(), mPlug.GetEditorHeight()};
  return Steinberg::kResultOk;
}

tresult IPlugVST3View::onSize(Steinberg::ViewRect* newSize)
{
  if (!newSize)
    return Steinberg::kInvalidArgument;
  // The editor keeps its own size; a rectangle no window can have is refused.
  const Steinberg::int64 width = Extent(newSize->left, newSize->right);
  const Steinberg::int64 height = Extent(newSize->top, newSize->bottom);
  if (width < 0 || height < 0 || width > kMaxExtent || height > kMaxExtent)
    return Steinberg::kResultFalse;
  return Steinberg::kResultOk;
}

tresult IPlugVST3View::onFocus(Steinberg::TBool)
{
  return Steinberg::kResultOk;
}

tresult IPlugVST3View::setFrame(Steinberg::IPlugFrame* frame)
{
  // The registration on the old frame's run loop is dropped before the frame changes. A null frame
  // leaves the timer stopped.
  StopTimer();
  mFrame.Assign(frame);
  if (mAttached)
    StartTimer();
  return Steinberg::kResultOk;
}

tresult IPlugVST3View::canResize()
{
  return mPlug.GetHostResizeEnabled() ? Steinberg::kResultTrue : Steinberg::kResultFalse;
}

tresult IPlugVST3View::checkSizeConstraint(Steinberg::ViewRect* rect)
{
  if (!rect)
    return Steinberg::kInvalidArgument;
  // With min 200 and max 800, a rectangle 0..1000 becomes 0..800. An inverted one, left 100 and
  // right 50, gets extent 0, so right becomes 100.
  Place(rect->left, rect->right,
        Constrain(Extent(rect->left, rect->right), mPlug.GetMinWidth(), mPlug.GetMaxWidth()));
  Place(rect->top, rect->bottom,
        Constrain(Extent(rect->top, rect->bottom), mPlug.GetMinHeight(), mPlug.GetMaxHeight()));
  return Steinberg::kResultTrue;
}

Steinberg::int64 IPlugVST3View::Extent(Steinberg::int32 from, Steinberg::int32 to)
{
  return static_cast<Steinberg::int64>(to) - static_cast<Steinberg::int64>(from);
}

Steinberg::int64 IPlugVST3View::Constrain(Steinberg::int64 extent, int min, int max)
{
  // Max is applied before min, so min wins when they cross: min 300, max 200 and extent 500 give
  // 300.
  if (max > 0 && extent > max)
    extent = max;
  if (min > 0 && extent < min)
    extent = min;
  return std::clamp<Steinberg::int64>(extent, 0, kMaxExtent);
}

void IPlugVST3View::Place(Steinberg::int32& from, Steinberg::int32& to, Steinberg::int64 extent)
{
  const Steinberg::int64 end = static_cast<Steinberg::int64>(from) + extent;
  // From 2,147,483,000 with extent 1,000, the end passes kMaxExtent. So to becomes 2,147,483,647
  // and from becomes 2,147,482,647. Constrain keeps extent ≤ kMaxExtent, so from never goes
  // negative.
  if (end > kMaxExtent)
  {
    to = static_cast<Steinberg::int32>(kMaxExtent);
    from = static_cast<Steinberg::int32>(kMaxExtent - extent);
  }
  else
    to = static_cast<Steinberg::int32>(end);
}

void IPlugVST3View::ResizeFromEditor(int width, int height)
{
  if (!mFrame || width <= 0 || height <= 0)
    return;
  Steinberg::ViewRect rect{0, 0, width, height};
  mFrame->resizeView(this, &rect);
}

void IPlugVST3View::onTimer()
{
  // mLastTick moves on by whole milliseconds only, so the remainder carries over. After 16.7 ms,
  // 16 are counted and 0.7 waits. A tick under 1 ms advances nothing.
  const auto now = std::chrono::steady_clock::now();
  const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(now - mLastTick).count();
  if (elapsed <= 0)
    return;
  mLastTick += std::chrono::milliseconds(elapsed);
  // One tick advances at most 1000 ms: after a 5-second stall the timer gets 1000.
  if (Timer* timer = mPlug.GetTimer())
    timer->Advance(static_cast<int>(elapsed < 1000 ? elapsed : 1000));
}

void IPlugVST3View::StartTimer()
{
  if (mRunLoop || !mFrame)
    return;
  Steinberg::IPtr<Steinberg::Linux::IRunLoop> runLoop =
    Steinberg::QueryInterfacePtr<Steinberg::Linux::IRunLoop>(mFrame.Get());
  if (!runLoop)
    return;
  // Resetting the tick here stops the first tick from counting time from before registration.
  mLastTick = std::chrono::steady_clock::now();
  // mRunLoop is kept only on a successful registration, so StopTimer unregisters only what was
  // registered.
  if (runLoop->registerTimer(this, IDLE_TIMER_RATE) == Steinberg::kResultOk)
    mRunLoop = runLoop;
}

void IPlugVST3View::StopTimer()
{
  if (mRunLoop)
  {
    mRunLoop->unregisterTimer(this);
    mRunLoop.Reset();
  }
}

} // namespace iplug
