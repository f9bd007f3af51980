#pragma once
// The framework's per-component setup record: what the component description
// (iplug::AAX_CIPlugParameters::StaticDescribe) puts into one processing
// component. Default-constructed once per component, then filled by the
// plug-in's description code. Text fields point at text that must outlive
// the description call.

#include "AAX.h"

constexpr int32_t kMaxAuxOutputStems = 32;
constexpr int32_t kMaxAdditionalMIDINodes = 15;

struct AAX_SIPlugSetupInfo
{
  bool mNeedsInputMIDI = false;
  const char* mInputMIDINodeName = "InputMIDI";
  uint32_t mInputMIDIChannelMask = 0xffff;
  bool mNeedsOutputMIDI = false;
  const char* mOutputMIDINodeName = "OutputMIDI";
  uint32_t mOutputMIDIChannelMask = 0xffff;
  bool mNeedsTransport = false;
  int32_t mNumAuxOutputStems = 0; // at most kMaxAuxOutputStems
  AAX_EStemFormat mInputStemFormat = AAX_eStemFormat_Mono;
  AAX_EStemFormat mOutputStemFormat = AAX_eStemFormat_Mono;
  bool mCanBypass = true;
  bool mWantsSideChain = false;
  AAX_CTypeID mManufacturerID = kAAX_NoTypeID;
  AAX_CTypeID mProductID = kAAX_NoTypeID;
  AAX_CTypeID mPluginID = kAAX_NoTypeID;     // native plug-in type id
  AAX_CTypeID mAudioSuiteID = kAAX_NoTypeID; // declared only when not kAAX_NoTypeID
  int32_t mLatency = 0;

  bool mNeedsGlobalMIDI = false;
  const char* mGlobalMIDINodeName = "GlobalMIDI";
  uint32_t mGlobalMIDIEventMask = 0xffff;
  int32_t mNumAdditionalInputMIDINodes = 0; // at most kMaxAdditionalMIDINodes
  int32_t mNumMeters = 0;
  const AAX_CTypeID* mMeterIDs = nullptr;
  const char* mAuxOutputStemNames[kMaxAuxOutputStems] = {};
  AAX_EStemFormat mAuxOutputStemFormats[kMaxAuxOutputStems] = {};
  AAX_EStemFormat mHybridInputStemFormat = AAX_eStemFormat_None;
  AAX_EStemFormat mHybridOutputStemFormat = AAX_eStemFormat_None;
  bool mUseHostGeneratedGUI = false;
};
