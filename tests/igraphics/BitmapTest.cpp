/*
 * Checks three things about bitmaps: how a value turns into a frame, how LoadBitmap picks and
 * rescales files for a screen scale, and how decoded images are shared. WriteStrip writes the test
 * images into the output folder. They are drawn or loaded through graphics that MakeBundleGraphics
 * or MakeEmbeddedGraphics makes for a TestPlugin. ImageCache::Get returns one cache for the whole
 * process, so its counters are compared as differences across the loads in a test.
 */
#include "ImageCache.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace testsupport;

TEST(FrameSelection, NearestFrameForValueOnEveryStripLength)
{
  struct Case
  {
    int nFrames;
    double value;
    int frame;
  };
  // Frames count from 1, and out-of-range values give the first or last frame. The table expects
  // rounding to the nearest frame: 0.5 on 31 frames is 0.5 × 30 = 15, frame 16; 0.99 on 61 frames
  // is 59.4, frame 60; 0.7 on 3 frames is 1.4, frame 2; 0.5 on 2 frames rounds up to frame 2.
  const Case cases[] = {
    {2, 0.0, 1},  {2, 0.5, 2},  {2, 0.99, 2},  {2, 1.0, 2},  //
    {3, 0.0, 1},  {3, 0.5, 2},  {3, 0.99, 3},  {3, 1.0, 3},  //
    {31, 0.0, 1}, {31, 0.5, 16}, {31, 0.99, 31}, {31, 1.0, 31}, //
    {61, 0.0, 1}, {61, 0.5, 31}, {61, 0.99, 60}, {61, 1.0, 61}, //
    {3, 0.7, 2},  {3, -0.5, 1}, {3, 1.5, 3},   {1, 0.5, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(IBitmapBase::FrameForValue(c.value, c.nFrames), c.frame) << c.nFrames << " frames, value " << c.value;
}

TEST(FrameSelection, BitmapControlDrawsTheFrameOfItsValue)
{
  const IColor red(255, 255, 0, 0), green(255, 0, 255, 0), blue(255, 0, 0, 255);
  const std::string path = WriteStrip("three_frames.png", 8, 8, {red, green, blue});
  TestPlugin plug;
  // In a 16 × 16 editor, the 8 × 8 frame placed at (4, 4) covers 4 to 12, so the pixel at (8, 8)
  // lies inside it.
  auto g = MakeBundleGraphics(plug, 16, 16);
  const IBitmap bitmap = g->LoadBitmap(path.c_str(), 3);
  IControl* pLed = g->AttachControl(new IBitmapControl(4.f, 4.f, bitmap));
  for (const auto& step : {std::make_pair(0.0, red), std::make_pair(0.5, green), std::make_pair(0.7, green),
                           std::make_pair(1.0, blue)})
  {
    pLed->SetValueFromDelegate(step.first);
    // Pump is given one 60 Hz frame time, 1000/60 ≈ 16.7 ms, before the pixel is read.
    g->Pump(1000.0 / 60.0);
    EXPECT_EQ(PixelAtPoint(*g, 8.f, 8.f), step.second) << "value " << step.first;
  }
}

// Frame sizes in points of the editor's images, as the shipped files give
// them (double resolution, frames stacked vertically).
struct ImageCase
{
  const char* name;
  int nFrames;
  int fw;
  int fh;
};

const ImageCase kImages[] = {
  {"Background.png", 1, 498, 214}, {"GreenLED.png", 2, 18, 18},      {"YellowLED.png", 2, 18, 18},
  {"togglelight.png", 3, 52, 52},  {"RedLED.png", 2, 18, 18},        {"aheadBtn.png", 2, 15, 15},
  {"pushButton.png", 2, 41, 41},   {"LtoggleSwitch.png", 3, 61, 61}, {"toggleSwitch.png", 3, 64, 64},
  {"knob.png", 61, 53, 66},        {"mixKnob.png", 31, 42, 37},
};

TEST(LoadBitmap, PointSizesOfTheEditorImagesAtEveryScreenScaleAndBothLookups)
{
  TestPlugin plug;
  for (float screenScale : {1.f, 2.f})
  {
    auto bundle = MakeBundleGraphics(plug);
    auto embedded = MakeEmbeddedGraphics(plug);
    bundle->SetScreenScale(screenScale);
    embedded->SetScreenScale(screenScale);
    for (const ImageCase& c : kImages)
    {
      for (IGraphics* g : {bundle.get(), embedded.get()})
      {
        // Each image is loaded through both the bundle and the embedded lookup at each screen
        // scale, and must report the same point sizes from either.
        const IBitmap b = g->LoadBitmap(c.name, c.nFrames, false, 0);
        ASSERT_TRUE(b.IsValid()) << c.name;
        EXPECT_EQ(b.N(), c.nFrames) << c.name;
        EXPECT_EQ(b.FW(), c.fw) << c.name << " at screen scale " << screenScale;
        EXPECT_EQ(b.FH(), c.fh) << c.name << " at screen scale " << screenScale;
        // The bitmap's scale follows the screen scale, 1 or 2, while FW and FH stay in points.
        EXPECT_EQ(b.GetScale(), static_cast<int>(screenScale)) << c.name;
        // The pixels behind the handle hold whole frames at that scale.
        const PixelImage& img = b.GetAPIBitmap()->mImage;
        EXPECT_EQ(img.mHeight % c.nFrames, 0) << c.name;
      }
    }
  }
}

TEST(LoadBitmap, PrefersTheScreenScaleAndFallsBackToOtherScales)
{
  const IColor grey(255, 128, 128, 128);
  // both.png exists at 1x (4 × 4) and at 2x (8 × 8); only2x exists only as a 10 × 6 @2x file.
  WriteStrip("both.png", 4, 4, {grey});
  const std::string path2x = WriteStrip("both@2x.png", 8, 8, {grey});
  const std::string onlyPath = OutputPath("only2x.png");
  WriteStrip("only2x@2x.png", 10, 6, {grey});
  TestPlugin plug;
  auto g = MakeBundleGraphics(plug);

  const IBitmap at1 = g->LoadBitmap(OutputPath("both.png").c_str());
  EXPECT_EQ(at1.GetScale(), 1);
  EXPECT_EQ(at1.GetAPIBitmap()->mImage.mWidth, 4);

  g->SetScreenScale(2.f);
  const IBitmap at2 = g->LoadBitmap(OutputPath("both.png").c_str());
  EXPECT_EQ(at2.GetScale(), 2);
  EXPECT_EQ(at2.GetAPIBitmap()->mImage.mWidth, 8);
  // At scale 2, the 8-pixel-wide file is drawn 4 points wide.
  EXPECT_EQ(at2.W(), 4);

  // Only the double-resolution file exists: found as "only2x@2x.png" and
  // rescaled for a screen of scale 1.
  const IBitmap rescaled = g->LoadBitmap(onlyPath.c_str(), 1, false, 1);
  ASSERT_TRUE(rescaled.IsValid());
  EXPECT_EQ(rescaled.GetScale(), 1);
  // Halving the 10 × 6 @2x file for scale 1 gives 5 × 3.
  EXPECT_EQ(rescaled.W(), 5);
  EXPECT_EQ(rescaled.H(), 3);
  EXPECT_EQ(rescaled.GetAPIBitmap()->mImage.mWidth, 5);

  // Both a missing file and an empty name yield an invalid bitmap.
  EXPECT_FALSE(g->LoadBitmap(OutputPath("missing.png").c_str()).IsValid());
  EXPECT_FALSE(g->LoadBitmap("").IsValid());
}

TEST(ImageCache, DecodesEachFileOnceAcrossEditorsAndInstances)
{
  const IColor c(255, 10, 20, 30);
  const std::string path = WriteStrip("cached@2x.png", 6, 6, {c, c, c});
  const std::string name = OutputPath("cached.png");
  ImageCache& cache = ImageCache::Get();

  TestPlugin first;
  TestPlugin second;
  auto g1 = MakeBundleGraphics(first);
  auto g2 = MakeBundleGraphics(second);

  // Counts are taken as differences because the cache outlives each test.
  const int before = cache.NAdded();
  const IBitmap a = g1->LoadBitmap(name.c_str(), 3);
  const int afterFirst = cache.NAdded();
  EXPECT_EQ(afterFirst - before, 2) << "the decoded file and its rescale for scale 1";

  const IBitmap b = g2->LoadBitmap(name.c_str(), 3);
  const IBitmap again = g1->LoadBitmap(name.c_str(), 3);
  EXPECT_EQ(cache.NAdded(), afterFirst);
  // Equal pointers show that both instances and the repeated load share the same decoded pixels.
  EXPECT_EQ(a.GetAPIBitmap(), b.GetAPIBitmap());
  EXPECT_EQ(a.GetAPIBitmap(), again.GetAPIBitmap());

  // A screen of scale 2 draws the decoded file itself: nothing new is made.
  g2->SetScreenScale(2.f);
  const IBitmap native = g2->LoadBitmap(name.c_str(), 3);
  // The count does not change at scale 2, since the @2x file already matches the screen.
  EXPECT_EQ(cache.NAdded(), afterFirst);
  EXPECT_EQ(native.GetScale(), 2);
}
