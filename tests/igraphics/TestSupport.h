#pragma once

// Shared fixtures of the editor toolkit tests: a plug-in over the neutral
// framework base (so edits travel the real route to the parameters), tiny
// film strips written as PNG files, and graphics objects of both styles.

#include "ICornerResizerControl.h"
#include "IControls.h"
#include "IGEditorDelegate.h"
#include "IGraphics.h"
#include "IGraphicsMac.h"
#include "IGraphicsWin.h"
#include "IPlugHeadless.h"
#include "IPlugWinModule.h"
#include "ImageCodec.h"

#include <memory>
#include <string>
#include <vector>

namespace testsupport
{
using namespace iplug;
using namespace iplug::igraphics;

enum ETestParams
{
  kGain = 0, // double 0 .. 10 dB, default 5
  kMode,     // enum "A", "B", "C", default 0
  kFlag,     // bool, default off
  kNumTestParams
};

// Records what reaches the host and the editor hooks.
class TestPlugin : public IPlugHeadless
{
public:
  TestPlugin();

  void BeginInformHostOfParamChange(int paramIdx) override { mLog.push_back("begin " + std::to_string(paramIdx)); }
  void InformHostOfParamChange(int paramIdx, double) override { mLog.push_back("inform " + std::to_string(paramIdx)); }
  void EndInformHostOfParamChange(int paramIdx) override { mLog.push_back("end " + std::to_string(paramIdx)); }
  void OnParamChangeUI(int paramIdx, EParamSource source) override
  {
    mLog.push_back("ui " + std::to_string(paramIdx) + " " + std::to_string(static_cast<int>(source)));
  }

  std::vector<std::string> mLog;
};

// A film strip of nFrames frames, each w x h pixels filled with colours[i],
// stacked vertically, written to the test output folder. Returns its path.
std::string WriteStrip(const std::string& fileName, int w, int h, const std::vector<IColor>& colours);

// The path of a file in the test output folder.
std::string OutputPath(const std::string& fileName);

// Graphics objects of the two styles: bundle files of the test bundle, and
// the resources embedded in the test executable.
std::unique_ptr<IGraphics> MakeBundleGraphics(IGEditorDelegate& dlg, int w = 498, int h = 214);
#if defined(OS_WIN)
std::unique_ptr<IGraphics> MakeEmbeddedGraphics(IGEditorDelegate& dlg, int w = 498, int h = 214);
#endif

// A pixel of the graphics' buffer at a point position (pixel centre).
IColor PixelAtPoint(const IGraphics& g, float x, float y);
} // namespace testsupport
