/*
 * Splits the channel-I/O string on blanks and parses each side of a dash with ParseBusList into
 * per-bus counts. It builds one IOConfig per accepted entry and keeps running maxima of the
 * channel and bus totals.
 */
#include "IPlugChannelIO.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <string>

namespace iplug
{
namespace
{
// Parses "2.1" into bus channel counts; false on anything that is not a
// point-separated list of non-negative numbers.
bool ParseBusList(const std::string& text, std::vector<int>& counts)
{
  counts.clear();
  if (text.empty())
    return false;
  size_t pos = 0;
  while (true)
  {
    const size_t end = text.find('.', pos);
    const std::string token = text.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
    // Empty tokens, as in "2..1" or a trailing point, are rejected; a limit of six digits keeps
    // stoi within int.
    if (token.empty() || token.size() > 6)
      return false;
    for (char c : token)
      if (!std::isdigit(static_cast<unsigned char>(c)))
        return false;
    counts.push_back(std::stoi(token));
    if (end == std::string::npos)
      return true;
    pos = end + 1;
  }
}
} // namespace

int ParseChannelIOStr(const char* str, std::vector<IOConfig>& list, int& totalNInChans, int& totalNOutChans,
                      int& totalNInBuses, int& totalNOutBuses)
{
  // The totals are reset even for a null string, but list is appended to, not cleared.
  totalNInChans = totalNOutChans = totalNInBuses = totalNOutBuses = 0;
  if (!str)
    return 0;

  int nAdded = 0;
  const std::string all(str);
  size_t pos = 0;
  std::vector<int> ins, outs;
  while (pos < all.size())
  {
    while (pos < all.size() && std::isspace(static_cast<unsigned char>(all[pos])))
      ++pos;
    size_t end = pos;
    while (end < all.size() && !std::isspace(static_cast<unsigned char>(all[end])))
      ++end;
    if (end == pos)
      break;
    const std::string entry = all.substr(pos, end - pos);
    pos = end;

    // Only the first dash splits, so "1-1-1" fails because its output side "1-1" is not all
    // digits.
    const size_t dash = entry.find('-');
    if (dash == std::string::npos || !ParseBusList(entry.substr(0, dash), ins) ||
        !ParseBusList(entry.substr(dash + 1), outs))
      continue;

    IOConfig config;
    // A zero count adds no bus, so "0-2" is an entry with no input bus.
    for (int n : ins)
      if (n > 0)
        config.AddBusInfo(kInput, n);
    for (int n : outs)
      if (n > 0)
        config.AddBusInfo(kOutput, n);

    // Each total is the largest value from a single entry, not a sum over entries: "1-1 2.1-2"
    // gives at most 2 input buses.
    totalNInChans = std::max(totalNInChans, config.GetTotalNChannels(kInput));
    totalNOutChans = std::max(totalNOutChans, config.GetTotalNChannels(kOutput));
    totalNInBuses = std::max(totalNInBuses, config.NBuses(kInput));
    totalNOutBuses = std::max(totalNOutBuses, config.NBuses(kOutput));
    list.push_back(config);
    ++nAdded;
  }
  return nAdded;
}
} // namespace iplug
