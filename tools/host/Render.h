// Streams an audio file through a plug-in, block by block, and writes the result.
#pragma once

#include <string>

#include "PluginInstance.h"

struct RenderOptions
{
  std::string input;
  std::string sideChain; // empty: none
  std::string output;
  int blockSize = 512;
  bool use64 = false;
  bool showProgress = false; // a percentage on stderr while rendering
};

struct RenderResult
{
  int latency = 0;      // samples removed from the start of the output
  long long frames = 0; // frames written, equal to the input's
};

// The output is as long as the input and lines up with it: the plug-in's reported
// latency is dropped from the start and made up with silence fed in at the end.
// Throws HostError on unreadable files, unsupported channel counts or mismatched rates.
RenderResult Render(PluginInstance& plugin, const RenderOptions& options);
