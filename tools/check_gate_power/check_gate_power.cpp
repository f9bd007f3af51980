// Exhaustive check of the cheaper forms that the gate law could use in place
// of powf: for every positive normal float and +infinity, with flush-to-zero
// and denormals-are-zero on as in the chain's blocks, compares powf(x, 0.5f)
// with sqrtf(x) and powf(x, 0.125f) with three double square roots rounded
// once to float. (The gate's base is at least 2e-24, never subnormal or 0.)
// Prints the count of differing values per exponent and the smallest of them;
// the exit status is 0 only when everything checked holds.
//
// Result with this machine's glibc: both forms differ in about 1.3 million
// values each, so the gate law keeps powf.
//
// Also checks what lets the chain skip the gate's power at or above the
// threshold: for every x >= 1, both powers are at least 1.
//
// Takes a few seconds on eight threads: ./check_gate_power [threads]

#include <atomic>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <thread>
#include <vector>
#include <xmmintrin.h>

namespace
{
constexpr uint32_t kSmallestNormal = 0x00800000u;
constexpr uint32_t kPositiveInfinity = 0x7f800000u;

float FromBits(uint32_t u)
{
  float f = 0.0f;
  std::memcpy(&f, &u, sizeof f);
  return f;
}

uint32_t ToBits(float f)
{
  uint32_t u = 0;
  std::memcpy(&u, &f, sizeof u);
  return u;
}

float Root8(float x)
{
  return static_cast<float>(std::sqrt(std::sqrt(std::sqrt(static_cast<double>(x)))));
}

struct Tally
{
  std::atomic<uint64_t> mHalf{0};
  std::atomic<uint64_t> mEighth{0};
  std::atomic<uint32_t> mFirstHalf{kPositiveInfinity + 1};
  std::atomic<uint32_t> mFirstEighth{kPositiveInfinity + 1};
  std::atomic<uint64_t> mBelowOne{0};
};

void Lower(std::atomic<uint32_t>& slot, uint32_t value)
{
  uint32_t seen = slot.load();
  while (value < seen && !slot.compare_exchange_weak(seen, value))
  {}
}

void CheckRange(uint32_t begin, uint32_t end, Tally& tally)
{
  _mm_setcsr(_mm_getcsr() | 0x8040u);
  uint64_t half = 0;
  uint64_t eighth = 0;
  uint64_t belowOne = 0;
  for (uint32_t u = begin; u < end; ++u)
  {
    const float x = FromBits(u);
    if (x >= 1.0f && (powf(x, 0.5f) < 1.0f || powf(x, 0.125f) < 1.0f))
      ++belowOne;
    if (ToBits(powf(x, 0.5f)) != ToBits(sqrtf(x)))
    {
      ++half;
      Lower(tally.mFirstHalf, u);
    }
    if (ToBits(powf(x, 0.125f)) != ToBits(Root8(x)))
    {
      ++eighth;
      Lower(tally.mFirstEighth, u);
    }
  }
  tally.mHalf += half;
  tally.mEighth += eighth;
  tally.mBelowOne += belowOne;
}
} // namespace

int main(int argc, char** argv)
{
  const unsigned threads = argc > 1 ? static_cast<unsigned>(std::atoi(argv[1])) : 8u;
  const uint64_t count = uint64_t{kPositiveInfinity} + 1 - kSmallestNormal; // up to +infinity
  Tally tally;
  std::vector<std::thread> pool;
  for (unsigned i = 0; i < threads; ++i)
  {
    const auto begin = static_cast<uint32_t>(kSmallestNormal + count * i / threads);
    const auto end = static_cast<uint32_t>(kSmallestNormal + count * (i + 1) / threads);
    pool.emplace_back(CheckRange, begin, end, std::ref(tally));
  }
  for (std::thread& t : pool)
    t.join();

  std::printf("powf(x, 0.5)   vs sqrtf:            %" PRIu64 " differing values\n", tally.mHalf.load());
  if (tally.mHalf.load() != 0)
    std::printf("  first at bits 0x%08" PRIx32 "\n", tally.mFirstHalf.load());
  std::printf("powf(x, 0.125) vs three sqrt in double: %" PRIu64 " differing values\n", tally.mEighth.load());
  if (tally.mEighth.load() != 0)
    std::printf("  first at bits 0x%08" PRIx32 "\n", tally.mFirstEighth.load());
  std::printf("x >= 1 with a power below 1:         %" PRIu64 " values\n", tally.mBelowOne.load());
  return tally.mHalf.load() == 0 && tally.mEighth.load() == 0 && tally.mBelowOne.load() == 0 ? 0 : 1;
}
