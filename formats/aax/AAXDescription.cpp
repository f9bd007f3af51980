/*
 * Builds the AAX description of the plug-in. DescribeEffect takes a new descriptor from the
 * collection, adds the names and the category, parses the channel-I/O string into configurations
 * and describes one processing component per suitable configuration through FillAAXSetupInfo and
 * the framework's static describer, then adds the two creation procedures. The effect goes into
 * the collection only if every step succeeded, while the maker's name and package version are set
 * either way. Result codes are OR-ed together, so the returned code tells only that something
 * failed, not which step.
 */
#include "AAXDescription.h"

#include "AAX_Assert.h"
#include "AAX_CEffectGUI_IPLUG.h"
#include "AAX_CIPlugParameters.h"
#include "AAX_Registration.h"
#include "IPlugChannelIO.h"

#include <string>
#include <vector>

namespace ostrival_aax
{
namespace
{
// Passes each line of the name text to the descriptor's add-name (results
// OR-ed) and then to the collection's add-package-name (result ignored), in
// order; stops at the first empty line.
AAX_Result AddNames(AAX_ICollection* collection, AAX_IEffectDescriptor* descriptor, const char* nameText)
{
  AAX_Result err = AAX_SUCCESS;
  const std::string text = nameText ? nameText : "";
  size_t start = 0;
  // The scan ends on the first empty piece, so empty or null text adds no names and a trailing or
  // doubled line break drops everything after it; "Ostrival\nOstrival" gives two names.
  while (start <= text.size())
  {
    const size_t lineBreak = text.find('\n', start);
    // A length of npos makes substr take the rest of the text as the last line.
    const size_t length = lineBreak == std::string::npos ? std::string::npos : lineBreak - start;
    const std::string piece = text.substr(start, length);
    if (piece.empty())
      break;
    err |= descriptor->AddName(piece.c_str());
    collection->AddPackageName(piece.c_str());
    if (lineBreak == std::string::npos)
      break;
    start = lineBreak + 1;
  }
  return err;
}

// One processing component for the configuration with the k-th type ids. A
// configuration beyond the type-id lists has no ids to be described with and
// is left out.
AAX_Result DescribeComponent(AAX_IEffectDescriptor* descriptor, const iplug::IOConfig& config, int k,
                             bool wantsSideChain)
{
  // With two type ids, a third suitable configuration is skipped and still reports success.
  if (k >= kNumTypeIDs)
    return AAX_SUCCESS;
  AAX_SIPlugSetupInfo setupInfo;
  FillAAXSetupInfo(config, kNativeTypeIDs[k], kAudioSuiteTypeIDs[k], setupInfo);
  // The flag is only ever raised here, because FillAAXSetupInfo leaves it as the new record had
  // it.
  if (wantsSideChain)
    setupInfo.mWantsSideChain = true;
  return iplug::AAX_CIPlugParameters::StaticDescribe(descriptor, setupInfo);
}

// Lets a creation procedure of any signature be stored as the descriptor's generic pointer; the id
// passed with it tells the host the real type.
template <class Proc>
AAX_CGenericProc GenericProc(Proc proc)
{
  return reinterpret_cast<AAX_CGenericProc>(proc);
}
} // namespace

AAX_Result DescribeEffect(AAX_ICollection* collection, const char* nameText, const char* channelIOStr)
{
  if (!collection)
    return AAX_ERROR_NULL_OBJECT;
  AAX_IEffectDescriptor* descriptor = collection->NewDescriptor();
  if (!descriptor)
    return AAX_ERROR_NULL_OBJECT;

  AAX_Result err = AAX_SUCCESS;
  err |= AddNames(collection, descriptor, nameText);
  err |= descriptor->AddCategory(kCategory);

  std::vector<iplug::IOConfig> configs;
  int maxNInChans = 0, maxNOutChans = 0, maxNInBuses = 0, maxNOutBuses = 0;
  iplug::ParseChannelIOStr(channelIOStr ? channelIOStr : "", configs, maxNInChans, maxNOutChans, maxNInBuses,
                           maxNOutBuses);

  // k counts only the described configurations, so their type ids stay consecutive; with
  // kChannelIOStr the single-input-bus layouts 1-1 and 2-2 get the first and second ids.
  if (maxNInBuses > 1)
  {
    // Side-chain mode: only configurations with one input bus are described,
    // each with a side-chain input, and only they use up type ids.
    int k = 0;
    for (const iplug::IOConfig& config : configs)
    {
      if (config.NBuses(iplug::kInput) != 1)
        continue;
      err |= DescribeComponent(descriptor, config, k, true);
      // A failed check is reported to the host and the loop carries on.
      AAX_ASSERT(err == AAX_SUCCESS);
      ++k;
    }
  }
  else
  {
    // Each configuration is offered with its own index; those past the type-id lists are dropped
    // inside DescribeComponent.
    for (int k = 0; k < static_cast<int>(configs.size()); ++k)
    {
      err |= DescribeComponent(descriptor, configs[static_cast<size_t>(k)], k, false);
      AAX_ASSERT(err == AAX_SUCCESS);
    }
  }

  err |=
    descriptor->AddProcPtr(GenericProc(&iplug::AAX_CIPlugParameters::Create), AAX_eProcPtrID_Create_EffectParameters);
  err |= descriptor->AddProcPtr(GenericProc(&iplug::AAX_CEffectGUI_IPLUG::Create), AAX_eProcPtrID_Create_EffectGUI);

  // The descriptor is registered only when nothing before it failed.
  if (err == AAX_SUCCESS)
  {
    err = collection->AddEffect(kEffectID, descriptor);
    AAX_ASSERT(err == AAX_SUCCESS);
  }
  else
  {
    AAX_ASSERT(err == AAX_SUCCESS);
  }

  collection->SetManufacturerName(kManufacturerName);
  collection->SetPackageVersion(kPackageVersion);
  return err;
}
} // namespace ostrival_aax

void FillAAXSetupInfo(const iplug::IOConfig& config, AAX_CTypeID nativeID, AAX_CTypeID audioSuiteID,
                      AAX_SIPlugSetupInfo& setupInfo)
{
  setupInfo.mInputStemFormat = ChannelCountToAAXStemFormat(iplug::kInput, 0, config);
  setupInfo.mOutputStemFormat = ChannelCountToAAXStemFormat(iplug::kOutput, 0, config);
  // One output bus means no auxiliary output stems.
  setupInfo.mNumAuxOutputStems = config.NBuses(iplug::kOutput) - 1;
  setupInfo.mManufacturerID = ostrival_aax::kManufacturerID;
  setupInfo.mProductID = ostrival_aax::kProductID;
  setupInfo.mPluginID = nativeID;
  setupInfo.mAudioSuiteID = audioSuiteID;
  setupInfo.mCanBypass = true;
  setupInfo.mNeedsInputMIDI = false;
  setupInfo.mInputMIDINodeName = ostrival_aax::kMIDINodeName;
  setupInfo.mInputMIDIChannelMask = 1;
  setupInfo.mNeedsOutputMIDI = false;
  setupInfo.mOutputMIDINodeName = ostrival_aax::kMIDINodeName;
  setupInfo.mOutputMIDIChannelMask = 1;
  setupInfo.mNeedsTransport = true;
  setupInfo.mLatency = 0;
}

AAX_EStemFormat ChannelCountToAAXStemFormat(iplug::ERoute direction, int busIdx, const iplug::IOConfig& config)
{
  if (!config.GetBusInfo(direction, busIdx))
    return AAX_eStemFormat_None;
  // Channel counts 9, 11 and above 12 have no format; 2 channels give layout 1 in the upper half
  // and 2 in the lower, the stereo format.
  switch (config.NChansOnBusSAFE(direction, busIdx))
  {
    case 1: return AAX_StemFormat(0, 1);
    case 2: return AAX_StemFormat(1, 2);
    case 3: return AAX_StemFormat(2, 3);
    case 4: return AAX_StemFormat(4, 4);
    case 5: return AAX_StemFormat(5, 5);
    case 6: return AAX_StemFormat(6, 6);
    case 7: return AAX_StemFormat(11, 7);
    case 8: return AAX_StemFormat(12, 8);
    case 10: return AAX_StemFormat(13, 10);
    case 12: return AAX_StemFormat(26, 12);
    default: return AAX_eStemFormat_None;
  }
}

// The registration glue's one call into the plug-in.
AAX_Result AAXDescribeEffects(AAX_ICollection* collection)
{
  return ostrival_aax::DescribeEffect(collection, ostrival_aax::kNameText, ostrival_aax::kChannelIOStr);
}
