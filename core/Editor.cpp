// The plug-in's editor hooks: the idle-time LED refresh from the meter
// values that the chain leaves after each block, and the Process LED.

#include "Ostrival.h"

#if defined(IPLUG_EDITOR) && IPLUG_EDITOR
#include "IGraphics.h"
#endif

namespace
{
#if defined(IPLUG_EDITOR) && IPLUG_EDITOR
// The gain-reduction ladder: an LED is lit when the block's smallest gain is
// at or below its threshold (1, 2, 4, 7, 11, 16 and 22 dB of reduction).
constexpr int kNumLadderLEDs = 7;
constexpr int kLadderTags[kNumLadderLEDs] = {kCtrlTagGR1dB,  kCtrlTagGR2dB,  kCtrlTagGR4dB, kCtrlTagGR7dB,
                                             kCtrlTagGR11dB, kCtrlTagGR16dB, kCtrlTagGR22dB};
constexpr float kLadderThresholds[kNumLadderLEDs] = {0.89125f,  0.79433f,  0.630957f, 0.44668f,
                                                     0.281838f, 0.158489f, 0.079433f};

// The gate lamp's frames: red (gate closing), none (gate out), green (open).
constexpr double kGateLampClosing = 0.0;
constexpr double kGateLampOut = 0.7;
constexpr double kGateLampOpen = 1.0;

void SetLED(iplug::igraphics::IGraphics& g, int tag, double value)
{
  if (iplug::igraphics::IControl* pControl = g.GetControlWithTag(tag))
    pControl->SetValueFromDelegate(value, 0);
}
#endif
} // namespace

void Ostrival::OnIdle()
{
#if defined(VST2_API)
  // The first tick sends every parameter's value to the editor side once,
  // whether or not an editor is open.
  if (mFirstIdle)
  {
    for (int i = 0; i < kNumParams; ++i)
      SendParameterValueFromDelegate(i, GetParam(i)->GetNormalized(), true);
    mFirstIdle = false;
  }
#endif

#if defined(IPLUG_EDITOR) && IPLUG_EDITOR
  iplug::igraphics::IGraphics* pGraphics = GetUI();
  if (!pGraphics || !mMeterReady)
    return;
  iplug::igraphics::IGraphics& g = *pGraphics;

  // Everything off first; only the final value of each LED gets drawn.
  SetLED(g, kCtrlTagGRActive, 0.0);
  SetLED(g, kCtrlTagGateLED, kGateLampOut);
  for (int tag = kCtrlTagGR1dB; tag <= kCtrlTagClipLED; ++tag)
    SetLED(g, tag, 0.0);

  if (mProcessOn)
  {
    if (mEGateMode == kEGateOut)
      SetLED(g, kCtrlTagGateLED, kGateLampOut);
    else
      SetLED(g, kCtrlTagGateLED, mGateGain < 1.0f ? kGateLampClosing : kGateLampOpen);

    if (mBlockMinGain < 1.0f)
      SetLED(g, kCtrlTagGRActive, 1.0);

    for (int i = 0; i < kNumLadderLEDs; ++i)
      if (mBlockMinGain <= kLadderThresholds[i])
        SetLED(g, kLadderTags[i], 1.0);

    SetLED(g, kCtrlTagClipLED, mClipDetected ? 1.0 : 0.0);
  }

  mMeterReady = false;
#endif
}

void Ostrival::OnParamChangeUI(int paramIdx, iplug::EParamSource source)
{
  (void)source;
#if defined(IPLUG_EDITOR) && IPLUG_EDITOR
  iplug::igraphics::IGraphics* pGraphics = GetUI();
  if (!pGraphics || paramIdx != kProcess || !mUIBuilt)
    return;
  iplug::igraphics::IControl* pLED = pGraphics->GetControlWithTag(kCtrlTagProcessLED);
  if (!pLED)
    return;
  // The LED shows the mirror that the chain follows, not the parameter.
  pLED->SetValueFromDelegate(mProcessOn ? 1.0 : 0.0, 0);
#else
  (void)paramIdx;
#endif
}
