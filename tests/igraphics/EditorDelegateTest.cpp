/*
 * Checks how a plug-in and its editor work together: making and laying out the editor when the
 * window opens, pushing every parameter to it, keeping the last size and scale across close and
 * reopen, forwarding plug-in values to bound or tagged controls, and routing editor edits to the
 * parameter and host. The fixture installs two lambdas that record "make" and "layout at <scale>"
 * in the plug-in's log, so the tests can check call order against later log entries. Controls are
 * fetched by index in attach order: 0 is the background, 1 the LED, 2 the switch and 3 the knob.
 */
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace testsupport;

namespace
{
constexpr int kLedTag = 13;

// A plug-in with a small editor: a switch on Mode, a knob on Gain, an LED.
struct EditorFixture : ::testing::Test
{
  EditorFixture()
  {
    plug.mMakeGraphicsFunc = [this]() {
      plug.mLog.push_back("make");
      // The make function is kept, so the editor can be rebuilt on every open.
      return MakeGraphics(plug, 498, 214, 60, 1.f);
    };
    plug.mLayoutFunc = [this](IGraphics* g) {
      // The scale is cut to four characters, so a draw scale of 1 logs "layout at 1.00" (from
      // "1.000000").
      plug.mLog.push_back("layout at " + std::to_string(g->GetDrawScale()).substr(0, 4));
      g->AttachBackground("Background.png");
      g->AttachCornerResizer(EUIResizerMode::Scale, false, COLOR_WHITE, COLOR_WHITE, COLOR_WHITE, 17.f);
      g->AttachControl(new IBitmapControl(222, 25.5f, g->LoadBitmap("GreenLED.png", 2)), kLedTag);
      g->AttachControl(new IBSwitchControl(411.5f, 65, g->LoadBitmap("toggleSwitch.png", 3), kMode));
      g->AttachControl(new IBKnobControl(262, 76.5f, g->LoadBitmap("knob.png", 61), kGain));
      g->SetScaleConstraints(0.67f, 1.5f);
      g->EnableMouseOver(true);
    };
  }

  IControl* Control(int idx) const { return plug.GetUI()->GetControl(idx); }

  TestPlugin plug;
};
} // namespace

TEST_F(EditorFixture, OpeningMakesLaysOutThenShowsEveryParameter)
{
  plug.GetParam(kMode)->Set(2.0);
  plug.GetParam(kGain)->Set(2.5);
  plug.mLog.clear();
  ASSERT_NE(plug.OpenWindow(nullptr), nullptr);
  ASSERT_NE(plug.GetUI(), nullptr);
  // The editor is made before it is laid out, and only then are the three parameters pushed to it,
  // one log entry each.
  EXPECT_EQ(plug.mLog, (std::vector<std::string>{"make", "layout at 1.00", "ui 0 4", "ui 1 4", "ui 2 4"}));
  EXPECT_EQ(Control(2)->GetValue(), 1.0);  // Mode's third value
  EXPECT_EQ(Control(3)->GetValue(), 0.25); // Gain 2.5 of 0 .. 10
  EXPECT_EQ(Control(1)->GetValue(), 0.0);  // the LED is bound to nothing
  EXPECT_EQ(plug.GetUI()->GetControlWithTag(kLedTag), Control(1));

  // A second open while open changes nothing.
  plug.mLog.clear();
  plug.OpenWindow(nullptr);
  EXPECT_TRUE(plug.mLog.empty());
  plug.CloseWindow();
}

TEST_F(EditorFixture, ReopeningRestoresTheLastSizeAndScale)
{
  plug.OpenWindow(nullptr);
  plug.GetUI()->Resize(498, 214, 1.2f);
  plug.CloseWindow();
  // Closing destroys the editor but keeps its last width, height and scale on the plug-in.
  EXPECT_EQ(plug.GetUI(), nullptr);
  EXPECT_EQ(plug.GetLastWidth(), 498);
  EXPECT_EQ(plug.GetLastHeight(), 214);
  EXPECT_FLOAT_EQ(plug.GetLastScale(), 1.2f);

  plug.mLog.clear();
  plug.OpenWindow(nullptr);
  // Entry 1 follows "make", so the new editor is laid out directly at the remembered 1.2 scale.
  EXPECT_EQ(plug.mLog[1], "layout at 1.20");
  EXPECT_FLOAT_EQ(plug.GetUI()->GetDrawScale(), 1.2f);
  EXPECT_EQ(plug.GetUI()->Width(), 498);
  EXPECT_EQ(plug.GetUI()->NControls(), 4) << "a new set of controls";
  plug.CloseWindow();
  plug.CloseWindow(); // closing twice is harmless
}

TEST_F(EditorFixture, ValuesFromThePluginReachTheBoundControls)
{
  // Without an editor only the plug-in's own reaction runs.
  plug.mLog.clear();
  // With no editor open, only the plug-in's own log entry appears and nothing is forwarded.
  plug.SendParameterValueFromDelegate(kGain, 0.4, true);
  EXPECT_EQ(plug.mLog, (std::vector<std::string>{"ui 0 4"}));

  plug.OpenWindow(nullptr);
  // With false, 7.5 is taken in Gain units and shows as 0.75. With true, 0.5 reaches the Mode
  // switch unchanged.
  plug.SendParameterValueFromDelegate(kGain, 7.5, false);
  EXPECT_DOUBLE_EQ(Control(3)->GetValue(), 0.75);
  plug.SendParameterValueFromDelegate(kMode, 0.5, true);
  EXPECT_DOUBLE_EQ(Control(2)->GetValue(), 0.5);
  // The LED has no parameter and is reached by its tag instead.
  plug.SendControlValueFromDelegate(kLedTag, 1.0);
  EXPECT_DOUBLE_EQ(Control(1)->GetValue(), 1.0);
  plug.SendControlValueFromDelegate(99, 1.0); // no such tag: nothing
  plug.CloseWindow();
}

TEST_F(EditorFixture, EditsInTheEditorReachTheParameterAndTheHost)
{
  plug.OpenWindow(nullptr);
  IGraphics& g = *plug.GetUI();
  plug.mLog.clear();
  g.OnMouseDown(440, 100, IMouseMod(true));
  g.OnMouseUp(440, 100, IMouseMod(true));
  EXPECT_EQ(plug.GetParam(kMode)->Int(), 1);
  EXPECT_EQ(plug.mLog, (std::vector<std::string>{"begin 1", "inform 1", "ui 1 3", "end 1"}));
  plug.CloseWindow();
}

TEST_F(EditorFixture, NoMakeGraphicsFunctionMeansNoEditor)
{
  // Without a make function, opening yields no window and no editor, and closing must still be
  // harmless.
  plug.mMakeGraphicsFunc = nullptr;
  EXPECT_EQ(plug.OpenWindow(nullptr), nullptr);
  EXPECT_EQ(plug.GetUI(), nullptr);
  plug.CloseWindow();
}
