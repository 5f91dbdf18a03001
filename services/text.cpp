#include "services/text.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdlib>
#ifdef __EMSCRIPTEN__
#include <cstdio>
#endif
#include <iterator>
#include <locale.h>
#include <new>
#include <stdexcept>
#include <system_error>

#include "services/fatal.h"

namespace {

// Builds a text of `length` bytes; memory that cannot be had for it ends the
// program with the number of bytes asked for, the terminating zero included.
template <typename Build>
std::string NewBytes(std::size_t length, Build build)
{
    const std::size_t asked = length + 1;
    try {
        return build();
    } catch (const std::bad_alloc &) {
        StopForMemory(asked);
    } catch (const std::length_error &) {
        StopForMemory(asked);
    }
}

template <typename Build>
Text NewText(std::size_t length, Build build)
{
    return Text::FromGbkBytes(NewBytes(length, build));
}

// A new text holding a copy of these bytes.
Text NewTextOf(std::string_view bytes)
{
    return NewText(bytes.size(), [bytes] { return std::string(bytes); });
}

// The single ASCII byte a GBK double-byte character stands for when it is a
// full-width form of one, or 0 when the pair stays as it is.
char HalfWidthOf(unsigned char lead, unsigned char trail)
{
    if (lead == 0xA3 && trail >= 0xA1 && trail <= 0xFE)
        return char(trail - 0x80);
    if (lead == 0xA1) {
        switch (trail) {
        case 0xA1:
            return ' ';  // ideographic space
        case 0xAB:
            return '~';
        case 0xEE:  // the white and the black star
        case 0xEF:
            return '*';
        }
    }
    return 0;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}
bool IsBlank(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsExponentMarker(char c)
{
    return c == 'e' || c == 'E' || c == 'd' || c == 'D';
}

// Where the run of digits that starts at `at` ends.
std::size_t SkipDigits(const std::string &text, std::size_t at)
{
    while (IsDigit(text[at]))
        ++at;
    return at;
}

// from_chars leaves alone the values beyond the largest real and below the
// smallest subnormal; the C library in the "C" locale rounds the same way
// and tells infinity from zero. The number must end where the string ends.
double ReadOutOfRange(const char *number)
{
#ifdef _WIN32
    static const _locale_t cLocale = _create_locale(LC_ALL, "C");
    return _strtod_l(number, nullptr, cLocale);
#else
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return strtod_l(number, nullptr, cLocale);
#endif
}

// The half-width copy as bytes, which the number reader may change.
std::string HalfWidthBytes(std::string_view text)
{
    return NewBytes(text.size(), [text] {
        std::string copy;
        copy.reserve(text.size());
        std::size_t at = 0;
        while (at < text.size()) {
            // Runs of ASCII, a whole typed answer and most of a paste, are
            // copied at once.
            const auto run = std::find_if(text.begin() + long(at), text.end(),
                                          [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
            const auto runEnd = std::size_t(run - text.begin());
            copy.append(text.substr(at, runEnd - at));
            at = runEnd;
            if (at + 1 >= text.size())
                break;  // the end, or a lone lead byte there, which is dropped
            const auto lead = static_cast<unsigned char>(text[at]);
            const char trail = text[at + 1];
            if (const char half = HalfWidthOf(lead, static_cast<unsigned char>(trail)))
                copy += half;
            else
                copy.append({char(lead), trail});
            at += 2;
        }
        return copy;
    });
}

}  // namespace

Text ToHalfWidth(TextView text)
{
    return Text::FromGbkBytes(HalfWidthBytes(text.bytes()));
}

double ToNumber(TextView text)
{
    // The number is read from the front of the half-width copy. A string
    // reads a zero byte at its end, which fits no part of a number, so the
    // walk needs no bounds test. The sign is kept apart, since negating a
    // correctly rounded magnitude is exact.
    std::string copy = HalfWidthBytes(text.bytes());
    std::size_t at = 0;
    while (IsBlank(copy[at]))
        ++at;
    const bool negative = copy[at] == '-';
    if (negative || copy[at] == '+')
        ++at;
    const std::size_t start = at;
    at = SkipDigits(copy, at);
    std::size_t digits = at - start;
    if (copy[at] == '.') {
        const std::size_t fraction = ++at;
        at = SkipDigits(copy, at);
        digits += at - fraction;
    }
    if (digits == 0)
        return 0.0;
    std::size_t end = at;
    // An exponent marker belongs to the number only when digits follow it,
    // so "2e" and "2e+" read 2; from_chars knows the marker only as e.
    if (IsExponentMarker(copy[at])) {
        const std::size_t marker = at++;
        if (copy[at] == '+' || copy[at] == '-')
            ++at;
        const std::size_t exponent = at;
        at = SkipDigits(copy, at);
        if (at > exponent) {
            copy[marker] = 'e';
            end = at;
        }
    }
    copy.resize(end);

    double magnitude = 0.0;
#ifdef __EMSCRIPTEN__
    // The web's C++ library has no from_chars for reals; the C library in
    // the "C" locale reads every value as from_chars does, out of range too.
    magnitude = ReadOutOfRange(copy.c_str() + start);
#else
    const auto read = std::from_chars(copy.data() + start, copy.data() + end, magnitude);
    if (read.ec == std::errc::result_out_of_range)
        magnitude = ReadOutOfRange(copy.c_str() + start);
#endif
    return negative ? -magnitude : magnitude;
}

Text ToText(std::int32_t value)
{
    char digits[16];
    const auto written = std::to_chars(std::begin(digits), std::end(digits), value);
    return NewTextOf(std::string_view(digits, std::size_t(written.ptr - digits)));
}

Text ToText(double value)
{
    // to_chars with a precision is "%.13g" without the process locale.
    char formatted[40];
#ifdef __EMSCRIPTEN__
    // The web's C++ library has no to_chars for reals; its C library knows
    // no locale but "C".
    const int count = std::snprintf(formatted, sizeof formatted, "%.13g", value);
    std::string_view shown(formatted, std::size_t(count));
#else
    const auto written =
        std::to_chars(std::begin(formatted), std::end(formatted), value, std::chars_format::general, 13);
    std::string_view shown(formatted, std::size_t(written.ptr - formatted));
#endif

    // The exponent is written with at least three digits ("1e+013"), as the
    // program has always shown it.
    char widened[48];
    std::size_t length = shown.size();
    std::copy(shown.begin(), shown.end(), widened);
    if (const auto e = shown.find('e'); e != std::string_view::npos) {
        const std::size_t exponentDigits = shown.size() - (e + 2);
        if (exponentDigits < 3) {
            const std::size_t pad = 3 - exponentDigits;
            std::copy(shown.begin() + long(e) + 2, shown.end(), widened + e + 2 + pad);
            std::fill_n(widened + e + 2, pad, '0');
            length += pad;
        }
    }
    return NewTextOf(std::string_view(widened, length));
}

Text RightText(TextView text, std::int32_t n)
{
    if (n <= 0)
        return Text();
    const std::size_t count = std::min(text.size(), std::size_t(n));
    return NewTextOf(text.bytes().substr(text.size() - count));
}

Text ConcatText(std::initializer_list<TextView> pieces)
{
    std::size_t total = 0;
    for (const TextView piece : pieces)
        total += piece.size();
    return NewText(total, [&] {
        std::string joined;
        joined.reserve(total);
        for (const TextView piece : pieces)
            joined += piece.bytes();
        return joined;
    });
}

std::int32_t CompareText(TextView a, TextView b)
{
    // char_traits<char> compares bytes as unsigned values, as memcmp does.
    const int order = a.bytes().compare(b.bytes());
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

std::int32_t TextLength(TextView text)
{
    return std::int32_t(std::min<std::size_t>(text.size(), INT32_MAX));
}
