#pragma once

// Opens the editor of the plug-in as the deliverable under test builds it
// and drives it the way the framework does for a host: mouse events in
// points, idle-timer ticks, frame-timer redraws, host-side parameter
// changes and audio blocks.

#include "IControls.h"
#include "IGraphics.h"
#include "IKnobControl.h"
#include "Ostrival.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace editortest
{
using namespace iplug;
using namespace iplug::igraphics;

// The control list as the layout builds it (0 is the background).
enum EControlPos
{
  kPosBackground = 0,
  kPosProcessLED,
  kPosGRActiveLED,
  kPosClipLED,
  kPosGateLED,
  kPosGR1dB,
  kPosGR22dB = kPosGR1dB + 6,
  kPosSideCh,
  kPosLkAhead,
  kPosOutClip,
  kPosProcess,
  kPosEGate,
  kPosSpeed,
  kPosRatio,
  kPosThresh,
  kPosGain,
  kPosMix,
  kPosDeEss,
  kPosSCHPF,
  kPosClipThsh,
  kNumLayoutControls
};

// "vst3", "vst2" or "aax": names the snapshots.
const char* FormatName();

// The plug-in with a window on what it tells the host and on the editor
// hook's calls.
class ProbeOstrival : public Ostrival
{
public:
  ProbeOstrival();

  void InformHostOfParamChange(int paramIdx, double normalizedValue) override;
  void OnParamChangeUI(int paramIdx, EParamSource source) override;

  std::vector<std::pair<int, double>> mHostChanges;
  std::vector<std::pair<int, EParamSource>> mUICalls;
};

class EditorTest : public ::testing::Test
{
protected:
  EditorTest();
  ~EditorTest() override;

  // Opens the editor (the framework's route: make-graphics, remembered
  // size, window, layout, report of every parameter); throws, failing the
  // test, when no graphics object comes back.
  IGraphics& Open();
  void Close();
  IGraphics& UI() const { return *mPlug->GetUI(); }
  IControl& Control(int pos) const { return *UI().GetControl(pos); }
  // Throws when the control is not a knob.
  IKnobControl& Knob(int pos) const;

  // Press and release at a point, or at the centre of a control.
  void Click(float x, float y, const IMouseMod& mod = IMouseMod(true));
  void ClickCentre(int pos, const IMouseMod& mod = IMouseMod(true));

  // A value set by the host: stored, applied, shown on the editor.
  void SetFromHost(int paramIdx, double value);
  double Value(int paramIdx) const { return mPlug->GetParam(paramIdx)->Value(); }

  // One 20 ms tick of the idle timer.
  void Tick();
  // Redraws the whole editor now.
  void RedrawAll();
  // Writes the current pixels as <format>-<name>.png in the snapshot folder.
  void Snapshot(const char* name);

  // Runs n frames of audio through the chain in blocks of 256 (stereo,
  // input given per frame, no side-chain).
  void RunAudio(int nFrames, double (*signal)(int frame));

  std::unique_ptr<ProbeOstrival> mPlug;
};

// True when two pixel buffers are identical; otherwise says where they differ.
::testing::AssertionResult SamePixels(const PixelImage& a, const PixelImage& b);
} // namespace editortest
