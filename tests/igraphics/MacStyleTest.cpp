#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace testsupport;

// The macOS-style build: MakeGraphics gives the bundle-file graphics, named by
// the plug-in's bundle id, and the editor's files come out of the bundle.
TEST(MacStyleMakeGraphics, FindsTheEditorFilesInThePluginsBundle)
{
  TestPlugin plug;
  std::unique_ptr<IGraphics> g(MakeGraphics(plug, 498, 214, 60, 1.f));
  ASSERT_NE(dynamic_cast<IGraphicsMac*>(g.get()), nullptr);
  EXPECT_EQ(g->GetBundleID(), TEST_BUNDLE_ID);
  EXPECT_EQ(g->GetSharedResourcesSubPath(), "IGraphicsTest");
  const IBitmap knob = g->LoadBitmap("knob.png", 61);
  ASSERT_TRUE(knob.IsValid());
  EXPECT_EQ(knob.FW(), 53);
  EXPECT_EQ(knob.FH(), 66);
  EXPECT_TRUE(g->LoadFont("Poppins-Medium", "Poppins-Medium.ttf"));

  // Another bundle id finds nothing in this bundle.
  g->SetBundleID("com.Vorsandel.vst3.Other");
  EXPECT_FALSE(g->LoadBitmap("mixKnob.png", 31).IsValid());
}
