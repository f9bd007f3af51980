/*
 * Implements the corner resize handle. It draws a triangle whose colour follows the drag and hover
 * state, and it passes press, drag and release on to IGraphics' drag-resize calls. A double-click
 * resizes back to the size recorded at construction. Its rectangle is recomputed from the graphics
 * bounds on every rescale.
 */
#include "ICornerResizerControl.h"

#include "IGraphics.h"

namespace iplug
{
namespace igraphics
{
ICornerResizerControl::ICornerResizerControl(const IRECT& graphicsBounds, float size, const IColor& color,
                                             const IColor& mouseOverColor, const IColor& dragColor)
  : IControl(graphicsBounds.GetFromBRHC(size, size))
  , mSize(size)
  , mInitialWidth(static_cast<int>(graphicsBounds.W()))
  , mInitialHeight(static_cast<int>(graphicsBounds.H()))
  , mColor(color)
  , mMouseOverColor(mouseOverColor)
  , mDragColor(dragColor)
{
}

void ICornerResizerControl::Draw(IGraphics& g)
{
  const IColor& color = mDragging ? mDragColor : (mMouseIsOver ? mMouseOverColor : mColor);
  // A triangle filling the lower-right half of the square.
  g.FillTriangle(color, mRECT.L, mRECT.B, mRECT.R, mRECT.T, mRECT.R, mRECT.B);
}

void ICornerResizerControl::OnMouseDown(float x, float y, const IMouseMod&)
{
  mDragging = true;
  // Redraws in the drag colour; false sends nothing, since the handle has no parameter.
  SetDirty(false);
  if (GetUI())
    GetUI()->StartDragResize(x, y);
}

void ICornerResizerControl::OnMouseUp(float, float, const IMouseMod&)
{
  mDragging = false;
  SetDirty(false);
  if (GetUI())
    GetUI()->EndDragResize();
}

void ICornerResizerControl::OnMouseDrag(float x, float y, float, float, const IMouseMod&)
{
  if (mDragging && GetUI())
    GetUI()->OnDragResize(x, y);
}

void ICornerResizerControl::OnMouseDblClick(float, float, const IMouseMod&)
{
  if (IGraphics* pGraphics = GetUI())
    pGraphics->Resize(mInitialWidth, mInitialHeight, 1.f);
}

void ICornerResizerControl::OnRescale()
{
  if (const IGraphics* pGraphics = GetUI())
  {
    // Example: size 20 at draw scale 2 gives a 10-point square, which shows as 20 window points.
    const float side = mSize / pGraphics->GetDrawScale();
    SetTargetAndDrawRECTs(pGraphics->GetBounds().GetFromBRHC(side, side));
  }
}
} // namespace igraphics
} // namespace iplug
