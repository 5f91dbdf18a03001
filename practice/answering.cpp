/*
 * Grades answers and ends a free-mode practice. SubmitAnswer is reached from 确定, from Enter in the
 * answer box and from a free-mode change. It compares the box's number with expectedAnswer, counts
 * the answer right or wrong and pushes the matching sprite in contest mode. It then rewrites the
 * tally and draws the next question before CheckPracticeComplete runs. In contest mode the change
 * button skips a question without grading it, spending one of changesLeft.
 */
#include "practice/answering.h"

#include "services/gbk.h"
#include "state/globals.h"
#include "practice/captions.h"
#include "practice/main_controls.h"
#include "practice/question.h"
#include "practice/race.h"
#include "practice/view_state.h"

using namespace MainControls;

namespace {

constexpr int EnterKey = 13;

// The tally, the changes left and the summary, converted once.
const Text correctLabel = Gbk(Caption::tallyRight);
const Text wrongLabel = Gbk(Caption::tallyWrong);
const Text summaryDone = Gbk("共练习：");
const Text summaryCorrect = Gbk("道题   正确：");
const Text summaryWrong = Gbk("   错误：");
const Text summaryTime = Gbk("   用时：");

}  // namespace

void SubmitAnswer()
{
    const double answer = ToNumber(TextOf(answerBox));
    if (NumbersEqual(expectedAnswer, answer)) {
        correctCount = correctCount + 1;
        if (IsChecked(contestModeRadio))
            PushSprite(playerSprite);
    } else {
        wrongCount = wrongCount + 1;
        if (IsChecked(contestModeRadio))
            PushSprite(monsterSprite);
    }
    SetCaption(tallyLabel, ConcatText({correctLabel, ToText(correctCount), wrongLabel, ToText(wrongCount)}));
    NextQuestion();
    CheckPracticeComplete();
    // The box is cleared before the button is disabled, so the button ends up disabled even if
    // clearing the box fires AnswerTextChanged.
    SetText(answerBox, "");
    SetInputFocus(MainWindow, answerBox);
    SetDisabled(submitButton, true);
}

std::optional<bool> AnswerKeyPressed(int keyCode, int /*shiftState*/)
{
    if (keyCode == EnterKey)
        SubmitAnswer();
    return std::nullopt;
}

void AnswerTextChanged()
{
    SetDisabled(submitButton, false);
}

void ChangeQuestionClicked()
{
    // A skip in free mode is graded like an answer, so it counts toward the practice's total.
    if (IsChecked(freeModeRadio))
        SubmitAnswer();
    if (IsChecked(contestModeRadio)) {
        changesLeft = changesLeft - 1;
        ShowChangesLeft();
        NextQuestion();
        if (changesLeft == 0)
            SetDisabled(changeQuestionButton, true);
    }
}

void CheckPracticeComplete()
{
    if (!IsChecked(freeModeRadio))
        return;
    const double asked = ToNumber(TextOf(questionCountBox));
    const double graded = double(correctCount) + double(wrongCount);
    // For example, with 10 in the box the practice ends once 7 right and 3 wrong make 10 graded
    // answers.
    if (!NumbersEqual(asked, graded))
        return;
    const Text summary =
        ConcatText({summaryDone, ToText(graded), summaryCorrect, ToText(correctCount), summaryWrong, ToText(wrongCount),
                    summaryTime, CaptionOf(clockMinutes), CaptionOf(clockColon), CaptionOf(clockSeconds)});
    ShowPrompt(summary);
    ApplyViewState(View::stopped);
}
