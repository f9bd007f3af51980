/*
 * Keeps the parameter list and routes parameter and editor events to overridable hooks. Each entry
 * point checks the index against NParams() and drops one outside the list, so the hooks see only
 * valid indices. Resets, state restores and opening the editor walk every index in order. The
 * editor size and its limits are stored exactly as given.
 */
#include "IPlugEditorDelegate.h"

namespace iplug
{
IEditorDelegate::IEditorDelegate(int nParams)
{
  // A negative count gives an empty list rather than a huge size_t reserve.
  const int n = nParams > 0 ? nParams : 0;
  mParams.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i)
    mParams.emplace_back(new IParam());
}

IEditorDelegate::~IEditorDelegate() = default;

IParam* IEditorDelegate::GetParam(int paramIdx)
{
  if (paramIdx < 0 || paramIdx >= NParams())
    return nullptr;
  return mParams[static_cast<size_t>(paramIdx)].get();
}

const IParam* IEditorDelegate::GetParam(int paramIdx) const
{
  if (paramIdx < 0 || paramIdx >= NParams())
    return nullptr;
  return mParams[static_cast<size_t>(paramIdx)].get();
}

void IEditorDelegate::OnParamChange(int paramIdx, EParamSource source, int sampleOffset)
{
  (void)source;
  (void)sampleOffset;
  if (paramIdx < 0 || paramIdx >= NParams())
    return;
  // Source and offset stop here; a plug-in that needs them overrides this three-argument hook
  // instead.
  OnParamChange(paramIdx);
}

void IEditorDelegate::OnParamReset(EParamSource source)
{
  for (int i = 0; i < NParams(); ++i)
  {
    OnParamChange(i, source, -1);
    OnParamChangeUI(i, source);
  }
}

void IEditorDelegate::OnRestoreState()
{
  // Passes GetNormalized() with normalized set to true, so an override receives 0..1 values, not
  // plain ones.
  for (int i = 0; i < NParams(); ++i)
    SendParameterValueFromDelegate(i, mParams[static_cast<size_t>(i)]->GetNormalized(), true);
}

void IEditorDelegate::OnUIOpen()
{
  for (int i = 0; i < NParams(); ++i)
    SendParameterValueFromDelegate(i, mParams[static_cast<size_t>(i)]->GetNormalized(), true);
}

void IEditorDelegate::SendParameterValueFromDelegate(int paramIdx, double value, bool normalized)
{
  (void)value;
  (void)normalized;
  if (paramIdx < 0 || paramIdx >= NParams())
    return;
  OnParamChangeUI(paramIdx, kDelegate);
}

void IEditorDelegate::SendParameterValueFromUI(int paramIdx, double normalizedValue)
{
  (void)normalizedValue;
  if (paramIdx < 0 || paramIdx >= NParams())
    return;
  OnParamChangeUI(paramIdx, kUI);
}

bool IEditorDelegate::EditorResizeFromUI(int viewWidth, int viewHeight, bool needsPlatformResize)
{
  (void)needsPlatformResize;
  // A zero or negative dimension is refused, and the stored size stays as it was.
  if (viewWidth <= 0 || viewHeight <= 0)
    return false;
  SetEditorSize(viewWidth, viewHeight);
  return true;
}

void IEditorDelegate::SetEditorSize(int width, int height)
{
  mEditorWidth = width;
  mEditorHeight = height;
}

void IEditorDelegate::SetSizeConstraints(int minW, int maxW, int minH, int maxH)
{
  // Stored as given: min is not checked against max, nor the current size against these limits.
  mMinWidth = minW;
  mMaxWidth = maxW;
  mMinHeight = minH;
  mMaxHeight = maxH;
}
} // namespace iplug
