/*
 * Opens audio for reading through libsndfile and writes audio in a format picked from the target's
 * extension. The reader checks the path with stat first, so a missing file gets its own message,
 * apart from data libsndfile cannot read. The writer opens a sibling file named with ".part" added
 * and takes any number of Write calls. Commit then closes that file and renames it onto the
 * target. A writer destroyed without Commit deletes the sibling file, and Commit must be the last
 * call because it leaves the handle null.
 */
#include "AudioFile.h"

#include <sys/stat.h>

#include <cstdio>
#include <strings.h>

#include "HostError.h"

namespace {

struct FormatChoice
{
  const char* extension;
  int format;
};

constexpr FormatChoice kFormats[] = {
  {"wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT},   {"wave", SF_FORMAT_WAV | SF_FORMAT_FLOAT},
  {"aif", SF_FORMAT_AIFF | SF_FORMAT_FLOAT},  {"aiff", SF_FORMAT_AIFF | SF_FORMAT_FLOAT},
  {"caf", SF_FORMAT_CAF | SF_FORMAT_FLOAT},   {"w64", SF_FORMAT_W64 | SF_FORMAT_FLOAT},
  {"au", SF_FORMAT_AU | SF_FORMAT_FLOAT},     {"flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_24},
  {"ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS},  {"oga", SF_FORMAT_OGG | SF_FORMAT_VORBIS},
};

int FormatFor(const std::string& path)
{
  const auto dot = path.find_last_of('.');
  const auto slash = path.find_last_of('/');
  // Only a dot after the last slash starts an extension, so "take.1/out" has none; matching
  // ignores case, so "OUT.WAV" is WAV.
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash))
  {
    const std::string extension = path.substr(dot + 1);
    for (const FormatChoice& choice : kFormats)
    {
      if (strcasecmp(extension.c_str(), choice.extension) == 0)
        return choice.format;
    }
  }
  throw HostError("cannot tell the audio format of '" + path +
                  "' from its extension (use .wav, .flac, .aiff, .caf, .w64, .au or .ogg)");
}

} // namespace

AudioReader::AudioReader(const std::string& path)
  : mPath(path)
{
  struct stat info{};
  if (stat(path.c_str(), &info) != 0)
    throw HostError("audio file not found: '" + path + "'");
  mFile = sf_open(path.c_str(), SFM_READ, &mInfo);
  if (!mFile)
    throw HostError("cannot read audio file '" + path + "': " + sf_strerror(nullptr));
}

AudioReader::~AudioReader()
{
  if (mFile)
    sf_close(mFile);
}

sf_count_t AudioReader::Read(float* interleaved, sf_count_t nFrames)
{
  return sf_readf_float(mFile, interleaved, nFrames);
}

sf_count_t AudioReader::Read(double* interleaved, sf_count_t nFrames)
{
  return sf_readf_double(mFile, interleaved, nFrames);
}

AudioWriter::AudioWriter(const std::string& path, int channels, int sampleRate)
  : mPath(path)
  , mTempPath(path + ".part")
{
  SF_INFO info{};
  info.channels = channels;
  info.samplerate = sampleRate;
  // The format comes from the real target name, since the ".part" name has no extension in the
  // table.
  info.format = FormatFor(path);
  // A channel count or rate the format cannot hold is rejected here, before any file exists.
  if (!sf_format_check(&info))
    throw HostError("'" + path + "': that format cannot hold " + std::to_string(channels) + " channels at " +
                    std::to_string(sampleRate) + " Hz");
  mFile = sf_open(mTempPath.c_str(), SFM_WRITE, &info);
  if (!mFile)
    throw HostError("cannot write audio file '" + path + "': " + sf_strerror(nullptr));
  // Integer formats clip instead of wrapping around; no peak chunk, whose time stamp
  // would make two identical renders differ as files.
  sf_command(mFile, SFC_SET_CLIPPING, nullptr, SF_TRUE);
  sf_command(mFile, SFC_SET_ADD_PEAK_CHUNK, nullptr, SF_FALSE);
}

AudioWriter::~AudioWriter()
{
  if (mFile)
  {
    sf_close(mFile);
    // Reached only when Commit never ran, so the half-written temporary is deleted.
    std::remove(mTempPath.c_str());
  }
}

void AudioWriter::Write(const float* interleaved, sf_count_t nFrames)
{
  if (sf_writef_float(mFile, interleaved, nFrames) != nFrames)
    throw HostError("cannot write audio file '" + mPath + "': " + sf_strerror(mFile));
}

void AudioWriter::Write(const double* interleaved, sf_count_t nFrames)
{
  if (sf_writef_double(mFile, interleaved, nFrames) != nFrames)
    throw HostError("cannot write audio file '" + mPath + "': " + sf_strerror(mFile));
}

void AudioWriter::Commit()
{
  const int result = sf_close(mFile);
  mFile = nullptr;
  // A failed close or a failed rename both delete the temporary, so it is not left behind.
  if (result != 0 || std::rename(mTempPath.c_str(), mPath.c_str()) != 0)
  {
    std::remove(mTempPath.c_str());
    throw HostError("cannot write audio file '" + mPath + "'");
  }
}
