/*
 * Builds locale-independent number texts on std::to_chars and std::from_chars, with small ASCII
 * helpers for blanks, digits and case. WDL_FormatFixed formats into a stack buffer that keeps one
 * spare byte in front for a '+', then copies a clipped result out. WDL_ParseNumber first scans the
 * text by hand to enforce the grammar and track the number's magnitude, checks any trailing unit,
 * and only then lets from_chars convert the digits.
 */
#include "wdlnumtext.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>
#include <system_error>

namespace
{
bool IsBlank(char c)
{
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

bool IsDigit(char c)
{
  return c >= '0' && c <= '9';
}

char LowerAscii(char c)
{
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// ASCII only: bytes outside A to Z, such as UTF-8 sequences, must match exactly.
bool EqualIgnoringCase(std::string_view a, std::string_view b)
{
  if (a.size() != b.size())
    return false;
  for (size_t i = 0; i < a.size(); ++i)
  {
    if (LowerAscii(a[i]) != LowerAscii(b[i]))
      return false;
  }
  return true;
}

std::string_view TrimBlanks(std::string_view text)
{
  while (!text.empty() && IsBlank(text.front()))
    text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back()))
    text.remove_suffix(1);
  return text;
}
} // namespace

int WDL_FormatFixed(char* dst, int capacity, double value, int decimals, bool forceSign)
{
  if (!dst || capacity < 1)
    return 0;
  // The longest text: a sign, 309 whole digits, the point and 17 decimals.
  constexpr int kMaxDecimals = 17;
  char text[1 + 309 + 1 + kMaxDecimals + 1];
  // Digits start one byte in, leaving text[0] free for a forced '+' without moving them.
  char* const digits = text + 1;
  // std::to_chars writes as printf does in the C locale, whatever the
  // process locale.
  const std::to_chars_result result =
    std::to_chars(digits, text + sizeof(text), value, std::chars_format::fixed, std::clamp(decimals, 0, kMaxDecimals));
  if (result.ec != std::errc())
  {
    dst[0] = '\0'; // not reached: the buffer holds every double
    return 0;
  }
  const char* begin = digits;
  // Negative values, including -0.0, which to_chars writes with a '-', get no plus.
  if (forceSign && digits[0] != '-')
  {
    text[0] = '+';
    begin = text;
  }
  // Clipped to capacity - 1: with capacity 4, "12.345" becomes "12." and 3 is returned.
  const int length = std::min(static_cast<int>(result.ptr - begin), capacity - 1);
  std::memcpy(dst, begin, static_cast<size_t>(length));
  dst[length] = '\0';
  return length;
}

bool WDL_ParseNumber(std::string_view text, std::string_view unit, double& value)
{
  const char* p = text.data();
  const char* const end = p + text.size();
  while (p < end && IsBlank(*p))
    ++p;

  bool negative = false;
  // The sign is consumed here because from_chars refuses a leading '+'; it is applied after
  // conversion.
  if (p < end && (*p == '+' || *p == '-'))
    negative = *p++ == '-';
  const char* const digits = p;

  // The order of magnitude of the first significant digit, counted from the
  // point, so that a number out of the double range can be told too large
  // from too small.
  long long magnitude = 0;
  bool significant = false;
  int nDigits = 0;
  // Example: "123.4" turns significant at '1' and counts magnitude up to 2; "0.005" leaves the
  // whole part insignificant, and the fraction counts down to -3 at the '5'.
  for (; p < end && IsDigit(*p); ++p, ++nDigits)
  {
    if (significant)
      ++magnitude;
    else if (*p != '0')
      significant = true;
  }
  if (p < end && *p == '.')
  {
    for (++p; p < end && IsDigit(*p); ++p, ++nDigits)
    {
      if (!significant)
      {
        --magnitude;
        significant = *p != '0';
      }
    }
  }
  if (nDigits == 0)
    return false;
  if (p < end && (*p == 'e' || *p == 'E'))
  {
    const char* q = p + 1;
    bool negativeExponent = false;
    if (q < end && (*q == '+' || *q == '-'))
      negativeExponent = *q++ == '-';
    // An 'e' with no digits after it is not consumed and is left to the unit check.
    if (q < end && IsDigit(*q))
    {
      long long exponent = 0;
      for (; q < end && IsDigit(*q); ++q)
        exponent = std::min(exponent * 10 + (*q - '0'), 1000000000LL);
      magnitude += negativeExponent ? -exponent : exponent;
      p = q;
    }
  }
  const char* const numberEnd = p;

  const std::string_view rest = TrimBlanks(std::string_view(p, static_cast<size_t>(end - p)));
  if (!rest.empty() && (unit.empty() || !EqualIgnoringCase(rest, unit)))
    return false;

  double parsed = 0.0;
  const std::from_chars_result result = std::from_chars(digits, numberEnd, parsed, std::chars_format::general);
  if (result.ec == std::errc::result_out_of_range)
    parsed = significant && magnitude > 0 ? std::numeric_limits<double>::max() : 0.0;
  else if (result.ec != std::errc() || result.ptr != numberEnd)
    return false;
  // Zero keeps a positive sign, so "-0" yields 0.0 rather than -0.0.
  value = negative && parsed != 0.0 ? -parsed : parsed;
  return true;
}

bool WDL_SameText(std::string_view typed, std::string_view name)
{
  return EqualIgnoringCase(TrimBlanks(typed), name);
}
