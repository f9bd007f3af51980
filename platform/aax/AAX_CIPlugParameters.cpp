/*
 * Builds the one processing component of an AAX effect from a setup record, and runs that
 * component's render callback. StaticDescribe first registers context fields by their position in
 * AAX_SIPlugRenderInfo. It then fills a property map, binds StaticRenderAudio with that map, and
 * adds the component to the effect only at the very end. Any host call that fails is raised as an
 * AAX::Exception::ResultError for the caller to catch. Later, StaticRenderAudio receives the
 * host's context records and passes each one to the RenderAudio of the instance held in its
 * mPrivateData.
 */
#include "AAX_CIPlugParameters.h"

#include "AAX_Exception.h"

#include <algorithm>

namespace iplug
{
namespace
{
// Casts the setup record's unsigned ids and stem formats to the property value type in one place,
// so each AddProperty call below reads the same way.
AAX_CPropertyValue PropertyValue(uint32_t value)
{
  return static_cast<AAX_CPropertyValue>(value);
}
} // namespace

AAX_Result AAX_CIPlugParameters::StaticDescribe(AAX_IEffectDescriptor* descriptor, const AAX_SIPlugSetupInfo& setupInfo)
{
  using AAX::ThrowIfFailed;
  using Info = AAX_SIPlugRenderInfo;

  // A null descriptor, or a null component from the host, is raised as AAX_ERROR_NULL_OBJECT
  // because there is nothing to describe into.
  if (!descriptor)
    throw AAX::Exception::ResultError(AAX_ERROR_NULL_OBJECT);
  AAX_IComponentDescriptor* component = descriptor->NewComponentDescriptor();
  if (!component)
    throw AAX::Exception::ResultError(AAX_ERROR_NULL_OBJECT);

  // Each field index names the member of AAX_SIPlugRenderInfo that the host fills on a render
  // call. Every component registers audio inputs, audio outputs and the sample count.
  ThrowIfFailed(component->AddAudioIn(AAX_FIELD_INDEX(Info, mAudioInputs)));
  ThrowIfFailed(component->AddAudioOut(AAX_FIELD_INDEX(Info, mAudioOutputs)));
  ThrowIfFailed(component->AddAudioBufferLength(AAX_FIELD_INDEX(Info, mNumSamples)));
  if (setupInfo.mWantsSideChain)
    ThrowIfFailed(component->AddSideChainIn(AAX_FIELD_INDEX(Info, mSideChainP)));

  // Counts outside the arrays' bounds are clamped, so the loop never reads past
  // mAuxOutputStemNames or mAuxOutputStemFormats. For example, a setup value of 40 registers 32
  // stems, and a negative value registers none.
  const int32_t numAuxStems = std::clamp(setupInfo.mNumAuxOutputStems, 0, kMaxAuxOutputStems);
  for (int32_t i = 0; i < numAuxStems; ++i)
    ThrowIfFailed(component->AddAuxOutputStem(AAX_FIELD_INDEX(Info, mAudioOutputs),
                                              setupInfo.mAuxOutputStemFormats[i],
                                              setupInfo.mAuxOutputStemNames[i]));

  if (setupInfo.mNeedsInputMIDI)
  {
    ThrowIfFailed(component->AddMIDINode(AAX_FIELD_INDEX(Info, mInputNode), AAX_EMIDINodeType::LocalInput,
                                         setupInfo.mInputMIDINodeName, setupInfo.mInputMIDIChannelMask));
    // Extra input nodes are only added alongside the main one. Their count is clamped the same
    // way, so 20 becomes kMaxAdditionalMIDINodes (15).
    const int32_t numExtra = std::clamp(setupInfo.mNumAdditionalInputMIDINodes, 0, kMaxAdditionalMIDINodes);
    // Adding i to the array's field index addresses its i-th slot, because every member of the
    // record is a pointer and so takes exactly one index.
    for (int32_t i = 0; i < numExtra; ++i)
      ThrowIfFailed(component->AddMIDINode(AAX_FIELD_INDEX(Info, mAdditionalInputMIDINodes) + i,
                                           AAX_EMIDINodeType::LocalInput, setupInfo.mInputMIDINodeName,
                                           setupInfo.mInputMIDIChannelMask));
  }
  if (setupInfo.mNeedsOutputMIDI)
    ThrowIfFailed(component->AddMIDINode(AAX_FIELD_INDEX(Info, mOutputNode), AAX_EMIDINodeType::LocalOutput,
                                         setupInfo.mOutputMIDINodeName, setupInfo.mOutputMIDIChannelMask));
  if (setupInfo.mNeedsGlobalMIDI)
    ThrowIfFailed(component->AddMIDINode(AAX_FIELD_INDEX(Info, mGlobalNode), AAX_EMIDINodeType::Global,
                                         setupInfo.mGlobalMIDINodeName, setupInfo.mGlobalMIDIEventMask));
  if (setupInfo.mNeedsTransport)
    ThrowIfFailed(component->AddMIDINode(AAX_FIELD_INDEX(Info, mTransportNode), AAX_EMIDINodeType::Transport,
                                         "Transport", 0xffff));
  // Meters are declared only when there is a positive count and also an ID array to read them
  // from.
  if (setupInfo.mNumMeters > 0 && setupInfo.mMeterIDs)
    ThrowIfFailed(component->AddMeters(AAX_FIELD_INDEX(Info, mMeters), setupInfo.mMeterIDs,
                                       static_cast<uint32_t>(setupInfo.mNumMeters)));
  ThrowIfFailed(component->AddPrivateData(AAX_FIELD_INDEX(Info, mPrivateData)));

  // The property map belongs to the component wrapper, and AddProcessProc later looks it up there.
  AAX_IPropertyMap* properties = component->NewPropertyMap();
  if (!properties)
    throw AAX::Exception::ResultError(AAX_ERROR_NULL_OBJECT);
  ThrowIfFailed(properties->AddProperty(AAX_EProperty::ManufacturerID, PropertyValue(setupInfo.mManufacturerID)));
  ThrowIfFailed(properties->AddProperty(AAX_EProperty::ProductID, PropertyValue(setupInfo.mProductID)));
  ThrowIfFailed(properties->AddProperty(AAX_EProperty::PlugInID_Native, PropertyValue(setupInfo.mPluginID)));
  // The AudioSuite id and the hybrid stem formats are declared only when they differ from their
  // defaults.
  if (setupInfo.mAudioSuiteID != kAAX_NoTypeID)
    ThrowIfFailed(properties->AddProperty(AAX_EProperty::PlugInID_AudioSuite, PropertyValue(setupInfo.mAudioSuiteID)));
  ThrowIfFailed(properties->AddProperty(AAX_EProperty::InputStemFormat, PropertyValue(setupInfo.mInputStemFormat)));
  ThrowIfFailed(properties->AddProperty(AAX_EProperty::OutputStemFormat, PropertyValue(setupInfo.mOutputStemFormat)));
  if (setupInfo.mHybridInputStemFormat != AAX_eStemFormat_None)
    ThrowIfFailed(properties->AddProperty(AAX_EProperty::HybridInputStemFormat,
                                          PropertyValue(setupInfo.mHybridInputStemFormat)));
  if (setupInfo.mHybridOutputStemFormat != AAX_eStemFormat_None)
    ThrowIfFailed(properties->AddProperty(AAX_EProperty::HybridOutputStemFormat,
                                          PropertyValue(setupInfo.mHybridOutputStemFormat)));
  // The bool is turned into 0 or 1 because the property takes a numeric value.
  ThrowIfFailed(properties->AddProperty(AAX_EProperty::CanBypass, setupInfo.mCanBypass ? 1 : 0));
  ThrowIfFailed(properties->AddProperty(AAX_EProperty::LatencyContribution, setupInfo.mLatency));
  if (setupInfo.mWantsSideChain)
    ThrowIfFailed(properties->AddProperty(AAX_EProperty::SupportsSideChainInput, 1));
  if (setupInfo.mNeedsTransport)
    ThrowIfFailed(properties->AddProperty(AAX_EProperty::UsesTransport, 1));
  if (setupInfo.mUseHostGeneratedGUI)
    ThrowIfFailed(properties->AddProperty(AAX_EProperty::UsesClientGUI, 1));

  // The callback is bound only after every property is in the map, and the component is added
  // last. A throw anywhere earlier therefore leaves the effect without this component.
  ThrowIfFailed(component->AddProcessProc(&AAX_CIPlugParameters::StaticRenderAudio, properties));
  ThrowIfFailed(descriptor->AddComponent(component));
  return AAX_SUCCESS;
}

void AAX_CIPlugParameters::StaticRenderAudio(void* const instancesBegin[], const void* instancesEnd)
{
  // A null start means there are no records. Otherwise the host's run is walked from begin up to,
  // but not including, end.
  if (!instancesBegin)
    return;
  for (void* const* instance = instancesBegin; instance != instancesEnd; ++instance)
  {
    auto* renderInfo = static_cast<AAX_SIPlugRenderInfo*>(*instance);
    if (!renderInfo)
      continue;
    // The cast skips records whose private data is null or is not one of this framework's
    // instances, so only those instances get RenderAudio.
    if (auto* plug = dynamic_cast<AAX_CIPlugParameters*>(renderInfo->mPrivateData))
    {
      // Nothing may unwind into the host's audio thread.
      try
      {
        plug->RenderAudio(renderInfo);
      }
      catch (...)
      {
      }
    }
  }
}
} // namespace iplug
