/*
 * Checks how an embedded graphics object handles controls: tag registration, background ordering,
 * mouse routing to the topmost visible control, mouse-over tracking, bitmap switch and knob edits
 * and how they reach the plug-in, delegate writes, default values and typed entry. Each test gets
 * a fresh plug-in and graphics object from the fixture. It attaches controls, drives them through
 * the graphics object's mouse and text-entry calls, and then reads back control values, parameter
 * values and the plug-in's log. ProbeControl is used wherever only the order of delivered mouse
 * events matters.
 */
#include "IPlugParameter.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace testsupport;

namespace
{
// A control that records the mouse events it receives.
class ProbeControl : public IControl
{
public:
  // Draw does nothing, so the control only collects events. Only a press stores its modifiers, so
  // mLastMod shows the modifiers of the most recent OnMouseDown.
  explicit ProbeControl(const IRECT& bounds, int paramIdx = kNoParameter) : IControl(bounds, paramIdx) {}
  void Draw(IGraphics&) override {}
  void OnMouseDown(float, float, const IMouseMod& mod) override
  {
    mEvents.push_back("down");
    mLastMod = mod;
  }
  void OnMouseUp(float, float, const IMouseMod&) override { mEvents.push_back("up"); }
  void OnMouseDrag(float, float, float, float, const IMouseMod&) override { mEvents.push_back("drag"); }
  void OnMouseDblClick(float, float, const IMouseMod&) override { mEvents.push_back("dblclick"); }
  void OnMouseWheel(float, float, const IMouseMod&, float) override { mEvents.push_back("wheel"); }
  // Calls the base after recording so the control's mouse-over state is kept. The mouse-over test
  // reads that state through GetMouseIsOver.
  void OnMouseOver(float x, float y, const IMouseMod& mod) override
  {
    mEvents.push_back("over");
    IControl::OnMouseOver(x, y, mod);
  }
  // Like OnMouseOver, defers to the base so GetMouseIsOver turns false when the pointer leaves.
  void OnMouseOut() override
  {
    mEvents.push_back("out");
    IControl::OnMouseOut();
  }

  std::vector<std::string> mEvents;
  IMouseMod mLastMod;
};

// Steps a pumped frame (the frame timer at 60 frames per second).
void NextFrame(IGraphics& g)
{
  // 1000 / 60 ≈ 16.67 ms is one full frame period, so each call lets one frame draw and clears
  // pending dirty marks. Later IsDirty checks then reflect only changes made after it.
  g.Pump(1000.0 / 60.0);
}

// plug is declared before g, so it is constructed first and already exists when
// MakeEmbeddedGraphics(plug) initialises g.
struct ControlFixture : ::testing::Test
{
  TestPlugin plug;
  std::unique_ptr<IGraphics> g = MakeEmbeddedGraphics(plug);
};
} // namespace

// Tags 0 and 13 are registered. kNoTag registers nothing, and the neighbouring numbers -1, 1, 10,
// 12 and 14 must all find nothing.
TEST_F(ControlFixture, TagsAreRegisteredOnceAndARepeatedTagIsRefused)
{
  auto* pA = new ProbeControl(IRECT(0, 0, 10, 10));
  auto* pB = new ProbeControl(IRECT(0, 0, 10, 10));
  auto* pUntagged = new ProbeControl(IRECT(0, 0, 10, 10));
  EXPECT_EQ(g->AttachControl(pA, 0), pA);
  EXPECT_EQ(g->AttachControl(pB, 13), pB);
  EXPECT_EQ(g->AttachControl(pUntagged, kNoTag), pUntagged);
  EXPECT_EQ(g->GetControlWithTag(0), pA);
  EXPECT_EQ(g->GetControlWithTag(13), pB);
  EXPECT_EQ(pB->GetTag(), 13);
  for (int tag : {-1, 1, 10, 12, 14})
    EXPECT_EQ(g->GetControlWithTag(tag), nullptr) << tag;

  // The refused control is not attached and not leaked (the sanitiser's
  // leak check would report it).
  EXPECT_EQ(g->AttachControl(new ProbeControl(IRECT(0, 0, 10, 10)), 13), nullptr);
  // Three controls, because the duplicate-tag attach returned nullptr and left the list and the
  // tag 13 entry unchanged.
  EXPECT_EQ(g->NControls(), 3);
  EXPECT_EQ(g->GetControlWithTag(13), pB);
  // A null control is refused as well and does not reserve its tag.
  EXPECT_EQ(g->AttachControl(nullptr, 5), nullptr);
  EXPECT_EQ(g->GetControlWithTag(5), nullptr);
}

// The background is attached second but ends up at index 0, so it is drawn first and is hit last.
// Its rectangle takes the image size, 498 x 214.
TEST_F(ControlFixture, BackgroundGoesToTheFrontOfTheList)
{
  auto* pFirst = new ProbeControl(IRECT(0, 0, 10, 10));
  g->AttachControl(pFirst);
  IControl* pBackground = g->AttachBackground("Background.png");
  ASSERT_NE(pBackground, nullptr);
  EXPECT_EQ(g->GetControl(0), pBackground);
  EXPECT_EQ(g->GetControl(1), pFirst);
  EXPECT_EQ(pBackground->GetRECT(), IRECT(0, 0, 498, 214));
  EXPECT_EQ(pBackground->GetParamIdx(), kNoParameter);
  EXPECT_EQ(pBackground->GetTag(), kNoTag);
}

// All three probes overlap. pSwitch is attached after pLamp and covers it, and pHidden is on top
// but hidden, so pSwitch must win wherever they overlap.
TEST_F(ControlFixture, MouseGoesToTheTopmostControlUnderThePointer)
{
  g->AttachBackground("Background.png");
  auto* pLamp = new ProbeControl(IRECT(99, 70.5f, 151, 122.5f));
  auto* pSwitch = new ProbeControl(IRECT(94.5f, 65, 155.5f, 126));
  auto* pHidden = new ProbeControl(IRECT(94.5f, 65, 155.5f, 126));
  g->AttachControl(pLamp);
  g->AttachControl(pSwitch);
  g->AttachControl(pHidden);
  pHidden->Hide(true);

  EXPECT_EQ(g->GetMouseControl(120, 90), pSwitch);
  // (95, 66) is inside pSwitch but outside pLamp, which starts at 99, 70.5.
  EXPECT_EQ(g->GetMouseControl(95, 66), pSwitch);
  EXPECT_EQ(g->GetMouseControl(10, 10), g->GetControl(0)); // the background
  // Outside the window no control is hit, not even the background.
  EXPECT_EQ(g->GetMouseControl(-1, 10), nullptr);
  // Right and bottom edges belong to the neighbour.
  EXPECT_NE(g->GetMouseControl(155.5f, 100), pSwitch);

  // Per the checks below, this sets both L (left button) and A (alt).
  const IMouseMod altLeft(true, false, false, false, true);
  g->OnMouseDown(120, 90, altLeft);
  // The drag lands at 300, 300, far outside pSwitch, yet it still goes to pSwitch because the
  // press started there. The release follows the same rule.
  g->OnMouseDrag(300, 300, 180, 210, altLeft); // a drag stays with the pressed control
  g->OnMouseUp(300, 300, altLeft);
  g->OnMouseDblClick(120, 90, IMouseMod(true));
  g->OnMouseWheel(120, 90, IMouseMod(), 1.f);
  // Double-click and wheel are routed by position, and 120, 90 is over pSwitch again.
  EXPECT_EQ(pSwitch->mEvents, (std::vector<std::string>{"down", "drag", "up", "dblclick", "wheel"}));
  EXPECT_TRUE(pSwitch->mLastMod.A);
  EXPECT_TRUE(pSwitch->mLastMod.L);
  EXPECT_TRUE(pLamp->mEvents.empty());
  EXPECT_TRUE(pHidden->mEvents.empty());
}

TEST_F(ControlFixture, MouseOverOnlyWhenSwitchedOnAndOutWhenLeaving)
{
  auto* pA = new ProbeControl(IRECT(0, 0, 50, 50));
  auto* pB = new ProbeControl(IRECT(100, 0, 150, 50));
  g->AttachControl(pA);
  g->AttachControl(pB);

  // Mouse-over is off until EnableMouseOver(true), so this move reaches no control.
  g->OnMouseOver(10, 10, IMouseMod());
  EXPECT_TRUE(pA->mEvents.empty());

  g->EnableMouseOver(true);
  g->OnMouseOver(10, 10, IMouseMod());
  // A second move inside pA sends a second "over" to it.
  g->OnMouseOver(20, 10, IMouseMod());
  EXPECT_TRUE(pA->GetMouseIsOver());
  // Moving into pB sends "out" to pA and "over" to pB.
  g->OnMouseOver(110, 10, IMouseMod());
  EXPECT_FALSE(pA->GetMouseIsOver());
  EXPECT_TRUE(pB->GetMouseIsOver());
  // The pointer leaving the window sends "out" to the control that last had it, which is pB.
  g->OnMouseOut();
  EXPECT_FALSE(pB->GetMouseIsOver());
  EXPECT_EQ(pA->mEvents, (std::vector<std::string>{"over", "over", "out"}));
  EXPECT_EQ(pB->mEvents, (std::vector<std::string>{"over", "out"}));
}

TEST_F(ControlFixture, SwitchClicksStepThroughTheStatesAndWrapAndReachThePlugin)
{
  // The strip holds three frames. The control takes the size of one frame, 64 x 64, as the
  // rectangle check shows.
  const IBitmap lever = g->LoadBitmap("toggleSwitch.png", 3);
  IControl* pSwitch = g->AttachControl(new IBSwitchControl(411.5f, 65, lever, kMode));
  EXPECT_EQ(pSwitch->GetRECT(), IRECT(411.5f, 65, 475.5f, 129));
  // Clears log entries from setup so the first four entries belong to the first click.
  plug.mLog.clear();

  // Starting from 0, each click moves one state forward and wraps after the last: 0→1→2→0→1.
  const int expected[] = {1, 2, 0, 1};
  for (int step : expected)
  {
    g->OnMouseDown(440, 100, IMouseMod(true));
    g->OnMouseUp(440, 100, IMouseMod(true));
    EXPECT_EQ(plug.GetParam(kMode)->Int(), step);
  }
  // Each click is one host gesture carrying the edit.
  ASSERT_GE(plug.mLog.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(plug.mLog.begin(), plug.mLog.begin() + 4),
            (std::vector<std::string>{"begin 1", "inform 1", "ui 1 3", "end 1"}));

  // A double-click is two clicks.
  g->OnMouseDblClick(440, 100, IMouseMod(true));
  // The double-click advances one step, from 1 to 2, and the release that follows adds none.
  g->OnMouseUp(440, 100, IMouseMod(true));
  EXPECT_EQ(plug.GetParam(kMode)->Int(), 2);

  IControl* pToggle = g->AttachControl(new IBSwitchControl(0, 0, g->LoadBitmap("aheadBtn.png", 2), kFlag));
  // A two-frame strip behaves as a toggle: on, off, on, leaving the control at 1.0.
  for (bool expectedOn : {true, false, true})
  {
    g->OnMouseDown(5, 5, IMouseMod(true));
    g->OnMouseUp(5, 5, IMouseMod(true));
    EXPECT_EQ(plug.GetParam(kFlag)->Bool(), expectedOn);
  }
  EXPECT_EQ(pToggle->GetValue(), 1.0);
}

TEST_F(ControlFixture, KnobDragsVerticallyWithGearingFromThePressValue)
{
  const IBitmap knob = g->LoadBitmap("knob.png", 61);
  auto* pKnob = new IBKnobControl(IRECT(169, 76.5f, 222, 142.5f), knob, kGain);
  g->AttachControl(pKnob);
  EXPECT_EQ(pKnob->GetRECT(), IRECT(169, 76.5f, 222, 142.5f)); // one frame, centred
  // Starts from the midpoint so the drag can move the value either way.
  pKnob->SetValueFromDelegate(0.5);

  // Upwards by a quarter of height x gearing raises the value by 0.25.
  const float quarter = 66.f * 4.f * 0.25f;
  g->OnMouseDown(190, 100, IMouseMod(true));
  EXPECT_TRUE(pKnob->IsDragging());
  EXPECT_TRUE(g->IsCursorHidden());
  // The upward drag is split into two half steps of 33. Together they move 66 = 0.25 × 66 × 4
  // points, which the test expects to add exactly 0.25: 0.5 → 0.75, or 7.5 on Gain's 0 .. 10
  // range.
  g->OnMouseDrag(190, 100 - quarter / 2, 0, -quarter / 2, IMouseMod(true));
  g->OnMouseDrag(190, 100 - quarter, 0, -quarter / 2, IMouseMod(true));
  EXPECT_NEAR(pKnob->GetValue(), 0.75, 1e-9);
  EXPECT_NEAR(plug.GetParam(kGain)->Value(), 7.5, 1e-9);
  // Past the end it stops at 1, and coming back starts from 1.
  g->OnMouseDrag(190, -1000, 0, -1000, IMouseMod(true));
  // The previous drag pinned the value at 1. Moving down 66 from there takes it to 0.75, so
  // overshoot is not remembered.
  g->OnMouseDrag(190, -1000, 0, quarter, IMouseMod(true));
  EXPECT_NEAR(pKnob->GetValue(), 0.75, 1e-9);
  // Fine control (Shift) moves ten times less.
  g->OnMouseDrag(190, -1000, 0, quarter, IMouseMod(true, false, true));
  EXPECT_NEAR(pKnob->GetValue(), 0.725, 1e-9);
  g->OnMouseUp(190, 0, IMouseMod(true));
  EXPECT_FALSE(pKnob->IsDragging());
  EXPECT_FALSE(g->IsCursorHidden());

  // A wheel delta of 2 adds 0.02 here: 0.725 → 0.745.
  g->OnMouseWheel(190, 100, IMouseMod(), 2.f);
  EXPECT_NEAR(pKnob->GetValue(), 0.745, 1e-9);

  // A right-press opens no text field while typed entry is disabled.
  g->OnMouseDown(190, 100, IMouseMod(false, true));
  EXPECT_EQ(g->GetTextEntry(), nullptr);
}

TEST_F(ControlFixture, DelegateWritesAreIgnoredWhileTheMouseHoldsTheControl)
{
  auto* pKnob = new IBKnobControl(0, 0, g->LoadBitmap("mixKnob.png", 31), kGain);
  g->AttachControl(pKnob);
  // Lets the first frame draw so the attach's own dirty mark is cleared before the checks.
  NextFrame(*g);

  pKnob->SetValueFromDelegate(0.3);
  EXPECT_EQ(pKnob->GetValue(), 0.3);
  EXPECT_TRUE(pKnob->IsDirty());
  // A frame passes first so that the dirty mark from 0.3 is gone and the next check sees only the
  // effect of rewriting the same value.
  NextFrame(*g);
  pKnob->SetValueFromDelegate(0.3);
  EXPECT_FALSE(pKnob->IsDirty()) << "an unchanged value marks nothing";

  // Remembers the log length so the loop below inspects only entries added by this part of the
  // test.
  const size_t logged = plug.mLog.size();
  g->OnMouseDown(10, 10, IMouseMod(true));
  // Ignored while the control is pressed, so the value stays at 0.3. After the release the same
  // write is accepted.
  pKnob->SetValueFromDelegate(0.9);
  EXPECT_EQ(pKnob->GetValue(), 0.3);
  g->OnMouseUp(10, 10, IMouseMod(true));
  pKnob->SetValueFromDelegate(0.9);
  EXPECT_EQ(pKnob->GetValue(), 0.9);
  // Values from the plug-in are not sent back to it.
  for (size_t i = logged; i < plug.mLog.size(); ++i)
    EXPECT_EQ(plug.mLog[i].rfind("inform", 0), std::string::npos) << plug.mLog[i];
}

// After 0.9 (Gain 9.0), a double-click resets to the default, 0.5 or 5.0, and the host is told.
TEST_F(ControlFixture, DoubleClickAndSetValueToDefaultRestoreTheParameterDefault)
{
  auto* pKnob = new IBKnobControl(0, 0, g->LoadBitmap("mixKnob.png", 31), kGain);
  g->AttachControl(pKnob);
  pKnob->SetValueFromUserInput(0.9);
  EXPECT_NEAR(plug.GetParam(kGain)->Value(), 9.0, 1e-9);
  g->OnMouseDblClick(10, 10, IMouseMod(true));
  EXPECT_NEAR(pKnob->GetValue(), 0.5, 1e-9);
  EXPECT_NEAR(plug.GetParam(kGain)->Value(), 5.0, 1e-9);

  pKnob->SetValueFromUserInput(0.1);
  // Uses the value index under 10, 10 to reach the same reset without the mouse.
  pKnob->SetValueToDefault(pKnob->GetValIdxForPos(10, 10));
  EXPECT_NEAR(plug.GetParam(kGain)->Value(), 5.0, 1e-9);
}

TEST_F(ControlFixture, TypedEntryOpensOnlyWhenEnabledAndSetsTheParameterOnConfirm)
{
  auto* pKnob = new IBKnobControl(0, 0, g->LoadBitmap("knob.png", 61), kGain);
  g->AttachControl(pKnob);
  // The 21.25-point size is checked against the entry field below to show that the field copies
  // the control's style.
  const IText style(21.25f, COLOR_WHITE, "Poppins-Medium", EAlign::Center, EVAlign::Top);
  pKnob->SetText(style);

  pKnob->PromptUserInput(0);
  EXPECT_EQ(g->GetTextEntry(), nullptr) << "typed entry starts disabled";

  // false enables the prompt. Until now PromptUserInput did nothing.
  pKnob->DisablePrompt(false);
  pKnob->PromptUserInput(0);
  const ITextEntry* pEntry = g->GetTextEntry();
  ASSERT_NE(pEntry, nullptr);
  EXPECT_EQ(pEntry->mControl, pKnob);
  EXPECT_EQ(pEntry->mText.mSize, 21.25f);
  EXPECT_EQ(pEntry->mText.mTextEntryBGColor, DEFAULT_TEXTENTRY_BGCOLOR);
  // The field is seeded with Gain's current value, 5.0, as text.
  EXPECT_EQ(pEntry->mString, "5.0");
  // The style the field opened with stays, whatever the control does next.
  pKnob->SetText(style.WithSize(17.f));
  EXPECT_EQ(g->GetTextEntry()->mText.mSize, 21.25f);
  EXPECT_NEAR(plug.GetParam(kGain)->Value(), 5.0, 1e-9) << "nothing changes before confirming";

  g->SetTextEntryText("7.3");
  // Confirming closes the field and sets Gain to 7.3, which shows on the knob as 0.73. The edit is
  // wrapped as a gesture whose last log entry is an end entry.
  g->ConfirmTextEntry();
  EXPECT_EQ(g->GetTextEntry(), nullptr);
  EXPECT_NEAR(plug.GetParam(kGain)->Value(), 7.3, 1e-9);
  EXPECT_NEAR(pKnob->GetValue(), 0.73, 1e-9);
  EXPECT_EQ(plug.mLog.back(), "end 0");

  pKnob->PromptUserInput(0);
  g->SetTextEntryText("1.0");
  // Cancelling closes the field without touching the parameter.
  g->CancelTextEntry();
  EXPECT_NEAR(plug.GetParam(kGain)->Value(), 7.3, 1e-9);

  // A control without a parameter opens nothing.
  auto* pLed = new IBitmapControl(0, 0, g->LoadBitmap("RedLED.png", 2));
  g->AttachControl(pLed);
  pLed->DisablePrompt(false);
  pLed->PromptUserInput(0);
  EXPECT_EQ(g->GetTextEntry(), nullptr);
}
