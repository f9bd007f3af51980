/*
 * Converts text between UTF-8 and UTF-16 into fixed, zero-terminated buffers. It never writes past
 * capacity and keeps only whole characters that fit. Utf8ToUtf16 decodes with DecodeUtf8 and
 * writes surrogate pairs for code points above U+FFFF. Utf16ToUtf8 joins surrogate pairs and
 * encodes through AppendUtf8. CopyAscii copies bytes unchanged.
 */
#include "StringConvert.h"

#include <cstring>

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
  // The lead byte picks the length. For é, the bytes 0xC3 0xA9 give extra 1 and cp 0x03, then
  // (0x03 << 6) | 0x29 = 0xE9.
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
    // A zero terminator also fails this test, so a truncated sequence never reads past the end of
    // the string.
    if ((p[i] & 0xC0) != 0x80)
    {
      ++p;
      return 0xFFFD;
    }
    cp = (cp << 6) | (p[i] & 0x3Fu);
  }
  p += extra + 1;
  // Surrogate halves and values above U+10FFFF consume their whole sequence and decode as U+FFFD.
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
    return 0xFFFD;
  return cp;
}

// Writes cp as UTF-8 at dst[n] when its bytes fit within the first capacity - 1; returns
// the new length, or n when they do not fit.
int AppendUtf8(char* dst, int n, int capacity, char32_t cp)
{
  const int bytes = cp < 0x80 ? 1 : cp < 0x800 ? 2 : cp < 0x10000 ? 3 : 4;
  // The last byte is kept for the terminator: with capacity 4 and n 2, a 2-byte character does not
  // fit.
  if (n + bytes > capacity - 1)
    return n;
  char* p = dst + n;
  switch (bytes)
  {
    case 1: p[0] = static_cast<char>(cp); break;
    case 2:
      p[0] = static_cast<char>(0xC0 | (cp >> 6));
      p[1] = static_cast<char>(0x80 | (cp & 0x3F));
      break;
    case 3:
      p[0] = static_cast<char>(0xE0 | (cp >> 12));
      p[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      p[2] = static_cast<char>(0x80 | (cp & 0x3F));
      break;
    default:
      p[0] = static_cast<char>(0xF0 | (cp >> 18));
      p[1] = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      p[2] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      p[3] = static_cast<char>(0x80 | (cp & 0x3F));
      break;
  }
  return n + bytes;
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
      // Stops rather than write half a pair.
      if (n + 2 > capacity - 1)
        break;
      // For U+1F600, v is 0xF600, which gives 0xD83D and then 0xDE00.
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
  // Zero-fills the rest of the buffer, which also writes the terminator.
  for (int i = n; i < capacity; ++i)
    dst[i] = 0;
}

void CopyAscii(const char* text, char8* dst, int capacity)
{
  if (!dst || capacity <= 0)
    return;
  // Zeroing the whole field first guarantees a terminator after at most capacity - 1 copied bytes.
  std::memset(dst, 0, static_cast<size_t>(capacity));
  if (!text)
    return;
  const size_t len = std::strlen(text);
  const size_t n = len < static_cast<size_t>(capacity - 1) ? len : static_cast<size_t>(capacity - 1);
  std::memcpy(dst, text, n);
}

void Utf16ToUtf8(const char16* text, char* dst, int capacity, int maxUnits)
{
  if (!dst || capacity <= 0)
    return;
  int n = 0;
  for (int i = 0; text && i < maxUnits && text[i] != 0; ++i)
  {
    char32_t cp = text[i];
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < maxUnits && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF)
    {
      // 0xD83D followed by 0xDE00 combine to 0x10000 + 0xF400 + 0x200 = 0x1F600.
      cp = 0x10000 + ((cp - 0xD800) << 10) + (static_cast<char32_t>(text[i + 1]) - 0xDC00);
      ++i;
    }
    else if (cp >= 0xD800 && cp <= 0xDFFF)
      cp = 0xFFFD;
    const int before = n;
    n = AppendUtf8(dst, n, capacity, cp);
    // Stops at the first character that does not fit, so the output holds only whole code points.
    if (n == before)
      break;
  }
  // n never exceeds capacity - 1, so the terminator stays in bounds.
  dst[n] = '\0';
}

} // namespace Steinberg
