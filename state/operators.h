#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "services/text.h"

// The four operators by the element numbers under which operatorEnabled
// holds them.
enum Operator : std::int32_t { Addition = 1, Subtraction, Multiplication, Division };
inline constexpr std::array<Operator, 4> allOperators{Addition, Subtraction, Multiplication, Division};

// Each operator as the child meets it: the sign a question shows (UTF-8
// here), and the caption of the check box that stands for it in
// OperatorWindow. The question code, the operator window, the settings
// guard and the tests all read the operators from this one table.
struct OperatorForm {
    Operator op;
    const char *sign;
    const char *caption;
};

// clang-format off
inline constexpr std::array<OperatorForm, 4> operatorForms{{
    {Addition,       "+", "加法"},
    {Subtraction,    "-", "减法"},
    {Multiplication, "×", "乘法"},
    {Division,       "÷", "除法"},
}};
// clang-format on

constexpr const OperatorForm &FormOf(Operator op)
{
    return operatorForms[std::size_t(op - Addition)];
}

// The sign of an operator as the question label shows it: one GBK byte for
// "+" and "-", two for "×" and "÷". Converted once, at the first call.
const Text &SignShown(Operator op);
