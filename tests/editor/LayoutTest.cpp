// The editor as the layout builds it: the control list, the tags, the
// graphics settings, the resource lookup of the deliverable, and what every
// control shows right after opening.

#include "EditorFixture.h"

#include "ICornerResizerControl.h"

#if defined(OS_MAC)
#include "IGraphicsMac.h"
#elif defined(OS_WIN)
#include "EmbeddedResources.h"
#include "IGraphicsWin.h"
#include "IPlugWinModule.h"
#endif

#include <string>

namespace editortest
{
namespace
{
enum class EKind
{
  kBitmap, // IBitmapControl that is neither switch nor knob
  kSwitch,
  kKnob
};

struct ControlRow
{
  EKind kind;
  const char* image;
  int frames;
  IRECT bounds;
  int paramIdx;
  int tag;
};

// In list order; the background comes first.
const ControlRow kControlTable[kNumLayoutControls] = {
  {EKind::kBitmap, "Background.png", 1, {0.f, 0.f, 498.f, 214.f}, kNoParameter, kNoTag},
  {EKind::kBitmap, "GreenLED.png", 2, {222.f, 25.5f, 240.f, 43.5f}, kNoParameter, kCtrlTagProcessLED},
  {EKind::kBitmap, "YellowLED.png", 2, {243.f, 25.5f, 261.f, 43.5f}, kNoParameter, kCtrlTagGRActive},
  {EKind::kBitmap, "YellowLED.png", 2, {388.5f, 183.5f, 406.5f, 201.5f}, kNoParameter, kCtrlTagClipLED},
  {EKind::kBitmap, "togglelight.png", 3, {99.f, 70.5f, 151.f, 122.5f}, kNoParameter, kCtrlTagGateLED},
  {EKind::kBitmap, "RedLED.png", 2, {265.f, 25.5f, 283.f, 43.5f}, kNoParameter, kCtrlTagGR1dB},
  {EKind::kBitmap, "RedLED.png", 2, {287.5f, 25.5f, 305.5f, 43.5f}, kNoParameter, kCtrlTagGR2dB},
  {EKind::kBitmap, "RedLED.png", 2, {307.5f, 25.5f, 325.5f, 43.5f}, kNoParameter, kCtrlTagGR4dB},
  {EKind::kBitmap, "RedLED.png", 2, {330.f, 25.5f, 348.f, 43.5f}, kNoParameter, kCtrlTagGR7dB},
  {EKind::kBitmap, "RedLED.png", 2, {352.f, 25.5f, 370.f, 43.5f}, kNoParameter, kCtrlTagGR11dB},
  {EKind::kBitmap, "RedLED.png", 2, {374.f, 25.5f, 392.f, 43.5f}, kNoParameter, kCtrlTagGR16dB},
  {EKind::kBitmap, "RedLED.png", 2, {395.5f, 25.5f, 413.5f, 43.5f}, kNoParameter, kCtrlTagGR22dB},
  {EKind::kSwitch, "aheadBtn.png", 2, {52.f, 186.f, 67.f, 201.f}, kSideCh, kNoTag},
  {EKind::kSwitch, "aheadBtn.png", 2, {203.f, 186.f, 218.f, 201.f}, kLkAhead, kNoTag},
  {EKind::kSwitch, "aheadBtn.png", 2, {325.5f, 186.f, 340.5f, 201.f}, kOutClip, kNoTag},
  {EKind::kSwitch, "pushButton.png", 2, {49.5f, 78.f, 90.5f, 119.f}, kProcess, kNoTag},
  {EKind::kSwitch, "LtoggleSwitch.png", 3, {94.5f, 65.f, 155.5f, 126.f}, kEGate, kNoTag},
  {EKind::kSwitch, "toggleSwitch.png", 3, {411.5f, 65.f, 475.5f, 129.f}, kSpeed, kNoTag},
  {EKind::kKnob, "knob.png", 61, {169.f, 76.5f, 222.f, 142.5f}, kRatio, kNoTag},
  {EKind::kKnob, "knob.png", 61, {262.f, 76.5f, 315.f, 142.5f}, kThresh, kNoTag},
  {EKind::kKnob, "knob.png", 61, {354.5f, 76.5f, 407.5f, 142.5f}, kGain, kNoTag},
  {EKind::kKnob, "mixKnob.png", 31, {437.f, 165.f, 479.f, 202.f}, kMix, kNoTag},
  {EKind::kKnob, "mixKnob.png", 31, {248.f, 165.f, 290.f, 202.f}, kDeEss, kNoTag},
  {EKind::kKnob, "mixKnob.png", 31, {114.f, 165.f, 156.f, 202.f}, kSCHPF, kNoTag},
  {EKind::kKnob, "mixKnob.png", 31, {347.f, 165.f, 389.f, 202.f}, kClipThsh, kNoTag},
};

const IBitmap& BitmapOf(IControl& control)
{
  return dynamic_cast<IBitmapBase&>(control).GetBitmap();
}

::testing::AssertionResult SameRect(const IRECT& a, const IRECT& b)
{
  if (a == b)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << a.L << ", " << a.T << ", " << a.R << ", " << a.B << ") vs (" << b.L
                                       << ", " << b.T << ", " << b.R << ", " << b.B << ")";
}
} // namespace

// Opening is what builds the layout, so the build flag must flip across Open(); the control count
// is asserted before any table row is indexed, so a short list fails here instead of reading past
// its end.
TEST_F(EditorTest, BuildsTheControlTableInOrder)
{
  EXPECT_FALSE(mPlug->mUIBuilt);
  IGraphics& g = Open();
  EXPECT_TRUE(mPlug->mUIBuilt);
  ASSERT_EQ(g.NControls(), kNumLayoutControls);

  // Zero-filled per-parameter tally; after the loop every parameter but kUnusedParam must be bound
  // by exactly one control, so a duplicate or a missing binding both fail.
  int controlsPerParam[kNumParams] = {};
  for (int pos = 0; pos < kNumLayoutControls; ++pos)
  {
    SCOPED_TRACE("control " + std::to_string(pos));
    const ControlRow& row = kControlTable[pos];
    IControl& c = Control(pos);
    // Both casts are checked against the row's kind, so a knob listed as a switch fails twice and
    // a plain bitmap must fail both casts and still be an IBitmapControl.
    const bool isSwitch = dynamic_cast<IBSwitchControl*>(&c) != nullptr;
    const bool isKnob = dynamic_cast<IKnobControl*>(&c) != nullptr;
    EXPECT_EQ(isSwitch, row.kind == EKind::kSwitch);
    EXPECT_EQ(isKnob, row.kind == EKind::kKnob);
    if (row.kind == EKind::kBitmap)
    {
      EXPECT_NE(dynamic_cast<IBitmapControl*>(&c), nullptr);
    }

    // Every row goes through BitmapOf, switches and knobs included, so each control must derive
    // from IBitmapBase or the reference cast throws.
    const IBitmap& bitmap = BitmapOf(c);
    // An invalid bitmap means the image was not found through the deliverable's resource lookup.
    EXPECT_TRUE(bitmap.IsValid()) << row.image << " was not found";
    EXPECT_EQ(bitmap.GetResourceName(), row.image);
    EXPECT_EQ(bitmap.N(), row.frames);
    // Frames are stacked vertically in every image.
    EXPECT_FALSE(bitmap.GetFramesAreHorizontal());
    EXPECT_TRUE(SameRect(c.GetRECT(), row.bounds));
    EXPECT_EQ(c.GetParamIdx(), row.paramIdx);
    EXPECT_EQ(c.GetTag(), row.tag);
    EXPECT_EQ(c.GetGroup(), "");
    EXPECT_EQ(c.GetBlend().mMethod, EBlend::Default);
    // Negative indices are skipped, which keeps the tally's index in range.
    if (row.paramIdx >= 0)
      ++controlsPerParam[row.paramIdx];
  }
  for (int i = 0; i < kNumParams; ++i)
    EXPECT_EQ(controlsPerParam[i], i == kUnusedParam ? 0 : 1) << "parameter " << i;

  // One handle per image: the seven ladder LEDs share theirs.
  EXPECT_EQ(BitmapOf(Control(kPosGR1dB)).GetAPIBitmap(), BitmapOf(Control(kPosGR22dB)).GetAPIBitmap());

  // Every control is drawn before the snapshot named "default" is taken.
  RedrawAll();
  Snapshot("default");
}

// Ladder positions are derived as kPosGR1dB plus an offset, so the seven ladder LEDs must stay
// contiguous in list order, as in the table.
TEST_F(EditorTest, TagsFindExactlyTheLEDs)
{
  IGraphics& g = Open();
  const std::pair<int, int> kTagged[] = {
    {kCtrlTagGRActive, kPosGRActiveLED}, {kCtrlTagGateLED, kPosGateLED},      {kCtrlTagGR1dB, kPosGR1dB},
    {kCtrlTagGR2dB, kPosGR1dB + 1},      {kCtrlTagGR4dB, kPosGR1dB + 2},      {kCtrlTagGR7dB, kPosGR1dB + 3},
    {kCtrlTagGR11dB, kPosGR1dB + 4},     {kCtrlTagGR16dB, kPosGR1dB + 5},     {kCtrlTagGR22dB, kPosGR22dB},
    {kCtrlTagClipLED, kPosClipLED},      {kCtrlTagProcessLED, kPosProcessLED}};
  for (const auto& [tag, pos] : kTagged)
    EXPECT_EQ(g.GetControlWithTag(tag), &Control(pos)) << "tag " << tag;
  // Each of these tags lies outside those assigned and must find no control.
  for (int tag : {-1, 10, 11, 12, 14, 25, 100})
    EXPECT_EQ(g.GetControlWithTag(tag), nullptr) << "tag " << tag;

  // A second instance has its own editor: the same tag names its own LED.
  ProbeOstrival other;
  // The second instance opens without a parent window and is closed at the end, so it does not
  // outlive the test.
  other.OpenWindow(nullptr);
  ASSERT_NE(other.GetUI(), nullptr);
  IControl* pOtherLED = other.GetUI()->GetControlWithTag(kCtrlTagClipLED);
  ASSERT_NE(pOtherLED, nullptr);
  // Different pointers for the same tag show that the tag lookup belongs to each editor.
  EXPECT_NE(pOtherLED, g.GetControlWithTag(kCtrlTagClipLED));
  EXPECT_EQ(pOtherLED->GetUI(), other.GetUI());
  other.CloseWindow();
}

TEST_F(EditorTest, GraphicsSettingsAndResourceLookupOfTheDeliverable)
{
  IGraphics& g = Open();
  // The point size equals the background row's bounds, 498 by 214.
  EXPECT_EQ(g.Width(), 498);
  EXPECT_EQ(g.Height(), 214);
  EXPECT_EQ(g.FPS(), 60);
  EXPECT_EQ(g.GetDrawScale(), 1.f);
  // These limits are the clamps the corner-handle drags in the resize tests run into.
  EXPECT_EQ(g.GetMinScale(), 0.67f);
  EXPECT_EQ(g.GetMaxScale(), 1.5f);
  EXPECT_TRUE(g.MouseOverEnabled());
  EXPECT_TRUE(g.HasFont("Poppins-Medium"));

  const ICornerResizerControl* pResizer = g.GetCornerResizer();
  ASSERT_NE(pResizer, nullptr);
  EXPECT_EQ(pResizer->GetSize(), 17.f);
  // The handle is the 17-point square in the bottom-right corner: 498 - 17 = 481 and 214 - 17 =
  // 197.
  EXPECT_TRUE(SameRect(pResizer->GetRECT(), IRECT(481.f, 197.f, 498.f, 214.f)));
  EXPECT_EQ(g.GetResizerMode(), EUIResizerMode::Scale);

#if defined(OS_MAC)
  // On macOS the bundle ID and the shared resources subpath are checked as set; on Windows, below,
  // the editor must use this module's handle, gHINSTANCE.
  EXPECT_EQ(g.GetBundleID(), "com.Vorsandel.vst3.Ostrival");
  EXPECT_EQ(g.GetSharedResourcesSubPath(), "Ostrival");
  EXPECT_NE(dynamic_cast<IGraphicsMac*>(&g), nullptr);
#elif defined(OS_WIN)
  EXPECT_NE(gHINSTANCE, nullptr);
  EXPECT_EQ(g.GetWinModuleHandle(), gHINSTANCE);
  EXPECT_EQ(g.GetWinModuleHandle(), GetThisModuleHandle());
  EXPECT_NE(dynamic_cast<IGraphicsWin*>(&g), nullptr);
#endif

  // On a screen of scale 2 the knobs draw the double-resolution pixels
  // themselves, at the same bounds in points.
  EXPECT_EQ(BitmapOf(Control(kPosThresh)).GetScale(), 1);
  // Raising the screen scale switches the knob bitmap to scale 2 while its bounds in points stay
  // unchanged; the pixel buffer doubles, 498 × 2 = 996.
  g.SetScreenScale(2.f);
  EXPECT_EQ(BitmapOf(Control(kPosThresh)).GetScale(), 2);
  EXPECT_TRUE(SameRect(Control(kPosThresh).GetRECT(), kControlTable[kPosThresh].bounds));
  RedrawAll();
  EXPECT_EQ(g.GetPixels().mWidth, 996);
  Snapshot("default-screen-scale-2");
}

TEST_F(EditorTest, KnobsShareOneTextStyleAndTheirRectangles)
{
  Open();
  // Knob positions run from kPosRatio to kPosClipThsh without a gap, the last seven rows of the
  // table.
  for (int pos = kPosRatio; pos <= kPosClipThsh; ++pos)
  {
    SCOPED_TRACE("control " + std::to_string(pos));
    IKnobControl& knob = Knob(pos);
    const IText& t = knob.GetText();
    EXPECT_EQ(t.mSize, 17.f);
    EXPECT_EQ(t.mFGColor, COLOR_WHITE);
    EXPECT_STREQ(t.mFont, "Poppins-Medium");
    EXPECT_EQ(t.mAlign, EAlign::Center);
    EXPECT_EQ(t.mVAlign, EVAlign::Top);
    EXPECT_EQ(t.mAngle, 0.f);
    EXPECT_EQ(t.mTextEntryBGColor, COLOR_WHITE);
    EXPECT_EQ(t.mTextEntryFGColor, COLOR_BLACK);

    const IRECT& b = kControlTable[pos].bounds;
    EXPECT_TRUE(SameRect(knob.GetKnobRect(), b));
    EXPECT_TRUE(SameRect(knob.GetTargetRECT(), b));
    // The text rectangle is the bounds with the bottom raised by 18 points; for Ratio (169, 76.5,
    // 222, 142.5) that gives a bottom of 124.5.
    EXPECT_TRUE(SameRect(knob.GetTextRect(), IRECT(b.L, b.T, b.R, b.B - 18.f)));
    EXPECT_EQ(knob.GetDirection(), EDirection::Vertical);
    // Vertical drags with gearing 4, and the value prompt stays enabled.
    EXPECT_EQ(knob.GetGearing(), 4.0);
    EXPECT_FALSE(knob.IsPromptDisabled());
  }
}

TEST_F(EditorTest, OpeningShowsParameterValuesAndLeavesMeterLEDsDark)
{
  // Values from before the editor existed reach the controls at opening.
  SetFromHost(kThresh, -30.0);
  // Values set before Open reach the controls as normalized values: Threshold at -30 is expected
  // as 0.25 and EGate at 30:1 as 1.0, while Mix and Process show their defaults of 1.0.
  SetFromHost(kEGate, kEGate30To1);
  Open();
  EXPECT_DOUBLE_EQ(Control(kPosThresh).GetValue(), 0.25);
  EXPECT_DOUBLE_EQ(Control(kPosEGate).GetValue(), 1.0);
  EXPECT_DOUBLE_EQ(Control(kPosMix).GetValue(), 1.0);
  EXPECT_DOUBLE_EQ(Control(kPosProcess).GetValue(), 1.0);

  EXPECT_EQ(Control(kPosProcessLED).GetValue(), 1.0) << "Process follows its parameter from the opening on";
  // The range covers every LED after the Process LED in list order, clip and gate lamps included;
  // none is lit before a refresh.
  for (int pos = kPosGRActiveLED; pos <= kPosGR22dB; ++pos)
    EXPECT_EQ(Control(pos).GetValue(), 0.0) << "control " << pos;
}
} // namespace editortest
