// Time per sample of each DSP class's per-sample method. Input is made once
// from a fixed seed and processed out of place; items are samples (per
// channel), so the report reads as time per sample.
#include "HPLPFilter.h"
#include "PeakingFilter.h"
#include "RBuffer.h"
#include "Resampler.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

namespace
{
// Samples per channel in each timed iteration. Each benchmark makes kBlock per-sample calls per
// iteration, and Finish counts the same kBlock items, so the two always agree.
constexpr size_t kBlock = 4096;

// Fills kBlock floats drawn uniformly from -1 to 1 by a Mersenne Twister seeded with seed. The
// same seed gives the same block each time within one build.
std::vector<float> MakeNoise(uint32_t seed)
{
  std::mt19937 rng(seed);
  std::uniform_real_distribution<float> dist(-1.0f, 1.0f);
  std::vector<float> v(kBlock);
  for (float& x : v)
    x = dist(rng);
  return v;
}

// Channel 0 and channel 1 of the input, made once.
const std::vector<float>& Input(int channel)
{
  // Function-local statics are built on the first call and then shared by every benchmark. The two
  // different seeds give channel 0 and channel 1 different noise.
  static const std::vector<float> left = MakeNoise(1234u);
  static const std::vector<float> right = MakeNoise(5678u);
  // Any channel other than 0 gets the second block.
  return channel == 0 ? left : right;
}

void Finish(benchmark::State& state)
{
  // Items are iterations times kBlock. For example, 1000 iterations give 4,096,000 items, so the
  // reported rate is samples per second. In the stereo benchmarks each item is one frame.
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kBlock));
}

void BM_HPLPFilterProcess(benchmark::State& state)
{
  const std::vector<float>& in = Input(0);
  std::vector<float> out(kBlock);
  // The filter is set up once, before timing, and is never reset inside the loop. Its state
  // therefore carries over from one iteration to the next.
  HPLPFilter f;
  f.ResetFilter(48000.0f, 70.0f);
  for (auto _ : state)
  {
    for (size_t i = 0; i < kBlock; ++i)
      out[i] = f.Process(in[i], true);
    // DoNotOptimize on the buffer together with ClobberMemory makes the stores to out observable,
    // so the compiler cannot drop the loop as dead work.
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  Finish(state);
}
BENCHMARK(BM_HPLPFilterProcess);

void BM_PeakingFilterProcess(benchmark::State& state)
{
  const std::vector<float>& in = Input(0);
  std::vector<float> out(kBlock);
  PeakingFilter f;
  f.ResetFilter(48000.0f, 0.7f, 7000.0f, 6.0f);
  for (auto _ : state)
  {
    for (size_t i = 0; i < kBlock; ++i)
      out[i] = f.Process(in[i]);
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  Finish(state);
}
BENCHMARK(BM_PeakingFilterProcess);

// Both channels side by side, the states held in registers as the chain
// holds them; items count stereo frames.
void BM_HPLPFilterProcess2(benchmark::State& state)
{
  const std::vector<float>& inL = Input(0);
  const std::vector<float>& inR = Input(1);
  std::vector<float> out(2 * kBlock);
  HPLPFilter l, r;
  l.ResetFilter(48000.0f, 70.0f);
  r.ResetFilter(48000.0f, 70.0f);
  for (auto _ : state)
  {
    // The two filters' mLP values are packed once per iteration and carried in lp from sample to
    // sample. They are written back only at 93 and 94. Without that write-back, every iteration
    // would restart from the same history.
    __m128 lp = StereoPair(l.mLP, r.mLP);
    for (size_t i = 0; i < kBlock; ++i)
      _mm_storel_pi(reinterpret_cast<__m64*>(&out[2 * i]),
                    HPLPFilter::ProcessHighPass2(l, r, StereoPair(inL[i], inR[i]), lp));
    l.mLP = LeftLane(lp);
    r.mLP = RightLane(lp);
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  Finish(state);
}
BENCHMARK(BM_HPLPFilterProcess2);

void BM_PeakingFilterProcess2(benchmark::State& state)
{
  const std::vector<float>& inL = Input(0);
  const std::vector<float>& inR = Input(1);
  std::vector<float> out(2 * kBlock);
  PeakingFilter l, r;
  l.ResetFilter(48000.0f, 0.7f, 7000.0f, 6.0f);
  r.ResetFilter(48000.0f, 0.7f, 7000.0f, 6.0f);
  for (auto _ : state)
  {
    // Both filters' histories are read once, advanced by every Process2 call, and stored back at
    // 116 before the next iteration reads them again.
    PeakingFilter::History2 h = PeakingFilter::GetHistory2(l, r);
    for (size_t i = 0; i < kBlock; ++i)
      _mm_storel_pi(reinterpret_cast<__m64*>(&out[2 * i]),
                    PeakingFilter::Process2(l, r, StereoPair(inL[i], inR[i]), h));
    PeakingFilter::SetHistory2(h, l, r);
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  Finish(state);
}
BENCHMARK(BM_PeakingFilterProcess2);

void BM_RBuffer2Process(benchmark::State& state)
{
  const std::vector<float>& inA = Input(0);
  const std::vector<float>& inB = Input(1);
  std::vector<float> outA(kBlock), outB(kBlock);
  RBuffer2 d;
  // Set up once, before timing; the same object keeps its state across all iterations.
  d.SetUpRBuffer(40);
  for (auto _ : state)
  {
    for (size_t i = 0; i < kBlock; ++i)
      d.Process(inA[i], inB[i], outA[i], outB[i]);
    benchmark::DoNotOptimize(outA.data());
    benchmark::DoNotOptimize(outB.data());
    benchmark::ClobberMemory();
  }
  Finish(state);
}
BENCHMARK(BM_RBuffer2Process);

void BM_RBufferProcess(benchmark::State& state)
{
  const std::vector<float>& in = Input(0);
  std::vector<float> out(kBlock);
  RBuffer d;
  d.SetUpRBuffer(40);
  for (auto _ : state)
  {
    for (size_t i = 0; i < kBlock; ++i)
      out[i] = d.Process(in[i]);
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  Finish(state);
}
BENCHMARK(BM_RBufferProcess);

// One up call and one down call per sample, as the mono clipper makes them.
void BM_ResamplerUpDown(benchmark::State& state)
{
  const std::vector<float>& in = Input(0);
  std::vector<float> out(kBlock);
  Resampler r;
  for (auto _ : state)
  {
    for (size_t i = 0; i < kBlock; ++i)
    {
      // Upsample turns one input into u0 and u1, and Dwnsample turns those two back into one
      // output. That gives one output per input sample. Zeroing u0 and u1 first keeps the values
      // defined if a call leaves one unwritten.
      float u0 = 0.0f, u1 = 0.0f;
      r.Upsample(in[i], u0, u1);
      r.Dwnsample(u0, u1, out[i]);
    }
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  Finish(state);
}
BENCHMARK(BM_ResamplerUpDown);

// Both channels per sample, as the stereo clipper makes them; items count
// stereo frames.
void BM_ResamplerUpDown2(benchmark::State& state)
{
  const std::vector<float>& inL = Input(0);
  const std::vector<float>& inR = Input(1);
  std::vector<float> outL(kBlock), outR(kBlock);
  Resampler r;
  for (auto _ : state)
  {
    for (size_t i = 0; i < kBlock; ++i)
    {
      // The same pairing, with left and right interleaved in one call each way.
      float u0L = 0.0f, u0R = 0.0f, u1L = 0.0f, u1R = 0.0f;
      r.Upsample2(inL[i], inR[i], u0L, u0R, u1L, u1R);
      r.Dwnsample2(u0L, u0R, u1L, u1R, outL[i], outR[i]);
    }
    benchmark::DoNotOptimize(outL.data());
    benchmark::DoNotOptimize(outR.data());
    benchmark::ClobberMemory();
  }
  Finish(state);
}
BENCHMARK(BM_ResamplerUpDown2);

// The block methods on runs of 32 samples, as the chain calls them.
constexpr size_t kRun = 32;

void BM_ResamplerUpDownBlock(benchmark::State& state)
{
  const std::vector<float>& in = Input(0);
  std::vector<float> u0(kBlock), u1(kBlock), out(kBlock);
  Resampler r;
  for (auto _ : state)
  {
    // kBlock divides evenly by kRun (4096 / 32 = 128 runs), so there is never a partial run.
    for (size_t i = 0; i < kBlock; i += kRun)
    {
      // The intermediate buffers are full block length, so each run writes to and reads from its
      // own slice at offset i.
      r.UpsampleBlock(&in[i], &u0[i], &u1[i], int(kRun));
      r.DwnsampleBlock(&u0[i], &u1[i], &out[i], int(kRun));
    }
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  Finish(state);
}
BENCHMARK(BM_ResamplerUpDownBlock);

void BM_ResamplerUpDown2Block(benchmark::State& state)
{
  const std::vector<float>& inL = Input(0);
  const std::vector<float>& inR = Input(1);
  std::vector<float> u0L(kBlock), u0R(kBlock), u1L(kBlock), u1R(kBlock), outL(kBlock), outR(kBlock);
  Resampler r;
  for (auto _ : state)
  {
    for (size_t i = 0; i < kBlock; i += kRun)
    {
      r.Upsample2Block(&inL[i], &inR[i], &u0L[i], &u0R[i], &u1L[i], &u1R[i], int(kRun));
      r.Dwnsample2Block(&u0L[i], &u0R[i], &u1L[i], &u1R[i], &outL[i], &outR[i], int(kRun));
    }
    benchmark::DoNotOptimize(outL.data());
    benchmark::DoNotOptimize(outR.data());
    benchmark::ClobberMemory();
  }
  Finish(state);
}
BENCHMARK(BM_ResamplerUpDown2Block);
} // namespace

// Defines main, which parses the benchmark flags and runs every registered benchmark.
BENCHMARK_MAIN();
