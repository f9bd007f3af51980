#pragma once
// The effect-parameters object of an instance as the host drives it: set-up,
// parameters and stored state. The host makes it through the
// effect-parameters creation procedure and releases it by deleting it.
// Every call is made on the host's main thread.

#include "AAX_IController.h"
#include "AAX_SPlugInChunk.h"

class AAX_IEffectParameters
{
public:
  virtual ~AAX_IEffectParameters() = default;

  virtual AAX_Result Initialize(AAX_IController* controller) = 0;
  virtual AAX_Result Uninitialize() = 0;
  // The host's periodic idle call, with the milliseconds since the last one.
  virtual AAX_Result TimerWakeup(int32_t elapsedMs) = 0;

  // Parameters are addressed by their position in the list the host sees.
  virtual AAX_Result GetNumberOfParameters(int32_t* count) const = 0;
  // Copies the name, cut to fit and always terminated, into name[0..size).
  virtual AAX_Result GetParameterName(int32_t index, char* name, int32_t size) const = 0;
  virtual AAX_Result GetParameterNormalizedValue(int32_t index, double* value) const = 0;
  virtual AAX_Result SetParameterNormalizedValue(int32_t index, double value) = 0;

  virtual AAX_Result GetNumberOfChunks(int32_t* count) const = 0;
  virtual AAX_Result GetChunkIDFromIndex(int32_t index, AAX_CTypeID* chunkID) const = 0;
  virtual AAX_Result GetChunkSize(AAX_CTypeID chunkID, uint32_t* size) const = 0;
  virtual AAX_Result GetChunk(AAX_CTypeID chunkID, AAX_SPlugInChunk* chunk) const = 0;
  virtual AAX_Result SetChunk(AAX_CTypeID chunkID, const AAX_SPlugInChunk* chunk) = 0;
  // isEqual: whether the chunk holds exactly what the instance would store now.
  virtual AAX_Result CompareActiveChunk(const AAX_SPlugInChunk* chunk, bool* isEqual) const = 0;
};

// Signature of the procedure stored under AAX_eProcPtrID_Create_EffectParameters.
using AAX_CreateEffectParametersProc = AAX_IEffectParameters* (*)();
