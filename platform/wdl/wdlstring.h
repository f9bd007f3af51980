#pragma once

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

// Growable text buffer. Main thread; every operation that changes the text
// may allocate. Get() never returns null: an empty string reads as "".
class WDL_String
{
public:
  WDL_String() = default;
  explicit WDL_String(const char* str, int maxLen = 0) { Set(str, maxLen); }

  // Replaces the text with str (null reads as ""); maxLen > 0 keeps at most
  // that many bytes of it.
  void Set(const char* str, int maxLen = 0)
  {
    mStr.clear();
    Append(str, maxLen);
  }

  // Appends str (null reads as ""); maxLen > 0 appends at most that many bytes.
  void Append(const char* str, int maxLen = 0)
  {
    if (!str)
      return;
    // With a limit the text need not be terminated within it.
    const size_t n = maxLen > 0 ? strnlen(str, static_cast<size_t>(maxLen)) : std::strlen(str);
    mStr.append(str, n);
  }

  void Append(const WDL_String& other) { mStr.append(other.mStr); }

  // printf-style formatting; the result is cut to maxLen - 1 bytes when
  // maxLen > 0, like a fixed buffer of maxLen bytes would.
  void SetFormatted(int maxLen, const char* fmt, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 3, 4)))
#endif
  {
    va_list args;
    va_start(args, fmt);
    mStr.clear();
    AppendV(maxLen, fmt, args);
    va_end(args);
  }

  void AppendFormatted(int maxLen, const char* fmt, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 3, 4)))
#endif
  {
    va_list args;
    va_start(args, fmt);
    AppendV(maxLen, fmt, args);
    va_end(args);
  }

  const char* Get() const { return mStr.c_str(); }
  int GetLength() const { return static_cast<int>(mStr.size()); }

  // Shortens the text to newLen bytes (longer values change nothing).
  void SetLen(int newLen)
  {
    if (newLen >= 0 && static_cast<size_t>(newLen) < mStr.size())
      mStr.resize(static_cast<size_t>(newLen));
  }

  // Removes up to n bytes from position pos.
  void DeleteSub(int pos, int n)
  {
    if (pos < 0 || n <= 0 || static_cast<size_t>(pos) >= mStr.size())
      return;
    mStr.erase(static_cast<size_t>(pos), static_cast<size_t>(n));
  }

private:
  void AppendV(int maxLen, const char* fmt, va_list args)
  {
    if (!fmt)
      return;
    va_list copy;
    va_copy(copy, args);
    const int needed = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    if (needed <= 0)
      return;
    std::string buf(static_cast<size_t>(needed) + 1, '\0');
    std::vsnprintf(&buf[0], buf.size(), fmt, args);
    size_t n = static_cast<size_t>(needed);
    if (maxLen > 0 && static_cast<size_t>(maxLen - 1) < n)
      n = static_cast<size_t>(maxLen - 1);
    mStr.append(buf.data(), n);
  }

  std::string mStr;
};
