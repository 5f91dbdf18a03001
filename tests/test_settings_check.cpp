/*
 * Table-driven Qt tests for the two settings checks, OperatorChoiceRefusal and RangeChoiceRefusal.
 * Each check takes an operator choice and a pair of bounds, and must return either nothing or one
 * exact refusal message. Each *_data slot builds the rows, and Qt then runs the matching test slot
 * once per row, fetching the columns by name. The message builders in the anonymous namespace fill
 * in operator names and limits, so the expected wording here must match the checks character for
 * character.
 */
#include <QtTest>

#include <array>
#include <cstdint>

#include "services/gbk.h"
#include "settings/settings_check.h"
#include "tests/support/operator_choice.h"

namespace {

const QString noOperator = QStringLiteral("请至少选择一种运算符号。");
const QString noDivisorForOperators =
    QStringLiteral("现在的数值范围只能出0，0不能做除数。请取消除法，或者先在“设置数值范围”里把最大值设为1或更大。");
const QString noDivisorForRange = QStringLiteral("除法需要不为0的除数，请把最大值设为1或更大。");

// Builds the operator-window overflow message; %1 appears twice and both get the same operator
// names, while %2 is the largest bound allowed.
QString TooLargeForOperators(const QString &operators, const QString &limit)
{
    return QStringLiteral("现在的数值太大了：%1的结果会超出范围。请取消%1，"
                          "或者先在“设置数值范围”里把最小值和最大值都改为不超过%2的数。")
        .arg(operators, limit);
}

// Range-window form of the overflow message, using the same two substitutions as the
// operator-window form.
QString TooLargeForRange(const QString &operators, const QString &limit)
{
    return QStringLiteral("数值太大了：%1的结果会超出范围。请把最小值和最大值都改为不超过%2的数。")
        .arg(operators, limit);
}

}  // namespace

class SettingsCheckTest : public QObject
{
    Q_OBJECT

private slots:
    void operatorChoice_data();
    void operatorChoice();
    void rangeChoice_data();
    void rangeChoice();
};

// The operator window refuses a choice that would hang or overflow with the
// range as it stands, and nothing else.
void SettingsCheckTest::operatorChoice_data()
{
    QTest::addColumn<OperatorChoice>("operators");
    QTest::addColumn<std::int32_t>("smallest");
    QTest::addColumn<std::int32_t>("largest");
    QTest::addColumn<QString>("refusal");  // empty: accepted

    QTest::newRow("defaults") << everyOperator << 1 << 50 << "";
    QTest::newRow("single operator") << OperatorChoice{Subtraction} << 1 << 50 << "";
    QTest::newRow("none") << OperatorChoice{} << 1 << 50 << noOperator;
    // With no operator and a 0-only range, both refusals apply; expecting noOperator shows that
    // the empty-choice check runs before the divisor check.
    QTest::newRow("none comes first") << OperatorChoice{} << 0 << 0 << noOperator;
    QTest::newRow("division from 0 only") << OperatorChoice{Addition, Division} << 0 << 0 << noDivisorForOperators;
    // -7..-2 holds nonzero values yet is refused, so division needs a bound of 1 or more, not
    // merely a nonzero one.
    QTest::newRow("division from negatives only") << OperatorChoice{Division} << -7 << -2 << noDivisorForOperators;
    QTest::newRow("0 only without division") << OperatorChoice{Addition, Subtraction, Multiplication} << 0 << 0 << "";
    QTest::newRow("division from 1 only") << OperatorChoice{Division} << 1 << 1 << "";
    // 3 and -3 are reordered to -3..3, which holds positive divisors, so division is accepted.
    QTest::newRow("division from swapped negative bound") << OperatorChoice{Division} << 3 << -3 << "";
    // 46340 squared is 2147395600, within INT32_MAX 2147483647; 46341 squared is 2147488281, past
    // it.
    QTest::newRow("largest factor") << OperatorChoice{Multiplication} << 46340 << 46340 << "";
    QTest::newRow("one past the largest factor")
        << OperatorChoice{Multiplication} << 46341 << 46341 << TooLargeForOperators("乘法", "46340");
    // The rows expect the highest value reached to be the smallest bound plus 32767, capped by the
    // largest: 13573 + 32767 = 46340 passes, while 13574 + 32767 = 46341 is refused.
    QTest::newRow("wide range reaches only 32767 up") << OperatorChoice{Multiplication} << 13573 << 100000 << "";
    QTest::newRow("wide range one step higher")
        << everyOperator << 13574 << 100000 << TooLargeForOperators("乘法", "46340");
    QTest::newRow("past the largest factor without multiplication")
        << OperatorChoice{Addition, Subtraction, Division} << 46341 << 46341 << "";
    // 1073741823 doubled is 2147483646, within INT32_MAX; 1073741824 doubled is 2147483648, past
    // it.
    QTest::newRow("largest addend") << OperatorChoice{Addition} << 1073741823 << 1073741823 << "";
    QTest::newRow("one past the largest addend")
        << OperatorChoice{Addition} << 1073741824 << 1073741824 << TooLargeForOperators("加法", "1073741823");
    // When addition and multiplication both overflow, the names are joined and the smaller limit,
    // 46340, is quoted.
    QTest::newRow("both overflow") << OperatorChoice{Addition, Subtraction, Multiplication} << 1073741824 << 1073741824
                                   << TooLargeForOperators("加法和乘法", "46340");
    QTest::newRow("subtraction and division never overflow")
        << OperatorChoice{Subtraction, Division} << INT32_MAX << INT32_MAX << "";
}

void SettingsCheckTest::operatorChoice()
{
    QFETCH(OperatorChoice, operators);
    QFETCH(std::int32_t, smallest);
    QFETCH(std::int32_t, largest);
    QFETCH(QString, refusal);

    // Only the text is compared, so a refusal must equal the expected message exactly, and an
    // accepted choice must give an empty one.
    QCOMPARE(ToQString(OperatorChoiceRefusal(operators, smallest, largest)), refusal);
}

// The range window refuses a range that would hang or overflow with the
// operators as they stand, and nothing else.
void SettingsCheckTest::rangeChoice_data()
{
    QTest::addColumn<std::int32_t>("smallest");
    QTest::addColumn<std::int32_t>("largest");
    QTest::addColumn<OperatorChoice>("operators");
    QTest::addColumn<QString>("refusal");  // empty: accepted

    QTest::newRow("defaults") << 1 << 50 << everyOperator << "";
    QTest::newRow("swapped") << 50 << 1 << everyOperator << "";
    QTest::newRow("0 only with division") << 0 << 0 << everyOperator << noDivisorForRange;
    QTest::newRow("0 only without division") << 0 << 0 << OperatorChoice{Addition, Subtraction, Multiplication} << "";
    QTest::newRow("negatives only with division") << -5 << -1 << OperatorChoice{Division} << noDivisorForRange;
    // -5..0 contains 0 but no bound of 1 or more, so division is still refused.
    QTest::newRow("negative to 0 with division") << -5 << 0 << OperatorChoice{Addition, Division} << noDivisorForRange;
    QTest::newRow("0 to 1 with division") << 0 << 1 << OperatorChoice{Division} << "";
    QTest::newRow("swapped negative bound with division") << 5 << -3 << OperatorChoice{Division} << "";
    // -1294967296 plus 32767 stays far below both overflow limits, so the row is accepted.
    QTest::newRow("lower bound that wrapped negative") << -1294967296 << 50 << everyOperator << "";
    // INT32_MIN plus 32767 is still negative, so nothing reaches the positive limits and even the
    // full range is accepted.
    QTest::newRow("whole 32-bit range") << INT32_MIN << INT32_MAX << everyOperator << "";
    QTest::newRow("0 to 46341 reaches only 32767") << 0 << 46341 << OperatorChoice{Multiplication} << "";
    QTest::newRow("largest factor") << 46340 << 46340 << OperatorChoice{Multiplication} << "";
    QTest::newRow("wide range up to the largest factor") << 13573 << 100000 << OperatorChoice{Multiplication} << "";
    QTest::newRow("wide range past the largest factor")
        << 13574 << 100000 << OperatorChoice{Multiplication} << TooLargeForRange("乘法", "46340");
    QTest::newRow("one past the largest factor")
        << 46341 << 46341 << everyOperator << TooLargeForRange("乘法", "46340");
    QTest::newRow("past the largest factor without multiplication")
        << 46341 << 46341 << OperatorChoice{Addition, Subtraction, Division} << "";
    QTest::newRow("largest addend") << 1073741823 << 1073741823 << OperatorChoice{Addition, Subtraction, Division}
                                    << "";
    // 1073709056 + 32767 = 1073741823, the largest addend; starting one higher at 1073709057 tips
    // past it.
    QTest::newRow("wide range up to the largest addend") << 1073709056 << INT32_MAX << OperatorChoice{Addition} << "";
    QTest::newRow("wide range past the largest addend")
        << 1073709057 << INT32_MAX << OperatorChoice{Addition} << TooLargeForRange("加法", "1073741823");
    // The pair is reordered to 1073741824..INT32_MAX before checking, so the swapped bounds are
    // refused just like ordered ones.
    QTest::newRow("swapped past the largest addend")
        << INT32_MAX << 1073741824 << OperatorChoice{Addition, Subtraction, Division}
        << TooLargeForRange("加法", "1073741823");
    QTest::newRow("both overflow") << 1073741824 << 1073741824 << OperatorChoice{Addition, Multiplication}
                                   << TooLargeForRange("加法和乘法", "46340");
    QTest::newRow("subtraction and division never overflow")
        << INT32_MAX << INT32_MAX << OperatorChoice{Subtraction, Division} << "";
}

void SettingsCheckTest::rangeChoice()
{
    QFETCH(std::int32_t, smallest);
    QFETCH(std::int32_t, largest);
    QFETCH(OperatorChoice, operators);
    QFETCH(QString, refusal);

    QCOMPARE(ToQString(RangeChoiceRefusal(smallest, largest, operators)), refusal);
}

// Runs the test class with a core application object and no GUI.
QTEST_GUILESS_MAIN(SettingsCheckTest)
#include "test_settings_check.moc"
