/*
 * Turns the mode radios and the Start and Stop clicks into ApplyViewState calls. Start first
 * checks that a mode is chosen and, in free mode, that a question count was typed, then draws the
 * first question before the run view enables answering.
 */
#include "practice/start_stop.h"

#include "services/gbk.h"
#include "state/globals.h"
#include "practice/main_controls.h"
#include "practice/question.h"
#include "practice/view_state.h"

using namespace MainControls;

namespace {

// The prompts, converted once.
const Text chooseModePrompt = Gbk("请选择要练习的模式");
const Text typeCountPrompt = Gbk("请输入要练习的题数");

}  // namespace

void FreeModeClicked()
{
    ApplyViewState(View::freeModeChosen);
}

void ContestModeClicked()
{
    ApplyViewState(View::contestModeChosen);
}

void StartClicked()
{
    if (!IsChecked(freeModeRadio) && !IsChecked(contestModeRadio)) {
        ShowPrompt(chooseModePrompt);
        return;
    }
    if (IsChecked(freeModeRadio)) {
        if (CompareText(TextOf(questionCountBox), "") != 0) {
            // Applying the mode view again resets the controls before the question is drawn.
            ApplyViewState(View::freeModeChosen);
            NextQuestion();
            ApplyViewState(View::runStarted);
        } else {
            ShowPrompt(typeCountPrompt);
            SetInputFocus(MainWindow, questionCountBox);
        }
    }
    if (IsChecked(contestModeRadio)) {
        ApplyViewState(View::contestModeChosen);
        // ContestModeChosen, on the line above, has just filled racePeriods from the slider's
        // current position, so both timers start with those periods.
        SetPeriod(monsterStepTimer, (*racePeriods)(MonsterTimer));
        SetPeriod(playerStepTimer, (*racePeriods)(PlayerTimer));
        NextQuestion();
        ApplyViewState(View::runStarted);
    }
}

void StopClicked()
{
    ApplyViewState(View::stopped);
}
