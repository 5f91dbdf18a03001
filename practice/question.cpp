/*
 * Puts a new arithmetic question on screen. It draws an operator at random until it gets an
 * enabled one, then writes two random operands into label captions, and the rest of the file reads
 * them back from there. Subtraction and division redraw both operands until the pair fits, and
 * expectedAnswer holds the truncated result.
 */
#include "practice/question.h"

#include "services/random.h"
#include "state/globals.h"
#include "practice/main_controls.h"

using namespace MainControls;

namespace {

// The operands live only in the labels' captions; every use reads them back.
double Operand(ControlName label)
{
    return ToNumber(CaptionOf(label));
}

void DrawBothOperands()
{
    DrawOperand(firstOperand);
    DrawOperand(secondOperand);
}

bool DividesEvenly(double a, double b)
{
    // b is tested first, so Remainder never gets a zero divisor: 48 and 6 give remainder 0 and are
    // kept, while 48 and 5 are redrawn.
    return b != 0 && NumbersEqual(Remainder(a, b), 0);
}

// The question as the labels show it, for example "48 - 37 =": what a
// screen reader says about the answer box after its name.
Text QuestionAsShown()
{
    return ConcatText({CaptionOf(firstOperand), " ", CaptionOf(operatorSign), " ", CaptionOf(secondOperand), " ",
                       CaptionOf(equalsSign)});
}

}  // namespace

void DrawOperand(ControlName label)
{
    SetCaption(label, ToText(RandomInteger((*numberRange)(SmallestOperand), (*numberRange)(LargestOperand))));
}

void NextQuestion()
{
    std::int32_t k = RandomInteger(Addition, Division);
    // Each draw is uniform over Addition..Division, and operators whose operatorEnabled entry is 0
    // are drawn again.
    while ((*operatorEnabled)(k) == 0)
        k = RandomInteger(Addition, Division);

    DrawBothOperands();
    SetCaption(operatorSign, SignShown(Operator(k)));

    if (k == Addition) {
        expectedAnswer = TruncateToInteger(Operand(firstOperand) + Operand(secondOperand));
    }
    if (k == Subtraction) {
        // Both operands are redrawn, not just one, so every accepted pair is as likely as any
        // other.
        while (!NumberNotLess(Operand(firstOperand), Operand(secondOperand)))
            DrawBothOperands();
        expectedAnswer = TruncateToInteger(Operand(firstOperand) - Operand(secondOperand));
    }
    if (k == Multiplication) {
        expectedAnswer = TruncateToInteger(Operand(firstOperand) * Operand(secondOperand));
    }
    if (k == Division) {
        while (!DividesEvenly(Operand(firstOperand), Operand(secondOperand)))
            DrawBothOperands();
        expectedAnswer = TruncateToInteger(Operand(firstOperand) / Operand(secondOperand));
    }

    // Built from the captions after the last redraw, so the description matches what is shown.
    SetDescription(answerBox, QuestionAsShown());
}
