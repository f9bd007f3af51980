#include "IPlugVST3State.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

#include "IPlugVST3.h"

namespace iplug
{

using Steinberg::int32;
using Steinberg::int64;
using Steinberg::tresult;

namespace
{

// One write that must take every byte: the stream's result and the count it reports both
// count. A stream that leaves the count alone is taken at its result.
bool WriteAll(Steinberg::IBStream* state, void* data, int32 size)
{
  int32 written = size;
  return state->write(data, size, &written) == Steinberg::kResultOk && written == size;
}

} // namespace

Steinberg::tresult IPlugVST3State::GetState(IPlugVST3& plug, Steinberg::IBStream* state)
{
  if (!state)
    return Steinberg::kInvalidArgument;
  IByteChunk chunk;
  plug.SerializeState(chunk);
  if (chunk.Size() > 0 && !WriteAll(state, chunk.GetData(), chunk.Size()))
    return Steinberg::kResultFalse;
  int32 bypassed = plug.GetBypassed() ? 1 : 0;
  if (!WriteAll(state, &bypassed, static_cast<int32>(sizeof(bypassed))))
    return Steinberg::kResultFalse;
  return Steinberg::kResultOk;
}

int IPlugVST3State::ReadStream(Steinberg::IBStream* state, IByteChunk& chunk, int maxBytes, bool tolerateReadErrors,
                               bool& stoppedOnError)
{
  constexpr int32 kPieceSize = 128;
  unsigned char piece[kPieceSize];
  int total = 0;
  stoppedOnError = false;
  while (total < maxBytes)
  {
    // Never ask for more than the state still needs: a stream that reports a short read
    // as an error then fails only when the state really is short.
    const int32 wanted = std::min<int32>(kPieceSize, maxBytes - total);
    int32 numRead = 0;
    const tresult result = state->read(piece, wanted, &numRead);
    // A host that reports more than it was asked for is held to the request.
    numRead = std::clamp<int32>(numRead, 0, wanted);
    if (numRead == 0 || (result != Steinberg::kResultOk && !tolerateReadErrors))
    {
      stoppedOnError = result != Steinberg::kResultOk;
      break;
    }
    chunk.PutBytes(piece, numRead);
    total += numRead;
  }
  return total;
}

bool IPlugVST3State::IsWaveLab(const char* hostName)
{
  std::string name = hostName ? hostName : "";
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return name.find("wavelab") != std::string::npos && name.find("wavelab elements") == std::string::npos;
}

// Restoring reads the stream into a buffer, then takes the parameter values and the flag
// from the buffer:
// - fewer bytes than all parameter values: no parameter changes (every parameter is still
//   reported to the plug-in) and the result is false;
// - all values but no complete flag: the parameters are restored and reported; the flag
//   takes the bytes there are (it starts at 0), as a four-byte read at the stream's end
//   gives them. When the read that found the end reported an error, the result is false
//   and neither the controller side nor the editor is refreshed;
// - a longer stream: only the first values and the flag are used.
// The stream is left just after the bytes used, when the stream can seek.
Steinberg::tresult IPlugVST3State::SetState(IPlugVST3& plug, Steinberg::IBStream* state)
{
  if (!state)
    return Steinberg::kInvalidArgument;

  int64 start = 0;
  const bool canTell = state->tell(&start) == Steinberg::kResultOk;

  IByteChunk chunk;
  const int stateSize = plug.NParams() * static_cast<int>(sizeof(double)) + static_cast<int>(sizeof(int32));
  bool stoppedOnError = false;
  const int nRead = ReadStream(state, chunk, stateSize, IsWaveLab(plug.GetHostName()), stoppedOnError);

  const int pos = plug.UnserializeState(chunk, 0);
  if (pos < 0)
    return Steinberg::kResultFalse;

  int32 bypassed = 0;
  const int end = chunk.Get(&bypassed, pos);
  if (canTell && end > 0 && end < nRead)
    state->seek(start + end, Steinberg::IBStream::kIBSeekSet, nullptr);
  if (end < 0)
  {
    if (stoppedOnError)
      return Steinberg::kResultFalse;
    const int nFlagBytes = std::clamp(nRead - pos, 0, static_cast<int>(sizeof(bypassed)));
    if (nFlagBytes > 0)
      std::memcpy(&bypassed, chunk.GetData() + pos, static_cast<size_t>(nFlagBytes));
  }

  plug.UpdateParams(plug, plug.GetParameterContainer(), static_cast<double>(bypassed));
  plug.OnRestoreState();
  return Steinberg::kResultOk;
}

} // namespace iplug
