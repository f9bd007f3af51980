// Clicks on the switches, and which control a press reaches where controls
// overlap.

#include "EditorFixture.h"

#include "wdlstring.h"

#include <string>
#include <vector>

namespace editortest
{
namespace
{
std::string Display(const IParam& param)
{
  WDL_String text;
  param.GetDisplay(text);
  return text.Get();
}
} // namespace

TEST_F(EditorTest, SwitchClicksStepThroughTheValuesAndWrap)
{
  Open();
  struct Row
  {
    int pos;
    int paramIdx;
    std::vector<std::string> texts; // before the first click, then after each click
  };
  const Row kRows[] = {
    {kPosSideCh, kSideCh, {"IntSC", "ExtSC", "IntSC"}},
    {kPosLkAhead, kLkAhead, {"Off", "Ahead", "Off"}},
    {kPosOutClip, kOutClip, {"Off", "On", "Off"}},
    {kPosProcess, kProcess, {"Processing", "Out", "Processing"}},
    {kPosEGate, kEGate, {"Out", "3.0:1", "1.5:1", "Out"}},
    {kPosSpeed, kSpeed, {"Normal", "Fast", "Slow", "Normal"}},
  };
  for (const Row& row : kRows)
  {
    const IParam& param = *mPlug->GetParam(row.paramIdx);
    IBSwitchControl& control = dynamic_cast<IBSwitchControl&>(Control(row.pos));
    for (size_t step = 0; step < row.texts.size(); ++step)
    {
      SCOPED_TRACE(std::string(param.GetName()) + " step " + std::to_string(step));
      if (step > 0)
      {
        mPlug->mHostChanges.clear();
        ClickCentre(row.pos);
        ASSERT_EQ(mPlug->mHostChanges.size(), 1u);
        EXPECT_EQ(mPlug->mHostChanges[0].first, row.paramIdx);
      }
      EXPECT_EQ(Display(param), row.texts[step]);
      // The lever (or lamp) shows the frame of the value's index.
      EXPECT_EQ(IBitmapBase::FrameForValue(control.GetValue(), control.GetBitmap().N()), param.Int() + 1);
    }
  }
  // The chain's mirrors follow the clicks.
  EXPECT_EQ(mPlug->mEGateMode, kEGateOut);
  EXPECT_TRUE(mPlug->mProcessOn);
}

TEST_F(EditorTest, OnlyTheGateLampAndTheClipStripLieUnderOtherControls)
{
  IGraphics& g = Open();
  for (int a = kPosProcessLED; a < kNumLayoutControls; ++a)
    for (int b = a + 1; b < kNumLayoutControls; ++b)
    {
      const bool overlap = Control(a).GetRECT().Intersects(Control(b).GetRECT());
      const bool expected = (a == kPosGateLED && b == kPosEGate) || (a == kPosClipLED && b == kPosClipThsh);
      EXPECT_EQ(overlap, expected) << "controls " << a << " and " << b;
    }

  // A click in the gate lamp reaches the EGate switch over it.
  const IRECT lamp = Control(kPosGateLED).GetRECT();
  EXPECT_EQ(g.GetMouseControl(lamp.MW(), lamp.MH()), &Control(kPosEGate));
  Click(lamp.MW(), lamp.MH());
  EXPECT_EQ(mPlug->GetParam(kEGate)->Int(), kEGate30To1);

  // The half-point strip shared by the clip LED and the ClipThsh knob
  // belongs to the knob.
  EXPECT_EQ(g.GetMouseControl(388.75f, 190.f), &Control(kPosClipThsh));
  EXPECT_EQ(g.GetMouseControl(389.25f, 190.f), &Control(kPosClipLED));
}
} // namespace editortest
