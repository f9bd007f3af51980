#pragma once

// Fixed delays of n samples on a ring of n slots: each output is the same
// channel's input of n calls earlier, 0 during the first n calls after a
// set-up.
//
// Ownership: a delay owns the arrays of its latest set-up. A new set-up
// releases the earlier arrays before it allocates, and destroying the delay
// releases what it still holds. The arrays are plain public pointers; an owner
// that frees them itself must do it through ReleaseBuffers (or set the
// pointers to null after delete[]), so that nothing is freed twice.
//
// Set-up allocates and runs on the main thread (or wherever the owner resets);
// Process allocates nothing and runs on the audio thread.

// Two-channel delay.
class RBuffer2
{
public:
  float* mBufA = nullptr; // ring of the first channel, mLast + 1 floats
  float* mBufB = nullptr; // ring of the second channel, mLast + 1 floats
  int mIdx = 0;           // slot used by the last step
  int mLast = 0;          // the highest slot, n - 1

  RBuffer2() = default;
  ~RBuffer2();
  RBuffer2(const RBuffer2&) = delete;
  RBuffer2& operator=(const RBuffer2&) = delete;

  // Allocates. Releases the earlier arrays and makes two zeroed rings of n
  // floats. A ring needs at least one slot: n below 1 is taken as 1.
  void SetUpRBuffer(int n);

  // No allocation. Frees both arrays and leaves the pointers null.
  void ReleaseBuffers();

  // Audio thread; no allocation. outA and outB receive the inputs of n calls
  // earlier.
  inline void Process(float inA, float inB, float& outA, float& outB)
  {
    mIdx = (mIdx + 1 > mLast) ? 0 : mIdx + 1;
    outA = mBufA[mIdx];
    mBufA[mIdx] = inA;
    outB = mBufB[mIdx];
    mBufB[mIdx] = inB;
  }
};

// One-channel delay, the same ring as RBuffer2.
class RBuffer
{
public:
  float* mBuf = nullptr; // ring, mLast + 1 floats
  float mOut = 0.0f;     // last output
  int mIdx = 0;          // slot used by the last step
  int mLast = 0;         // the highest slot, n - 1

  RBuffer() = default;
  ~RBuffer();
  RBuffer(const RBuffer&) = delete;
  RBuffer& operator=(const RBuffer&) = delete;

  // Allocates. Releases the earlier array and makes a zeroed ring of n
  // floats. n below 1 is taken as 1.
  void SetUpRBuffer(int n);

  // No allocation. Frees the array and leaves the pointer null.
  void ReleaseBuffers();

  // Audio thread; no allocation. Returns the input of n calls earlier.
  inline float Process(float x)
  {
    mIdx = (mIdx + 1 > mLast) ? 0 : mIdx + 1;
    mOut = mBuf[mIdx];
    mBuf[mIdx] = x;
    return mOut;
  }
};
