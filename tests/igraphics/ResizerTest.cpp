/*
 * Checks the corner resize handle on an embedded graphics object. The handle stays 17 window
 * pixels square at any scale and is kept outside the control list, with only the first one
 * attached counting. Dragging scales by the smaller of the two axis ratios within the 0.67 .. 1.5
 * limits, and a double-click resets to 1. The handle is also hit before a control under it. The
 * fixture attaches the background, a Mix knob and the handle, then sets the scale limits.
 * DragThrough turns ratios of the handle's start position into pointer moves in the points of the
 * current scale, the way a window would report them.
 */
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <utility>

using namespace testsupport;

namespace
{
struct ResizerFixture : ::testing::Test
{
  ResizerFixture()
  {
    g->AttachBackground("Background.png");
    pMixKnob = g->AttachControl(new IBKnobControl(437, 165, g->LoadBitmap("mixKnob.png", 31), kGain));
    g->AttachCornerResizer(EUIResizerMode::Scale, false, COLOR_WHITE, COLOR_WHITE, COLOR_WHITE, 17.f);
    g->SetScaleConstraints(0.67f, 1.5f);
  }

  // Drags the handle from its centre through pointer positions given as
  // fractions of the start position's distance from the top-left corner,
  // in window coordinates, which the window turns into points at the scale
  // of the moment.
  void DragThrough(std::initializer_list<std::pair<float, float>> ratios)
  {
    const IRECT handle = g->GetCornerResizer()->GetRECT();
    // The start is kept in window pixels, the handle centre times the scale. For example, at scale
    // 1 the centre is 489.5, 205.5.
    const float startX = handle.MW() * g->GetDrawScale();
    const float startY = handle.MH() * g->GetDrawScale();
    float x = handle.MW();
    float y = handle.MH();
    g->OnMouseDown(x, y, IMouseMod(true));
    for (const auto& r : ratios)
    {
      // Each target is converted back to points at the scale current at that moment, because
      // earlier moves in the same drag may already have changed the scale.
      const float toX = startX * r.first / g->GetDrawScale();
      const float toY = startY * r.second / g->GetDrawScale();
      g->OnMouseDrag(toX, toY, toX - x, toY - y, IMouseMod(true));
      x = toX;
      y = toY;
    }
    g->OnMouseUp(x, y, IMouseMod(true));
  }

  TestPlugin plug;
  std::unique_ptr<IGraphics> g = MakeEmbeddedGraphics(plug);
  IControl* pMixKnob = nullptr;
};
} // namespace

TEST_F(ResizerFixture, HandleIsASquareOfConstantWindowSizeInTheCorner)
{
  ASSERT_NE(g->GetCornerResizer(), nullptr);
  // At scale 1 the 17-pixel handle fills 481 .. 498 by 197 .. 214.
  EXPECT_EQ(g->GetCornerResizer()->GetRECT(), IRECT(481, 197, 498, 214));
  g->Resize(498, 214, 0.68f);
  // The handle keeps 17 window pixels, so at 0.68 it spans 17 / 0.68 = 25 points.
  const float side = 17.f / 0.68f;
  EXPECT_FLOAT_EQ(g->GetCornerResizer()->GetRECT().W(), side);
  EXPECT_FLOAT_EQ(g->GetCornerResizer()->GetRECT().L, 498.f - side);
}

TEST_F(ResizerFixture, OnlyTheFirstHandleCounts)
{
  const ICornerResizerControl* pFirst = g->GetCornerResizer();
  // The second handle has a different size and colour. It is ignored, so the size stays 17 and the
  // count stays 2 (background plus knob).
  g->AttachCornerResizer(EUIResizerMode::Scale, false, COLOR_RED, COLOR_RED, COLOR_RED, 40.f);
  EXPECT_EQ(g->GetCornerResizer(), pFirst);
  EXPECT_EQ(g->GetCornerResizer()->GetSize(), 17.f);
  EXPECT_EQ(g->NControls(), 2) << "the handle is not in the control list";
}

TEST_F(ResizerFixture, DragScalesByTheSmallerRatioAndClampsToTheLimits)
{
  struct Case
  {
    float ratioX;
    float ratioY;
    float scale;
  };
  const Case cases[] = {
    {1.2f, 1.3f, 1.2f},  // proportions kept: the smaller ratio wins
    {1.1f, 1.0f, 1.0f},  // one axis unchanged
    {3.f, 3.f, 1.5f},    // outward stops at the maximum
    {0.8f, 0.9f, 0.8f},  //
    {0.1f, 0.5f, 0.67f}, // inward stops at the minimum
  };
  for (const Case& c : cases)
  {
    // Every case starts from scale 1 so each ratio is measured against the same start.
    g->Resize(498, 214, 1.f);
    DragThrough({{c.ratioX, c.ratioY}});
    EXPECT_NEAR(g->GetDrawScale(), c.scale, 1e-5) << c.ratioX << " x " << c.ratioY;
    EXPECT_EQ(g->Width(), 498);
    EXPECT_EQ(g->Height(), 214);
    // Scaling changes only the draw scale. Control rectangles stay in unscaled points.
    EXPECT_EQ(pMixKnob->GetRECT(), IRECT(437, 165, 479, 202)) << "controls keep their points";
    // For example, at 0.67 the buffer is ceil(333.66) = 334 pixels wide.
    EXPECT_EQ(g->GetPixels().mWidth, static_cast<int>(std::ceil(498.f * g->GetDrawScale())));
  }
}

TEST_F(ResizerFixture, ALongDragFollowsThePointer)
{
  // The scale follows the last pointer position: 1.2 × 1.25 gives the smaller ratio, 1.2, whatever
  // came before.
  DragThrough({{1.1f, 1.1f}, {1.3f, 1.4f}, {1.2f, 1.25f}});
  EXPECT_NEAR(g->GetDrawScale(), 1.2f, 1e-5);
}

TEST_F(ResizerFixture, ScaleChangesAreClampedAndDoubleClickReturnsToOne)
{
  // Requests outside the limits are clamped: 3 becomes 1.5 and 0.1 becomes 0.67.
  g->Resize(498, 214, 3.f);
  EXPECT_FLOAT_EQ(g->GetDrawScale(), 1.5f);
  g->Resize(498, 214, 0.1f);
  EXPECT_FLOAT_EQ(g->GetDrawScale(), 0.67f);

  const IRECT handle = g->GetCornerResizer()->GetRECT();
  g->OnMouseDblClick(handle.MW(), handle.MH(), IMouseMod(true));
  EXPECT_FLOAT_EQ(g->GetDrawScale(), 1.f);
  EXPECT_EQ(g->WindowWidth(), 498);
  EXPECT_EQ(g->WindowHeight(), 214);
}

TEST_F(ResizerFixture, HandleIsHitBeforeTheControlsUnderIt)
{
  // At scale 1 the Mix knob (437 .. 479, 165 .. 202) stays clear of the handle.
  EXPECT_EQ(g->GetMouseControl(478, 201), pMixKnob);
  EXPECT_EQ(g->GetMouseControl(490, 205), g->GetCornerResizer());

  // Below 17/19 the handle, 17/scale points wide, reaches into the knob.
  g->Resize(498, 214, 0.7f);
  // At 0.7 the handle starts at 498 − 24.29 = 473.71. Half a point in from there is x ≈ 474.21,
  // which still lies inside the knob's 437 .. 479.
  const float inside = 498.f - 17.f / 0.7f + 0.5f;
  ASSERT_TRUE(pMixKnob->GetRECT().Contains(inside, 201));
  EXPECT_EQ(g->GetMouseControl(inside, 201), g->GetCornerResizer());
  const float before = g->GetDrawScale();
  g->OnMouseDown(inside, 201, IMouseMod(true));
  EXPECT_TRUE(g->GetCornerResizer()->IsDragging());
  g->OnMouseUp(inside, 201, IMouseMod(true));
  // Pressing and releasing without moving leaves the scale unchanged, and the knob underneath
  // receives nothing.
  EXPECT_EQ(g->GetDrawScale(), before);
  EXPECT_EQ(pMixKnob->GetValue(), 0.0) << "the knob got nothing";
}
