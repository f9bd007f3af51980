#pragma once
// A block of stored state exchanged with the host under a four-character id.

#include "AAX.h"

struct AAX_SPlugInChunk
{
  AAX_CTypeID mChunkID;
  // Bytes in mData. When the host asks for a chunk, the room it made there,
  // which has to be at least the size the plug-in gave for it.
  uint32_t mSize;
  uint8_t* mData;
};
