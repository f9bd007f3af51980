#pragma once
// The interfaces an AAX host implements and hands to the plug-in when it
// registers it. The plug-in never calls them directly: the AAX_V* wrappers
// forward the calls of the plug-in-side interfaces to them. Objects the host
// returns stay the host's; the plug-in never deletes them.
// Every call here is made on the host's main thread, during registration.

#include "AAX.h"

// Properties that a component declares through its property map.
enum class AAX_EProperty : int32_t
{
  ManufacturerID = 1,
  ProductID,
  PlugInID_Native,
  PlugInID_AudioSuite,
  InputStemFormat,
  OutputStemFormat,
  HybridInputStemFormat,
  HybridOutputStemFormat,
  CanBypass,
  LatencyContribution,
  SupportsSideChainInput,
  UsesTransport,
  UsesClientGUI,
};

// Kinds of MIDI node a component may ask for; the transport is one of them.
enum class AAX_EMIDINodeType : int32_t
{
  LocalInput = 0,
  LocalOutput,
  Global,
  Transport,
};

class AAX_IACFPropertyMap
{
public:
  virtual ~AAX_IACFPropertyMap() = default;
  virtual AAX_Result AddProperty(AAX_EProperty property, AAX_CPropertyValue value) = 0;
};

class AAX_IACFComponentDescriptor
{
public:
  virtual ~AAX_IACFComponentDescriptor() = default;
  virtual AAX_Result AddAudioIn(AAX_CFieldIndex field) = 0;
  virtual AAX_Result AddAudioOut(AAX_CFieldIndex field) = 0;
  virtual AAX_Result AddAudioBufferLength(AAX_CFieldIndex field) = 0;
  virtual AAX_Result AddSideChainIn(AAX_CFieldIndex field) = 0;
  virtual AAX_Result AddAuxOutputStem(AAX_CFieldIndex field, AAX_EStemFormat format, const char* name) = 0;
  virtual AAX_Result AddMIDINode(AAX_CFieldIndex field, AAX_EMIDINodeType type, const char* name,
                                 uint32_t channelMask) = 0;
  virtual AAX_Result AddMeters(AAX_CFieldIndex field, const AAX_CTypeID* meterIDs, uint32_t meterCount) = 0;
  virtual AAX_Result AddPrivateData(AAX_CFieldIndex field) = 0;
  // Null when the host cannot make one.
  virtual AAX_IACFPropertyMap* NewPropertyMap() = 0;
  virtual AAX_Result AddProcessProc(AAX_CProcessProc proc, AAX_IACFPropertyMap* properties) = 0;
};

class AAX_IACFEffectDescriptor
{
public:
  virtual ~AAX_IACFEffectDescriptor() = default;
  // Null when the host cannot make one.
  virtual AAX_IACFComponentDescriptor* NewComponentDescriptor() = 0;
  virtual AAX_Result AddComponent(AAX_IACFComponentDescriptor* component) = 0;
  virtual AAX_Result AddName(const char* name) = 0;
  virtual AAX_Result AddCategory(uint32_t category) = 0;
  virtual AAX_Result AddProcPtr(AAX_CGenericProc proc, AAX_CProcPtrID id) = 0;
};

class AAX_IACFCollection
{
public:
  virtual ~AAX_IACFCollection() = default;
  // Null when the host cannot make one.
  virtual AAX_IACFEffectDescriptor* NewDescriptor() = 0;
  virtual AAX_Result AddEffect(const char* effectID, AAX_IACFEffectDescriptor* descriptor) = 0;
  virtual AAX_Result SetManufacturerName(const char* name) = 0;
  virtual AAX_Result AddPackageName(const char* name) = 0;
  virtual AAX_Result SetPackageVersion(uint32_t version) = 0;
};

// Services the host offers for the whole time the module is loaded.
class AAX_IACFHostServices
{
public:
  virtual ~AAX_IACFHostServices() = default;
  virtual AAX_Result HandleAssertFailure(const char* file, int32_t line, const char* note) = 0;
};
