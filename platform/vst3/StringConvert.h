// Conversions between the framework's UTF-8 text and the UTF-16 strings of the VST3 records.
#pragma once

#include <string>

#include "steinberg/Types.h"

namespace Steinberg
{

// Writes text as UTF-16 into dst, at most capacity - 1 code units plus a terminating zero,
// never splitting a surrogate pair. Main thread; no allocation.
void Utf8ToUtf16(const char* text, char16* dst, int capacity);

// Copies text into a fixed 8-bit field, truncated and zero-filled. No allocation.
void CopyAscii(const char* text, char8* dst, int capacity);

// Reads a zero-terminated UTF-16 string (at most maxUnits units) as UTF-8. Main thread; allocates.
std::string Utf16ToUtf8(const char16* text, int maxUnits = 128);

// Reads a number a user typed for a parameter: blanks, an optional sign, decimal digits
// with an optional '.' fraction and exponent, then optionally blanks and the unit (ASCII,
// any case; only when unit is not empty) and blanks. Hexadecimal, "inf", "nan", a decimal
// comma and any other text are refused (false). The point is '.' whatever the process
// locale. A number beyond the double range gives the largest double of its sign, one too
// small for it gives zero. No allocation.
bool ParseNumber(const std::string& text, const std::string& unit, double& value);

// True when typed equals name, ignoring ASCII case and blanks around typed. No allocation.
bool SameText(const std::string& typed, const std::string& name);

} // namespace Steinberg
