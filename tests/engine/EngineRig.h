#pragma once

// Drives an Ostrival the way a host does (rate, connections, reset,
// parameters, blocks) over plain buffers, and runs the reference chain on
// the same input.

#include "Ostrival.h"
#include "ReferenceChain.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

namespace enginetest
{
// The plug-in with a window on the latency reports it makes.
class ProbeOstrival : public Ostrival
{
public:
  ProbeOstrival() : Ostrival(iplug::InstanceInfo{}) {}

  void SetLatency(int latency) override
  {
    ++mLatencyReports;
    Ostrival::SetLatency(latency);
  }

  int mLatencyReports = 0;
};

// Four input channels (main L/R, side-chain L/R) and two outputs.
struct Buffers
{
  explicit Buffers(int n)
    : in(4, std::vector<double>(static_cast<size_t>(n), 0.0)), out(2, std::vector<double>(static_cast<size_t>(n), 0.0))
  {}

  int Frames() const { return static_cast<int>(in[0].size()); }

  std::vector<std::vector<double>> in;
  std::vector<std::vector<double>> out;
};

inline void SetParam(Ostrival& plug, int idx, double value)
{
  plug.GetParam(idx)->Set(value);
  plug.OnParamChange(idx);
}

inline void Apply(Ostrival& plug, const Settings& s)
{
  SetParam(plug, kLkAhead, s.lookAhead ? 1.0 : 0.0);
  SetParam(plug, kOutClip, s.outClip ? 1.0 : 0.0);
  SetParam(plug, kSideCh, s.extSideChain ? 1.0 : 0.0);
  SetParam(plug, kProcess, s.processOn ? 1.0 : 0.0);
  SetParam(plug, kEGate, s.eGate);
  SetParam(plug, kRatio, s.ratio);
  SetParam(plug, kThresh, s.threshDb);
  SetParam(plug, kGain, s.gainDb);
  SetParam(plug, kSpeed, s.speed);
  SetParam(plug, kMix, s.mix);
  SetParam(plug, kDeEss, s.deEssDb);
  SetParam(plug, kSCHPF, s.scHpfHz);
  SetParam(plug, kClipThsh, s.clipDb);
}

inline void Connect(Ostrival& plug, const Layout& layout)
{
  plug.SetChannelConnections(iplug::kInput, 0, 4, false);
  plug.SetChannelConnections(iplug::kOutput, 0, 2, false);
  plug.SetChannelConnections(iplug::kInput, 0, 1, true);
  plug.SetChannelConnections(iplug::kOutput, 0, 1, true);
  plug.SetChannelConnections(iplug::kInput, 1, 1, layout.stereoOut);
  plug.SetChannelConnections(iplug::kOutput, 1, 1, layout.stereoOut);
  plug.SetChannelConnections(iplug::kInput, 2, 1, layout.scLeft);
  plug.SetChannelConnections(iplug::kInput, 3, 1, layout.scRight);
}

// A plug-in set up as a host would before streaming: rate, connections,
// parameters, reset, activation.
inline std::unique_ptr<ProbeOstrival> MakeReady(const Settings& s, double sampleRate, const Layout& layout)
{
  auto plug = std::make_unique<ProbeOstrival>();
  plug->SetSampleRate(sampleRate);
  Connect(*plug, layout);
  Apply(*plug, s);
  plug->OnReset();
  plug->OnActivate(true);
  return plug;
}

// Processes all of b.in into b.out in blocks whose sizes repeat the pattern.
inline void Process(Ostrival& plug, Buffers& b, const std::vector<int>& pattern = {512})
{
  const int n = b.Frames();
  int pos = 0;
  size_t k = 0;
  while (pos < n)
  {
    const int len = std::min(pattern[k++ % pattern.size()], n - pos);
    double* in[4];
    double* out[2];
    for (int c = 0; c < 4; ++c)
      in[c] = b.in[static_cast<size_t>(c)].data() + pos;
    for (int c = 0; c < 2; ++c)
      out[c] = b.out[static_cast<size_t>(c)].data() + pos;
    plug.ProcessBlock(in, out, len);
    pos += len;
  }
}

// The reference over the same buffers, in one go.
inline void ProcessReference(const Settings& s, double sampleRate, const Layout& layout, Buffers& b)
{
  ReferenceChain ref(s, sampleRate, layout);
  const double* in[4] = {b.in[0].data(), b.in[1].data(), b.in[2].data(), b.in[3].data()};
  double* out[2] = {b.out[0].data(), b.out[1].data()};
  ref.Run(in, out, b.Frames());
}

inline uint64_t Bits(double x)
{
  uint64_t u;
  std::memcpy(&u, &x, sizeof u);
  return u;
}

// Signals, one channel at a time.
enum class Wave
{
  kSilence,
  kImpulse,
  kNoise,
  kSine,
  kTinyDC
};

inline void Fill(std::vector<double>& ch, Wave wave, double level, unsigned seed, double cyclesPerSample = 0.01)
{
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> uni(-1.0, 1.0);
  for (size_t i = 0; i < ch.size(); ++i)
  {
    switch (wave)
    {
      case Wave::kSilence: ch[i] = 0.0; break;
      case Wave::kImpulse: ch[i] = (i == 7) ? level : 0.0; break;
      case Wave::kNoise: ch[i] = level * uni(rng); break;
      case Wave::kSine: ch[i] = level * std::sin(6.283185307179586 * cyclesPerSample * static_cast<double>(i)); break;
      case Wave::kTinyDC: ch[i] = 1e-27; break;
    }
  }
}
} // namespace enginetest
