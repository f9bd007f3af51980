#pragma once

#include <string_view>

// Numbers as parameter texts, the same in every process locale: written as
// printf writes them in the C locale, read back with '.' as the decimal mark.
// None of these reads or changes the locale, and none allocates, so they may
// run on any thread.

// Writes value in fixed notation with decimals digits after the point (0 to
// 17), byte for byte as printf's "%.*f" writes it in the C locale, or "%+.*f"
// when forceSign is set. Writes at most capacity - 1 bytes and a terminating
// zero (nothing when capacity is below 1); returns the bytes written before
// the zero.
int WDL_FormatFixed(char* dst, int capacity, double value, int decimals, bool forceSign = false);

// Reads a number typed for a parameter: blanks, an optional sign, decimal
// digits with an optional '.' fraction and exponent, then optionally blanks
// and the unit (ASCII, any case; only when unit is not empty) and blanks.
// Hexadecimal, "inf", "nan", a decimal comma and any other text are refused
// (false, value untouched). A number beyond the double range gives the
// largest double of its sign, one too small for it gives zero.
bool WDL_ParseNumber(std::string_view text, std::string_view unit, double& value);

// True when typed equals name, ignoring ASCII case and blanks around typed.
bool WDL_SameText(std::string_view typed, std::string_view name);
