#pragma once

#include "IControl.h"

namespace iplug
{
namespace igraphics
{
// Shows the frame of a film-strip bitmap that matches its value.
class IBitmapControl : public IControl, public IBitmapBase
{
public:
  // Bounds from (x, y) and the bitmap's frame size.
  IBitmapControl(float x, float y, const IBitmap& bitmap, int paramIdx = kNoParameter,
                 EBlend blend = EBlend::Default);
  IBitmapControl(const IRECT& bounds, const IBitmap& bitmap, int paramIdx = kNoParameter,
                 EBlend blend = EBlend::Default);

  void Draw(IGraphics& g) override;
  // Fetches the bitmap again for the screen's scale.
  void OnRescale() override;
};

// A bitmap switch: each click adds 1 / (frames - 1) to its value and wraps
// past the last state to the first; the new value goes to the plug-in. A
// double-click counts as one more click.
class IBSwitchControl : public IBitmapControl
{
public:
  IBSwitchControl(float x, float y, const IBitmap& bitmap, int paramIdx = kNoParameter);
  IBSwitchControl(const IRECT& bounds, const IBitmap& bitmap, int paramIdx = kNoParameter);

  void OnMouseDown(float x, float y, const IMouseMod& mod) override;
};

// A film-strip knob. Its bounds and hit-test rectangle are one frame's size,
// centred in the bounds it is given.
class IBKnobControl : public IKnobControlBase, public IBitmapBase
{
public:
  IBKnobControl(float x, float y, const IBitmap& bitmap, int paramIdx, EDirection direction = EDirection::Vertical,
                double gearing = DEFAULT_GEARING);
  IBKnobControl(const IRECT& bounds, const IBitmap& bitmap, int paramIdx,
                EDirection direction = EDirection::Vertical, double gearing = DEFAULT_GEARING);

  void Draw(IGraphics& g) override;
  // Fetches the bitmap again for the screen's scale.
  void OnRescale() override;
};
} // namespace igraphics
} // namespace iplug
