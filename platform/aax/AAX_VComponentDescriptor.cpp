/*
 * Forwards each component call to the host's descriptor, and answers AAX_ERROR_NULL_OBJECT when it
 * holds none. It also keeps the property map wrappers it makes, so that AddProcessProc can swap a
 * wrapper for the host map it wraps.
 */
#include "AAX_VComponentDescriptor.h"

AAX_Result AAX_VComponentDescriptor::AddAudioIn(AAX_CFieldIndex field)
{
  return mHost ? mHost->AddAudioIn(field) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VComponentDescriptor::AddAudioOut(AAX_CFieldIndex field)
{
  return mHost ? mHost->AddAudioOut(field) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VComponentDescriptor::AddAudioBufferLength(AAX_CFieldIndex field)
{
  return mHost ? mHost->AddAudioBufferLength(field) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VComponentDescriptor::AddSideChainIn(AAX_CFieldIndex field)
{
  return mHost ? mHost->AddSideChainIn(field) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VComponentDescriptor::AddAuxOutputStem(AAX_CFieldIndex field, AAX_EStemFormat format, const char* name)
{
  return mHost ? mHost->AddAuxOutputStem(field, format, name) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VComponentDescriptor::AddMIDINode(AAX_CFieldIndex field, AAX_EMIDINodeType type, const char* name,
                                                 uint32_t channelMask)
{
  return mHost ? mHost->AddMIDINode(field, type, name, channelMask) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VComponentDescriptor::AddMeters(AAX_CFieldIndex field, const AAX_CTypeID* meterIDs, uint32_t meterCount)
{
  return mHost ? mHost->AddMeters(field, meterIDs, meterCount) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VComponentDescriptor::AddPrivateData(AAX_CFieldIndex field)
{
  return mHost ? mHost->AddPrivateData(field) : AAX_ERROR_NULL_OBJECT;
}

AAX_IPropertyMap* AAX_VComponentDescriptor::NewPropertyMap()
{
  AAX_IACFPropertyMap* hostMap = mHost ? mHost->NewPropertyMap() : nullptr;
  if (!hostMap)
    return nullptr;
  // The wrapper is stored by unique_ptr, so the handed-out pointer survives vector growth until
  // this descriptor is destroyed.
  mPropertyMaps.push_back(std::make_unique<AAX_VPropertyMap>(hostMap));
  return mPropertyMaps.back().get();
}

AAX_Result AAX_VComponentDescriptor::AddProcessProc(AAX_CProcessProc proc, AAX_IPropertyMap* properties)
{
  if (!mHost)
    return AAX_ERROR_NULL_OBJECT;
  AAX_IACFPropertyMap* hostMap = nullptr;
  // A null map is passed to the host as null. A non-null map must be found among this descriptor's
  // own maps, or the call fails before it reaches the host.
  if (properties)
  {
    // The search runs to the end instead of stopping at a match. Since the wrappers are distinct
    // objects, at most one can match.
    for (const auto& map : mPropertyMaps)
      if (map.get() == properties)
        hostMap = map->Host();
    if (!hostMap)
      return AAX_ERROR_NULL_OBJECT;
  }
  return mHost->AddProcessProc(proc, hostMap);
}
