// The corner handle: scale limits, what it covers at small scales, and the
// scale surviving close and reopen.

#include "EditorFixture.h"

#include "ICornerResizerControl.h"

namespace editortest
{
namespace
{
// Mouse events arrive in points at the current drawing scale; the handle's
// gesture is easier to state in window pixels.
void DragHandleTo(IGraphics& g, float windowX, float windowY)
{
  // Dividing by the current scale turns a window pixel into points; at scale 1.5, a window x of
  // 747 becomes 498.
  const float s = g.GetDrawScale();
  g.OnMouseDrag(windowX / s, windowY / s, 0.f, 0.f, IMouseMod(true));
}

// The press lands on the handle's centre so that the resizer captures the mouse, which the later
// drags need.
void PressHandle(IGraphics& g)
{
  const IRECT r = g.GetCornerResizer()->GetRECT();
  g.OnMouseDown(r.MW(), r.MH(), IMouseMod(true));
}
} // namespace

TEST_F(EditorTest, HandleDragIsClampedAndKeepsThePointLayout)
{
  IGraphics& g = Open();
  const IRECT threshBounds = Control(kPosThresh).GetRECT();

  PressHandle(g);
  ASSERT_EQ(g.GetCapturedControl(), g.GetCornerResizer());
  // Far below and far above any reachable scale, the drags clamp to the 0.67 and 1.5 limits.
  DragHandleTo(g, 100.f, 40.f);
  EXPECT_EQ(g.GetDrawScale(), 0.67f);
  DragHandleTo(g, 2000.f, 1000.f);
  EXPECT_EQ(g.GetDrawScale(), 1.5f);
  g.OnMouseUp(0.f, 0.f, IMouseMod(true));

  EXPECT_EQ(g.Width(), 498);
  EXPECT_EQ(g.Height(), 214);
  // The layout stays 498 by 214 points; only the window grows, 498 × 1.5 = 747.
  EXPECT_EQ(g.WindowWidth(), 747);
  EXPECT_TRUE(Control(kPosThresh).GetRECT() == threshBounds);
  // The Mix knob lies under the handle, yet the drag leaves its value at 100.
  EXPECT_EQ(Value(kMix), 100.0) << "the handle is no control of a parameter";

  // A double-click on the handle returns to scale 1.
  const IRECT r = g.GetCornerResizer()->GetRECT();
  g.OnMouseDblClick(r.MW(), r.MH(), IMouseMod(true));
  EXPECT_EQ(g.GetDrawScale(), 1.f);
}

TEST_F(EditorTest, BelowAbout0895TheHandleCoversTheMixKnobsCorner)
{
  IGraphics& g = Open();
  struct Row
  {
    float scale;
    bool handle;
  };
  for (const Row& row : {Row{1.f, false}, Row{0.9f, false}, Row{0.89f, true}, Row{0.67f, true}})
  {
    g.Resize(498, 214, row.scale);
    IControl* pExpected = row.handle ? static_cast<IControl*>(g.GetCornerResizer()) : &Control(kPosMix);
    // The probe point lies inside the Mix knob. The handle's left edge is 498 - 17/scale: at 0.9
    // that is about 479.11, so the point misses the handle; at 0.89 it is about 478.90, so the
    // point hits it.
    EXPECT_EQ(g.GetMouseControl(478.95f, 201.9f), pExpected) << "scale " << row.scale;
  }
}

TEST_F(EditorTest, ScaleSurvivesCloseAndReopen)
{
  IGraphics& g = Open();
  PressHandle(g);
  const IRECT r = g.GetCornerResizer()->GetRECT();
  // At scale 1 the handle's centre in points equals its window position, so dragging to 1.2 times
  // it aims at a scale of about 1.2.
  DragHandleTo(g, r.MW() * 1.2f, r.MH() * 1.2f);
  g.OnMouseUp(0.f, 0.f, IMouseMod(true));
  const float scale = g.GetDrawScale();
  EXPECT_NEAR(scale, 1.2f, 1e-5f);

  Close();
  EXPECT_EQ(mPlug->GetUI(), nullptr);
  IGraphics& reopened = Open();
  EXPECT_EQ(reopened.GetDrawScale(), scale);
  EXPECT_EQ(reopened.Width(), 498);
  EXPECT_EQ(reopened.Height(), 214);
  ASSERT_EQ(reopened.NControls(), kNumLayoutControls);
  EXPECT_TRUE(Control(kPosMix).GetRECT() == IRECT(437.f, 165.f, 479.f, 202.f));
  // The handle keeps 17 window pixels, so in points its side shrinks as the scale grows: 17 / 1.2
  // ≈ 14.17.
  const float side = 17.f / scale;
  EXPECT_TRUE(reopened.GetCornerResizer()->GetRECT() == IRECT(498.f - side, 214.f - side, 498.f, 214.f));
}
} // namespace editortest
