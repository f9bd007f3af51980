// ProcessBlock at 48 kHz in 512-frame blocks: time per frame and how many
// seconds of audio one second of processing covers.

#include "Ostrival.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

namespace
{
// Also the divisor that turns frames into seconds of audio for x_realtime.
constexpr double kRate = 48000.0;
constexpr int kBlock = 512;
// 48000 / 512 = 93.75, so 93 whole blocks fit. The cursor wraps after frame 47616, and the last
// 384 frames are never read.
constexpr int kInputFrames = 48000; // one second of input, made once

enum class Form
{
  kStereo,
  kMono,
  kStereoExtSideChain // stereo, keyed from a connected stereo side-chain
};

// Stores the value and then calls OnParamChange for that index, one parameter at a time in the
// order written.
void SetParam(Ostrival& plug, int idx, double value)
{
  plug.GetParam(idx)->Set(value);
  plug.OnParamChange(idx);
}

void ProcessBench(benchmark::State& state, Form form, bool clip, bool lookAhead, bool gate = true)
{
  auto plug = std::make_unique<Ostrival>(iplug::InstanceInfo{});
  const bool stereo = form != Form::kMono;
  const bool sideChain = form == Form::kStereoExtSideChain;
  plug->SetSampleRate(kRate);
  // With a side-chain there are four inputs: main left, main right, side-chain left and side-chain
  // right. RouteChannels reads inputs[2] and inputs[3] as the side-chain.
  plug->SetChannelConnections(iplug::kInput, 0, sideChain ? 4 : (stereo ? 2 : 1), true);
  plug->SetChannelConnections(iplug::kOutput, 0, stereo ? 2 : 1, true);

  // A working vocal setting: compressor and (unless asked otherwise) gate
  // both active, so both gain laws run.
  SetParam(*plug, kLkAhead, lookAhead ? 1 : 0);
  SetParam(*plug, kOutClip, clip ? 1 : 0);
  SetParam(*plug, kSideCh, sideChain ? 1 : 0);
  SetParam(*plug, kEGate, gate ? kEGate15To1 : kEGateOut);
  SetParam(*plug, kRatio, 0.333);
  SetParam(*plug, kThresh, -32.0);
  SetParam(*plug, kGain, 10.0);
  SetParam(*plug, kSpeed, kSpeedFast);
  SetParam(*plug, kDeEss, 8.0);
  SetParam(*plug, kSCHPF, 100.0);
  SetParam(*plug, kClipThsh, -0.5);
  // Reset and activation follow all parameter changes and come before any timed block.
  plug->OnReset();
  plug->OnActivate(true);

  std::mt19937 rng(1234);
  std::normal_distribution<double> noise(0.0, 0.1);
  // Four channels are always built, because inputs always passes four pointers even in mono. Each
  // channel's sine frequency scales with c + 1, so the channels differ.
  std::vector<std::vector<double>> in(4, std::vector<double>(kInputFrames));
  for (int c = 0; c < 4; ++c)
    for (int i = 0; i < kInputFrames; ++i)
      in[size_t(c)][size_t(i)] = 0.4 * std::sin(0.0411 * (c + 1) * i) + noise(rng);
  std::vector<std::vector<double>> out(2, std::vector<double>(kBlock));

  int pos = 0;
  for (auto _ : state)
  {
    // Each block reads kBlock frames starting at pos. Output is overwritten in place every block.
    double* inputs[4] = {in[0].data() + pos, in[1].data() + pos, in[2].data() + pos, in[3].data() + pos};
    double* outputs[2] = {out[0].data(), out[1].data()};
    plug->ProcessBlock(inputs, outputs, kBlock);
    benchmark::DoNotOptimize(out[0].data());
    benchmark::ClobberMemory();
    pos += kBlock;
    if (pos + kBlock > kInputFrames)
      pos = 0;
  }

  const double frames = double(state.iterations()) * kBlock;
  state.SetItemsProcessed(int64_t(frames));
  // Printed with an SI prefix: "25n" is 25 ns per frame.
  state.counters["time_per_frame"] =
    benchmark::Counter(frames, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  // Seconds of audio per second of processing. For example, 480,000 frames (10 s of audio)
  // processed in 0.1 s give 100.
  state.counters["x_realtime"] = benchmark::Counter(frames / kRate, benchmark::Counter::kIsRate);
}

// Arguments in order are form, clip, lookAhead and gate; gate defaults to on.
void BM_StereoClipOff(benchmark::State& state) { ProcessBench(state, Form::kStereo, false, false); }
void BM_StereoClipOnLookAhead(benchmark::State& state) { ProcessBench(state, Form::kStereo, true, true); }
void BM_StereoClipOffNoGate(benchmark::State& state) { ProcessBench(state, Form::kStereo, false, false, false); }
void BM_MonoClipOff(benchmark::State& state) { ProcessBench(state, Form::kMono, false, false); }
void BM_MonoClipOn(benchmark::State& state) { ProcessBench(state, Form::kMono, true, false); }
void BM_StereoExtSCClipOff(benchmark::State& state) { ProcessBench(state, Form::kStereoExtSideChain, false, false); }
} // namespace

BENCHMARK(BM_StereoClipOff);
BENCHMARK(BM_StereoClipOnLookAhead);
BENCHMARK(BM_StereoClipOffNoGate);
BENCHMARK(BM_MonoClipOff);
BENCHMARK(BM_MonoClipOn);
BENCHMARK(BM_StereoExtSCClipOff);

BENCHMARK_MAIN();
