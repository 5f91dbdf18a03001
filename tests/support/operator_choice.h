#pragma once

#include <QMetaType>
#include <QString>

#include <cstdint>
#include <optional>

#include "state/globals.h"
#include "settings/settings_check.h"

// The tests name operators the way the program does: a data column holds an
// OperatorChoice such as OperatorChoice{Addition, Division}, and
// operatorEnabled is written through StoreChoice and read back through
// OperatorChoice::Stored().

Q_DECLARE_METATYPE(OperatorChoice)

inline const OperatorChoice everyOperator{Addition, Subtraction, Multiplication, Division};

// Writes a choice into operatorEnabled: `flag` for every chosen operator, 0
// for the others (the program treats any flag other than 0 as chosen).
inline void StoreChoice(const OperatorChoice &choice, std::int32_t flag = 1)
{
    for (Operator op : allOperators)
        (*operatorEnabled)(op) = choice[op] ? flag : 0;
}

// The operator a question's sign stands for, by the program's operator table.
inline std::optional<Operator> OperatorOfSign(const QString &sign)
{
    for (const OperatorForm &form : operatorForms)
        if (sign == QString::fromUtf8(form.sign))
            return form.op;
    return std::nullopt;
}

// The signs of the chosen operators in operator order, "+-×÷" for all four:
// choices are compared through it, so a failure prints what differs.
inline QString SignsOf(const OperatorChoice &choice)
{
    QString signs;
    for (Operator op : allOperators)
        if (choice[op])
            signs += QString::fromUtf8(FormOf(op).sign);
    return signs;
}
