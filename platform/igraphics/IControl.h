#pragma once

#include "IBitmap.h"
#include "IGraphicsConstants.h"
#include "IGraphicsEnums.h"
#include "IMouseMod.h"
#include "IRECT.h"
#include "IText.h"

#include <string>
#include <vector>

namespace iplug
{
class IParam;

namespace igraphics
{
class IGraphics;
class IGEditorDelegate;

// Base of every editor control: bounds, one or more normalised values each
// optionally bound to a parameter, a text style, a blend, and the mouse
// hooks that IGraphics dispatches. Everything runs on the main thread. A
// control belongs to the IGraphics it is attached to and dies with it.
class IControl
{
public:
  // Main thread; allocates. One value, bound to paramIdx (or to none).
  explicit IControl(const IRECT& bounds, int paramIdx = kNoParameter);
  virtual ~IControl() = default;
  IControl(const IControl&) = delete;
  IControl& operator=(const IControl&) = delete;

  // --- hooks (main thread, called by IGraphics; may allocate) ---
  virtual void Draw(IGraphics& g) = 0;
  virtual void OnMouseDown(float x, float y, const IMouseMod& mod);
  virtual void OnMouseUp(float x, float y, const IMouseMod& mod);
  virtual void OnMouseDrag(float x, float y, float dX, float dY, const IMouseMod& mod);
  // Default: the value under the point back to its parameter's default.
  virtual void OnMouseDblClick(float x, float y, const IMouseMod& mod);
  virtual void OnMouseWheel(float x, float y, const IMouseMod& mod, float d);
  // Default: sets the mouse-over flag and marks the control for redrawing.
  virtual void OnMouseOver(float x, float y, const IMouseMod& mod);
  // Default: clears the mouse-over flag and marks the control for redrawing.
  virtual void OnMouseOut();
  // The drawing or screen scale changed.
  virtual void OnRescale() {}
  // The control was attached to its IGraphics.
  virtual void OnAttached() {}
  // The value index under the point: 0 for a one-value control, else none.
  virtual int GetValIdxForPos(float x, float y) const;
  // Hit-test in points; by default the target rectangle.
  virtual bool IsHit(float x, float y) const { return mTargetRECT.Contains(x, y); }

  // --- values (main thread; no allocation) ---
  int NVals() const { return static_cast<int>(mVals.size()); }
  double GetValue(int valIdx = 0) const;
  // Stores the value clamped to 0..1; marks nothing.
  void SetValue(double value, int valIdx = 0);
  int GetParamIdx(int valIdx = 0) const;
  void SetParamIdx(int paramIdx, int valIdx = 0);
  // The value index bound to paramIdx, or kNoValIdx.
  int LinkedToParam(int paramIdx) const;
  // The bound parameter of the delegate, or null.
  const IParam* GetParam(int valIdx = 0) const;

  // A value from the plug-in: ignored while the mouse holds this control;
  // otherwise, when it differs, stored and marked for redrawing. Nothing is
  // sent back to the plug-in.
  virtual void SetValueFromDelegate(double value, int valIdx = 0);
  // A value the user typed or chose: stored, marked and sent to the plug-in
  // inside a host gesture.
  virtual void SetValueFromUserInput(double value, int valIdx = 0);
  // The bound parameter's default (normalised), stored and sent on; every
  // value for kNoValIdx.
  virtual void SetValueToDefault(int valIdx = kNoValIdx);
  // Marks the control for redrawing; with triggerAction the value (or every
  // value for kNoValIdx) also goes to the plug-in (SendParameterValueFromUI).
  virtual void SetDirty(bool triggerAction = true, int valIdx = kNoValIdx);
  bool IsDirty() const { return mDirty; }
  void ClearDirty() { mDirty = false; }

  // Opens the toolkit's text field for the bound parameter's value, styled
  // by this control's text; does nothing while typed entry is disabled (the
  // default) or when the value has no parameter.
  void PromptUserInput(int valIdx = 0);
  void DisablePrompt(bool disable) { mDisablePrompt = disable; }
  bool IsPromptDisabled() const { return mDisablePrompt; }

  // --- geometry, style, state ---
  const IRECT& GetRECT() const { return mRECT; }
  void SetRECT(const IRECT& bounds) { mRECT = bounds; }
  const IRECT& GetTargetRECT() const { return mTargetRECT; }
  void SetTargetRECT(const IRECT& bounds) { mTargetRECT = bounds; }
  void SetTargetAndDrawRECTs(const IRECT& bounds) { mRECT = mTargetRECT = bounds; }
  const IText& GetText() const { return mText; }
  void SetText(const IText& text) { mText = text; }
  const IBlend& GetBlend() const { return mBlend; }
  void SetBlend(const IBlend& blend) { mBlend = blend; }
  bool GetMouseIsOver() const { return mMouseIsOver; }
  bool IsHidden() const { return mHide; }
  void Hide(bool hide);
  bool IsDisabled() const { return mDisabled; }
  void SetDisabled(bool disable);
  bool GetIgnoreMouse() const { return mIgnoreMouse; }
  void SetIgnoreMouse(bool ignore) { mIgnoreMouse = ignore; }
  // A double-click counts as one more click (switches).
  bool GetDblAsSingleClick() const { return mDblAsSingleClick; }

  int GetTag() const { return mTag; }
  const std::string& GetGroup() const { return mGroup; }
  // The graphics the control is attached to, and its delegate; null before.
  IGraphics* GetUI() const { return mGraphics; }
  IGEditorDelegate* GetDelegate() const;

protected:
  IRECT mRECT;
  IRECT mTargetRECT;
  IText mText = DEFAULT_TEXT;
  IBlend mBlend;
  bool mMouseIsOver = false;
  bool mDblAsSingleClick = false;

private:
  friend class IGraphics;
  void OnAttach(IGraphics* pGraphics, int tag, const char* group);

  struct Val
  {
    int mParamIdx = kNoParameter;
    double mValue = 0.0;
  };
  std::vector<Val> mVals;
  IGraphics* mGraphics = nullptr;
  int mTag = kNoTag;
  std::string mGroup;
  bool mDirty = true;
  bool mDisablePrompt = true;
  bool mHide = false;
  bool mDisabled = false;
  bool mIgnoreMouse = false;
};

// The bitmap a bitmap control shows: its own copy of the handle.
class IBitmapBase
{
public:
  explicit IBitmapBase(const IBitmap& bitmap) : mBitmap(bitmap) {}
  const IBitmap& GetBitmap() const { return mBitmap; }

  // The frame (counted from 1) that shows a normalised value on nFrames
  // frames: int((N - 1) * v + 0.5) + 1, kept within 1 .. N.
  static int FrameForValue(double value, int nFrames);

protected:
  IBitmap mBitmap;
};

// A knob: dragging moves the value, away from the value the drag started
// at, by the drag distance over the control's height (or width) divided by
// the gearing; the wheel steps it; a right-press opens typed entry.
class IKnobControlBase : public IControl
{
public:
  IKnobControlBase(const IRECT& bounds, int paramIdx = kNoParameter, EDirection direction = EDirection::Vertical,
                   double gearing = DEFAULT_GEARING);

  void OnMouseDown(float x, float y, const IMouseMod& mod) override;
  void OnMouseUp(float x, float y, const IMouseMod& mod) override;
  void OnMouseDrag(float x, float y, float dX, float dY, const IMouseMod& mod) override;
  void OnMouseWheel(float x, float y, const IMouseMod& mod, float d) override;

  double GetGearing() const { return mGearing; }
  void SetGearing(double gearing) { mGearing = gearing; }
  EDirection GetDirection() const { return mDirection; }
  bool IsDragging() const { return mMouseDown; }

protected:
  EDirection mDirection;
  double mGearing;
  // Set by a press, cleared by the release: a drag is running.
  bool mMouseDown = false;
  // The value the running drag moves (starts at the value under the press).
  double mMouseDragValue = 0.0;
  bool mHideCursorOnDrag = true;
};
} // namespace igraphics
} // namespace iplug
