// Audio files through libsndfile: a reader for any format it knows, and a writer whose
// format follows the file name's extension.
#pragma once

#include <sndfile.h>

#include <string>

class AudioReader
{
public:
  // Throws HostError when the file is missing or is not audio libsndfile can read.
  explicit AudioReader(const std::string& path);
  ~AudioReader();
  AudioReader(const AudioReader&) = delete;
  AudioReader& operator=(const AudioReader&) = delete;

  int Channels() const { return mInfo.channels; }
  int SampleRate() const { return mInfo.samplerate; }
  sf_count_t Frames() const { return mInfo.frames; }
  const std::string& Path() const { return mPath; }

  // Up to nFrames interleaved frames; returns how many were read (0 at the end).
  sf_count_t Read(float* interleaved, sf_count_t nFrames);
  sf_count_t Read(double* interleaved, sf_count_t nFrames);

private:
  std::string mPath;
  SF_INFO mInfo{};
  SNDFILE* mFile = nullptr;
};

// Writes into a temporary file beside the target and moves it into place on Commit, so
// a failed render leaves no partial output behind.
class AudioWriter
{
public:
  // Float samples for WAV, AIFF, CAF, W64 and AU; 24-bit for FLAC; Vorbis for OGG.
  AudioWriter(const std::string& path, int channels, int sampleRate);
  ~AudioWriter();
  AudioWriter(const AudioWriter&) = delete;
  AudioWriter& operator=(const AudioWriter&) = delete;

  void Write(const float* interleaved, sf_count_t nFrames);
  void Write(const double* interleaved, sf_count_t nFrames);
  void Commit();

private:
  std::string mPath;
  std::string mTempPath;
  SNDFILE* mFile = nullptr;
};
