// Conversions between the framework's UTF-8 text and the UTF-16 strings of the VST3 records.
#pragma once

#include <string>

#include "steinberg/Types.h"

namespace Steinberg {

// Writes text as UTF-16 into dst, at most capacity - 1 code units plus a terminating zero,
// never splitting a surrogate pair. Main thread; no allocation.
void Utf8ToUtf16(const char* text, char16* dst, int capacity);

// Copies text into a fixed 8-bit field, truncated and zero-filled. No allocation.
void CopyAscii(const char* text, char8* dst, int capacity);

// Reads a zero-terminated UTF-16 string (at most maxUnits units) as UTF-8. Main thread; allocates.
std::string Utf16ToUtf8(const char16* text, int maxUnits = 128);

} // namespace Steinberg
