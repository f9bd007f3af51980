/*
 * Checks rendering through the pixel buffer of an embedded graphics object. It covers text
 * placement by alignment and screen scale, redraws that happen only for dirty controls on frame
 * ticks, buffer size as draw scale times screen scale, and a PNG snapshot that decodes back to the
 * same pixels. FindInk reduces the buffer to the bounding box and count of non-black pixels, so
 * text tests can assert positions without exact glyph shapes. Each test pumps one frame period
 * before it reads pixels, because drawing only happens inside Pump.
 */
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

using namespace testsupport;

namespace
{
// Draws a text with a style into its bounds.
class TextControl : public IControl
{
public:
  TextControl(const IRECT& bounds, const IText& style, const char* str)
    : IControl(bounds)
    , mStr(str)
  {
    // The style is stored in the base class's text member, so a later SetText from a test changes
    // what Draw uses.
    mText = style;
  }
  void Draw(IGraphics& g) override { g.DrawText(mText, mStr.c_str(), mRECT); }

private:
  std::string mStr;
};

// Bounding box, in pixels, of the pixels that are not black.
struct Ink
{
  // The min fields start very large and the max fields at -1, so the first inked pixel sets all
  // four. With no ink, count stays 0 and the box is left inverted.
  int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1, count = 0;
};

Ink FindInk(const IGraphics& g)
{
  Ink ink;
  const PixelImage& img = g.GetPixels();
  for (int y = 0; y < img.mHeight; ++y)
    for (int x = 0; x < img.mWidth; ++x)
    {
      const std::uint8_t* p = img.At(x, y);
      // A pixel counts as ink when any of its first three channels exceeds 40, so near-black
      // antialiasing fringes and a black clear are ignored.
      if (p[0] > 40 || p[1] > 40 || p[2] > 40)
      {
        ink.minX = std::min(ink.minX, x);
        ink.maxX = std::max(ink.maxX, x);
        ink.minY = std::min(ink.minY, y);
        ink.maxY = std::max(ink.maxY, y);
        ++ink.count;
      }
    }
  return ink;
}

const double kFrameMs = 1000.0 / 60.0;
} // namespace

TEST(DrawText, TheLoadedFontPutsInkOnlyWhereTheTextIsAligned)
{
  TestPlugin plug;
  auto g = MakeEmbeddedGraphics(plug, 200, 60);
  ASSERT_TRUE(g->LoadFont("Poppins-Medium", "Poppins-Medium.ttf"));
  const IRECT box(10, 10, 190, 50);
  auto* pText = new TextControl(box, IText(17.f, COLOR_WHITE, "Poppins-Medium", EAlign::Near, EVAlign::Top), "v2.3.7");
  g->AttachControl(pText);
  // Text is only drawn inside a pumped frame, so nothing reaches the buffer before this.
  g->Pump(kFrameMs);

  const Ink near = FindInk(*g);
  ASSERT_GT(near.count, 20);
  EXPECT_GE(near.minX, 10);
  EXPECT_LT(near.minX, 14) << "left-aligned text starts at the left edge";
  EXPECT_GE(near.minY, 10);
  // With a 17-point size on top alignment, ink must end before y = 29, i.e. 10 + 17 + 2.
  EXPECT_LT(near.maxY, 10 + 17 + 2) << "top-aligned text lies in the first line";

  pText->SetText(IText(17.f, COLOR_WHITE, "Poppins-Medium", EAlign::Far, EVAlign::Bottom));
  // Marks the control for redraw so the next Pump draws it in the new style.
  pText->SetDirty(false);
  g->Pump(kFrameMs);
  const Ink far = FindInk(*g);
  EXPECT_LE(far.maxX, 190);
  EXPECT_GT(far.maxX, 186) << "right-aligned text ends at the right edge";
  EXPECT_LT(far.maxY, 50);
  // Bottom alignment mirrors the top case: ink must start below y = 31, i.e. 50 − 17 − 2.
  EXPECT_GT(far.minY, 50 - 17 - 2);
  // Moving the text must not change how much of it is drawn by more than 10%.
  EXPECT_NEAR(far.count, near.count, near.count / 10);

  // Twice the pixels per point: about four times the ink.
  g->SetScreenScale(2.f);
  g->Pump(kFrameMs);
  const Ink doubled = FindInk(*g);
  // Doubling the screen scale doubles both axes, so the inked area should grow about fourfold. The
  // tolerance of 0.8 covers antialiasing.
  EXPECT_NEAR(static_cast<double>(doubled.count) / near.count, 4.0, 0.8);

  // A style naming a font that was never loaded draws nothing.
  pText->SetText(IText(17.f, COLOR_WHITE, "NoSuchFont"));
  pText->SetDirty(false);
  g->Pump(kFrameMs);
  EXPECT_EQ(FindInk(*g).count, 0);
  EXPECT_EQ(g->MeasureText(IText(17.f, COLOR_WHITE, "NoSuchFont"), "abc"), 0.f);
}

TEST(Redraw, ChangedControlsAreDrawnAtTheNextFrameTick)
{
  TestPlugin plug;
  auto g = MakeEmbeddedGraphics(plug, 40, 40);
  IControl* pLed = g->AttachControl(new IBitmapControl(0, 0, g->LoadBitmap("GreenLED.png", 2)));
  IControl* pOther = g->AttachControl(new IBitmapControl(20, 20, g->LoadBitmap("RedLED.png", 2)));
  // The first frame draws both new controls in one pass and returns 1.
  EXPECT_EQ(g->Pump(kFrameMs), 1);
  EXPECT_FALSE(pLed->IsDirty());
  for (int tick = 0; tick < 6; ++tick)
    EXPECT_EQ(g->Pump(kFrameMs), 0) << "nothing changed, nothing drawn";

  const IColor dark = PixelAtPoint(*g, 9, 9);
  const IColor otherBefore = PixelAtPoint(*g, 29, 29);
  pLed->SetValueFromDelegate(1.0);
  IRECT dirty;
  ASSERT_TRUE(g->IsDirty(dirty));
  EXPECT_EQ(dirty, pLed->GetRECT());
  // 0.6 of a frame has not reached the frame period, so the dirty LED is not yet drawn. The second
  // call brings the total to 1.2 periods and draws.
  EXPECT_EQ(g->Pump(kFrameMs * 0.6), 0) << "not before the frame period has passed";
  EXPECT_EQ(PixelAtPoint(*g, 9, 9), dark);
  EXPECT_EQ(g->Pump(kFrameMs * 0.6), 1);
  EXPECT_NE(PixelAtPoint(*g, 9, 9), dark);
  // Only the dirty rectangle is redrawn, so the other LED's pixels stay untouched.
  EXPECT_EQ(PixelAtPoint(*g, 29, 29), otherBefore);
  EXPECT_FALSE(pOther->IsDirty());
}

TEST(Redraw, BufferFollowsDrawingScaleTimesScreenScale)
{
  TestPlugin plug;
  auto g = MakeEmbeddedGraphics(plug);
  g->AttachBackground("Background.png");
  g->Pump(kFrameMs);
  EXPECT_EQ(g->GetPixels().mWidth, 498);
  EXPECT_EQ(g->GetPixels().mHeight, 214);
  const IColor at1 = PixelAtPoint(*g, 100, 150);

  g->SetScreenScale(2.f);
  g->Pump(kFrameMs);
  // The buffer is points times scale: 498 × 2 = 996 and 214 × 2 = 428.
  EXPECT_EQ(g->GetPixels().mWidth, 996);
  EXPECT_EQ(g->GetPixels().mHeight, 428);
  const IColor at2 = PixelAtPoint(*g, 100, 150);
  // The same point sampled at double resolution should keep roughly the same colour.
  EXPECT_NEAR(at2.R, at1.R, 24);
  EXPECT_NEAR(at2.G, at1.G, 24);
  EXPECT_NEAR(at2.B, at1.B, 24);

  // A draw scale of 1.5 combines with the screen scale of 2: 498 × 3 = 1494 and 214 × 3 = 642.
  g->Resize(498, 214, 1.5f);
  g->Pump(kFrameMs);
  EXPECT_EQ(g->GetPixels().mWidth, 1494);
  EXPECT_EQ(g->GetPixels().mHeight, 642);
}

TEST(Snapshot, SmallLayoutIsWrittenAsPNG)
{
  TestPlugin plug;
  auto g = MakeEmbeddedGraphics(plug);
  g->SetScreenScale(2.f);
  g->AttachBackground("Background.png");
  ASSERT_TRUE(g->LoadFont("Poppins-Medium", "Poppins-Medium.ttf"));
  g->AttachCornerResizer(EUIResizerMode::Scale, false, COLOR_WHITE, COLOR_WHITE, COLOR_WHITE, 17.f);
  const IBitmap led = g->LoadBitmap("GreenLED.png", 2);
  g->AttachControl(new IBitmapControl(222, 25.5f, led), 13)->SetValueFromDelegate(1.0);
  g->AttachControl(new IBSwitchControl(411.5f, 65, g->LoadBitmap("toggleSwitch.png", 3), kMode))
    ->SetValueFromDelegate(1.0);
  g->AttachControl(new IBKnobControl(262, 76.5f, g->LoadBitmap("knob.png", 61), kGain))->SetValueFromDelegate(0.5);
  g->AttachControl(new TextControl(IRECT(262, 76.5f, 315, 124.5f),
                                   IText(17.f, COLOR_WHITE, "Poppins-Medium", EAlign::Center, EVAlign::Top), "5.0 dB"));
  g->Pump(kFrameMs);

  const std::string path = OutputPath("igraphics_snapshot.png");
  // Removes any snapshot left from an earlier run so the check reads a fresh file.
  std::remove(path.c_str());
  ASSERT_TRUE(g->SnapshotPNG(path.c_str()));
  std::ifstream in(path, std::ios::binary);
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  PixelImage decoded;
  ASSERT_TRUE(DecodeImage(bytes.data(), bytes.size(), decoded));
  EXPECT_EQ(decoded.mWidth, 996);
  EXPECT_EQ(decoded.mHeight, 428);
  // The decoded PNG must match the live buffer byte for byte.
  EXPECT_EQ(decoded.mPixels, g->GetPixels().mPixels);
  EXPECT_FALSE(g->SnapshotPNG("/nonexistent-folder/x.png"));
}
