#pragma once
// Forwards a component description to the host's component descriptor and
// owns the property maps made through it. Main thread, during registration;
// making a property map allocates its wrapper.

#include "AAX_IComponentDescriptor.h"
#include "AAX_VPropertyMap.h"

#include <memory>
#include <vector>

class AAX_VComponentDescriptor final : public AAX_IComponentDescriptor
{
public:
  explicit AAX_VComponentDescriptor(AAX_IACFComponentDescriptor* host) : mHost(host) {}

  AAX_Result AddAudioIn(AAX_CFieldIndex field) override;
  AAX_Result AddAudioOut(AAX_CFieldIndex field) override;
  AAX_Result AddAudioBufferLength(AAX_CFieldIndex field) override;
  AAX_Result AddSideChainIn(AAX_CFieldIndex field) override;
  AAX_Result AddAuxOutputStem(AAX_CFieldIndex field, AAX_EStemFormat format, const char* name) override;
  AAX_Result AddMIDINode(AAX_CFieldIndex field, AAX_EMIDINodeType type, const char* name,
                         uint32_t channelMask) override;
  AAX_Result AddMeters(AAX_CFieldIndex field, const AAX_CTypeID* meterIDs, uint32_t meterCount) override;
  AAX_Result AddPrivateData(AAX_CFieldIndex field) override;
  AAX_IPropertyMap* NewPropertyMap() override;
  // Only maps made by this descriptor are accepted; any other gives AAX_ERROR_NULL_OBJECT.
  AAX_Result AddProcessProc(AAX_CProcessProc proc, AAX_IPropertyMap* properties) override;

  AAX_IACFComponentDescriptor* Host() const { return mHost; }

private:
  AAX_IACFComponentDescriptor* mHost;
  std::vector<std::unique_ptr<AAX_VPropertyMap>> mPropertyMaps;
};
