/*
 * Maps each view name to a routine that shows, hides, enables and disables MainWindow's controls,
 * and ApplyViewState runs the routine whose name matches. A mode view prepares its controls,
 * runStarted enables answering and starts the clock, and stopped clears the question, tally,
 * timers, sprites, clock and counters. MainWindowCreated seeds the random numbers and writes the
 * defaults before the initial view.
 */
#include "practice/view_state.h"

#include "services/gbk.h"
#include "services/random.h"
#include "state/defaults.h"
#include "state/globals.h"
#include "window/window_layer.h"
#include "practice/captions.h"
#include "practice/main_controls.h"
#include "practice/race.h"

using namespace MainControls;

const Text View::initial = Gbk("初始");
const Text View::freeModeChosen = Gbk("单选框1.选中");
const Text View::runStarted = Gbk("开始计算");
const Text View::stopped = Gbk("停止");
const Text View::contestModeChosen = Gbk("单选框2.选中");

namespace {

// The captions the views write, converted once.
const Text changeQuestionCaption = Gbk(Caption::changeQuestion);
const Text tallyAtZero = Gbk(Caption::tallyAtZero.data());

// Each view is a list of steps in the order they happen: the order shows,
// since clearing the answer box raises its text-changed event.
void Initial()
{
    SetVisible(questionCountLabel, false);
    SetVisible(questionCountBox, false);
    SetVisible(difficultyLabel, false);
    SetVisible(easyLabel, false);
    SetVisible(hardLabel, false);
    SetVisible(difficultySlider, false);
    SetDisabled(startButton, false);
    SetDisabled(stopButton, true);
    SetDisabled(submitButton, true);
    SetDisabled(changeQuestionButton, true);
    SetDisabled(answerBox, true);
}

void FreeModeChosen()
{
    SetVisible(questionCountLabel, true);
    SetVisible(questionCountBox, true);
    SetVisible(coverPicture, true);
    SetVisible(difficultyLabel, false);
    SetVisible(easyLabel, false);
    SetVisible(hardLabel, false);
    SetVisible(difficultySlider, false);
    SetCaption(changeQuestionButton, changeQuestionCaption);
    SetDisabled(stopButton, true);
    SetDisabled(submitButton, true);
    SetDisabled(changeQuestionButton, true);
    SetDisabled(answerBox, true);
}

void RunStarted()
{
    // A one-second tick for the clock; Stopped sets the period back to 0.
    SetPeriod(clockTimer, 1000);
    SetDisabled(startButton, true);
    SetDisabled(stopButton, false);
    SetDisabled(changeQuestionButton, false);
    SetDisabled(answerBox, false);
    // Focus moves only after the answer box was enabled on the line above.
    SetInputFocus(MainWindow, answerBox);
    SetDisabled(modeGroup, true);
    SetDisabled(difficultySlider, true);
}

void Stopped()
{
    SetText(questionCountBox, "");
    SetCaption(firstOperand, Caption::operandPlaceholder);
    SetCaption(secondOperand, Caption::operandPlaceholder);
    SetCaption(operatorSign, Caption::operatorSignAfterStop);
    SetDescription(answerBox, "");
    SetCaption(tallyLabel, tallyAtZero);
    SetText(answerBox, "");
    SetDisabled(modeGroup, false);
    SetDisabled(difficultySlider, false);
    SetPeriod(monsterStepTimer, 0);
    SetPeriod(playerStepTimer, 0);
    SetPeriod(clockTimer, 0);
    // Both sprites go back to startingLeft (8), the point the race's Step moves them on from.
    SetLeft(playerSprite, startingLeft);
    SetLeft(monsterSprite, startingLeft);
    SetCaption(clockMinutes, Caption::clockZero);
    SetCaption(clockSeconds, Caption::clockZero);
    SetDisabled(startButton, false);
    SetDisabled(stopButton, true);
    SetDisabled(submitButton, true);
    SetDisabled(changeQuestionButton, true);
    SetDisabled(answerBox, true);
    // The counters are zeroed after the captions that show them were reset.
    correctCount = 0;
    wrongCount = 0;
    elapsedMinutes = 0;
    elapsedSeconds = 0;
}

void ContestModeChosen()
{
    SetVisible(coverPicture, false);
    SetVisible(questionCountLabel, false);
    SetVisible(questionCountBox, false);
    SetVisible(difficultyLabel, true);
    SetVisible(easyLabel, true);
    SetVisible(hardLabel, true);
    SetVisible(difficultySlider, true);
    // Three changes, written onto the button at once, for example "3次".
    changesLeft = changesPerContest;
    ShowChangesLeft();
    SetDisabled(stopButton, true);
    SetDisabled(submitButton, true);
    // Unlike free mode, the change button is usable before Start in a contest.
    SetDisabled(changeQuestionButton, false);
    SetDisabled(answerBox, true);
    (*racePeriods)(PlayerTimer) = playerStepPeriod;
    // For example, slider position 100 gives the monster a period of 700 - 100 = 600 ms.
    const double position = ReadInteger(MainWindow, difficultySlider, Property::Position);
    (*racePeriods)(MonsterTimer) = MonsterStepPeriod(position);
}

// Each view's name with its steps, in the order ApplyViewState compares them.
struct ViewSteps {
    // Refers to one of the View texts rather than copying it.
    const Text &name;
    void (*steps)();
};
// clang-format off
const ViewSteps views[] = {
    {View::initial, Initial},
    {View::freeModeChosen, FreeModeChosen},
    {View::runStarted, RunStarted},
    {View::stopped, Stopped},
    {View::contestModeChosen, ContestModeChosen},
};
// clang-format on

}  // namespace

void MainWindowCreated()
{
    // Seeded before the defaults and the first view, so every later draw comes from this seed.
    SeedRandom();
    ApplyDefaultSettings();
    ApplyViewState(View::initial);
}

// CompareText compares bytes, so the name must match a View text exactly.
void ApplyViewState(const Text &state)
{
    // Every name is compared, as the views are distinct at most one matches.
    for (const ViewSteps &view : views)
        if (CompareText(state, view.name) == 0)
            view.steps();
}
