// The editor view interface, the host's frame and the Linux run-loop interfaces.
#pragma once

#include <cstddef>

#include "FUnknown.h"

namespace Steinberg {

// Rectangle given by its four edges; width and height are derived rather than stored, so a new
// size means moving right or bottom.
struct ViewRect
{
  int32 left;
  int32 top;
  int32 right;
  int32 bottom;

  // Computed wide and saturated to the int32 range, so that no rectangle overflows.
  int32 getWidth() const { return Saturate(static_cast<int64>(right) - left); }
  int32 getHeight() const { return Saturate(static_cast<int64>(bottom) - top); }

private:
  // Clamps a 64-bit difference into int32. Example: left = -2147483648 and right = 2147483647 give
  // 4294967295, which returns 2147483647; a reversed rectangle gives a negative width instead of
  // wrapping.
  static int32 Saturate(int64 v)
  {
    return static_cast<int32>(v < -0x7FFFFFFFLL - 1 ? -0x7FFFFFFFLL - 1 : v > 0x7FFFFFFFLL ? 0x7FFFFFFFLL : v);
  }
};

namespace PlatformType {
// Values for the FIDString type argument of isPlatformTypeSupported and attached, telling what the
// parent pointer holds.
constexpr const char* kX11EmbedWindowID = "X11EmbedWindowID";
constexpr const char* kHWND = "HWND";
constexpr const char* kNSView = "NSView";
} // namespace PlatformType

// Declared ahead because IPlugView::setFrame takes a pointer to it before its definition below.
class IPlugFrame;

// Vtable order is the binary contract: each trailing slot number is the position the host calls,
// so members must not be reordered.
class IPlugView : public FUnknown
{
public:
  virtual tresult isPlatformTypeSupported(FIDString type) = 0;               // slot 3
  virtual tresult attached(void* parent, FIDString type) = 0;                // slot 4
  virtual tresult removed() = 0;                                             // slot 5
  virtual tresult onWheel(float distance) = 0;                               // slot 6
  virtual tresult onKeyDown(char16 key, int16 keyCode, int16 modifiers) = 0; // slot 7
  virtual tresult onKeyUp(char16 key, int16 keyCode, int16 modifiers) = 0;   // slot 8
  // The ViewRect pointers here and in onSize and checkSizeConstraint are non-const, so the callee
  // can write the rectangle back.
  virtual tresult getSize(ViewRect* size) = 0;                               // slot 9
  virtual tresult onSize(ViewRect* newSize) = 0;                             // slot 10
  virtual tresult onFocus(TBool state) = 0;                                  // slot 11
  virtual tresult setFrame(IPlugFrame* frame) = 0;                           // slot 12
  virtual tresult canResize() = 0;                                           // slot 13
  virtual tresult checkSizeConstraint(ViewRect* rect) = 0;                   // slot 14

  static constexpr InterfaceId iid = MakeInterfaceId(0x5BC32507, 0xD06049EA, 0xA6151B52, 0x2B755B29);
};

class IPlugFrame : public FUnknown
{
public:
  // The view passes itself and the size it asks for; the frame is the one the view received
  // through setFrame.
  virtual tresult resizeView(IPlugView* view, ViewRect* newSize) = 0; // slot 3

  static constexpr InterfaceId iid = MakeInterfaceId(0x367FAF01, 0xAFA94693, 0x8D4DA2A0, 0xED0882A3);
};

class IPlugViewContentScaleSupport : public FUnknown
{
public:
  virtual tresult setContentScaleFactor(float factor) = 0; // slot 3

  static constexpr InterfaceId iid = MakeInterfaceId(0x65ED9690, 0x8AC44525, 0x8AADEF7A, 0x72EA703F);
};

namespace Linux {

using FileDescriptor = int;
using TimerInterval = uint64;

// These let a view hook file descriptors and timers into the host's run loop; handlers are
// unregistered by pointer, so the same object passed to register must be passed to unregister.
class IEventHandler : public FUnknown
{
public:
  virtual void onFDIsSet(FileDescriptor fd) = 0; // slot 3

  static constexpr InterfaceId iid = MakeInterfaceId(0x561E65C9, 0x13A0496F, 0x813A2C35, 0x654D7983);
};

class ITimerHandler : public FUnknown
{
public:
  virtual void onTimer() = 0; // slot 3

  static constexpr InterfaceId iid = MakeInterfaceId(0x10BDD94F, 0x41424774, 0x821FAD8F, 0xECA72CA9);
};

class IRunLoop : public FUnknown
{
public:
  virtual tresult registerEventHandler(IEventHandler* handler, FileDescriptor fd) = 0; // slot 3
  virtual tresult unregisterEventHandler(IEventHandler* handler) = 0;                 // slot 4
  virtual tresult registerTimer(ITimerHandler* handler, TimerInterval milliseconds) = 0; // slot 5
  virtual tresult unregisterTimer(ITimerHandler* handler) = 0;                        // slot 6

  static constexpr InterfaceId iid = MakeInterfaceId(0x18C35366, 0x97764F1A, 0x9C5B8385, 0x7A871389);
};

} // namespace Linux

// Four int32 edges and no padding: 16 bytes.
static_assert(sizeof(ViewRect) == 16, "ViewRect layout");

} // namespace Steinberg
