#pragma once
// The GUI object of an instance as the host drives it. The host makes it
// through the effect-GUI creation procedure, hands it the instance's
// effect-parameters object and releases it by deleting it. Main thread.

#include "AAX_IEffectParameters.h"

class AAX_IEffectGUI
{
public:
  virtual ~AAX_IEffectGUI() = default;

  virtual AAX_Result Initialize(AAX_IEffectParameters* effectParameters) = 0;
  virtual AAX_Result Uninitialize() = 0;
  virtual AAX_Result GetViewSize(int32_t* width, int32_t* height) const = 0;
  virtual AAX_Result OpenView(void* parentWindow) = 0;
  virtual AAX_Result CloseView() = 0;
};

// Signature of the procedure stored under AAX_eProcPtrID_Create_EffectGUI.
using AAX_CreateEffectGUIProc = AAX_IEffectGUI* (*)();
