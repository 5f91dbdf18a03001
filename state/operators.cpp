/*
 * Returns a reference into a static table of GBK signs at slot op minus Addition, so Addition is 0
 * and Division 3.
 */
#include "state/operators.h"

#include "services/gbk.h"

const Text &SignShown(Operator op)
{
    static const std::array<Text, 4> signs{Gbk(FormOf(Addition).sign), Gbk(FormOf(Subtraction).sign),
                                           Gbk(FormOf(Multiplication).sign), Gbk(FormOf(Division).sign)};
    return signs[std::size_t(op - Addition)];
}
