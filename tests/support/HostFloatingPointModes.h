#pragma once
// The floating-point modes a host may run its audio thread with, and a way to
// run a call under them and see what the call left behind: flush-to-zero and
// denormals-are-zero in each combination, with the rounding mode moved off
// its default, so that a call which rewrites the whole control register shows.

#include <gtest/gtest.h>
#include <xmmintrin.h>

#include <cstring>
#include <vector>

namespace testsupport
{
// MXCSR bits.
constexpr unsigned int kFlushToZero = 0x8000u;
constexpr unsigned int kDenormalsAreZero = 0x0040u;
constexpr unsigned int kRoundingControl = 0x6000u;
constexpr unsigned int kRoundDown = 0x2000u;
constexpr unsigned int kExceptionFlags = 0x003Fu;

struct HostModes
{
  const char* name;
  unsigned int csr; // the whole control register on entry
  // Rounding to nearest: the chain's arithmetic, and so its output, is the
  // same under every such entry state.
  bool roundsToNearest;
};

// Both modes off, both on, each alone; the last also rounds down.
inline std::vector<HostModes> HostModeCases()
{
  const unsigned int base = _mm_getcsr() & ~(kFlushToZero | kDenormalsAreZero | kExceptionFlags);
  return {
    {"both off", base, true},
    {"both on", base | kFlushToZero | kDenormalsAreZero, true},
    {"flush-to-zero alone", base | kFlushToZero, true},
    {"denormals-are-zero alone", base | kDenormalsAreZero, true},
    {"both on, rounding down", (base & ~kRoundingControl) | kRoundDown | kFlushToZero | kDenormalsAreZero, false}};
}

// Runs call() with the control register set to csr and returns the register
// as the call left it, without the exception flags (which record what the
// call's arithmetic raised). The test's own register is back afterwards.
template <class Call>
unsigned int ModesAfter(unsigned int csr, Call&& call)
{
  const unsigned int saved = _mm_getcsr();
  _mm_setcsr(csr);
  call();
  const unsigned int after = _mm_getcsr();
  _mm_setcsr(saved);
  return after & ~kExceptionFlags;
}
// Collects a run's output under each entry state and expects every state
// that rounds to nearest to give the same bits as the first such state.
template <class T>
class SameOutputUnderEveryMode
{
public:
  void Check(const HostModes& modes, const std::vector<std::vector<T>>& channels)
  {
    if (!modes.roundsToNearest)
      return;
    if (mFirst.empty())
      mFirst = channels;
    ASSERT_EQ(channels.size(), mFirst.size());
    for (size_t c = 0; c < channels.size(); ++c)
    {
      ASSERT_EQ(channels[c].size(), mFirst[c].size());
      EXPECT_EQ(std::memcmp(channels[c].data(), mFirst[c].data(), channels[c].size() * sizeof(T)), 0)
        << modes.name << ", channel " << c;
    }
  }

private:
  std::vector<std::vector<T>> mFirst;
};
} // namespace testsupport
