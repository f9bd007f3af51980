/*
 * Builds the plug-in that the editor tests drive and wraps the framework's routes for them.
 * ProbeOstrival records each host notification and each editor-hook call before passing it on to
 * the plug-in. EditorTest sets the rate, the block size and the channel layout, then resets, at
 * construction. It opens and closes the window, and turns clicks, host-side changes, ticks,
 * redraws, snapshots and audio into plug-in calls. UI(), and so every helper that reaches a
 * control, needs Open() to have succeeded first.
 */
#include "EditorFixture.h"

#include <algorithm>
#include <stdexcept>

namespace editortest
{
// The format name comes from the build's EDITOR_TEST_FORMAT definition.
const char* FormatName() { return EDITOR_TEST_FORMAT; }

ProbeOstrival::ProbeOstrival()
  : Ostrival(InstanceInfo{})
{
}

void ProbeOstrival::InformHostOfParamChange(int paramIdx, double normalizedValue)
{
  // Each call is recorded first and then forwarded, so the plug-in behaves as it would without the
  // probe and the log keeps the order of the calls.
  mHostChanges.emplace_back(paramIdx, normalizedValue);
  Ostrival::InformHostOfParamChange(paramIdx, normalizedValue);
}

void ProbeOstrival::OnParamChangeUI(int paramIdx, EParamSource source)
{
  mUICalls.emplace_back(paramIdx, source);
  Ostrival::OnParamChangeUI(paramIdx, source);
}

EditorTest::EditorTest()
  : mPlug(std::make_unique<ProbeOstrival>())
{
  mPlug->SetSampleRate(48000.0);
  mPlug->SetBlockSize(256);
  // The main inputs 0 and 1 are connected and the side-chain pair 2 and 3 is not, which matches
  // the silence that RunAudio feeds them.
  mPlug->SetChannelConnections(kInput, 0, 2, true);
  mPlug->SetChannelConnections(kInput, 2, 2, false);
  mPlug->SetChannelConnections(kOutput, 0, 2, true);
  mPlug->OnReset();
}

EditorTest::~EditorTest()
{
  // The window is closed before mPlug is destroyed, so the editor never outlives the plug-in.
  Close();
}

IGraphics& EditorTest::Open()
{
  mPlug->OpenWindow(nullptr);
  IGraphics* pGraphics = mPlug->GetUI();
  // Throwing here turns a missing editor into a test failure instead of a null dereference later
  // on.
  if (!pGraphics)
    throw std::runtime_error("the editor did not open");
  return *pGraphics;
}

void EditorTest::Close()
{
  mPlug->CloseWindow();
}

IKnobControl& EditorTest::Knob(int pos) const
{
  // dynamic_cast yields null for any other control type, which leads to the throw below.
  IKnobControl* pKnob = dynamic_cast<IKnobControl*>(&Control(pos));
  if (!pKnob)
    throw std::runtime_error("control " + std::to_string(pos) + " is not a knob");
  return *pKnob;
}

void EditorTest::Click(float x, float y, const IMouseMod& mod)
{
  // Press and release land on the same point with no drag between them.
  UI().OnMouseDown(x, y, mod);
  UI().OnMouseUp(x, y, mod);
}

void EditorTest::ClickCentre(int pos, const IMouseMod& mod)
{
  const IRECT& r = Control(pos).GetRECT();
  Click(r.MW(), r.MH(), mod);
}

void EditorTest::SetFromHost(int paramIdx, double value)
{
  IParam* pParam = mPlug->GetParam(paramIdx);
  // The host's route takes three steps: store the value, let the plug-in apply it, then show it on
  // the editor as a normalised value.
  pParam->Set(value);
  mPlug->OnParamChange(paramIdx);
  mPlug->SendParameterValueFromDelegate(paramIdx, pParam->GetNormalized(), true);
}

void EditorTest::Tick()
{
  // Each tick advances the timer by 20.
  mPlug->GetTimer()->Advance(20);
}

void EditorTest::RedrawAll()
{
  // Marking every control dirty makes the frame timer repaint all of them, not just the changed
  // ones.
  UI().SetAllControlsDirty();
  UI().OnFrameTimer();
}

void EditorTest::Snapshot(const char* name)
{
  // For the vst3 format and the name "hover-thresh", this gives <snapshot
  // dir>/vst3-hover-thresh.png.
  const std::string path = std::string(EDITOR_SNAPSHOT_DIR) + "/" + FormatName() + "-" + name + ".png";
  EXPECT_TRUE(UI().SnapshotPNG(path.c_str())) << path;
}

void EditorTest::RunAudio(int nFrames, double (*signal)(int frame))
{
  constexpr int kBlock = 256;
  std::vector<double> in(kBlock), silence(kBlock, 0.0), outL(kBlock), outR(kBlock);
  for (int pos = 0; pos < nFrames; pos += kBlock)
  {
    // For 600 frames the blocks are 256, 256 and 88. Only the first n entries of the reused
    // buffers are filled and processed.
    const int n = std::min(kBlock, nFrames - pos);
    for (int i = 0; i < n; ++i)
      in[static_cast<size_t>(i)] = signal(pos + i);
    // Both main inputs get the same signal, and the side-chain gets silence.
    double* inputs[4] = {in.data(), in.data(), silence.data(), silence.data()};
    double* outputs[2] = {outL.data(), outR.data()};
    mPlug->ProcessBlock(inputs, outputs, n);
  }
}

::testing::AssertionResult SamePixels(const PixelImage& a, const PixelImage& b)
{
  if (a.mWidth != b.mWidth || a.mHeight != b.mHeight)
    return ::testing::AssertionFailure() << "sizes differ";
  // Pixels are compared in row order, 4 bytes at a time, and the search stops at the first
  // difference.
  for (int y = 0; y < a.mHeight; ++y)
    for (int x = 0; x < a.mWidth; ++x)
      if (!std::equal(a.At(x, y), a.At(x, y) + 4, b.At(x, y)))
        return ::testing::AssertionFailure() << "first difference at pixel (" << x << ", " << y << ")";
  return ::testing::AssertionSuccess();
}
} // namespace editortest
