/*
 * Implements the base control's value storage, parameter binding and default mouse behaviour, plus
 * the film-strip frame formula and the knob's drag and wheel logic. Each value index has one entry
 * in mVals, clamped to 0..1, and every accessor checks the index, so a bad index yields 0,
 * kNoParameter or no effect. Values flow two ways: SetValueFromDelegate only stores and redraws,
 * while SetValueFromUserInput, SetValueToDefault and SetDirty(true) also send to the delegate.
 * GetDelegate stays null until IGraphics calls OnAttach, so nothing is sent before attachment.
 */
#include "IControl.h"

#include "IGEditorDelegate.h"
#include "IGraphics.h"
#include "IPlugParameter.h"

#include <algorithm>
#include <cmath>

namespace iplug
{
namespace igraphics
{
IControl::IControl(const IRECT& bounds, int paramIdx)
  : mRECT(bounds)
  , mTargetRECT(bounds)
  , mVals(1)
{
  // The vector was built with one entry, so index 0 exists here.
  mVals[0].mParamIdx = paramIdx;
}

void IControl::OnAttach(IGraphics* pGraphics, int tag, const char* group)
{
  mGraphics = pGraphics;
  mTag = tag;
  // A null group becomes the empty string, so GetGroup never refers to a null string.
  mGroup = group ? group : "";
  // Dirty, so the first frame after attaching draws the control.
  mDirty = true;
}

IGEditorDelegate* IControl::GetDelegate() const
{
  return mGraphics ? &mGraphics->GetDelegate() : nullptr;
}

void IControl::OnMouseDown(float, float, const IMouseMod&) {}

void IControl::OnMouseUp(float, float, const IMouseMod&) {}

void IControl::OnMouseDrag(float, float, float, float, const IMouseMod&) {}

void IControl::OnMouseDblClick(float x, float y, const IMouseMod&)
{
  // For a multi-value control the default GetValIdxForPos gives kNoValIdx, which SetValueToDefault
  // treats as every value.
  SetValueToDefault(GetValIdxForPos(x, y));
}

void IControl::OnMouseWheel(float, float, const IMouseMod&, float) {}

void IControl::OnMouseOver(float, float, const IMouseMod&)
{
  const bool was = mMouseIsOver;
  mMouseIsOver = true;
  // Redraws only when hovering starts, not on every move; false means nothing goes to the plug-in.
  if (!was)
    SetDirty(false);
}

void IControl::OnMouseOut()
{
  const bool was = mMouseIsOver;
  mMouseIsOver = false;
  if (was)
    SetDirty(false);
}

int IControl::GetValIdxForPos(float, float) const
{
  return NVals() == 1 ? 0 : kNoValIdx;
}

double IControl::GetValue(int valIdx) const
{
  if (valIdx < 0 || valIdx >= NVals())
    return 0.0;
  return mVals[static_cast<size_t>(valIdx)].mValue;
}

void IControl::SetValue(double value, int valIdx)
{
  if (valIdx < 0 || valIdx >= NVals())
    return;
  // std::max and std::min pass NaN through unchanged, so NaN is mapped to 0 first. Example: 1.3 is
  // stored as 1.0 and -0.2 as 0.0.
  if (std::isnan(value))
    value = 0.0;
  mVals[static_cast<size_t>(valIdx)].mValue = std::min(std::max(value, 0.0), 1.0);
}

int IControl::GetParamIdx(int valIdx) const
{
  if (valIdx < 0 || valIdx >= NVals())
    return kNoParameter;
  return mVals[static_cast<size_t>(valIdx)].mParamIdx;
}

void IControl::SetParamIdx(int paramIdx, int valIdx)
{
  if (valIdx >= 0 && valIdx < NVals())
    mVals[static_cast<size_t>(valIdx)].mParamIdx = paramIdx;
}

int IControl::LinkedToParam(int paramIdx) const
{
  // A negative index returns kNoValIdx at once; otherwise the first value bound to it is returned.
  if (paramIdx < 0)
    return kNoValIdx;
  for (int v = 0; v < NVals(); ++v)
    if (mVals[static_cast<size_t>(v)].mParamIdx == paramIdx)
      return v;
  return kNoValIdx;
}

const IParam* IControl::GetParam(int valIdx) const
{
  const int paramIdx = GetParamIdx(valIdx);
  const IGEditorDelegate* pDelegate = GetDelegate();
  if (paramIdx < 0 || !pDelegate)
    return nullptr;
  return pDelegate->GetParam(paramIdx);
}

void IControl::SetValueFromDelegate(double value, int valIdx)
{
  // While the mouse has captured this control, the user's gesture owns the value, so plug-in
  // updates are dropped.
  if (mGraphics && mGraphics->ControlIsCaptured(this))
    return;
  if (GetValue(valIdx) != value)
  {
    SetValue(value, valIdx);
    SetDirty(false);
  }
}

void IControl::SetValueFromUserInput(double value, int valIdx)
{
  const int paramIdx = GetParamIdx(valIdx);
  IGEditorDelegate* pDelegate = GetDelegate();
  // Begin and End bracket the change as one host gesture; neither is sent for an unbound value or
  // before attachment.
  if (pDelegate && paramIdx >= 0)
    pDelegate->BeginInformHostOfParamChangeFromUI(paramIdx);
  SetValue(value, valIdx);
  SetDirty(true, valIdx);
  if (pDelegate && paramIdx >= 0)
    pDelegate->EndInformHostOfParamChangeFromUI(paramIdx);
}

void IControl::SetValueToDefault(int valIdx)
{
  for (int v = 0; v < NVals(); ++v)
  {
    // Values without a parameter keep their current value.
    if (valIdx != kNoValIdx && v != valIdx)
      continue;
    if (const IParam* pParam = GetParam(v))
      SetValue(pParam->GetDefault(true), v);
  }
  // Sends every selected value that has a parameter, even when none was reset.
  SetDirty(true, valIdx);
}

void IControl::SetDirty(bool triggerAction, int valIdx)
{
  mDirty = true;
  // Without triggerAction only the redraw flag is set, which is how delegate updates avoid being
  // echoed back.
  if (!triggerAction)
    return;
  IGEditorDelegate* pDelegate = GetDelegate();
  if (!pDelegate)
    return;
  for (int v = 0; v < NVals(); ++v)
  {
    if (valIdx != kNoValIdx && v != valIdx)
      continue;
    const int paramIdx = GetParamIdx(v);
    if (paramIdx >= 0)
      pDelegate->SendParameterValueFromUI(paramIdx, GetValue(v));
  }
}

void IControl::PromptUserInput(int valIdx)
{
  // mDisablePrompt starts true, so typed entry works only after DisablePrompt(false).
  if (mDisablePrompt || !mGraphics || valIdx < 0 || GetParamIdx(valIdx) < 0)
    return;
  mGraphics->PromptUserInput(*this, mRECT, valIdx);
}

void IControl::Hide(bool hide)
{
  mHide = hide;
  mDirty = true;
}

void IControl::SetDisabled(bool disable)
{
  mDisabled = disable;
  mDirty = true;
}

int IBitmapBase::FrameForValue(double value, int nFrames)
{
  // Example: five frames and value 0.6 give f = 4 × 0.6 + 0.5 = 2.9, so frame 3; value 1.0 gives
  // 4.5, so frame 5.
  if (nFrames < 1)
    return 1;
  const double f = static_cast<double>(nFrames - 1) * value + 0.5;
  // Written as a negated test so that NaN also lands on frame 1.
  if (!(f >= 0.0))
    return 1;
  // Large values are cut to the last frame before the int cast.
  if (f >= static_cast<double>(nFrames))
    return nFrames;
  return std::min(static_cast<int>(f) + 1, nFrames);
}

IKnobControlBase::IKnobControlBase(const IRECT& bounds, int paramIdx, EDirection direction, double gearing)
  : IControl(bounds, paramIdx)
  , mDirection(direction)
  , mGearing(gearing)
{
}

void IKnobControlBase::OnMouseDown(float x, float y, const IMouseMod& mod)
{
  if (mod.R)
  {
    PromptUserInput(GetValIdxForPos(x, y));
    return;
  }
  mMouseDown = true;
  // The drag starts from the current value; each OnMouseDrag adds its delta to this copy.
  mMouseDragValue = GetValue();
  if (mHideCursorOnDrag && GetUI())
    GetUI()->HideMouseCursor(true, true);
}

void IKnobControlBase::OnMouseUp(float, float, const IMouseMod&)
{
  if (mHideCursorOnDrag && GetUI())
    GetUI()->HideMouseCursor(false);
  mMouseDown = false;
  // Redraw only: each drag step has already sent its value.
  SetDirty(false);
}

void IKnobControlBase::OnMouseDrag(float, float, float dX, float dY, const IMouseMod& mod)
{
  if (!mMouseDown)
    return;
  // Shift or Ctrl multiply the gearing by 10, so the same movement moves the value ten times less.
  const double gearing = (mod.S || mod.C) ? mGearing * 10.0 : mGearing;
  const double travel = mDirection == EDirection::Vertical ? static_cast<double>(mRECT.H()) : static_cast<double>(mRECT.W());
  if (!(travel > 0.0) || !(gearing > 0.0))
    return;
  // Up and right increase the value.
  const double delta = mDirection == EDirection::Vertical ? -static_cast<double>(dY) : static_cast<double>(dX);
  // Example: vertical, height 100, gearing 1, dY of -10 gives delta 10, so the value rises by 0.1,
  // clamped to 0..1.
  mMouseDragValue = std::min(std::max(mMouseDragValue + delta / travel / gearing, 0.0), 1.0);
  SetValue(mMouseDragValue);
  SetDirty(true);
}

void IKnobControlBase::OnMouseWheel(float, float, const IMouseMod& mod, float d)
{
  // One wheel unit steps 0.01, or 0.001 with Shift or Ctrl.
  const double step = (mod.S || mod.C) ? 0.001 : 0.01;
  const double before = GetValue();
  SetValue(before + step * static_cast<double>(d));
  // Sends only when the value actually moved: a wheel-up at 1.0 is swallowed by the clamp and
  // sends nothing.
  if (GetValue() != before)
    SetDirty(true);
}
} // namespace igraphics
} // namespace iplug
