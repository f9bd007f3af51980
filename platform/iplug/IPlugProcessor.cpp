/*
 * Moves audio between the host's buffers and ProcessBlock. Wrappers attach host pointers per
 * channel with AttachBuffers, then call ProcessBuffers or PassThroughBuffers, which run and then
 * detach every pointer, so each block must be attached anew. ProcessHostBuffers builds one pointer
 * per channel in mBlockPtrs. A connected double channel points straight into host memory. Any
 * other channel points at its own scratch, with float input widened before ProcessBlock and float
 * output narrowed after it. Scratch length, set by SetBlockSize, bounds each piece, so a long host
 * block runs as several ProcessBlock calls.
 */
#include "IPlugProcessor.h"

#include "IPlugChannelIO.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace iplug
{
IPlugProcessor::IPlugProcessor(const Config& config)
{
  int maxIn = 0, maxOut = 0;
  // Fills mIOConfigs and the per-route maximum channel and bus counts; the channel maxima size
  // every per-channel vector below.
  ParseChannelIOStr(config.channelIOStr, mIOConfigs, maxIn, maxOut, mMaxNBuses[kInput], mMaxNBuses[kOutput]);
  const int maxChans[kNumRoutes] = {maxIn, maxOut};
  for (int r = 0; r < kNumRoutes; ++r)
  {
    mChannelData[r].resize(static_cast<size_t>(maxChans[r]));
    mBuffers[r].resize(static_cast<size_t>(maxChans[r]));
    mBlockPtrs[r].resize(static_cast<size_t>(maxChans[r]), nullptr);
  }
  mLatency.store(config.latency);
  // Must come after the resizes: SetBlockSize allocates scratch only for ChannelBuffers entries
  // that already exist, and mBlockSize is 0 until this call.
  SetBlockSize(DEFAULT_BLOCK_SIZE);
}

IPlugProcessor::~IPlugProcessor() = default;

void IPlugProcessor::ProcessBlock(double** inputs, double** outputs, int nFrames)
{
  // Zero or negative frame counts touch no buffer.
  if (nFrames <= 0)
    return;
  const int nIn = MaxNChannels(kInput);
  const int nOut = MaxNChannels(kOutput);
  const size_t bytes = sizeof(double) * static_cast<size_t>(nFrames);
  for (int c = 0; c < nOut; ++c)
  {
    // Counts come from the layout maxima, not the connection flags; with nIn 1 and nOut 2, output
    // 0 receives input 0 and output 1 is zeroed.
    if (c < nIn)
    {
      // The equality check and memmove allow in-place processing, where a host passes the same
      // buffer as input and output.
      if (inputs[c] != outputs[c])
        std::memmove(outputs[c], inputs[c], bytes);
    }
    else
      std::memset(outputs[c], 0, bytes);
  }
}

void IPlugProcessor::SetSampleRate(double sampleRate)
{
  if (sampleRate > 0.0 && std::isfinite(sampleRate))
    mSampleRate = sampleRate;
}

void IPlugProcessor::SetBlockSize(int blockSize)
{
  if (blockSize <= 0)
    return;
  // assign fills every scratch vector with blockSize zeros and reallocates when it grows, which is
  // why this belongs outside processing.
  mBlockSize = blockSize;
  for (auto& route : mBuffers)
    for (ChannelBuffers& buffers : route)
      buffers.mScratch.assign(static_cast<size_t>(blockSize), 0.0);
}

const IOConfig* IPlugProcessor::GetIOConfig(int idx) const
{
  if (idx < 0 || idx >= NIOConfigs())
    return nullptr;
  return &mIOConfigs[static_cast<size_t>(idx)];
}

bool IPlugProcessor::IsChannelConnected(ERoute direction, int chIdx) const
{
  const IChannelData* pData = GetChannelData(direction, chIdx);
  return pData && pData->mConnected;
}

int IPlugProcessor::NChannelsConnected(ERoute direction) const
{
  int n = 0;
  for (const IChannelData& data : mChannelData[direction])
    n += data.mConnected ? 1 : 0;
  return n;
}

void IPlugProcessor::SetChannelConnections(ERoute direction, int idx, int n, bool connected)
{
  const int size = MaxNChannels(direction);
  const int first = std::max(idx, 0);
  // The end is computed in long long so idx + n cannot overflow int; e.g. idx -2, n 5 and 4
  // channels give first 0 and last 3, so channels 0 to 2 change.
  const long long endLL = static_cast<long long>(idx) + std::max(n, 0);
  const int last = static_cast<int>(std::min<long long>(endLL, size));
  for (int c = first; c < last; ++c)
    mChannelData[direction][static_cast<size_t>(c)].mConnected = connected;
}

const IChannelData* IPlugProcessor::GetChannelData(ERoute direction, int chIdx) const
{
  if (chIdx < 0 || chIdx >= MaxNChannels(direction))
    return nullptr;
  return &mChannelData[direction][static_cast<size_t>(chIdx)];
}

void IPlugProcessor::AttachBuffers(ERoute direction, int idx, int n, double** ppData, int nFrames)
{
  (void)nFrames;
  if (!ppData)
    return;
  for (int i = 0; i < n; ++i)
  {
    const int c = idx + i;
    if (c < 0 || c >= MaxNChannels(direction))
      continue;
    // Each entry is stored as given, null included; a null pointer makes the channel count as
    // unconnected when the block is processed.
    mBuffers[direction][static_cast<size_t>(c)].mHostDouble = ppData[i];
  }
}

void IPlugProcessor::AttachBuffers(ERoute direction, int idx, int n, float** ppData, int nFrames)
{
  (void)nFrames;
  if (!ppData)
    return;
  for (int i = 0; i < n; ++i)
  {
    const int c = idx + i;
    if (c < 0 || c >= MaxNChannels(direction))
      continue;
    mBuffers[direction][static_cast<size_t>(c)].mHostFloat = ppData[i];
  }
}

void IPlugProcessor::DetachBuffers()
{
  for (auto& route : mBuffers)
    for (ChannelBuffers& buffers : route)
    {
      // Both pointers are cleared, so a later call with the other sample type finds nothing left
      // from this one.
      buffers.mHostDouble = nullptr;
      buffers.mHostFloat = nullptr;
    }
}

namespace
{
// Selects the pointer that matches the sample type, so the templates below share one body for
// float and double.
template <class T>
T* HostPtr(double* pDouble, float* pFloat);
template <>
double* HostPtr<double>(double* pDouble, float*)
{
  return pDouble;
}
template <>
float* HostPtr<float>(double*, float* pFloat)
{
  return pFloat;
}

// A host's float sample widened to double. A signalling NaN is made quiet on
// its bits first: widening it would raise an invalid operation, which hosts
// may run with unmasked. The result is the double that the plain conversion
// gives with the exception masked.
inline double Widen(float x)
{
  uint32_t bits = 0;
  std::memcpy(&bits, &x, sizeof bits);
  if ((bits & 0x7FFFFFFFu) > 0x7F800000u)
    bits |= 0x00400000u;
  float quiet = 0.0f;
  std::memcpy(&quiet, &bits, sizeof quiet);
  return static_cast<double>(quiet);
}
} // namespace

template <class T>
void IPlugProcessor::ProcessHostBuffers(int nFrames)
{
  // A piece never exceeds the scratch length; nFrames 1000 with block size 512 runs 512 frames,
  // then 488. The max with 1 keeps the loop advancing even with a block size of 0.
  const int chunkMax = std::max(mBlockSize, 1);
  for (int done = 0; done < nFrames;)
  {
    const int n = std::min(nFrames - done, chunkMax);
    const size_t un = static_cast<size_t>(n);

    for (int r = 0; r < kNumRoutes; ++r)
    {
      for (size_t c = 0; c < mBuffers[r].size(); ++c)
      {
        ChannelBuffers& buffers = mBuffers[r][c];
        T* pHost = HostPtr<T>(buffers.mHostDouble, buffers.mHostFloat);
        // A channel is treated as connected only when it has both the flag and an attached pointer
        // of this sample type.
        const bool connected = mChannelData[r][c].mConnected && pHost;
        double* pScratch = buffers.mScratch.data();
        if (!connected)
        {
          // Only unconnected inputs are zeroed; an unconnected output's scratch is handed over as
          // is and whatever ProcessBlock writes there is dropped.
          if (r == kInput)
            std::fill(pScratch, pScratch + un, 0.0);
          mBlockPtrs[r][c] = pScratch;
        }
        else if constexpr (std::is_same<T, double>::value)
          mBlockPtrs[r][c] = pHost + done;
        else
        {
          // Float input is widened into scratch starting at offset done; the double branch above
          // makes no copy and points at host memory for the piece.
          if (r == kInput)
            for (size_t s = 0; s < un; ++s)
              pScratch[s] = Widen(pHost[static_cast<size_t>(done) + s]);
          mBlockPtrs[r][c] = pScratch;
        }
      }
    }

    // The pointer arrays were sized at construction, so this call allocates nothing.
    ProcessBlock(mBlockPtrs[kInput].data(), mBlockPtrs[kOutput].data(), n);

    if constexpr (std::is_same<T, float>::value)
    {
      for (size_t c = 0; c < mBuffers[kOutput].size(); ++c)
      {
        ChannelBuffers& buffers = mBuffers[kOutput][c];
        // Only connected float outputs with an attached pointer get the result narrowed back; on
        // the double path ProcessBlock already wrote into host memory.
        if (mChannelData[kOutput][c].mConnected && buffers.mHostFloat)
          for (size_t s = 0; s < un; ++s)
            buffers.mHostFloat[static_cast<size_t>(done) + s] = static_cast<float>(buffers.mScratch[s]);
      }
    }
    done += n;
  }
}

template <class T>
void IPlugProcessor::PassThroughHostBuffers(int nFrames)
{
  const size_t un = static_cast<size_t>(nFrames);
  for (size_t c = 0; c < mBuffers[kOutput].size(); ++c)
  {
    ChannelBuffers& out = mBuffers[kOutput][c];
    T* pOut = HostPtr<T>(out.mHostDouble, out.mHostFloat);
    // An output without an attached pointer of this type, or without the connected flag, is left
    // untouched.
    if (!pOut || !mChannelData[kOutput][c].mConnected)
      continue;
    T* pIn = nullptr;
    // An input pairs only with the output of the same index, and only when it is connected and
    // attached; any other output is zeroed.
    if (c < mBuffers[kInput].size() && mChannelData[kInput][c].mConnected)
      pIn = HostPtr<T>(mBuffers[kInput][c].mHostDouble, mBuffers[kInput][c].mHostFloat);
    if (pIn)
    {
      if (pIn != pOut)
        std::memmove(pOut, pIn, un * sizeof(T));
    }
    else
      std::fill(pOut, pOut + un, T(0));
  }
}

void IPlugProcessor::ProcessBuffers(double tag, int nFrames)
{
  (void)tag;
  if (nFrames > 0)
    ProcessHostBuffers<double>(nFrames);
  // Detaching even when nFrames <= 0 keeps this call's host pointers out of the next call.
  DetachBuffers();
}

void IPlugProcessor::ProcessBuffers(float tag, int nFrames)
{
  (void)tag;
  if (nFrames > 0)
    ProcessHostBuffers<float>(nFrames);
  DetachBuffers();
}

void IPlugProcessor::PassThroughBuffers(double tag, int nFrames)
{
  (void)tag;
  if (nFrames > 0)
    PassThroughHostBuffers<double>(nFrames);
  DetachBuffers();
}

void IPlugProcessor::PassThroughBuffers(float tag, int nFrames)
{
  (void)tag;
  if (nFrames > 0)
    PassThroughHostBuffers<float>(nFrames);
  DetachBuffers();
}
} // namespace iplug
