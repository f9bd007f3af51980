#pragma once
// The framework's algorithm context record: what the host hands the
// processing callback for one instance and one render call. Every member is
// a pointer, so a member's field index is its position (AAX_FIELD_INDEX).

#include "AAX.h"
#include "AAX_IEffectParameters.h"
#include "AAX_SIPlugSetupInfo.h"

struct AAX_SIPlugRenderInfo
{
  float** mAudioInputs;      // main input channels, then the side-chain channel when connected
  float** mAudioOutputs;     // main output channels
  int32_t* mNumSamples;      // samples in every channel of this call
  int32_t* mSideChainP;      // index of the side-chain channel in mAudioInputs; 0 when none is connected
  void* mInputNode;          // the host's MIDI nodes, when asked for; this build reads no MIDI
  void* mOutputNode;
  void* mGlobalNode;
  void* mTransportNode;      // the host's transport; this build reads nothing from it
  void* mAdditionalInputMIDINodes[kMaxAdditionalMIDINodes];
  float** mMeters;
  AAX_IEffectParameters* mPrivateData; // the instance that renders, as its creation procedure made it
};
