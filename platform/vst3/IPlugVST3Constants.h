// Ids the framework's VST3 wrapper gives its own parameters and program list.
#pragma once

#include "steinberg/Types.h"

namespace iplug
{

// Host-facing ids beyond the plug-in's own parameters (whose ids are their indices).
constexpr Steinberg::Vst::ParamID kBypassParam = 65536;
constexpr Steinberg::Vst::ParamID kPresetParam = 65537;
// The one program list, "Factory Presets", shares its id with the "Preset" parameter.
constexpr Steinberg::int32 kFactoryPresetListId = 65537;

} // namespace iplug
