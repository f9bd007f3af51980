// Conversions between the framework's UTF-8 text and the UTF-16 strings of the VST3 records.
#pragma once

#include "steinberg/Types.h"

namespace Steinberg
{

// Writes text as UTF-16 into dst, at most capacity - 1 code units plus a terminating zero,
// never splitting a surrogate pair. Main thread; no allocation.
void Utf8ToUtf16(const char* text, char16* dst, int capacity);

// Copies text into a fixed 8-bit field, truncated and zero-filled. No allocation.
void CopyAscii(const char* text, char8* dst, int capacity);

// Bytes that hold any String128 as UTF-8: three per code unit (a surrogate pair
// takes four for its two), and the terminating zero.
constexpr int kUtf8Capacity128 = 3 * 128 + 1;

// Writes a zero-terminated UTF-16 string (at most maxUnits units; null reads as empty) as
// UTF-8 into dst, at most capacity - 1 bytes of whole code points plus a terminating
// zero. A lone surrogate becomes U+FFFD. Any thread; no allocation.
void Utf16ToUtf8(const char16* text, char* dst, int capacity, int maxUnits = 128);

} // namespace Steinberg
