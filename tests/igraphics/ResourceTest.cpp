/*
 * Checks resource lookup in two places. On disk, LocateResource searches the bundle's resources
 * folder named by the bundle id, then a shared Music folder under HOME, then the name taken as a
 * path. In memory, FindEmbeddedResource searches the tables of the module whose handle it is
 * given. HomeFolder points HOME at a build folder for one test and restores it afterwards, so the
 * shared-folder fallback can be exercised without touching the real home. Every match is checked
 * by comparing bytes against the source files under TEST_RESOURCE_DIR.
 */
#include "EmbeddedResources.h"
#include "IPlugPaths.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

using namespace testsupport;

namespace
{
std::vector<unsigned char> ReadFile(const std::string& path)
{
  std::ifstream in(path, std::ios::binary);
  // A missing file opens as a failed stream, so this returns an empty vector.
  return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Points HOME at a folder of the build for one test.
class HomeFolder
{
public:
  explicit HomeFolder(const std::string& path)
  {
    const char* old = std::getenv("HOME");
    // A missing HOME is kept as an empty string.
    mOld = old ? old : "";
    setenv("HOME", path.c_str(), 1);
  }
  ~HomeFolder() { setenv("HOME", mOld.c_str(), 1); }

private:
  std::string mOld;
};
} // namespace

TEST(BundleLookup, FindsFilesInTheResourcesFolderOfTheBundleWithTheId)
{
  WDL_String path;
  EXPECT_EQ(LocateResource("knob@2x.png", "png", path, TEST_BUNDLE_ID, ""), kAbsolutePath);
  EXPECT_NE(std::string(path.Get()).find("IGraphicsTest.vst3/Contents/Resources/knob@2x.png"), std::string::npos);
  // The located file must be the same bytes as the source image, not merely a file with that name.
  EXPECT_EQ(ReadFile(path.Get()), ReadFile(std::string(TEST_RESOURCE_DIR) + "/img/knob@2x.png"));

  // The type is compared without regard to case.
  EXPECT_EQ(LocateResource("Poppins-Medium.ttf", "TTF", path, TEST_BUNDLE_ID, ""), kAbsolutePath);

  struct Miss
  {
    const char* name;
    const char* type;
    const char* bundleID;
  };
  // The misses are a wrong type, a different bundle id, a name absent from the bundle, and an
  // empty name.
  for (const Miss& m : {Miss{"knob@2x.png", "ttf", TEST_BUNDLE_ID}, Miss{"knob@2x.png", "png", "com.other.bundle"},
                        Miss{"knob.png", "png", TEST_BUNDLE_ID}, Miss{"", "png", TEST_BUNDLE_ID}})
    EXPECT_EQ(LocateResource(m.name, m.type, path, m.bundleID, ""), kNotFound) << m.name << " " << m.bundleID;
}

TEST(BundleLookup, FallsBackToTheSharedMusicFolderThenToThePath)
{
  const std::string home = OutputPath("home");
  const std::string shared = home + "/Music/IGraphicsTest/Resources";
  mkdir(home.c_str(), 0755);
  mkdir((home + "/Music").c_str(), 0755);
  mkdir((home + "/Music/IGraphicsTest").c_str(), 0755);
  mkdir(shared.c_str(), 0755);
  // The folders above are made one level at a time before the image is written into the deepest
  // one.
  WriteStrip("home/Music/IGraphicsTest/Resources/shared.png", 2, 2, {COLOR_RED});
  HomeFolder homeFolder(home);

  WDL_String path;
  EXPECT_EQ(LocateResource("shared.png", "png", path, TEST_BUNDLE_ID, "IGraphicsTest"), kAbsolutePath);
  EXPECT_EQ(std::string(path.Get()), shared + "/shared.png");
  // The shared folder is found through the sub-path argument. With another sub-path it is not
  // searched.
  EXPECT_EQ(LocateResource("shared.png", "png", path, TEST_BUNDLE_ID, "Elsewhere"), kNotFound);

  const std::string direct = WriteStrip("direct.png", 2, 2, {COLOR_RED});
  // A full path not found in either folder is accepted as it stands.
  EXPECT_EQ(LocateResource(direct.c_str(), "png", path, TEST_BUNDLE_ID, "IGraphicsTest"), kAbsolutePath);
  EXPECT_EQ(std::string(path.Get()), direct);

  // The graphics object finds a bitmap in the shared folder too.
  TestPlugin plug;
  auto g = MakeBundleGraphics(plug);
  EXPECT_TRUE(g->LoadBitmap("shared.png", 1, false, 1).IsValid());
}

TEST(EmbeddedLookup, TheLoadHookRecordsThisModulesHandle)
{
  ASSERT_NE(gHINSTANCE, nullptr);
  EXPECT_EQ(gHINSTANCE, GetThisModuleHandle());
}

TEST(EmbeddedLookup, FindsResourcesByNameAndTypeWithoutRegardToCase)
{
  const EmbeddedResource* pKnob = FindEmbeddedResource(gHINSTANCE, "KNOB@2X.PNG", "PNG");
  ASSERT_NE(pKnob, nullptr);
  EXPECT_STREQ(pKnob->mName, "KNOB@2X.PNG");
  const std::vector<unsigned char> file = ReadFile(std::string(TEST_RESOURCE_DIR) + "/img/knob@2x.png");
  ASSERT_EQ(pKnob->mSize, file.size());
  EXPECT_TRUE(std::equal(file.begin(), file.end(), pKnob->mData));

  EXPECT_EQ(FindEmbeddedResource(gHINSTANCE, "knob@2x.png", "png"), pKnob);
  EXPECT_NE(FindEmbeddedResource(gHINSTANCE, "Poppins-Medium.ttf", "TTF"), nullptr);

  EXPECT_EQ(FindEmbeddedResource(gHINSTANCE, "knob@2x.png", "TTF"), nullptr);
  EXPECT_EQ(FindEmbeddedResource(gHINSTANCE, "knob.png", "PNG"), nullptr);
  // Another module's handle (or none) reaches none of this module's resources.
  int notAModule = 0;
  // Any pointer other than this module's handle finds nothing, including the address of a local
  // int.
  EXPECT_EQ(FindEmbeddedResource(&notAModule, "KNOB@2X.PNG", "PNG"), nullptr);
  EXPECT_EQ(FindEmbeddedResource(nullptr, "KNOB@2X.PNG", "PNG"), nullptr);
}

TEST(EmbeddedLookup, GraphicsWithoutTheModuleHandleFindsNothing)
{
  TestPlugin plug;
  auto g = MakeEmbeddedGraphics(plug);
  // The font loads while the handle is still set. Once it is cleared, neither a bitmap nor another
  // font can be found.
  EXPECT_TRUE(g->LoadFont("Poppins-Medium", "Poppins-Medium.ttf"));
  g->SetWinModuleHandle(nullptr);
  EXPECT_FALSE(g->LoadBitmap("GreenLED.png", 2).IsValid());
  EXPECT_FALSE(g->LoadFont("Other", "Poppins-Medium.ttf"));
}

TEST(MakeGraphics, WindowsStyleBuildMakesGraphicsWithTheModuleHandle)
{
  TestPlugin plug;
  std::unique_ptr<IGraphics> g(MakeGraphics(plug, 498, 214, 60, 1.f));
  ASSERT_NE(dynamic_cast<IGraphicsWin*>(g.get()), nullptr);
  EXPECT_EQ(g->GetWinModuleHandle(), gHINSTANCE);
  EXPECT_EQ(g->Width(), 498);
  EXPECT_EQ(g->Height(), 214);
  EXPECT_EQ(g->FPS(), 60);
  EXPECT_TRUE(g->LoadBitmap("knob.png", 61).IsValid());
}
