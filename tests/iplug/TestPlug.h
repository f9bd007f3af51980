/*
 * A test plug-in over the headless base that logs each parameter-change, UI-change and
 * host-notification hook as a text line in mCalls, in call order, and counts idle calls in mIdles.
 * Tests can then assert exactly which hooks ran and in what order. By default it has three set-up
 * parameters, one blank one, three presets and five channel I/O configurations.
 */
#pragma once

#include "IPlugHeadless.h"

#include <string>
#include <vector>

// A small plug-in over the neutral base that records every hook call.
class TestPlug : public iplug::IPlugHeadless
{
public:
  enum
  {
    kEnum = 0,
    kDouble,
    kExp,
    kNParams
  };

  static iplug::Config MakeConfig(const char* io = "1-1 1.1-1 2-2 2.1-2 2.2-2")
  {
    iplug::Config c;
    // kNParams is 3, so four parameters are made. Index 3 is never initialised, which leaves one
    // parameter with no name or range.
    c.nParams = kNParams + 1; // the last one stays blank
    c.nPresets = 3;
    c.channelIOStr = io;
    c.pluginName = "Test";
    c.mfrName = "Maker";
    c.vendorVersion = 0x00020307;
    c.latency = 5;
    c.plugWidth = 100;
    c.plugHeight = 50;
    return c;
  }

  explicit TestPlug(const iplug::Config& config = MakeConfig()) : iplug::IPlugHeadless(iplug::InstanceInfo(), config)
  {
    GetParam(kEnum)->InitEnum("Mode", 1, 3, "", 0, "", "A", "B", "C");
    GetParam(kDouble)->InitDouble("Gain", 0.0, -10.0, 10.0, 0.1, "dB");
    GetParam(kExp)->InitDouble("Freq", 100.0, 10.0, 1000.0, 1.0, "Hz", 0, "", iplug::IParam::ShapeExp());
  }

  void OnParamChange(int idx) override { mCalls.push_back("change " + std::to_string(idx)); }
  void OnParamChangeUI(int idx, iplug::EParamSource source) override
  {
    // EParamSource converts to its integer value here, so a line reads like "ui 1 0".
    mCalls.push_back("ui " + std::to_string(idx) + " " + std::to_string(source));
  }
  void OnIdle() override { ++mIdles; }
  void InformHostOfParamChange(int idx, double normalized) override
  {
    // std::to_string prints six decimals, so index 2 at 0.5 is logged as "host 2 0.500000".
    mCalls.push_back("host " + std::to_string(idx) + " " + std::to_string(normalized));
  }

  std::vector<std::string> mCalls;
  int mIdles = 0;
};
