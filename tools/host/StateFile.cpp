/*
 * Writes and reads state files made of three text lines (a magic line, a "plugin" line with the
 * identity and a "bytes" line with the count), followed by the raw state bytes. Reading checks
 * every header line and the byte count before it compares identities. A damaged file is therefore
 * reported as damaged, not as the state of another plug-in.
 */
#include "StateFile.h"

#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "HostError.h"

namespace
{
constexpr const char* kMagic = "ostrival-host state 1";
}

void WriteStateFile(const std::string& path, const std::string& identity, const std::vector<std::uint8_t>& state)
{
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << kMagic << '\n' << "plugin " << identity << '\n' << "bytes " << state.size() << '\n';
  file.write(reinterpret_cast<const char*>(state.data()), static_cast<std::streamsize>(state.size()));
  file.close();
  // Closing flushes the buffered bytes first, so a failed flush also shows in the stream state
  // checked here.
  if (!file)
    throw HostError("cannot write state file '" + path + "'");
}

std::vector<std::uint8_t> ReadStateFile(const std::string& path, const std::string& identity)
{
  struct stat info
  {};
  // stat tells a missing file apart from an unreadable one, which gets the message below instead.
  if (stat(path.c_str(), &info) != 0)
    throw HostError("state file not found: '" + path + "'");
  std::ifstream file(path, std::ios::binary);
  if (!file)
    throw HostError("cannot read state file '" + path + "'");

  const HostError damaged("'" + path + "' is not a state file saved by ostrival-host, or it is damaged");
  std::string magic, pluginLine, bytesLine;
  if (!std::getline(file, magic) || magic != kMagic || !std::getline(file, pluginLine) ||
      pluginLine.rfind("plugin ", 0) != 0 || !std::getline(file, bytesLine) || bytesLine.rfind("bytes ", 0) != 0)
    throw damaged;
  // 7 and 6 are the lengths of the "plugin " and "bytes " prefixes checked above.
  const std::string savedIdentity = pluginLine.substr(7);
  std::istringstream sizeText(bytesLine.substr(6));
  std::size_t size = 0;
  if (!(sizeText >> size))
    throw damaged;

  // Everything after the third newline is the state. A count that differs from the header, such as
  // 10 bytes where it says 12, marks the file as damaged.
  std::vector<std::uint8_t> state((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (state.size() != size)
    throw damaged;
  if (savedIdentity != identity)
    throw HostError("'" + path + "' holds the state of another plug-in (" + savedIdentity + "), not of this one (" +
                    identity + ")");
  return state;
}
