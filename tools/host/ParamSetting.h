// Parameters and presets by name: what the command line's --set and --preset mean,
// and the listing of --list.
#pragma once

#include <cstdio>
#include <string>

#include "PluginInstance.h"

// "Name=value". The name is a parameter's name (exact, else ignoring case) or "#index";
// the value is a plain number in the parameter's units (a trailing unit is allowed) or
// one of its display texts. Throws HostError for an unknown name or value.
void SetParameter(PluginInstance& plugin, const std::string& assignment);

// Selects a preset by its name (exact, else ignoring case); throws HostError if unknown.
void SelectPresetByName(PluginInstance& plugin, const std::string& name);

// The plug-in's parameters with their current display texts, and its presets.
void PrintListing(PluginInstance& plugin, std::FILE* out);
