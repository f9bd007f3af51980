/*
 * Implements the editor lifecycle and the path that carries plug-in values to the controls.
 * OpenWindow builds the graphics object through the installed function, restores the last size,
 * opens it, lays out the controls and marks them all dirty. CloseWindow saves the size and scale
 * before destroying the graphics object, so the next OpenWindow restores them.
 */
#include "IGEditorDelegate.h"

#include "IGraphics.h"

namespace iplug
{
namespace igraphics
{
IGEditorDelegate::IGEditorDelegate(int nParams) : IEditorDelegate(nParams) {}

IGEditorDelegate::~IGEditorDelegate() = default;

void* IGEditorDelegate::OpenWindow(void* pParent)
{
  // Already open: no second graphics object is made.
  if (mGraphics)
    return mView;
  mGraphics.reset(CreateGraphics());
  if (!mGraphics)
    return nullptr;
  // Runs before OpenWindow, while the window is not yet open, so Resize does not call
  // EditorResizeFromUI.
  if (mLastWidth > 0 && mLastHeight > 0 && mLastScale > 0.f)
    mGraphics->Resize(mLastWidth, mLastHeight, mLastScale, false);
  mView = mGraphics->OpenWindow(pParent);
  LayoutUI(mGraphics.get());
  mGraphics->SetAllControlsDirty();
  OnUIOpen();
  return mView;
}

void IGEditorDelegate::CloseWindow()
{
  if (!mGraphics)
    return;
  // Read before the reset, while the graphics object still exists.
  mLastWidth = mGraphics->Width();
  mLastHeight = mGraphics->Height();
  mLastScale = mGraphics->GetDrawScale();
  OnUIClose();
  mGraphics->CloseWindow();
  mGraphics.reset();
  mView = nullptr;
}

IGraphics* IGEditorDelegate::CreateGraphics()
{
  return mMakeGraphicsFunc ? mMakeGraphicsFunc() : nullptr;
}

void IGEditorDelegate::LayoutUI(IGraphics* pGraphics)
{
  if (mLayoutFunc && pGraphics)
    mLayoutFunc(pGraphics);
}

void IGEditorDelegate::SendParameterValueFromDelegate(int paramIdx, double value, bool normalized)
{
  if (mGraphics)
  {
    if (!normalized)
    {
      if (const IParam* pParam = GetParam(paramIdx))
        value = pParam->ToNormalized(value);
    }
    // One parameter may be bound to several controls, or to several values of one control; each of
    // them receives the value.
    for (int i = 0; i < mGraphics->NControls(); ++i)
    {
      IControl* pControl = mGraphics->GetControl(i);
      for (int v = 0; v < pControl->NVals(); ++v)
        if (pControl->GetParamIdx(v) == paramIdx)
          pControl->SetValueFromDelegate(value, v);
    }
  }
  // The base delegate runs even when no editor is open.
  IEditorDelegate::SendParameterValueFromDelegate(paramIdx, value, normalized);
}

void IGEditorDelegate::SendControlValueFromDelegate(int ctrlTag, double normalizedValue)
{
  if (!mGraphics)
    return;
  if (IControl* pControl = mGraphics->GetControlWithTag(ctrlTag))
    pControl->SetValueFromDelegate(normalizedValue);
}
} // namespace igraphics
} // namespace iplug
