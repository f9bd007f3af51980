#pragma once

#include "IColor.h"
#include "IControl.h"

namespace iplug
{
namespace igraphics
{
// The corner resize handle: a square in the bottom-right corner whose side
// is kept at `size` window points (size / drawing scale in points), so it
// looks the same at every scale. A drag resizes the editor, a double-click
// returns it to the size it had when the handle was attached, at scale 1. IGraphics keeps it apart from the
// control list, tests it before the controls and draws it after them.
class ICornerResizerControl : public IControl
{
public:
  ICornerResizerControl(const IRECT& graphicsBounds, float size, const IColor& color, const IColor& mouseOverColor,
                        const IColor& dragColor);

  void Draw(IGraphics& g) override;
  void OnMouseDown(float x, float y, const IMouseMod& mod) override;
  void OnMouseUp(float x, float y, const IMouseMod& mod) override;
  void OnMouseDrag(float x, float y, float dX, float dY, const IMouseMod& mod) override;
  void OnMouseDblClick(float x, float y, const IMouseMod& mod) override;
  // Follows the graphics' size and drawing scale.
  void OnRescale() override;

  float GetSize() const { return mSize; }
  bool IsDragging() const { return mDragging; }

private:
  float mSize;
  int mInitialWidth; // the editor's size in points when the handle was made
  int mInitialHeight;
  IColor mColor;
  IColor mMouseOverColor;
  IColor mDragColor;
  bool mDragging = false;
};
} // namespace igraphics
} // namespace iplug
