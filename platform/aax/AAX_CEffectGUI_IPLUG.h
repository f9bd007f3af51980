#pragma once
// The framework's AAX GUI object: opens and closes the editor of the
// instance the host attaches it to, through the instance's editor delegate.

#include "AAX_IEffectGUI.h"

namespace iplug
{
class IEditorDelegate;

class AAX_CEffectGUI_IPLUG final : public AAX_IEffectGUI
{
public:
  // The effect-GUI creation procedure: a GUI object with no editor delegate
  // attached yet, or null when out of memory. Main thread; allocates.
  static AAX_IEffectGUI* Create();

  AAX_CEffectGUI_IPLUG() = default;
  ~AAX_CEffectGUI_IPLUG() override;

  // Main thread. Attaches the instance's editor delegate; an object that is
  // not a framework instance gives AAX_ERROR_NULL_OBJECT.
  AAX_Result Initialize(AAX_IEffectParameters* effectParameters) override;
  // Main thread. Closes an open view and lets go of the delegate.
  AAX_Result Uninitialize() override;
  // Main thread. The editor's size in points.
  AAX_Result GetViewSize(int32_t* width, int32_t* height) const override;
  // Main thread; allocates (the editor is built). Fails when no delegate is
  // attached or the delegate builds no view.
  AAX_Result OpenView(void* parentWindow) override;
  // Main thread. Closes the editor if open.
  AAX_Result CloseView() override;

  IEditorDelegate* GetDelegate() const { return mDelegate; }

private:
  IEditorDelegate* mDelegate = nullptr;
  bool mViewOpen = false;
};
} // namespace iplug
