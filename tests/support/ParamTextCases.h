#pragma once
// What the parameter-text tests feed every format: a spread of normalised
// values for a parameter, and texts that are no value of any parameter.

#include <random>
#include <vector>

namespace testsupport
{
// Every step of a stepped parameter; for a continuous one the ends, values
// that land on and between the display's steps, and seeded random values.
inline std::vector<double> NormalisedSpread(int stepCount)
{
  std::vector<double> values;
  if (stepCount > 0)
  {
    for (int i = 0; i <= stepCount; ++i)
      values.push_back(static_cast<double>(i) / stepCount);
    return values;
  }
  values = {0.0, 1e-9, 0.0137, 0.1, 0.25, 1.0 / 3.0, 0.5, 0.6875, 0.77, 0.9999, 1.0};
  std::mt19937 random(1214);
  std::uniform_real_distribution<double> any(0.0, 1.0);
  for (int i = 0; i < 40; ++i)
    values.push_back(any(random));
  return values;
}

// Hexadecimal, infinities and NaN, a decimal comma, trailing text, a foreign
// unit, and no text at all: each parameter refuses every one of them.
constexpr const char* kNotAValue[] = {"0x10", "inf", "-inf", "nan", "1,5", "-12,5 dB", "12 junk", "12 kHz", "junk", ""};
} // namespace testsupport
