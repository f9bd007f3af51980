#pragma once

// The plug-in's parameter ids as hosts see them, for the tests that drive a
// built library through a format's binary interface and link no plug-in code.
// Written out here, not taken from the plug-in's header: a change of order or
// count there shows up as failing host tests instead of moving with them.

#include <cstdint>

// The parameter indices. VST2 and AAX hosts address a parameter by its index,
// VST3 hosts by the same number as its id.
enum EParamId : int
{
  kLkAhead = 0,
  kOutClip = 1,
  kSideCh = 2,
  kProcess = 3,
  kEGate = 4,
  kRatio = 5,
  kThresh = 6,
  kGain = 7,
  kSpeed = 8,
  kMix = 9,
  kDeEss = 10,
  kSCHPF = 11,
  kClipThsh = 12,
  kUnusedParam = 13, // the blank parameter: never set up, no name; AAX hosts do not see it
  kNumParams = 14
};

// The two parameters the VST3 deliverable lists after the plug-in's own.
constexpr uint32_t kBypassParamId = 65536;
constexpr uint32_t kPresetParamId = 65537; // recalls a factory preset
