/*
 * Checks ToDecimalText at compile time and writes the start-up settings into the shared arrays.
 */
#include "state/defaults.h"

#include <string_view>

#include "state/globals.h"

static_assert(std::string_view(ToDecimalText(50).c_str()) == "50");
static_assert(std::string_view(ToDecimalText(0).c_str()) == "0");
static_assert(std::string_view(ToDecimalText(-307).c_str()) == "-307");
// INT32_MIN is negated in 64 bits, so it needs no special case.
static_assert(std::string_view(ToDecimalText(INT32_MIN).c_str()) == "-2147483648");

void ApplyDefaultSettings()
{
    (*numberRange)(SmallestOperand) = defaultSmallestOperand;
    (*numberRange)(LargestOperand) = defaultLargestOperand;
    for (Operator op : allOperators)
        (*operatorEnabled)(op) = 1;
}
