// The host's byte stream for state save and restore.
#pragma once

#include "FUnknown.h"

namespace Steinberg {

// Its methods return tresult, and read and write report the bytes actually moved through their
// last pointer.
class IBStream : public FUnknown
{
public:
  // A seek position is taken from the start, from the current position, or from the end.
  enum IStreamSeekMode : int32
  {
    kIBSeekSet = 0,
    kIBSeekCur = 1,
    kIBSeekEnd = 2
  };

  virtual tresult read(void* buffer, int32 numBytes, int32* numBytesRead) = 0;        // slot 3
  virtual tresult write(void* buffer, int32 numBytes, int32* numBytesWritten) = 0;    // slot 4
  virtual tresult seek(int64 pos, int32 mode, int64* result) = 0;                     // slot 5
  virtual tresult tell(int64* pos) = 0;                                               // slot 6

  static constexpr InterfaceId iid = MakeInterfaceId(0xC3BF6EA2, 0x30994752, 0x9B6BF990, 0x1EE33E9B);
};

// This is a separate interface, reached by queryInterface on a stream object.
class ISizeableStream : public FUnknown
{
public:
  virtual tresult getStreamSize(int64& size) = 0; // slot 3
  virtual tresult setStreamSize(int64 size) = 0;  // slot 4

  static constexpr InterfaceId iid = MakeInterfaceId(0x04F9549E, 0xE02F4E6E, 0x87E86A87, 0x47F4E17F);
};

} // namespace Steinberg
