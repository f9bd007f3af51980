/*
 * Implements the film-strip bitmap controls: a display-only bitmap, a multi-state switch and a
 * knob. Each one draws the frame that FrameForValue picks for its first value. The bitmap is held
 * as a copy in IBitmapBase and replaced on rescale by the graphics' scaled version.
 */
#include "IControls.h"

#include "IGraphics.h"

namespace iplug
{
namespace igraphics
{
namespace
{
// The rectangle is exactly one frame in size, with its top-left corner at (x, y).
IRECT FrameRect(float x, float y, const IBitmap& bitmap)
{
  return IRECT(x, y, x + static_cast<float>(bitmap.FW()), y + static_cast<float>(bitmap.FH()));
}
} // namespace

IBitmapControl::IBitmapControl(float x, float y, const IBitmap& bitmap, int paramIdx, EBlend blend)
  : IBitmapControl(FrameRect(x, y, bitmap), bitmap, paramIdx, blend)
{
}

IBitmapControl::IBitmapControl(const IRECT& bounds, const IBitmap& bitmap, int paramIdx, EBlend blend)
  : IControl(bounds, paramIdx)
  , IBitmapBase(bitmap)
{
  // The blend passed in replaces the default one used by Draw.
  mBlend = IBlend(blend);
}

void IBitmapControl::Draw(IGraphics& g)
{
  g.DrawBitmap(mBitmap, mRECT, FrameForValue(GetValue(), mBitmap.N()), &mBlend);
}

void IBitmapControl::OnRescale()
{
  if (GetUI())
    mBitmap = GetUI()->GetScaledBitmap(mBitmap);
}

IBSwitchControl::IBSwitchControl(float x, float y, const IBitmap& bitmap, int paramIdx)
  : IBitmapControl(x, y, bitmap, paramIdx)
{
  mDblAsSingleClick = true;
}

IBSwitchControl::IBSwitchControl(const IRECT& bounds, const IBitmap& bitmap, int paramIdx)
  : IBitmapControl(bounds, bitmap, paramIdx)
{
  mDblAsSingleClick = true;
}

void IBSwitchControl::OnMouseDown(float, float, const IMouseMod&)
{
  const int n = mBitmap.N();
  // A one-frame bitmap has no other state, but the click still marks the control dirty and sends
  // the unchanged value.
  if (n > 1)
  {
    // Example: three frames give a step of 0.5, so values go 0, 0.5, 1.0, then 1.5 exceeds 1.25
    // and wraps to 0.
    const double step = 1.0 / static_cast<double>(n - 1);
    double value = GetValue() + step;
    // The last state plus a step wraps; the margin absorbs rounding of the sum.
    if (value > 1.0 + 0.5 * step)
      value = 0.0;
    SetValue(value);
  }
  SetDirty(true);
}

IBKnobControl::IBKnobControl(float x, float y, const IBitmap& bitmap, int paramIdx, EDirection direction,
                             double gearing)
  : IBKnobControl(FrameRect(x, y, bitmap), bitmap, paramIdx, direction, gearing)
{
}

IBKnobControl::IBKnobControl(const IRECT& bounds, const IBitmap& bitmap, int paramIdx, EDirection direction,
                             double gearing)
  : IKnobControlBase(bounds.GetCentredInside(static_cast<float>(bitmap.FW()), static_cast<float>(bitmap.FH())),
                     paramIdx, direction, gearing)
  , IBitmapBase(bitmap)
{
}

void IBKnobControl::Draw(IGraphics& g)
{
  g.DrawBitmap(mBitmap, mRECT, FrameForValue(GetValue(), mBitmap.N()), &mBlend);
}

void IBKnobControl::OnRescale()
{
  if (GetUI())
    mBitmap = GetUI()->GetScaledBitmap(mBitmap);
}
} // namespace igraphics
} // namespace iplug
