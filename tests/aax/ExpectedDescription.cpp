/*
 * Builds the exact log a RecordingHost should hold after the plug-in's AAX registration, as
 * strings in call order, so a test can compare it to Log() entry by entry. ExpectedComponent
 * yields the twenty calls for one numbered component, and ExpectedDescription places two of them
 * between the collection-level calls.
 */
#include "ExpectedDescription.h"

#include "AAX_SIPlugRenderInfo.h"
#include "RecordingHost.h"

namespace aax_test
{
namespace
{
using Info = AAX_SIPlugRenderInfo;
} // namespace

// Field indices are written as plain decimal numbers, the same form the host's component
// descriptor logs them in.
std::string Field(AAX_CFieldIndex index)
{
  return std::to_string(index);
}

std::vector<std::string> ExpectedComponent(int n, AAX_CTypeID native, AAX_CTypeID audioSuite, uint32_t stem)
{
  // The prefixes carry n because the host names each component and its property map by creation
  // order: the first made is Component1 with Properties1.
  const std::string c = "Component" + std::to_string(n) + ".";
  const std::string p = "Properties" + std::to_string(n) + ".";
  // Property values go through Hex, so they read as 0x plus eight upper-case digits; true flags
  // appear as 0x00000001.
  return {
    "Descriptor.NewComponentDescriptor " + std::to_string(n),
    c + "AddAudioIn " + Field(AAX_FIELD_INDEX(Info, mAudioInputs)),
    c + "AddAudioOut " + Field(AAX_FIELD_INDEX(Info, mAudioOutputs)),
    c + "AddAudioBufferLength " + Field(AAX_FIELD_INDEX(Info, mNumSamples)),
    c + "AddSideChainIn " + Field(AAX_FIELD_INDEX(Info, mSideChainP)),
    c + "AddMIDINode " + Field(AAX_FIELD_INDEX(Info, mTransportNode)) + " Transport Transport 0x0000FFFF",
    c + "AddPrivateData " + Field(AAX_FIELD_INDEX(Info, mPrivateData)),
    c + "NewPropertyMap",
    p + "ManufacturerID " + Hex(AAX_FourCC("Vsnd")),
    p + "ProductID " + Hex(AAX_FourCC("zore")),
    p + "PlugInID_Native " + Hex(native),
    p + "PlugInID_AudioSuite " + Hex(audioSuite),
    p + "InputStemFormat " + Hex(stem),
    p + "OutputStemFormat " + Hex(stem),
    p + "CanBypass 0x00000001",
    p + "LatencyContribution 0x00000000",
    p + "SupportsSideChainInput 0x00000001",
    p + "UsesTransport 0x00000001",
    c + "AddProcessProc proc properties",
    "Descriptor.AddComponent component",
  };
}

std::vector<std::string> ExpectedDescription()
{
  std::vector<std::string> log = {
    "Collection.NewDescriptor",
    "Descriptor.AddName Ostrival",
    "Collection.AddPackageName Ostrival",
    "Descriptor.AddName Ostrival",
    "Collection.AddPackageName Ostrival",
    "Descriptor.AddCategory 2",
  };
  // The two components follow one pattern and differ only in their IDs and stem format, so this
  // order must match the order they are registered in.
  for (const auto& entry : ExpectedComponent(1, 0x49454631, 0x49454131, 0x00000001))
    log.push_back(entry);
  for (const auto& entry : ExpectedComponent(2, 0x49454632, 0x49454132, 0x00010002))
    log.push_back(entry);
  // The procedure pointers, the effect and the package details are expected only after both
  // components are added.
  for (const char* entry : {"Descriptor.AddProcPtr 0 proc", "Descriptor.AddProcPtr 1 proc",
                            "Collection.AddEffect com.Vorsandel.aax.Ostrival descriptor",
                            "Collection.SetManufacturerName Vsnd", "Collection.SetPackageVersion 0x00020307"})
    log.push_back(entry);
  return log;
}

} // namespace aax_test
