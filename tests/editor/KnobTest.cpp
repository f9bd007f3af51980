// The editor's knob: frame selection, Alt-press reset, dragging, typed entry
// (on every control bound to a parameter) and the value read-out on mouse-over.

#include "EditorFixture.h"
#include "ParamTextCases.h"
#include "ProcessLocale.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace editortest
{
namespace
{
IMouseMod Left() { return IMouseMod(true); }
IMouseMod AltLeft() { return IMouseMod(true, false, false, false, true); }

PixelImage Pixels(const IGraphics& g) { return g.GetPixels(); }
} // namespace

// Frames are numbered from 1, and value v on f frames selects the nearest of 1 + v * (f - 1). For
// 0.5 on 31 frames, 1 + 15 = 16. For 0.99 on 61 frames, 60.4 gives 60. Values below 0, values
// above 1 and NaN clamp to an end frame.
TEST(KnobFrame, NearestFrameWithHalvesUpAndClampedEnds)
{
  struct Row
  {
    double value;
    int frames;
    int frame;
  };
  const Row kRows[] = {
    {0.0, 61, 1},  {1.0, 61, 61}, {1.0, 31, 31},  {0.5, 61, 31}, {0.5, 31, 16},
    {0.99, 61, 60}, {-0.5, 61, 1}, {-0.01, 31, 1}, {1.5, 31, 31}, {std::numeric_limits<double>::quiet_NaN(), 61, 1},
  };
  for (const Row& row : kRows)
    EXPECT_EQ(IKnobControl::SelectFrame(row.value, row.frames), row.frame)
      << "value " << row.value << " on " << row.frames << " frames";
}

TEST_F(EditorTest, KnobDrawsTheSelectedFrameIntoItsRectangle)
{
  IGraphics& g = Open();
  struct Row
  {
    int pos;
    double value;
    int frame;
  };
  // By the SelectFrame rows, these frames mean 61 frames for the threshold and ratio bitmaps and
  // 31 for mix.
  for (const Row& row : {Row{kPosThresh, 0.99, 60}, Row{kPosRatio, 1.0, 61}, Row{kPosMix, 0.5, 16}, Row{kPosDeEss, 0.0, 1}})
  {
    SCOPED_TRACE("control " + std::to_string(row.pos));
    IKnobControl& knob = Knob(row.pos);
    knob.SetValue(row.value);
    RedrawAll();
    const PixelImage drawn = Pixels(g);

    // With the knob hidden, a redraw paints only what lies beneath it. Drawing the chosen frame by
    // hand on top then gives the picture that the knob itself should produce.
    knob.Hide(true);
    RedrawAll();
    g.DrawBitmap(knob.GetBitmap(), knob.GetKnobRect(), row.frame, &knob.GetBlend());
    knob.Hide(false);
    EXPECT_TRUE(SamePixels(drawn, Pixels(g)));
  }
}

TEST_F(EditorTest, AltPressResetsToDefaultAndTheDragContinuesFromBefore)
{
  IGraphics& g = Open();
  struct Row
  {
    int paramIdx;
    int pos;
    double start;
    double def;
    double afterDrag; // start moved up by a tenth of the range
  };
  // The afterDrag values show a tenth of each range: the threshold moves 4 (a range of 40) and mix
  // moves 10 (a range of 100).
  for (const Row& row : {Row{kThresh, kPosThresh, -30.0, -20.0, -26.0}, Row{kMix, kPosMix, 40.0, 100.0, 50.0}})
  {
    SCOPED_TRACE("parameter " + std::to_string(row.paramIdx));
    SetFromHost(row.paramIdx, row.start);
    mPlug->mHostChanges.clear();
    IKnobControl& knob = Knob(row.pos);
    const IRECT r = knob.GetRECT();

    // An Alt-press sets the default and tells the host exactly once, with the normalised default.
    // The knob is still dragging after the press.
    g.OnMouseDown(r.MW(), r.MH(), AltLeft());
    EXPECT_DOUBLE_EQ(Value(row.paramIdx), row.def);
    EXPECT_DOUBLE_EQ(row.paramIdx == kThresh ? mPlug->mThreshDb : mPlug->mMix, row.def) << "the chain follows";
    ASSERT_EQ(mPlug->mHostChanges.size(), 1u);
    EXPECT_EQ(mPlug->mHostChanges[0].first, row.paramIdx);
    EXPECT_DOUBLE_EQ(mPlug->mHostChanges[0].second, mPlug->GetParam(row.paramIdx)->GetDefault(true));
    EXPECT_TRUE(knob.IsDragging());
    EXPECT_FALSE(g.IsCursorHidden());

    // Up by a tenth of the travel (height times gearing), no release between.
    const float dY = -0.1f * r.H() * 4.f;
    // A negative dY moves upward. The drag starts from the reset default and not from the start
    // value.
    g.OnMouseDrag(r.MW(), r.MH() + dY, 0.f, dY, Left());
    EXPECT_NEAR(Value(row.paramIdx), row.afterDrag, 1e-5);
    EXPECT_FALSE(g.IsCursorHidden());
    g.OnMouseUp(r.MW(), r.MH() + dY, Left());
    EXPECT_FALSE(knob.IsDragging());
  }
}

TEST_F(EditorTest, PlainPressDragsFromTheCurrentValueAndRightPressOpensNothing)
{
  IGraphics& g = Open();
  IKnobControl& knob = Knob(kPosGain);
  const IRECT r = knob.GetRECT();

  g.OnMouseDown(r.MW(), r.MH(), Left());
  EXPECT_DOUBLE_EQ(Value(kGain), 0.0) << "a press alone changes nothing";
  EXPECT_TRUE(mPlug->mHostChanges.empty());
  EXPECT_FALSE(g.IsCursorHidden());
  // A twentieth of the travel takes gain from 0 to 1, so the gain range is 20 wide.
  const float dY = -0.05f * r.H() * 4.f;
  g.OnMouseDrag(r.MW(), r.MH() + dY, 0.f, dY, Left());
  g.OnMouseUp(r.MW(), r.MH() + dY, Left());
  EXPECT_NEAR(Value(kGain), 1.0, 1e-5);
  EXPECT_NEAR(mPlug->mGainDb, 1.0f, 1e-5f);

  // IMouseMod(false, true) is a right-button press, and it must open no text entry.
  g.OnMouseDown(r.MW(), r.MH(), IMouseMod(false, true));
  g.OnMouseUp(r.MW(), r.MH(), IMouseMod(false, true));
  EXPECT_EQ(g.GetTextEntry(), nullptr);
}

TEST_F(EditorTest, DoubleClickOpensTypedEntryAtTheDeliverablesTextSize)
{
  IGraphics& g = Open();
  SetFromHost(kThresh, -30.0);
  mPlug->mHostChanges.clear();
  IKnobControl& knob = Knob(kPosThresh);
  const IRECT r = knob.GetRECT();

  // A double-click opens the entry without changing the value or telling the host.
  g.OnMouseDblClick(r.MW(), r.MH(), Left());
  const ITextEntry* pEntry = g.GetTextEntry();
  ASSERT_NE(pEntry, nullptr);
  EXPECT_EQ(pEntry->mControl, &knob);
#if defined(OS_WIN)
  // The entry's text size differs by platform, while the knob's own read-out keeps 17.
  EXPECT_EQ(pEntry->mText.mSize, 21.25f);
#else
  EXPECT_EQ(pEntry->mText.mSize, 17.f);
#endif
  EXPECT_EQ(pEntry->mText.mTextEntryBGColor, COLOR_WHITE);
  EXPECT_EQ(pEntry->mText.mTextEntryFGColor, COLOR_BLACK);
  EXPECT_EQ(pEntry->mString, "-30.0");
  EXPECT_EQ(knob.GetText().mSize, 17.f) << "the read-out keeps its size";
  EXPECT_DOUBLE_EQ(Value(kThresh), -30.0) << "no reset to the default";
  EXPECT_TRUE(mPlug->mHostChanges.empty());

  g.SetTextEntryText("-12.5");
  RedrawAll();
  Snapshot("typed-entry");
  g.ConfirmTextEntry();
  EXPECT_EQ(g.GetTextEntry(), nullptr);
  EXPECT_DOUBLE_EQ(Value(kThresh), -12.5);
  EXPECT_FLOAT_EQ(mPlug->mThreshDb, -12.5f);
  // 0.6875 is (-12.5 - min) / 40. With the 40-wide range the drag row shows, min is -40 and the
  // default of -20 sits at 0.5.
  EXPECT_DOUBLE_EQ(knob.GetValue(), 0.6875);
  ASSERT_FALSE(mPlug->mHostChanges.empty());
  EXPECT_EQ(mPlug->mHostChanges.back().first, kThresh);
  EXPECT_DOUBLE_EQ(mPlug->mHostChanges.back().second, 0.6875);
}

// Typed entry on every control bound to a parameter: the entry opens with the
// parameter's text, and confirming that text gives a value that shows the same
// text; in the C locale and in a comma-decimal one set for the whole process,
// as hosts started from a European desktop set it, with the same texts in
// both. Text that is no value of the parameter changes nothing and tells the
// host nothing.
TEST_F(EditorTest, TypedEntryReadsBackEveryTextItShowsInEveryLocale)
{
  // Every text shown is collected for each locale. The last check then requires the two lists to
  // be identical, so the decimal separator never follows the locale.
  std::vector<std::string> shownIn[2];
  const char* locales[2] = {testsupport::kCLocale, testsupport::kCommaLocale};
  for (int l = 0; l < 2; ++l)
  {
    testsupport::ProcessLocale locale(locales[l]);
    ASSERT_TRUE(locale.Ok()) << locales[l];
    // The editor is opened after the locale is set and closed before it goes out of scope.
    IGraphics& g = Open();
    // Positions kPosSideCh to kPosClipThsh are the parameter-bound controls in the layout list.
    // The LEDs and the gain-reduction meter come before them.
    for (int pos = kPosSideCh; pos <= kPosClipThsh; ++pos)
    {
      IControl& control = Control(pos);
      const int idx = control.GetParamIdx();
      ASSERT_GE(idx, 0) << pos;
      const IParam& param = *mPlug->GetParam(idx);
      // For a stepped parameter, steps is range / step rounded to the nearest whole number; for a
      // continuous one it is 0.
      const int steps = param.GetStepped() ? static_cast<int>(std::lround(param.GetRange() / param.GetStep())) : 0;
      for (double x : testsupport::NormalisedSpread(steps))
      {
        SetFromHost(idx, param.FromNormalized(x));
        g.PromptUserInput(control, control.GetRECT());
        ASSERT_NE(g.GetTextEntry(), nullptr);
        const std::string shown = g.GetTextEntry()->mString;
        shownIn[l].push_back(shown);
        // Confirming exactly the shown text must give a value whose display is that same text.
        g.SetTextEntryText(shown.c_str());
        g.ConfirmTextEntry();
        WDL_String again;
        param.GetDisplay(again);
        EXPECT_EQ(again.Get(), shown) << locales[l] << ": parameter " << idx << " at " << x;
      }
      const double before = Value(idx);
      mPlug->mHostChanges.clear();
      // Each rejected entry must close and leave the value as it was. The host log is checked
      // once, after all the rejected texts.
      for (const char* junk : testsupport::kNotAValue)
      {
        g.PromptUserInput(control, control.GetRECT());
        g.SetTextEntryText(junk);
        g.ConfirmTextEntry();
        EXPECT_EQ(g.GetTextEntry(), nullptr);
        EXPECT_EQ(Value(idx), before) << locales[l] << ": parameter " << idx << " took '" << junk << "'";
      }
      EXPECT_TRUE(mPlug->mHostChanges.empty()) << "parameter " << idx;
    }
    Close();
  }
  EXPECT_EQ(shownIn[0], shownIn[1]);
}

// The read-out drawn on hover must be exactly the parameter's text (with
// its unit when it has one) in the knob's style and text rectangle.
TEST_F(EditorTest, HoverShowsTheValueWithItsUnitAndLeavingHidesIt)
{
  IGraphics& g = Open();
  struct Row
  {
    int pos;
    const char* text;
  };
  for (const Row& row : {Row{kPosThresh, "-20.0 dB"}, Row{kPosRatio, "1.00"}, Row{kPosMix, "100 %"}})
  {
    SCOPED_TRACE(row.text);
    IKnobControl& knob = Knob(row.pos);
    const IRECT r = knob.GetRECT();
    // Moving the mouse out first makes sure no read-out appears in the plain image.
    g.OnMouseOut();
    RedrawAll();
    const PixelImage plain = Pixels(g);
    // The expected picture is the plain editor with the text drawn over it by hand, in the knob's
    // style and text rectangle.
    g.DrawText(knob.GetText(), row.text, knob.GetTextRect());
    const PixelImage expected = Pixels(g);
    ASSERT_FALSE(SamePixels(plain, expected)) << "the text must show";

    // The hover point is 10 below the knob's centre. Hovering alone must mark the knob dirty.
    g.OnMouseOver(r.MW(), r.MH() + 10.f, IMouseMod());
    EXPECT_TRUE(knob.GetMouseIsOver());
    EXPECT_TRUE(knob.IsDirty());
    RedrawAll();
    EXPECT_TRUE(SamePixels(Pixels(g), expected));
    if (row.pos == kPosThresh)
      Snapshot("hover-thresh");

    // Moving to a point near the corner, away from the knob, ends the hover.
    g.OnMouseOver(0.5f, 0.5f, IMouseMod());
    EXPECT_FALSE(knob.GetMouseIsOver());
    // This redraw marks nothing dirty, so the read-out disappears only if leaving marked the knob
    // dirty by itself.
    g.OnFrameTimer();
    EXPECT_TRUE(SamePixels(Pixels(g), plain));
  }
}
} // namespace editortest
