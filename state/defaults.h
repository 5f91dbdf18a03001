#pragma once

#include <array>
#include <cstdint>

// The settings every start begins with, and keeps until the child changes
// them in the settings windows: operands from 1 to 50, all four operators.
inline constexpr std::int32_t defaultSmallestOperand = 1;
inline constexpr std::int32_t defaultLargestOperand = 50;

// Writes the defaults into numberRange and operatorEnabled.
void ApplyDefaultSettings();

// An integer as the decimal text a layout row holds (UTF-8, as every row's
// text), worked out when the program is compiled.
struct DecimalText {
    std::array<char, 12> digits{};  // "-2147483648" and its end
    constexpr const char *c_str() const { return digits.data(); }
};

constexpr DecimalText ToDecimalText(std::int32_t value)
{
    DecimalText text;
    char reversed[11] = {};
    int count = 0;
    std::int64_t rest = value < 0 ? -std::int64_t(value) : value;
    do {
        reversed[count++] = char('0' + rest % 10);
        rest /= 10;
    } while (rest > 0);
    std::size_t at = 0;
    if (value < 0)
        text.digits[at++] = '-';
    while (count > 0)
        text.digits[at++] = reversed[--count];
    return text;
}
