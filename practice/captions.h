#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// Captions that MainWindow's layout shows at load and its handlers write
// again later, each declared once, in UTF-8 as the layout takes them; a
// handler converts what it writes to GBK once.
namespace Caption {

// The literals joined, at compile time, into one zero-ended string.
template <std::size_t... Sizes>
constexpr auto JoinLiterals(const char (&...parts)[Sizes])
{
    std::array<char, (Sizes + ...) - sizeof...(Sizes) + 1> joined{};
    std::size_t at = 0;
    for (std::string_view part : {std::string_view(parts)...})
        for (char c : part)
            joined[at++] = c;
    return joined;
}

// The tally reads "正确：<right>     错误：<wrong>".
inline constexpr char tallyRight[] = "正确：";
inline constexpr char tallyWrong[] = "     错误：";
inline constexpr auto tallyAtZero = JoinLiterals(tallyRight, "0", tallyWrong, "0");

// The change button in free mode; in a contest it shows the changes left.
inline constexpr char changeQuestion[] = "换题";

// Operands and the clock before a question, at load and after a stop.
inline constexpr char operandPlaceholder[] = "N";
inline constexpr char clockZero[] = "00";

// The operator sign before the first question is the full-width "？" at
// load but the one-byte "?" after 停止. The two differ on purpose: each is
// the text the child sees at that moment, so neither stands in for the other.
inline constexpr char operatorSignAtLoad[] = "？";
inline constexpr char operatorSignAfterStop[] = "?";

}  // namespace Caption
