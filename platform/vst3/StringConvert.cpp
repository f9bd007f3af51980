#include "StringConvert.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>

namespace Steinberg {

namespace {

// Decodes one UTF-8 sequence; malformed bytes decode as U+FFFD and advance by one.
char32_t DecodeUtf8(const unsigned char*& p)
{
  const unsigned char c = *p;
  int extra = 0;
  char32_t cp = 0;
  if (c < 0x80)
  {
    ++p;
    return c;
  }
  if ((c & 0xE0) == 0xC0) { extra = 1; cp = c & 0x1Fu; }
  else if ((c & 0xF0) == 0xE0) { extra = 2; cp = c & 0x0Fu; }
  else if ((c & 0xF8) == 0xF0) { extra = 3; cp = c & 0x07u; }
  else
  {
    ++p;
    return 0xFFFD;
  }
  for (int i = 1; i <= extra; ++i)
  {
    if ((p[i] & 0xC0) != 0x80)
    {
      ++p;
      return 0xFFFD;
    }
    cp = (cp << 6) | (p[i] & 0x3Fu);
  }
  p += extra + 1;
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
    return 0xFFFD;
  return cp;
}

void AppendUtf8(std::string& out, char32_t cp)
{
  if (cp < 0x80)
    out += static_cast<char>(cp);
  else if (cp < 0x800)
  {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
  else if (cp < 0x10000)
  {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
  else
  {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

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

bool EqualIgnoringCase(const char* a, size_t n, const std::string& b)
{
  if (n != b.size())
    return false;
  for (size_t i = 0; i < n; ++i)
  {
    if (LowerAscii(a[i]) != LowerAscii(b[i]))
      return false;
  }
  return true;
}

} // namespace

void Utf8ToUtf16(const char* text, char16* dst, int capacity)
{
  if (!dst || capacity <= 0)
    return;
  int n = 0;
  const unsigned char* p = reinterpret_cast<const unsigned char*>(text ? text : "");
  while (*p)
  {
    const char32_t cp = DecodeUtf8(p);
    if (cp >= 0x10000)
    {
      if (n + 2 > capacity - 1)
        break;
      const char32_t v = cp - 0x10000;
      dst[n++] = static_cast<char16>(0xD800 + (v >> 10));
      dst[n++] = static_cast<char16>(0xDC00 + (v & 0x3FF));
    }
    else
    {
      if (n + 1 > capacity - 1)
        break;
      dst[n++] = static_cast<char16>(cp);
    }
  }
  for (int i = n; i < capacity; ++i)
    dst[i] = 0;
}

void CopyAscii(const char* text, char8* dst, int capacity)
{
  if (!dst || capacity <= 0)
    return;
  std::memset(dst, 0, static_cast<size_t>(capacity));
  if (!text)
    return;
  const size_t len = std::strlen(text);
  const size_t n = len < static_cast<size_t>(capacity - 1) ? len : static_cast<size_t>(capacity - 1);
  std::memcpy(dst, text, n);
}

std::string Utf16ToUtf8(const char16* text, int maxUnits)
{
  std::string out;
  if (!text)
    return out;
  for (int i = 0; i < maxUnits && text[i] != 0; ++i)
  {
    char32_t cp = text[i];
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < maxUnits && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF)
    {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (static_cast<char32_t>(text[i + 1]) - 0xDC00);
      ++i;
    }
    else if (cp >= 0xD800 && cp <= 0xDFFF)
      cp = 0xFFFD;
    AppendUtf8(out, cp);
  }
  return out;
}

bool ParseNumber(const std::string& text, const std::string& unit, double& value)
{
  const char* p = text.c_str();
  const char* const end = p + text.size();
  while (p < end && IsBlank(*p))
    ++p;

  bool negative = false;
  if (p < end && (*p == '+' || *p == '-'))
    negative = *p++ == '-';
  const char* const digits = p;

  // The order of magnitude of the first significant digit, counted from the point, so
  // that a number out of the double range can be told too large from too small.
  long long magnitude = 0;
  bool significant = false;
  int nDigits = 0;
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

  while (p < end && IsBlank(*p))
    ++p;
  if (p < end)
  {
    const char* unitEnd = end;
    while (unitEnd > p && IsBlank(unitEnd[-1]))
      --unitEnd;
    if (unit.empty() || !EqualIgnoringCase(p, static_cast<size_t>(unitEnd - p), unit))
      return false;
  }

  double parsed = 0.0;
  const std::from_chars_result result = std::from_chars(digits, numberEnd, parsed, std::chars_format::general);
  if (result.ec == std::errc::result_out_of_range)
    parsed = significant && magnitude > 0 ? std::numeric_limits<double>::max() : 0.0;
  else if (result.ec != std::errc() || result.ptr != numberEnd)
    return false;
  value = negative && parsed != 0.0 ? -parsed : parsed;
  return true;
}

bool SameText(const std::string& typed, const std::string& name)
{
  size_t first = 0;
  size_t last = typed.size();
  while (first < last && IsBlank(typed[first]))
    ++first;
  while (last > first && IsBlank(typed[last - 1]))
    --last;
  return EqualIgnoringCase(typed.data() + first, last - first, name);
}

} // namespace Steinberg
