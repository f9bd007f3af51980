#pragma once
// How Ostrival describes itself to an AAX host: one effect with its names
// and category, one processing component per suitable channel
// configuration, the two creation procedures, the effect id, the maker's
// name and the package version.

#include "AAX.h"
#include "AAX_ICollection.h"
#include "AAX_SIPlugSetupInfo.h"
#include "IPlugConstants.h"
#include "IPlugStructs.h"
#include "OstrivalIdentity.h"

namespace ostrival_aax
{
// Names, one per line; the host picks the one that fits its display. The
// plug-in's name is short enough to be both the full and the short one.
inline constexpr auto kNameTextChars =
  ostrival_identity::Join(ostrival_identity::kPluginName, "\n", ostrival_identity::kPluginName);
constexpr const char* kNameText = kNameTextChars.c_str();
constexpr uint32_t kCategory = AAX_ePlugInCategory_Dynamics;
// The plug-in's channel layouts, the same string as in its configuration.
constexpr const char* kChannelIOStr = "1-1 1.1-1 2-2 2.1-2 2.2-2";
// Type ids of the described components, in order.
constexpr AAX_CTypeID kNativeTypeIDs[] = {AAX_FourCC("IEF1"), AAX_FourCC("IEF2")};
constexpr AAX_CTypeID kAudioSuiteTypeIDs[] = {AAX_FourCC("IEA1"), AAX_FourCC("IEA2")};
constexpr int kNumTypeIDs = 2;
constexpr AAX_CTypeID kManufacturerID = AAX_FourCC(ostrival_identity::kMfrCode);
constexpr AAX_CTypeID kProductID = AAX_FourCC(ostrival_identity::kPlugCode);
inline constexpr auto kMIDINodeNameChars = ostrival_identity::Join(ostrival_identity::kPluginName, " Midi");
constexpr const char* kMIDINodeName = kMIDINodeNameChars.c_str();
constexpr const char* kEffectID = ostrival_identity::kAAXEffectID;
// The maker is named by its four-character code.
constexpr const char* kManufacturerName = ostrival_identity::kMfrCode;
// Major in the upper 16 bits, then minor and patch one byte each.
constexpr uint32_t kPackageVersion = ostrival_identity::kVersion;

// The description with the given name text and channel-I/O string (the
// plug-in's own are kNameText and kChannelIOStr); everything else is the
// plug-in's. Main thread, at registration; allocates; lets
// AAX::Exception::ResultError from a component description pass.
AAX_Result DescribeEffect(AAX_ICollection* collection, const char* nameText, const char* channelIOStr);
} // namespace ostrival_aax

// Fills the setup record for one channel configuration with its stem
// formats, ids, bypass, MIDI, transport and latency; every other field,
// side-chain among them, stays as it is. Main thread; no allocation.
void FillAAXSetupInfo(const iplug::IOConfig& config, AAX_CTypeID nativeID, AAX_CTypeID audioSuiteID,
                      AAX_SIPlugSetupInfo& setupInfo);

// The stem format of a bus of the configuration, from its channel count;
// AAX_eStemFormat_None for counts without a format and for a bus that does
// not exist. Any thread; no allocation.
AAX_EStemFormat ChannelCountToAAXStemFormat(iplug::ERoute direction, int busIdx, const iplug::IOConfig& config);
