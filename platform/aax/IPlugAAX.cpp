/*
 * Connects the host's effect-parameter and render calls to the framework's plug-in. Initialize
 * must run first. It stores the controller and the stem channel counts that the edit
 * notifications, SetLatency and RenderAudio use afterwards. Host parameter indices skip kTypeNone
 * parameters and are worked out again by a linear scan on each call. The single stored chunk is
 * serialised again for each size, get and compare request. Initialize, TimerWakeup, the parameter
 * setter and the serialising chunk calls run their work inside Guarded, so an exception becomes an
 * error code.
 */
#include "IPlugAAX.h"

#include "IPlugPlugin.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace iplug
{
namespace
{
// Runs a host call; nothing may unwind into the host.
template <class Call>
AAX_Result Guarded(Call&& call) noexcept
{
  // Every exception type is caught, so the noexcept function never ends in std::terminate. The
  // lambda's own result is passed back unchanged.
  try
  {
    return call();
  }
  catch (...)
  {
    return AAX_ERROR_STANDIN_EXCEPTION;
  }
}

// getter is a pointer to a const member of AAX_IController, so one helper serves both the input
// and the output stem. A failed query counts as mono. The count is clamped to [0, maxChannels]: a
// stereo stem with maxChannels 1 gives 1.
int ChannelsOfStem(AAX_IController* controller, AAX_Result (AAX_IController::*getter)(AAX_EStemFormat*) const,
                   int maxChannels)
{
  AAX_EStemFormat format = AAX_eStemFormat_Mono;
  if ((controller->*getter)(&format) != AAX_SUCCESS)
    format = AAX_eStemFormat_Mono;
  return std::clamp(AAX_StemFormatChannelCount(format), 0, maxChannels);
}
} // namespace

IPlugAAX::IPlugAAX(const InstanceInfo& info, const Config& config)
  : IPlugAPIBase(config), IPlugProcessor(config), mInfo(info)
{
  // Takes the widest main input over all channel-I/O configurations. Configurations 1-1 and 2-2
  // give 2, which is also the channel index the side-chain uses.
  for (int i = 0; i < NIOConfigs(); ++i)
    mMaxMainInputChannels = std::max(mMaxMainInputChannels, GetIOConfig(i)->NChansOnBusSAFE(kInput, 0));
}

IPlugAAX::~IPlugAAX() = default;

AAX_Result IPlugAAX::Initialize(AAX_IController* controller)
{
  if (!controller)
    return AAX_ERROR_NULL_OBJECT;
  return Guarded([&] {
    mController = controller;

    // The main input is capped by the widest main input bus, so it never takes the side-chain slot
    // above it. The output is capped by the plug-in's output channel count.
    mNumMainInputs = ChannelsOfStem(controller, &AAX_IController::GetInputStemFormat, mMaxMainInputChannels);
    mNumMainOutputs = ChannelsOfStem(controller, &AAX_IController::GetOutputStemFormat, MaxNChannels(kOutput));
    // All channels are first marked unconnected and then only the first N are connected. Without
    // this reset, a channel connected by an earlier, wider Initialize would stay connected.
    SetChannelConnections(kInput, 0, MaxNChannels(kInput), false);
    SetChannelConnections(kInput, 0, mNumMainInputs, true);
    SetChannelConnections(kOutput, 0, MaxNChannels(kOutput), false);
    SetChannelConnections(kOutput, 0, mNumMainOutputs, true);

    // Parameters are reported before OnReset, so the reset sees their current values. The sample
    // rate changes only when the host answers the query.
    OnParamReset(kReset);

    double sampleRate = 0.0;
    if (controller->GetSampleRate(&sampleRate) == AAX_SUCCESS)
      SetSampleRate(sampleRate);
    OnReset();
    return AAX_SUCCESS;
  });
}

AAX_Result IPlugAAX::Uninitialize()
{
  // Once the controller is cleared, the parameter-edit notifications and SetLatency stop reaching
  // the host until the next Initialize.
  mController = nullptr;
  return AAX_SUCCESS;
}

AAX_Result IPlugAAX::TimerWakeup(int32_t elapsedMs)
{
  return Guarded([&] {
    if (Timer* timer = GetTimer())
      timer->Advance(elapsedMs);
    return AAX_SUCCESS;
  });
}

// Counts only the parameters the host sees. With parameters [A, none, B], host index 1 gives
// plug-in index 2, and a negative or too-large index gives -1.
int IPlugAAX::ParamIdxFromHostIdx(int32_t hostIdx) const
{
  if (hostIdx < 0)
    return -1;
  int32_t seen = 0;
  for (int i = 0; i < NParams(); ++i)
  {
    if (GetParam(i)->Type() == IParam::kTypeNone)
      continue;
    if (seen == hostIdx)
      return i;
    ++seen;
  }
  return -1;
}

int32_t IPlugAAX::HostIdxFromParamIdx(int paramIdx) const
{
  // Inverse of ParamIdxFromHostIdx. With [A, none, B], B (index 2) gives host index 1, and the
  // none parameter gives -1.
  const IParam* param = GetParam(paramIdx);
  if (!param || param->Type() == IParam::kTypeNone)
    return -1;
  int32_t hostIdx = 0;
  for (int i = 0; i < paramIdx; ++i)
    if (GetParam(i)->Type() != IParam::kTypeNone)
      ++hostIdx;
  return hostIdx;
}

void IPlugAAX::BeginInformHostOfParamChange(int paramIdx)
{
  // Edits to parameters the host does not see, and edits made before Initialize, are dropped
  // silently.
  const int32_t hostIdx = HostIdxFromParamIdx(paramIdx);
  if (mController && hostIdx >= 0)
    mController->BeginParameterEdit(hostIdx);
}

void IPlugAAX::InformHostOfParamChange(int paramIdx, double normalizedValue)
{
  const int32_t hostIdx = HostIdxFromParamIdx(paramIdx);
  if (mController && hostIdx >= 0)
    mController->SetParameterFromPlugIn(hostIdx, normalizedValue);
}

void IPlugAAX::EndInformHostOfParamChange(int paramIdx)
{
  const int32_t hostIdx = HostIdxFromParamIdx(paramIdx);
  if (mController && hostIdx >= 0)
    mController->EndParameterEdit(hostIdx);
}

AAX_Result IPlugAAX::GetNumberOfParameters(int32_t* count) const
{
  if (!count)
    return AAX_ERROR_NULL_OBJECT;
  // Counts by the same rule as ParamIdxFromHostIdx, so every index below the count resolves to a
  // parameter.
  int32_t n = 0;
  for (int i = 0; i < NParams(); ++i)
    if (GetParam(i)->Type() != IParam::kTypeNone)
      ++n;
  *count = n;
  return AAX_SUCCESS;
}

AAX_Result IPlugAAX::GetParameterName(int32_t index, char* name, int32_t size) const
{
  if (!name || size <= 0)
    return AAX_ERROR_NULL_OBJECT;
  const int paramIdx = ParamIdxFromHostIdx(index);
  if (paramIdx < 0)
    return AAX_ERROR_STANDIN_INVALID_PARAMETER;
  const char* text = GetParam(paramIdx)->GetName();
  // Copies at most size - 1 bytes and always writes a terminator. "Gain" with size 3 gives "Ga".
  const size_t n = std::min(std::strlen(text), static_cast<size_t>(size - 1));
  std::memcpy(name, text, n);
  name[n] = '\0';
  return AAX_SUCCESS;
}

AAX_Result IPlugAAX::GetParameterNormalizedValue(int32_t index, double* value) const
{
  if (!value)
    return AAX_ERROR_NULL_OBJECT;
  const int paramIdx = ParamIdxFromHostIdx(index);
  if (paramIdx < 0)
    return AAX_ERROR_STANDIN_INVALID_PARAMETER;
  *value = GetParam(paramIdx)->GetNormalized();
  return AAX_SUCCESS;
}

AAX_Result IPlugAAX::SetParameterNormalizedValue(int32_t index, double value)
{
  const int paramIdx = ParamIdxFromHostIdx(index);
  if (paramIdx < 0)
    return AAX_ERROR_STANDIN_INVALID_PARAMETER;
  return Guarded([&] {
    // The editor receives the value the parameter holds after SetNormalized, not the host's
    // argument.
    GetParam(paramIdx)->SetNormalized(value);
    OnParamChange(paramIdx, kHost, -1);
    SendParameterValueFromDelegate(paramIdx, GetParam(paramIdx)->GetNormalized(), true);
    return AAX_SUCCESS;
  });
}

bool IPlugAAX::SerializeChunk(IByteChunk& chunk) const
{
  return SerializeParams(chunk);
}

AAX_Result IPlugAAX::GetNumberOfChunks(int32_t* count) const
{
  if (!count)
    return AAX_ERROR_NULL_OBJECT;
  *count = 1;
  return AAX_SUCCESS;
}

AAX_Result IPlugAAX::GetChunkIDFromIndex(int32_t index, AAX_CTypeID* chunkID) const
{
  if (!chunkID)
    return AAX_ERROR_NULL_OBJECT;
  if (index != 0)
    return AAX_ERROR_STANDIN_INVALID_CHUNK;
  *chunkID = static_cast<AAX_CTypeID>(GetUniqueID());
  return AAX_SUCCESS;
}

AAX_Result IPlugAAX::GetChunkSize(AAX_CTypeID chunkID, uint32_t* size) const
{
  if (!size)
    return AAX_ERROR_NULL_OBJECT;
  if (chunkID != static_cast<AAX_CTypeID>(GetUniqueID()))
    return AAX_ERROR_STANDIN_INVALID_CHUNK;
  return Guarded([&] {
    IByteChunk chunk;
    // The size comes from serialising the whole state, so GetChunk has to serialise the same state
    // for the sizes to match.
    SerializeChunk(chunk);
    *size = static_cast<uint32_t>(chunk.Size());
    return AAX_SUCCESS;
  });
}

AAX_Result IPlugAAX::GetChunk(AAX_CTypeID chunkID, AAX_SPlugInChunk* chunk) const
{
  if (!chunk || !chunk->mData)
    return AAX_ERROR_NULL_OBJECT;
  if (chunkID != static_cast<AAX_CTypeID>(GetUniqueID()))
    return AAX_ERROR_STANDIN_INVALID_CHUNK;
  return Guarded([&] {
    IByteChunk data;
    SerializeChunk(data);
    const auto size = static_cast<uint32_t>(data.Size());
    // The host passes its buffer capacity in mSize. A buffer smaller than the state fails without
    // anything written; on success mSize becomes the number of bytes written.
    if (chunk->mSize < size)
      return AAX_ERROR_STANDIN_INVALID_CHUNK;
    std::memcpy(chunk->mData, data.GetData(), size);
    chunk->mSize = size;
    chunk->mChunkID = chunkID;
    return AAX_SUCCESS;
  });
}

AAX_Result IPlugAAX::SetChunk(AAX_CTypeID chunkID, const AAX_SPlugInChunk* chunk)
{
  if (!chunk || (!chunk->mData && chunk->mSize > 0))
    return AAX_ERROR_NULL_OBJECT;
  // The INT_MAX limit keeps the cast to int for PutBytes from overflowing. A chunk whose own id
  // differs from chunkID is refused.
  if (chunkID != static_cast<AAX_CTypeID>(GetUniqueID()) || chunk->mChunkID != chunkID ||
      chunk->mSize > static_cast<uint32_t>(INT_MAX))
    return AAX_ERROR_STANDIN_INVALID_CHUNK;

  return Guarded([&] {
    IByteChunk data;
    // A zero-size chunk leaves data empty but still goes to UnserializeParams, whose result
    // decides whether the call fails.
    if (chunk->mSize > 0)
      data.PutBytes(chunk->mData, static_cast<int>(chunk->mSize));
    if (UnserializeParams(data, 0) < 0)
      return AAX_ERROR_STANDIN_INVALID_CHUNK;
    // OnRestoreState runs only after every value has been read successfully.
    OnRestoreState();
    return AAX_SUCCESS;
  });
}

AAX_Result IPlugAAX::CompareActiveChunk(const AAX_SPlugInChunk* chunk, bool* isEqual) const
{
  if (!chunk || !isEqual || (!chunk->mData && chunk->mSize > 0))
    return AAX_ERROR_NULL_OBJECT;
  *isEqual = false;
  // A chunk with another id answers success with isEqual left false, rather than an error.
  if (chunk->mChunkID != static_cast<AAX_CTypeID>(GetUniqueID()))
    return AAX_SUCCESS;
  return Guarded([&] {
    IByteChunk data;
    // The chunk is equal only when the size and the bytes both match. memcmp is skipped for an
    // empty state, because mData may be null then.
    SerializeChunk(data);
    *isEqual = chunk->mSize == static_cast<uint32_t>(data.Size()) &&
               (data.Size() == 0 || std::memcmp(chunk->mData, data.GetData(), chunk->mSize) == 0);
    return AAX_SUCCESS;
  });
}

void IPlugAAX::RenderAudio(AAX_SIPlugRenderInfo* renderInfo)
{
  // A missing pointer or a non-positive sample count renders nothing and leaves the outputs
  // untouched.
  if (!renderInfo || !renderInfo->mNumSamples || !renderInfo->mAudioInputs || !renderInfo->mAudioOutputs)
    return;
  const int nFrames = *renderInfo->mNumSamples;
  if (nFrames <= 0)
    return;

  const int previousBlockSize = GetBlockSize();
  // The buffers grow with the calls up to MAX_BLOCK_SIZE; a call that brings
  // more is processed in pieces of that size.
  if (nFrames > previousBlockSize && previousBlockSize < MAX_BLOCK_SIZE)
  {
    try
    {
      // With block size 512 and a call of 1024 samples, the block size becomes 1024 and OnReset
      // runs. A later call of 256 samples keeps 1024.
      SetBlockSize(std::min(nFrames, MAX_BLOCK_SIZE));
      OnReset();
    }
    catch (...)
    {
      // Out of memory: keep the buffers we had and process in pieces of
      // their size.
      SetBlockSize(previousBlockSize);
    }
  }

  const int32_t* sideChain = renderInfo->mSideChainP;
  // The host's side-chain value is the index of its buffer in mAudioInputs. It counts as connected
  // only when that buffer directly follows the main inputs, for example index 2 after a stereo
  // main input.
  const bool sideChainConnected = sideChain && *sideChain > 0 && *sideChain == mNumMainInputs;
  // On every call, channels above the side-chain slot are disconnected, and the slot itself
  // follows this call's side-chain state.
  SetChannelConnections(kInput, mMaxMainInputChannels, MaxNChannels(kInput) - mMaxMainInputChannels, false);
  SetChannelConnections(kInput, mMaxMainInputChannels, 1, sideChainConnected);

  AttachBuffers(kInput, 0, mNumMainInputs, renderInfo->mAudioInputs, nFrames);
  // The side-chain is attached at channel mMaxMainInputChannels even when the current main input
  // is narrower.
  if (sideChainConnected)
    AttachBuffers(kInput, mMaxMainInputChannels, 1, renderInfo->mAudioInputs + *sideChain, nFrames);
  AttachBuffers(kOutput, 0, mNumMainOutputs, renderInfo->mAudioOutputs, nFrames);
  ProcessBuffers(0.0f, nFrames);
}

void IPlugAAX::SetLatency(int latency)
{
  // The host is told before the value is stored.
  if (mController)
    mController->SetSignalLatency(latency);
  IPlugProcessor::SetLatency(latency);
}

AAX_IEffectParameters* AAX_CIPlugParameters::Create()
{
  // An exception from construction gives the caller null instead of escaping.
  try
  {
    return MakePlug(InstanceInfo());
  }
  catch (...)
  {
    return nullptr;
  }
}
} // namespace iplug
