#pragma once
// The framework's AAX plug-in base: translates the host's calls on the
// effect-parameters object and the render calls of the algorithm callback
// into the neutral framework.
//
// Parameters: the host sees every parameter that was set up (kind other than
// kTypeNone), in index order. Stored state: one chunk under the plug-in's
// unique id holding SerializeParams. Channels: the main input and output
// channels of the component the host instantiated; a connected side-chain
// arrives as one channel on input channel MaxMainInputChannels(), and the
// channel after it is never connected. Resets: OnReset at initialisation and
// whenever a render call brings more samples than the block size; OnActivate
// is never called. No exception from the plug-in reaches the host: host calls
// that end in one return AAX_ERROR_STANDIN_EXCEPTION.

#include "AAX_CIPlugParameters.h"
#include "IPlugAPIBase.h"
#include "IPlugInstanceInfo.h"
#include "IPlugProcessor.h"

namespace iplug
{
class IPlugAAX : public IPlugAPIBase, public IPlugProcessor, public AAX_CIPlugParameters
{
public:
  // Main thread; allocates.
  IPlugAAX(const InstanceInfo& info, const Config& config);
  ~IPlugAAX() override;

  const InstanceInfo& GetInstanceInfo() const { return mInfo; }

  // --- AAX_IEffectParameters (main thread) ---
  // Takes the host's controller, the component's stem formats and sample
  // rate, reports every parameter (kReset) and calls OnReset. Allocates.
  AAX_Result Initialize(AAX_IController* controller) override;
  // Lets go of the host's controller. No allocation.
  AAX_Result Uninitialize() override;
  // Pumps the idle timer. May allocate (OnIdle).
  AAX_Result TimerWakeup(int32_t elapsedMs) override;

  // No allocation.
  AAX_Result GetNumberOfParameters(int32_t* count) const override;
  AAX_Result GetParameterName(int32_t index, char* name, int32_t size) const override;
  AAX_Result GetParameterNormalizedValue(int32_t index, double* value) const override;
  // Sets the parameter, calls OnParamChange (kHost) and shows the value in the editor.
  AAX_Result SetParameterNormalizedValue(int32_t index, double value) override;

  // Chunks: allocate (serialisation).
  AAX_Result GetNumberOfChunks(int32_t* count) const override;
  AAX_Result GetChunkIDFromIndex(int32_t index, AAX_CTypeID* chunkID) const override;
  AAX_Result GetChunkSize(AAX_CTypeID chunkID, uint32_t* size) const override;
  AAX_Result GetChunk(AAX_CTypeID chunkID, AAX_SPlugInChunk* chunk) const override;
  // Reads the values with UnserializeParams; a chunk that holds fewer values
  // than there are parameters gives AAX_ERROR_STANDIN_INVALID_CHUNK after
  // the reader's own handling; bytes after the last value are ignored.
  AAX_Result SetChunk(AAX_CTypeID chunkID, const AAX_SPlugInChunk* chunk) override;
  AAX_Result CompareActiveChunk(const AAX_SPlugInChunk* chunk, bool* isEqual) const override;

  // --- processing ---
  // Audio thread. Allocates only when the call brings more samples than the
  // block size: the block size is raised to the call's sample count (at most
  // 2^20; longer calls run in pieces) and OnReset runs before processing.
  void RenderAudio(AAX_SIPlugRenderInfo* renderInfo) override;

  // Any thread the plug-in calls it on: tells the host's controller (when
  // initialised), then stores the value.
  void SetLatency(int latency) override;

  // Main thread; no allocation. Editor edits passed on to the host's
  // controller (when initialised), for parameters the host sees.
  void BeginInformHostOfParamChange(int paramIdx) override;
  void InformHostOfParamChange(int paramIdx, double normalizedValue) override;
  void EndInformHostOfParamChange(int paramIdx) override;

  // The input channel that carries a connected side-chain: the largest main
  // input bus among the channel-I/O configurations.
  int MaxMainInputChannels() const { return mMaxMainInputChannels; }

private:
  // The plug-in parameter at the host's index, or -1.
  int ParamIdxFromHostIdx(int32_t hostIdx) const;
  // The host's index of the plug-in parameter, or -1 when the host does not see it.
  int32_t HostIdxFromParamIdx(int paramIdx) const;
  bool SerializeChunk(IByteChunk& chunk) const;

  InstanceInfo mInfo;
  AAX_IController* mController = nullptr;
  int mMaxMainInputChannels = 0;
  int mNumMainInputs = 1;
  int mNumMainOutputs = 1;
};
} // namespace iplug
