// Opens a plug-in file: a VST3 bundle folder (or its module file) or a VST 2 library.
#pragma once

#include <memory>
#include <string>

#include "PluginInstance.h"

// Throws HostError with a message naming the path when nothing usable is there.
std::unique_ptr<PluginInstance> LoadPlugin(const std::string& path);
