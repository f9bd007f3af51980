/*
 * Runs an input file through a plug-in into an output file with the same channel count and sample
 * rate, optionally feeding a side-chain file. Render checks the files and opens the writer.
 * RenderWith, instantiated for float or double buffers, then loops block by block: read
 * interleaved frames, split them into channels, call Process, drop the plug-in's latency from the
 * front and write the rest. Zeros are fed after the input ends until the dropped latency is made
 * up, so the output has exactly as many frames as the input.
 */
#include "Render.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "AudioFile.h"
#include "HostError.h"

namespace {

class Progress
{
public:
  Progress(bool enabled, const std::string& name, long long total)
    : mEnabled(enabled)
    , mName(name)
    , mTotal(total > 0 ? total : 1)
  {
  }

  void Update(long long done, bool last = false)
  {
    if (!mEnabled)
      return;
    const auto now = std::chrono::steady_clock::now();
    // The display updates at most every 100 ms, except for the final call, which also ends the
    // line.
    if (!last && now - mLastShown < std::chrono::milliseconds(100))
      return;
    mLastShown = now;
    const long long percent = std::min<long long>(100, done * 100 / mTotal);
    std::fprintf(stderr, "\rrendering %s: %3lld%%%s", mName.c_str(), percent, last ? "\n" : "");
    std::fflush(stderr);
  }

private:
  bool mEnabled;
  std::string mName;
  long long mTotal;
  std::chrono::steady_clock::time_point mLastShown{};
};

template <class T>
RenderResult RenderWith(PluginInstance& plugin, AudioReader& in, AudioReader* side, AudioWriter& out,
                        const RenderOptions& options, int sideChannels)
{
  const int channels = in.Channels();
  const int sideFileChannels = side ? side->Channels() : 0;
  const sf_count_t block = options.blockSize;
  const std::size_t blockSize = static_cast<std::size_t>(block);

  StreamSetup setup;
  setup.sampleRate = in.SampleRate();
  setup.maxBlockSize = options.blockSize;
  setup.mainChannels = channels;
  setup.sideChannels = sideChannels;
  setup.use64 = options.use64;
  plugin.Start(setup);
  // A negative latency is treated as none.
  const int latency = std::max(0, plugin.Latency());

  std::vector<T> interleaved(blockSize * static_cast<std::size_t>(channels));
  std::vector<T> sideInterleaved(blockSize * static_cast<std::size_t>(std::max(1, sideFileChannels)));
  std::vector<std::vector<T>> inputs(static_cast<std::size_t>(channels), std::vector<T>(blockSize));
  std::vector<std::vector<T>> outputs(static_cast<std::size_t>(channels), std::vector<T>(blockSize));
  std::vector<std::vector<T>> sides(static_cast<std::size_t>(sideChannels), std::vector<T>(blockSize));
  std::vector<T*> inPtrs, outPtrs, sidePtrs;
  for (auto& channel : inputs)
    inPtrs.push_back(channel.data());
  for (auto& channel : outputs)
    outPtrs.push_back(channel.data());
  for (auto& channel : sides)
    sidePtrs.push_back(channel.data());

  Progress progress(options.showProgress, options.input, static_cast<long long>(in.Frames()) + latency);
  sf_count_t toSkip = latency;
  sf_count_t tailLeft = latency;
  bool inputDone = false;
  bool sideDone = side == nullptr;
  long long processed = 0;
  long long written = 0;

  for (;;)
  {
    sf_count_t nRead = 0;
    if (!inputDone)
    {
      nRead = in.Read(interleaved.data(), block);
      inputDone = nRead < block;
    }
    // Once the input runs short, zeros fill the block up to the remaining tail. With latency 100,
    // block 512 and 1000 input frames, the first block reads 512 and writes 412. The second reads
    // 488, adds 24 zeros and writes 512. The third is 76 zeros, all written, for 1000 in all.
    const sf_count_t pad = std::min(block - nRead, tailLeft);
    tailLeft -= pad;
    const sf_count_t nFrames = nRead + pad;
    // An empty block means the input and the tail are both spent.
    if (nFrames == 0)
      break;

    for (sf_count_t i = 0; i < nFrames; ++i)
    {
      for (int c = 0; c < channels; ++c)
      {
        inputs[static_cast<std::size_t>(c)][static_cast<std::size_t>(i)] =
          i < nRead ? interleaved[static_cast<std::size_t>(i * channels + c)] : T(0);
      }
    }

    if (side)
    {
      // The side-chain is read for the padded block size. After it runs short it supplies zeros,
      // and any part longer than the input is never read.
      const sf_count_t nSide = sideDone ? 0 : side->Read(sideInterleaved.data(), nFrames);
      sideDone = sideDone || nSide < nFrames;
      for (sf_count_t i = 0; i < nFrames; ++i)
      {
        const std::size_t frame = static_cast<std::size_t>(i * sideFileChannels);
        for (int c = 0; c < sideChannels; ++c)
        {
          T value = T(0);
          if (i < nSide)
          {
            // A stereo side-chain for a mono input is mixed down by the host.
            value = sideFileChannels > sideChannels
                      ? (sideInterleaved[frame] + sideInterleaved[frame + 1]) * T(0.5)
                      : sideInterleaved[frame + static_cast<std::size_t>(c)];
          }
          sides[static_cast<std::size_t>(c)][static_cast<std::size_t>(i)] = value;
        }
      }
    }

    plugin.Process(inPtrs.data(), side ? sidePtrs.data() : nullptr, outPtrs.data(), static_cast<int>(nFrames));

    // The first latency frames of output are dropped, across several blocks if the latency exceeds
    // the block size.
    const sf_count_t skip = std::min(toSkip, nFrames);
    toSkip -= skip;
    const sf_count_t nOut = nFrames - skip;
    for (sf_count_t i = 0; i < nOut; ++i)
    {
      for (int c = 0; c < channels; ++c)
      {
        // The input's interleave buffer is reused for output, which has the same channel count.
        interleaved[static_cast<std::size_t>(i * channels + c)] =
          outputs[static_cast<std::size_t>(c)][static_cast<std::size_t>(skip + i)];
      }
    }
    if (nOut > 0)
      out.Write(interleaved.data(), nOut);
    processed += nFrames;
    written += nOut;
    progress.Update(processed);
  }
  plugin.Stop();
  progress.Update(processed, true);
  return RenderResult{latency, written};
}

} // namespace

RenderResult Render(PluginInstance& plugin, const RenderOptions& options)
{
  AudioReader in(options.input);
  if (in.Channels() < 1 || in.Channels() > 2)
    throw HostError("'" + options.input + "' has " + std::to_string(in.Channels()) +
                    " channels; only mono and stereo files can be rendered");

  std::unique_ptr<AudioReader> side;
  int sideChannels = 0;
  if (!options.sideChain.empty())
  {
    side = std::make_unique<AudioReader>(options.sideChain);
    if (side->Channels() < 1 || side->Channels() > 2)
      throw HostError("the side-chain file '" + options.sideChain + "' has " + std::to_string(side->Channels()) +
                      " channels; only mono and stereo side-chains are supported");
    if (side->SampleRate() != in.SampleRate())
      throw HostError("the side-chain file '" + options.sideChain + "' runs at " +
                      std::to_string(side->SampleRate()) + " Hz, the input at " + std::to_string(in.SampleRate()) +
                      " Hz");
    // The plug-in gets no more side channels than main ones. A stereo side-chain under a mono
    // input becomes one averaged channel, and a mono one under a stereo input stays mono.
    sideChannels = std::min(side->Channels(), in.Channels());
  }

  AudioWriter out(options.output, in.Channels(), in.SampleRate());
  const RenderResult result = options.use64 ? RenderWith<double>(plugin, in, side.get(), out, options, sideChannels)
                                            : RenderWith<float>(plugin, in, side.get(), out, options, sideChannels);
  // Commit runs only after RenderWith returns; if it throws, the writer's destructor removes the
  // partial file.
  out.Commit();
  return result;
}
