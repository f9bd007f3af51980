#pragma once
// Helpers shared by the DSP tests: exact bit patterns and seeded noise.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

namespace dsp_test
{
inline uint32_t Bits(float v)
{
  uint32_t b = 0;
  std::memcpy(&b, &v, sizeof b);
  return b;
}

// Uniform noise in [-1, 1), the same for the same seed.
inline std::vector<float> Noise(size_t count, uint32_t seed)
{
  std::mt19937 rng(seed);
  std::uniform_real_distribution<float> dist(-1.0f, 1.0f);
  std::vector<float> v(count);
  for (float& x : v)
    x = dist(rng);
  return v;
}
} // namespace dsp_test
