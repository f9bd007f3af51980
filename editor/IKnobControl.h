#pragma once

#include "IControls.h"

// The editor's film-strip knob. Beyond the toolkit's bitmap knob it prints
// its parameter's value and unit over the knob while the mouse is over it,
// resets the parameter to its default on an Alt-press (Option on macOS) and
// opens typed entry on a double-click. Dragging, the wheel and the release
// stay the toolkit's. Everything runs on the main thread; the graphics
// object owns the knob.
class IKnobControl : public iplug::igraphics::IBKnobControl
{
public:
  // Main thread; allocates. bounds is one frame of the bitmap at the knob's
  // place; text styles the read-out and the typed-entry field.
  IKnobControl(const iplug::igraphics::IRECT& bounds, const iplug::igraphics::IBitmap& bitmap, int paramIdx,
               const iplug::igraphics::IText& text);
  ~IKnobControl() override = default;

  // Main thread; allocates only if telling the host does. Starts the
  // toolkit's drag from the current value, with the cursor left visible;
  // with Alt the parameter also goes to its default and the host hears of
  // it. The drag continues from the value recorded before that reset.
  void OnMouseDown(float x, float y, const iplug::igraphics::IMouseMod& mod) override;
  // Main thread; allocates (the text field). Opens typed entry for the
  // value; the Windows-style builds enlarge the field's text by a quarter.
  void OnMouseDblClick(float x, float y, const iplug::igraphics::IMouseMod& mod) override;
  // Main thread; no allocation. Marks the knob for redrawing with its
  // read-out when the mouse first comes over it.
  void OnMouseOver(float x, float y, const iplug::igraphics::IMouseMod& mod) override;
  // Main thread; allocates (the read-out text). The frame for the value,
  // then the read-out while the mouse is over the knob.
  void Draw(iplug::igraphics::IGraphics& g) override;

  const iplug::igraphics::IRECT& GetTextRect() const { return mTextRect; }
  const iplug::igraphics::IRECT& GetKnobRect() const { return mKnobRect; }

  // The frame (from 1) that shows a normalised value on nFrames frames.
  static int SelectFrame(double value, int nFrames);

private:
  iplug::igraphics::IRECT mTextRect;
  iplug::igraphics::IRECT mKnobRect;
};
