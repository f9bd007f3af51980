// The VST3 component's stored state: every parameter value as a little-endian double in
// index order, then the bypass switch as a 32-bit integer, with no header.
#pragma once

#include "IPlugByteChunk.h"
#include "steinberg/IBStream.h"

namespace iplug
{

class IPlugVST3;

struct IPlugVST3State
{
  // Main thread; allocates. Writes the parameter values, then the bypass flag, in two
  // writes. Success; kInvalidArgument for a null stream; kResultFalse when a write
  // reports an error or takes fewer bytes than it was given (the flag is then not
  // written after failed values, and what the stream took stays there).
  static Steinberg::tresult GetState(IPlugVST3& plug, Steinberg::IBStream* state);

  // Main thread; allocates. Reads the state from the stream's current position; see the
  // definition for what a short or broken stream does.
  static Steinberg::tresult SetState(IPlugVST3& plug, Steinberg::IBStream* state);

  // Main thread; allocates. Appends at most maxBytes from the stream in pieces of up to
  // 128 bytes (never asking past maxBytes), until a read delivers nothing or reports an
  // error, whose bytes are then dropped; a host identified as
  // WaveLab (whose streams report errors on reads that did deliver) keeps those bytes and
  // goes on. Returns the number of bytes appended; stoppedOnError tells whether the read
  // that ended the reading reported an error.
  static int ReadStream(Steinberg::IBStream* state, IByteChunk& chunk, int maxBytes, bool tolerateReadErrors,
                        bool& stoppedOnError);

  // "wavelab" in the host name, but not "wavelab elements", ignoring case.
  static bool IsWaveLab(const char* hostName);
};

} // namespace iplug
