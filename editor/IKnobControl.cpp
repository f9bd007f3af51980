#include "IKnobControl.h"

#include "IGraphics.h"
#include "IPlugParameter.h"
#include "wdlstring.h"

using namespace iplug::igraphics;

namespace
{
// The read-out sits over the upper part of the knob image, clear of the
// lowest 18 points.
constexpr float kTextRectBottomInset = 18.f;
// The knob moves by its height over this many pixels of vertical drag.
constexpr double kKnobGearing = 4.0;
// Typed entry in the Windows-style builds: the field's text size relative
// to the knob's text.
constexpr double kEntryTextGrowth = 1.25;
} // namespace

IKnobControl::IKnobControl(const IRECT& bounds, const IBitmap& bitmap, int paramIdx, const IText& text)
  : IBKnobControl(bounds, bitmap, paramIdx, EDirection::Vertical, kKnobGearing)
{
  SetText(text);
  // The drawing bounds are the given ones; the hit-test rectangle stays the
  // frame-sized one centred in them, which the base set.
  SetRECT(bounds);
  mTextRect = IRECT(bounds.L, bounds.T, bounds.R, bounds.B - kTextRectBottomInset);
  const int frameW = mBitmap.GetFramesAreHorizontal() ? mBitmap.W() / mBitmap.N() : mBitmap.W();
  const int frameH = mBitmap.GetFramesAreHorizontal() ? mBitmap.H() : mBitmap.H() / mBitmap.N();
  mKnobRect = IRECT(bounds.L, bounds.T, bounds.L + static_cast<float>(frameW), bounds.T + static_cast<float>(frameH));
  DisablePrompt(false);
}

void IKnobControl::OnMouseDown(float x, float y, const IMouseMod& mod)
{
  mMouseDown = true;
  mMouseDragValue = GetValue(0);
  if (mod.A)
    SetValueToDefault(GetValIdxForPos(x, y));
}

void IKnobControl::OnMouseDblClick(float x, float y, const IMouseMod&)
{
  const float size = mText.mSize;
#if defined(OS_WIN)
  mText.mSize = static_cast<float>(static_cast<double>(size) * kEntryTextGrowth);
#endif
  PromptUserInput(GetValIdxForPos(x, y));
  mText.mSize = size;
}

void IKnobControl::OnMouseOver(float, float, const IMouseMod&)
{
  if (!mMouseIsOver)
  {
    mMouseIsOver = true;
    SetDirty(false, kNoValIdx);
  }
}

int IKnobControl::SelectFrame(double value, int nFrames)
{
  const double f = static_cast<double>(nFrames - 1) * value + 0.5;
  // Truncation toward zero; a value far outside 0..1 (or not a number)
  // must not overflow the conversion.
  int frame = 1;
  if (f >= static_cast<double>(nFrames))
    frame = nFrames;
  else if (f >= 0.0)
    frame = static_cast<int>(f) + 1;
  return frame > nFrames ? nFrames : frame;
}

void IKnobControl::Draw(IGraphics& g)
{
  g.DrawBitmap(mBitmap, mKnobRect, SelectFrame(GetValue(0), mBitmap.N()), &mBlend);

  WDL_String readOut;
  if (const iplug::IParam* pParam = GetParam(0))
    pParam->GetDisplayWithLabel(readOut, true);
  if (mMouseIsOver && readOut.GetLength() > 0)
    g.DrawText(mText, readOut.Get(), mTextRect);
}
