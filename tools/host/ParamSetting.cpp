/*
 * Turns command-line text into parameter and preset changes and prints the --list report. Names
 * are found by an exact match first and then by a match ignoring case. A miss throws HostError
 * listing every available name. SetParameter splits NAME=VALUE, strips a trailing unit, and tries
 * the value as a plain number before trying it as a display text. PrintListing reads display
 * texts, value texts and presets back from the same PluginInstance.
 */
#include "ParamSetting.h"

#include <cmath>
#include <cstdlib>
#include <strings.h>
#include <vector>

#include "HostError.h"

namespace
{

std::string Trim(const std::string& text)
{
  // Only spaces and tabs are trimmed; text made only of those becomes empty.
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos)
    return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool SameIgnoringCase(const std::string& a, const std::string& b)
{
  return a.size() == b.size() && strcasecmp(a.c_str(), b.c_str()) == 0;
}

std::string Join(const std::vector<std::string>& items)
{
  std::string out;
  for (const std::string& item : items)
  {
    // Empty names are skipped, so unnamed parameters leave no blank entries in a message.
    if (item.empty())
      continue;
    if (!out.empty())
      out += ", ";
    out += item;
  }
  return out;
}

// Exact matches first, then matches ignoring case; -1 when there is none.
int FindByName(const std::vector<std::string>& names, const std::string& wanted)
{
  for (std::size_t i = 0; i < names.size(); ++i)
  {
    if (names[i] == wanted)
      return static_cast<int>(i);
  }
  for (std::size_t i = 0; i < names.size(); ++i)
  {
    if (SameIgnoringCase(names[i], wanted))
      return static_cast<int>(i);
  }
  return -1;
}

bool ParseNumber(const std::string& text, double& value)
{
  if (text.empty())
    return false;
  char* end = nullptr;
  value = std::strtod(text.c_str(), &end);
  // The whole text has to be a number: "-20" passes and "-20x" does not, and inf or nan are
  // refused.
  return end == text.c_str() + text.size() && std::isfinite(value);
}

int FindParam(PluginInstance& plugin, const std::string& name)
{
  const std::vector<ParamInfo>& params = plugin.Params();
  if (name.size() > 1 && name[0] == '#')
  {
    char* end = nullptr;
    const long index = std::strtol(name.c_str() + 1, &end, 10);
    // "#2" picks index 2. A lone "#", "#2x" or an index out of range falls through to the name
    // search instead of failing.
    if (*end == '\0' && index >= 0 && index < static_cast<long>(params.size()))
      return static_cast<int>(index);
  }
  std::vector<std::string> names;
  for (const ParamInfo& param : params)
    names.push_back(param.name);
  const int found = name.empty() ? -1 : FindByName(names, name);
  if (found < 0)
    throw HostError("unknown parameter '" + name + "'; the plug-in has: " + Join(names));
  return found;
}

} // namespace

void SetParameter(PluginInstance& plugin, const std::string& assignment)
{
  // Only the first '=' splits, so the value may itself contain '='.
  const auto equals = assignment.find('=');
  if (equals == std::string::npos)
    throw HostError("--set needs NAME=VALUE, not '" + assignment + "'");
  const int index = FindParam(plugin, Trim(assignment.substr(0, equals)));
  const ParamInfo& param = plugin.Params()[static_cast<std::size_t>(index)];
  std::string value = Trim(assignment.substr(equals + 1));

  // "-20 dB" means -20 for a parameter in dB.
  std::string number = value;
  // With units "dB", "-20 db" becomes "-20". The value must be longer than the unit, so "dB" by
  // itself is left whole.
  if (!param.units.empty() && value.size() > param.units.size() &&
      SameIgnoringCase(value.substr(value.size() - param.units.size()), param.units))
    number = Trim(value.substr(0, value.size() - param.units.size()));

  double plain = 0.0;
  // A number always wins, so a display text that parses as a number is set as a plain value. The
  // display lookup gets the value with its unit still on.
  if (ParseNumber(number, plain))
  {
    plugin.SetFromPlain(index, plain, number);
    return;
  }
  if (!value.empty() && plugin.SetFromDisplay(index, value))
    return;
  const std::string texts = Join(plugin.ValueTexts(index));
  throw HostError("'" + value + "' is not a value of parameter '" + param.name + "'" +
                  (texts.empty() ? std::string() : " (values: " + texts + ")"));
}

void SelectPresetByName(PluginInstance& plugin, const std::string& name)
{
  const std::vector<std::string> names = plugin.PresetNames();
  if (names.empty())
    throw HostError("the plug-in has no presets, so there is no preset '" + name + "'");
  const int found = FindByName(names, name);
  if (found < 0)
    throw HostError("unknown preset '" + name + "'; the plug-in has: " + Join(names));
  plugin.SelectPreset(found);
}

void PrintListing(PluginInstance& plugin, std::FILE* out)
{
  std::fprintf(out, "%s by %s (%s)\n", plugin.PluginName().c_str(), plugin.VendorName().c_str(),
               plugin.FormatName().c_str());
  std::fprintf(out, "Parameters:\n");
  for (const ParamInfo& param : plugin.Params())
  {
    // An unnamed parameter is listed as #index, the same form --set accepts.
    const std::string name = param.name.empty() ? "#" + std::to_string(param.index) : param.name;
    std::string value = plugin.DisplayText(param.index);
    if (!param.units.empty())
      value += " " + param.units;
    std::string extra;
    const std::string texts = Join(plugin.ValueTexts(param.index));
    if (!texts.empty())
      extra = "  [" + texts + "]";
    if (param.isHostControl)
      extra += "  (host control)";
    std::fprintf(out, "  %-10s = %-12s%s\n", name.c_str(), value.c_str(), extra.c_str());
  }
  const std::vector<std::string> presets = plugin.PresetNames();
  std::fprintf(out, "Presets:%s\n", presets.empty() ? " none" : "");
  const int current = plugin.CurrentPreset();
  // The current preset is starred; when it is -1, no preset is.
  for (std::size_t i = 0; i < presets.size(); ++i)
    std::fprintf(out, "  %c %s\n", static_cast<int>(i) == current ? '*' : ' ', presets[i].c_str());
}
