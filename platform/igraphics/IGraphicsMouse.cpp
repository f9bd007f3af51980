/*
 * Mouse events, corner-handle resize gestures and the typed-entry field are routed to controls
 * here. A press picks a control by hit-testing and captures it until the release, and drags go
 * only to the captured control. Each gesture that may change values is wrapped in begin and end
 * notices to the delegate for every bound parameter; the corner resizer gets no notices.
 * Mouse-over tracks a single hovered control and tells the previous one when the pointer leaves
 * it. The open text field is discarded before a press reaches any control.
 */
#include "ICornerResizerControl.h"
#include "IGEditorDelegate.h"
#include "IGraphics.h"
#include "IPlugParameter.h"

#include <algorithm>

namespace iplug
{
namespace igraphics
{
IControl* IGraphics::GetMouseControl(float x, float y) const
{
  // The resizer is held outside mControls, so it is tested first to sit above every control.
  if (mCornerResizer && !mCornerResizer->IsHidden() && mCornerResizer->IsHit(x, y))
    return mCornerResizer.get();
  // The list is walked in reverse: the last attached control is drawn topmost, so it wins where
  // controls overlap.
  for (auto it = mControls.rbegin(); it != mControls.rend(); ++it)
  {
    IControl* pControl = it->get();
    if (pControl->IsHidden() || pControl->IsDisabled() || pControl->GetIgnoreMouse())
      continue;
    if (pControl->IsHit(x, y))
      return pControl;
  }
  return nullptr;
}

void IGraphics::BeginInform(IControl& control)
{
  // The resizer has no parameters, so no host notices are sent for it.
  if (&control == mCornerResizer.get())
    return;
  for (int v = 0; v < control.NVals(); ++v)
    if (control.GetParamIdx(v) >= 0)
      mDelegate.BeginInformHostOfParamChangeFromUI(control.GetParamIdx(v));
}

void IGraphics::EndInform(IControl& control)
{
  if (&control == mCornerResizer.get())
    return;
  for (int v = 0; v < control.NVals(); ++v)
    if (control.GetParamIdx(v) >= 0)
      mDelegate.EndInformHostOfParamChangeFromUI(control.GetParamIdx(v));
}

void IGraphics::OnMouseDown(float x, float y, const IMouseMod& mod)
{
  // A press anywhere takes the focus from an open text field.
  CancelTextEntry();
  IControl* pControl = GetMouseControl(x, y);
  // Capture is set even when no control is hit, so a drag after a press on empty space reaches
  // nothing.
  mMouseCapture = pControl;
  if (!pControl)
    return;
  BeginInform(*pControl);
  pControl->OnMouseDown(x, y, mod);
}

void IGraphics::OnMouseUp(float x, float y, const IMouseMod& mod)
{
  IControl* pControl = mMouseCapture;
  if (!pControl)
    return;
  pControl->OnMouseUp(x, y, mod);
  mMouseCapture = nullptr;
  // The end notice comes after the control's own release handler, so any value it sets on release
  // still falls inside the gesture.
  EndInform(*pControl);
}

void IGraphics::OnMouseDrag(float x, float y, float dX, float dY, const IMouseMod& mod)
{
  if (mMouseCapture)
    mMouseCapture->OnMouseDrag(x, y, dX, dY, mod);
}

void IGraphics::OnMouseDblClick(float x, float y, const IMouseMod& mod)
{
  IControl* pControl = GetMouseControl(x, y);
  if (!pControl)
    return;
  if (pControl->GetDblAsSingleClick())
  {
    // The release that follows ends this press like any other.
    OnMouseDown(x, y, mod);
    return;
  }
  // This path does not go through OnMouseDown, so the open text field is dropped here as well.
  CancelTextEntry();
  BeginInform(*pControl);
  pControl->OnMouseDblClick(x, y, mod);
  EndInform(*pControl);
}

void IGraphics::OnMouseWheel(float x, float y, const IMouseMod& mod, float d)
{
  IControl* pControl = GetMouseControl(x, y);
  if (!pControl)
    return;
  BeginInform(*pControl);
  pControl->OnMouseWheel(x, y, mod, d);
  EndInform(*pControl);
}

void IGraphics::OnMouseOver(float x, float y, const IMouseMod& mod)
{
  if (!mEnableMouseOver)
    return;
  IControl* pControl = GetMouseControl(x, y);
  if (pControl != mMouseOver)
  {
    IControl* pOld = mMouseOver;
    mMouseOver = pControl;
    if (pOld)
      pOld->OnMouseOut();
  }
  if (pControl)
    pControl->OnMouseOver(x, y, mod);
}

void IGraphics::OnMouseOut()
{
  IControl* pOld = mMouseOver;
  mMouseOver = nullptr;
  if (pOld)
    pOld->OnMouseOut();
}

void IGraphics::HideMouseCursor(bool hide, bool lock)
{
  (void)lock;
  mCursorHidden = hide;
}

void IGraphics::StartDragResize(float x, float y)
{
  mResizeStartX = x * mDrawScale;
  mResizeStartY = y * mDrawScale;
  mResizeStartScale = mDrawScale;
}

void IGraphics::OnDragResize(float x, float y)
{
  // Window coordinates from the top-left corner.
  const float wx = x * mDrawScale;
  const float wy = y * mDrawScale;
  if (mResizerMode == EUIResizerMode::Scale)
  {
    // If no drag has started, the start is 0 (EndDragResize sets it so), and this check avoids
    // dividing by zero.
    if (!(mResizeStartX > 0.f) || !(mResizeStartY > 0.f))
      return;
    // The smaller ratio keeps the scaled window inside the dragged corner. For example, a start at
    // (400, 300) at scale 1 dragged to (600, 360) gives ratios 1.5 and 1.2, so the new scale is
    // 1.2, then clamped by Resize.
    const float ratio = std::min(wx / mResizeStartX, wy / mResizeStartY);
    Resize(mWidth, mHeight, mResizeStartScale * ratio);
  }
  else
  {
    // Multiplying and then dividing by the same scale gives back the pointer's point coordinate,
    // truncated, so the size follows the pointer.
    const int w = static_cast<int>(wx / mDrawScale);
    const int h = static_cast<int>(wy / mDrawScale);
    // The size is kept at least 1 point in each direction.
    Resize(std::max(w, 1), std::max(h, 1), mDrawScale);
  }
}

void IGraphics::EndDragResize()
{
  mResizeStartX = mResizeStartY = 0.f;
}

void IGraphics::PromptUserInput(IControl& control, const IRECT& bounds, int valIdx)
{
  const IParam* pParam = control.GetParam(valIdx);
  // A control with no parameter for this value gets no field.
  if (!pParam)
    return;
  // Any earlier field is closed first, and its control is redrawn.
  CancelTextEntry();
  WDL_String display;
  pParam->GetDisplay(display);
  mTextEntry = std::make_unique<ITextEntry>();
  mTextEntry->mControl = &control;
  mTextEntry->mValIdx = valIdx;
  mTextEntry->mBounds = bounds;
  mTextEntry->mText = control.GetText();
  mTextEntry->mString = display.Get();
  // The control is marked dirty so the next frame draws the field.
  control.SetDirty(false);
}

void IGraphics::SetTextEntryText(const char* str)
{
  if (!mTextEntry)
    return;
  mTextEntry->mString = str ? str : "";
  mTextEntry->mControl->SetDirty(false);
}

void IGraphics::ConfirmTextEntry()
{
  if (!mTextEntry)
    return;
  // Moving the entry out closes the field at once; the local keeps its data alive until the call
  // returns.
  const std::unique_ptr<ITextEntry> entry = std::move(mTextEntry);
  IControl& control = *entry->mControl;
  // Text that is not a value of the parameter changes nothing.
  const IParam* pParam = control.GetParam(entry->mValIdx);
  double value = 0.0;
  if (pParam && pParam->StringToValue(entry->mString.c_str(), value))
    control.SetValueFromUserInput(pParam->ToNormalized(value), entry->mValIdx);
  control.SetDirty(false);
}

void IGraphics::CancelTextEntry()
{
  if (!mTextEntry)
    return;
  const std::unique_ptr<ITextEntry> entry = std::move(mTextEntry);
  // The control is redrawn so the closed field disappears.
  entry->mControl->SetDirty(false);
}
} // namespace igraphics
} // namespace iplug
