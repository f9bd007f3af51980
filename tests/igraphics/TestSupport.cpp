/*
 * Supplies the fixtures the editor tests share. TestPlugin is a headless plug-in built from a
 * fixed configuration with three parameters and a 498 x 214 editor, the size the graphics
 * factories use by default. WriteStrip paints one solid colour per frame into an RGBA image,
 * stacking the frames down the image, and saves it as a PNG under OutputPath. The factories return
 * graphics objects that are ready to load resources. PixelAtPoint converts a point position into
 * the backing buffer's pixel coordinates before it reads the pixel.
 */
#include "TestSupport.h"

namespace testsupport
{
namespace
{
Config TestConfig()
{
  Config config;
  // The parameter count comes from the enum's final member, so adding an enumerator adds a
  // parameter slot.
  config.nParams = kNumTestParams;
  config.pluginName = "IGraphicsTest";
  config.bundleID = TEST_BUNDLE_ID;
  config.plugHasUI = true;
  config.plugWidth = 498;
  config.plugHeight = 214;
  return config;
}
} // namespace

// The base is built from TestConfig first, so the kNumTestParams slots already exist when GetParam
// fills them below.
TestPlugin::TestPlugin() : IPlugHeadless(InstanceInfo(), TestConfig())
{
  GetParam(kGain)->InitDouble("Gain", 5.0, 0.0, 10.0, 0.1, "dB");
  // Default index 0 over the three texts "A", "B" and "C".
  GetParam(kMode)->InitEnum("Mode", 0, 3, "", 0, "", "A", "B", "C");
  GetParam(kFlag)->InitBool("Flag", false);
}

std::string OutputPath(const std::string& fileName)
{
  return std::string(TEST_OUTPUT_DIR) + "/" + fileName;
}

// Frame f fills rows f*h to f*h+h-1. With w=2, h=3 and two colours the image is 2 x 6, and rows 3
// to 5 hold colours[1]. An empty colour list gives an image of zero height. Each component is cast
// straight to a byte, so components are expected to lie in 0..255.
std::string WriteStrip(const std::string& fileName, int w, int h, const std::vector<IColor>& colours)
{
  const int n = static_cast<int>(colours.size());
  PixelImage img(w, h * n);
  for (int f = 0; f < n; ++f)
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
      {
        // At gives the pixel's four bytes, written in R, G, B, A order.
        std::uint8_t* p = img.At(x, f * h + y);
        const IColor& c = colours[static_cast<size_t>(f)];
        p[0] = static_cast<std::uint8_t>(c.R);
        p[1] = static_cast<std::uint8_t>(c.G);
        p[2] = static_cast<std::uint8_t>(c.B);
        p[3] = static_cast<std::uint8_t>(c.A);
      }
  const std::string path = OutputPath(fileName);
  WritePNG(path.c_str(), img);
  return path;
}

std::unique_ptr<IGraphics> MakeBundleGraphics(IGEditorDelegate& dlg, int w, int h)
{
  // 60 frames per second at a draw scale of 1.
  auto g = std::make_unique<IGraphicsMac>(dlg, w, h, 60, 1.f);
  g->SetBundleID(TEST_BUNDLE_ID);
  g->SetSharedResourcesSubPath("IGraphicsTest");
  return g;
}

#if defined(OS_WIN)
std::unique_ptr<IGraphics> MakeEmbeddedGraphics(IGEditorDelegate& dlg, int w, int h)
{
  auto g = std::make_unique<IGraphicsWin>(dlg, w, h, 60, 1.f);
  g->SetWinModuleHandle(gHINSTANCE);
  return g;
}
#endif

IColor PixelAtPoint(const IGraphics& g, float x, float y)
{
  // Point coordinates are scaled and then truncated. At a backing scale of 2, the point (10.5,
  // 3.25) reads pixel (21, 6).
  const float s = g.GetBackingPixelScale();
  return g.GetPixel(static_cast<int>(x * s), static_cast<int>(y * s));
}
} // namespace testsupport
