// The host's state files: a short text header naming the plug-in, then the plug-in's
// state bytes as the format hands them out.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

void WriteStateFile(const std::string& path, const std::string& identity, const std::vector<std::uint8_t>& state);

// Throws HostError when the file is missing, damaged, or belongs to another plug-in
// (identity differs, e.g. a VST2 state offered to the VST3 build).
std::vector<std::uint8_t> ReadStateFile(const std::string& path, const std::string& identity);
