#include "OstrivalEditor.h"

#include "IControls.h"
#include "IGraphics.h"
#include "IKnobControl.h"
#include "Ostrival.h"
#include "OstrivalIdentity.h"

#if defined(OS_WIN)
#include "IPlugWinModule.h"
#endif

using namespace iplug::igraphics;

namespace
{
#if defined(OS_MAC)
// The bundle's images and font are found through its identifier, then in
// the user's shared resources folder.
constexpr const char* kBundleID = ostrival_identity::kVST3BundleID;
constexpr const char* kSharedResourcesSubPath = "Ostrival";
#endif

constexpr const char* kFontID = "Poppins-Medium";
constexpr float kResizerSize = 17.f;
constexpr float kMinDrawScale = 0.67f;
constexpr float kMaxDrawScale = 1.5f;

// An LED or other bitmap with no parameter, showing the frame of its value.
void AttachBitmap(IGraphics& g, float x, float y, const IBitmap& bitmap, int tag)
{
  g.AttachControl(new IBitmapControl(x, y, bitmap, kNoParameter, EBlend::Default), tag, "");
}

void AttachSwitch(IGraphics& g, float x, float y, const IBitmap& bitmap, int paramIdx)
{
  g.AttachControl(new IBSwitchControl(x, y, bitmap, paramIdx), kNoTag, "");
}

// A knob whose bounds are one frame of its bitmap at (x, y).
void AttachKnob(IGraphics& g, float x, float y, const IBitmap& bitmap, int paramIdx, const IText& text)
{
  const int frameW = bitmap.GetFramesAreHorizontal() ? bitmap.W() / bitmap.N() : bitmap.W();
  const int frameH = bitmap.GetFramesAreHorizontal() ? bitmap.H() : bitmap.H() / bitmap.N();
  const IRECT bounds(x, y, x + static_cast<float>(frameW), y + static_cast<float>(frameH));
  g.AttachControl(new IKnobControl(bounds, bitmap, paramIdx, text), kNoTag, "");
}
} // namespace

IGraphics* MakeGraphicsFunc(Ostrival& plug)
{
  IGraphics* pGraphics = MakeGraphics(plug, kEditorWidth, kEditorHeight, kEditorFPS, 1.f);
#if defined(OS_MAC)
  pGraphics->SetBundleID(kBundleID);
  pGraphics->SetSharedResourcesSubPath(kSharedResourcesSubPath);
#elif defined(OS_WIN)
  pGraphics->SetWinModuleHandle(gHINSTANCE);
#endif
  return pGraphics;
}

void LayoutFunc(Ostrival& plug, IGraphics* pGraphics)
{
  IGraphics& g = *pGraphics;

  g.AttachBackground("Background.png");
  g.LoadFont(kFontID, "Poppins-Medium.ttf");
  g.AttachCornerResizer(EUIResizerMode::Scale, false, COLOR_WHITE, COLOR_WHITE, COLOR_WHITE, kResizerSize);

  // LEDs, found by their tags by the idle refresh and the Process update.
  const IBitmap greenLED = g.LoadBitmap("GreenLED.png", 2, false, 0);
  AttachBitmap(g, 222.f, 25.5f, greenLED, kCtrlTagProcessLED);

  const IBitmap yellowLED = g.LoadBitmap("YellowLED.png", 2, false, 0);
  AttachBitmap(g, 243.f, 25.5f, yellowLED, kCtrlTagGRActive);
  AttachBitmap(g, 388.5f, 183.5f, yellowLED, kCtrlTagClipLED);

  // The gate lamp lies inside the ring of the EGate switch, which is added
  // later and so takes the clicks.
  const IBitmap gateLamp = g.LoadBitmap("togglelight.png", 3, false, 0);
  AttachBitmap(g, 99.f, 70.5f, gateLamp, kCtrlTagGateLED);

  // The gain-reduction ladder, 1 to 22 dB, placed under its printed scale
  // (not evenly spaced).
  const IBitmap redLED = g.LoadBitmap("RedLED.png", 2, false, 0);
  AttachBitmap(g, 265.f, 25.5f, redLED, kCtrlTagGR1dB);
  AttachBitmap(g, 287.5f, 25.5f, redLED, kCtrlTagGR2dB);
  AttachBitmap(g, 307.5f, 25.5f, redLED, kCtrlTagGR4dB);
  AttachBitmap(g, 330.f, 25.5f, redLED, kCtrlTagGR7dB);
  AttachBitmap(g, 352.f, 25.5f, redLED, kCtrlTagGR11dB);
  AttachBitmap(g, 374.f, 25.5f, redLED, kCtrlTagGR16dB);
  AttachBitmap(g, 395.5f, 25.5f, redLED, kCtrlTagGR22dB);

  // Switches.
  const IBitmap smallButton = g.LoadBitmap("aheadBtn.png", 2, false, 0);
  AttachSwitch(g, 52.f, 186.f, smallButton, kSideCh);
  AttachSwitch(g, 203.f, 186.f, smallButton, kLkAhead);
  AttachSwitch(g, 325.5f, 186.f, smallButton, kOutClip);

  const IBitmap pushButton = g.LoadBitmap("pushButton.png", 2, false, 0);
  AttachSwitch(g, 49.5f, 78.f, pushButton, kProcess);

  const IBitmap gateSwitch = g.LoadBitmap("LtoggleSwitch.png", 3, false, 0);
  AttachSwitch(g, 94.5f, 65.f, gateSwitch, kEGate);

  const IBitmap speedSwitch = g.LoadBitmap("toggleSwitch.png", 3, false, 0);
  AttachSwitch(g, 411.5f, 65.f, speedSwitch, kSpeed);

  // Knobs: white read-out at the top of the knob; the typed-entry field is
  // white with black text.
  const IText knobText(17.f, COLOR_WHITE, kFontID, EAlign::Center, EVAlign::Top, 0.f, DEFAULT_TEXTENTRY_BGCOLOR,
                       DEFAULT_TEXTENTRY_FGCOLOR);

  const IBitmap bigKnob = g.LoadBitmap("knob.png", 61, false, 0);
  AttachKnob(g, 169.f, 76.5f, bigKnob, kRatio, knobText);
  AttachKnob(g, 262.f, 76.5f, bigKnob, kThresh, knobText);
  AttachKnob(g, 354.5f, 76.5f, bigKnob, kGain, knobText);

  const IBitmap smallKnob = g.LoadBitmap("mixKnob.png", 31, false, 0);
  AttachKnob(g, 437.f, 165.f, smallKnob, kMix, knobText);
  AttachKnob(g, 248.f, 165.f, smallKnob, kDeEss, knobText);
  AttachKnob(g, 114.f, 165.f, smallKnob, kSCHPF, knobText);
  AttachKnob(g, 347.f, 165.f, smallKnob, kClipThsh, knobText);

  g.SetScaleConstraints(kMinDrawScale, kMaxDrawScale);
  g.EnableMouseOver(true);

  plug.mUIBuilt = true;
}
