/*
 * Allocates and frees the zeroed rings of the one- and two-channel delays, with a slot count
 * clamped to at least one.
 */
#include "RBuffer.h"

#include <cstddef>

namespace
{
// A ring of n slots needs n >= 1; the slot step reads slot 0 even then.
size_t SlotCount(int n)
{
  return static_cast<size_t>(n < 1 ? 1 : n);
}
} // namespace

RBuffer2::~RBuffer2()
{
  ReleaseBuffers();
}

void RBuffer2::SetUpRBuffer(int n)
{
  const size_t slots = SlotCount(n);
  // With n = 5, mLast is 4 and Process steps mIdx to 1, 2, 3, 4, 0, each read coming before that
  // slot's write.
  mLast = static_cast<int>(slots) - 1;
  mIdx = 0;
  ReleaseBuffers();
  mBufA = new float[slots]();
  mBufB = new float[slots]();
}

void RBuffer2::ReleaseBuffers()
{
  delete[] mBufA;
  mBufA = nullptr;
  delete[] mBufB;
  mBufB = nullptr;
}

RBuffer::~RBuffer()
{
  ReleaseBuffers();
}

void RBuffer::SetUpRBuffer(int n)
{
  const size_t slots = SlotCount(n);
  mLast = static_cast<int>(slots) - 1;
  mIdx = 0;
  ReleaseBuffers();
  mBuf = new float[slots]();
}

void RBuffer::ReleaseBuffers()
{
  delete[] mBuf;
  mBuf = nullptr;
}
