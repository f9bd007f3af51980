#pragma once

#include "IPlugConfig.h"
#include "IPlugConstants.h"
#include "IPlugStructs.h"

#include <atomic>
#include <vector>

namespace iplug
{
// The audio side of the plug-in base: sample rate, block size, latency,
// bypass, the channel layout and its connection flags, and the buffer
// plumbing between the host's buffers and ProcessBlock.
//
// ProcessBlock always receives MaxNChannels(kInput) input pointers and
// MaxNChannels(kOutput) output pointers. A connected channel points into the
// host's buffer (or, for 32-bit host buffers, at a 64-bit copy); an
// unconnected one points at a scratch buffer of the framework (inputs
// zeroed for every block). Scratch buffers are sized by SetBlockSize, never
// during processing; a host block longer than the block size is processed
// in pieces of at most the block size.
class IPlugProcessor
{
public:
  // Main thread; allocates. Parses the configuration's channel-I/O string,
  // sizes the channel records (all unconnected) and the scratch buffers for
  // DEFAULT_BLOCK_SIZE; sample rate DEFAULT_SAMPLE_RATE, latency from the
  // configuration, not bypassed.
  explicit IPlugProcessor(const Config& config);
  virtual ~IPlugProcessor();
  IPlugProcessor(const IPlugProcessor&) = delete;
  IPlugProcessor& operator=(const IPlugProcessor&) = delete;

  // --- hooks the plug-in overrides ---
  // Audio thread; must not allocate. Default: copies input i to output i,
  // zeroes outputs without an input.
  virtual void ProcessBlock(double** inputs, double** outputs, int nFrames);
  // Main thread (AAX: also the audio thread for a grown block); may allocate.
  // Empty by default.
  virtual void OnReset() {}
  // Main thread; may allocate. Empty by default.
  virtual void OnActivate(bool active) { (void)active; }

  // --- processing values (any thread) ---
  double GetSampleRate() const { return mSampleRate; }
  int GetBlockSize() const { return mBlockSize; }
  int GetLatency() const { return mLatency.load(); }
  // The thread of OnReset/OnActivate (main, AAX also audio); no allocation
  // here. Stores the latency; formats override to tell the host, then call this.
  virtual void SetLatency(int latency) { mLatency.store(latency); }
  bool GetBypassed() const { return mBypassed.load(); }
  void SetBypassed(bool bypassed) { mBypassed.store(bypassed); }

  // --- set by the format wrapper (main thread; AAX may grow the block size
  // on the audio thread) ---
  // No allocation. Ignored unless rate > 0 and finite.
  void SetSampleRate(double sampleRate);
  // Allocates the scratch buffers; ignored unless blockSize > 0.
  void SetBlockSize(int blockSize);

  // --- channel layout (any thread) ---
  int NIOConfigs() const { return static_cast<int>(mIOConfigs.size()); }
  // Null for an index outside the list.
  const IOConfig* GetIOConfig(int idx) const;
  int MaxNChannels(ERoute direction) const { return static_cast<int>(mChannelData[direction].size()); }
  int MaxNBuses(ERoute direction) const { return mMaxNBuses[direction]; }
  // True when chIdx lies within the channel list and its record is connected.
  bool IsChannelConnected(ERoute direction, int chIdx) const;
  int NChannelsConnected(ERoute direction) const;
  // Any thread that is not processing; no allocation. Marks channels
  // idx .. idx + n - 1 (those within the list) connected or not.
  void SetChannelConnections(ERoute direction, int idx, int n, bool connected);
  // Null for an index outside the list.
  const IChannelData* GetChannelData(ERoute direction, int chIdx) const;

  // --- buffer plumbing (audio thread; no allocation), used by the wrappers ---
  // Attaches host buffers ppData[0 .. n-1] to channels idx .. idx + n - 1 for
  // the next ProcessBuffers/PassThroughBuffers of the same sample type.
  // Channels outside the list and null pointers are skipped.
  void AttachBuffers(ERoute direction, int idx, int n, double** ppData, int nFrames);
  void AttachBuffers(ERoute direction, int idx, int n, float** ppData, int nFrames);
  // Runs ProcessBlock over the attached buffers (the tag picks the sample
  // type), then detaches every buffer. nFrames <= 0 does nothing but detach.
  void ProcessBuffers(double tag, int nFrames);
  void ProcessBuffers(float tag, int nFrames);
  // Copies attached connected inputs to outputs of the same index, zeroes the
  // other attached outputs, then detaches every buffer. ProcessBlock is not
  // called.
  void PassThroughBuffers(double tag, int nFrames);
  void PassThroughBuffers(float tag, int nFrames);

private:
  struct ChannelBuffers
  {
    double* mHostDouble = nullptr;
    float* mHostFloat = nullptr;
    std::vector<double> mScratch;
  };

  void DetachBuffers();
  template <class T>
  void ProcessHostBuffers(int nFrames);
  template <class T>
  void PassThroughHostBuffers(int nFrames);

  std::vector<IOConfig> mIOConfigs;
  int mMaxNBuses[kNumRoutes] = {0, 0};
  std::vector<IChannelData> mChannelData[kNumRoutes];
  std::vector<ChannelBuffers> mBuffers[kNumRoutes];
  std::vector<double*> mBlockPtrs[kNumRoutes];
  double mSampleRate = DEFAULT_SAMPLE_RATE;
  int mBlockSize = 0;
  std::atomic<int> mLatency{0};
  std::atomic<bool> mBypassed{false};
};
} // namespace iplug
