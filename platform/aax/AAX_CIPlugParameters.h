#pragma once
// The framework's AAX effect-parameters base: the static component
// description that the plug-in's registration code calls once per channel
// configuration, and the algorithm callback that the description registers.

#include "AAX_IEffectDescriptor.h"
#include "AAX_IEffectParameters.h"
#include "AAX_SIPlugRenderInfo.h"
#include "AAX_SIPlugSetupInfo.h"

namespace iplug
{
class AAX_CIPlugParameters : public AAX_IEffectParameters
{
public:
  // Adds one processing component to the descriptor, as the setup record
  // asks for it, and returns AAX_SUCCESS. A failing AAX call inside raises
  // AAX::Exception::ResultError instead. Main thread, at registration; allocates.
  static AAX_Result StaticDescribe(AAX_IEffectDescriptor* descriptor, const AAX_SIPlugSetupInfo& setupInfo);

  // The algorithm callback: renders each context record of the run through
  // its instance; records without one of this framework's instances are
  // skipped. Audio thread; allocates only through a grown block's reset.
  static void StaticRenderAudio(void* const instancesBegin[], const void* instancesEnd);

  // The effect-parameters creation procedure: makes the plug-in through
  // MakePlug with an empty instance record and returns it, or null when that
  // yields nothing or runs out of memory. Main thread; allocates.
  static AAX_IEffectParameters* Create();

  // One render call for this instance. Audio thread.
  virtual void RenderAudio(AAX_SIPlugRenderInfo* renderInfo) = 0;
};
} // namespace iplug
