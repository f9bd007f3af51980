// Marks the module's entry points for export; everything else in the library stays hidden.
#pragma once

#define OSTRIVAL_VST3_EXPORT extern "C" __attribute__((visibility("default")))
