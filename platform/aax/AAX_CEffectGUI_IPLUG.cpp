/*
 * Connects an editor delegate to the AAX host. Initialize finds the delegate by casting the host's
 * parameters object, OpenView and CloseView open and close its window, with mViewOpen tracking
 * whether it is open, and Uninitialize and the destructor close it first.
 */
#include "AAX_CEffectGUI_IPLUG.h"

#include "IPlugEditorDelegate.h"

namespace iplug
{
AAX_IEffectGUI* AAX_CEffectGUI_IPLUG::Create()
{
  try
  {
    return new AAX_CEffectGUI_IPLUG;
  }
  catch (...)
  {
    return nullptr;
  }
}

AAX_CEffectGUI_IPLUG::~AAX_CEffectGUI_IPLUG()
{
  CloseView();
}

AAX_Result AAX_CEffectGUI_IPLUG::Initialize(AAX_IEffectParameters* effectParameters)
{
  // Closing first means no window of an earlier delegate survives re-initialising.
  CloseView();
  mDelegate = dynamic_cast<IEditorDelegate*>(effectParameters);
  return mDelegate ? AAX_SUCCESS : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_CEffectGUI_IPLUG::Uninitialize()
{
  CloseView();
  mDelegate = nullptr;
  return AAX_SUCCESS;
}

AAX_Result AAX_CEffectGUI_IPLUG::GetViewSize(int32_t* width, int32_t* height) const
{
  if (!mDelegate || !width || !height)
    return AAX_ERROR_NULL_OBJECT;
  *width = mDelegate->GetEditorWidth();
  *height = mDelegate->GetEditorHeight();
  return AAX_SUCCESS;
}

AAX_Result AAX_CEffectGUI_IPLUG::OpenView(void* parentWindow)
{
  if (!mDelegate)
    return AAX_ERROR_NULL_OBJECT;
  // A second open succeeds without building another window.
  if (mViewOpen)
    return AAX_SUCCESS;
  try
  {
    mViewOpen = mDelegate->OpenWindow(parentWindow) != nullptr;
  }
  catch (...)
  {
    // An exception from building the editor becomes a code instead of reaching the host.
    return AAX_ERROR_STANDIN_EXCEPTION;
  }
  return mViewOpen ? AAX_SUCCESS : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_CEffectGUI_IPLUG::CloseView()
{
  if (mDelegate && mViewOpen)
    mDelegate->CloseWindow();
  mViewOpen = false;
  return AAX_SUCCESS;
}
} // namespace iplug
