#pragma once

#include <cstdint>
#include <initializer_list>

#include "services/gbk_text.h"

// The text services work on GBK texts (gbk_text.h); each returned Text is a
// value the caller owns.

// Full-width digits, signs and blanks become their ASCII forms (byte level).
Text ToHalfWidth(TextView text);

// Reads a decimal number from the front of the text's half-width form; never
// fails (0 when there is no number, +-infinity when it overflows). Locale
// independent.
double ToNumber(TextView text);

Text ToText(std::int32_t value);  // "%d"
Text ToText(double value);        // "%.13g" with a three-digit exponent

// The last n bytes of the text; the empty text when n <= 0.
Text RightText(TextView text, std::int32_t n);

// The pieces one after another.
Text ConcatText(std::initializer_list<TextView> pieces);

// -1, 0 or 1, comparing bytes as unsigned values.
std::int32_t CompareText(TextView a, TextView b);

std::int32_t TextLength(TextView text);
