#include "practice/race.h"

#include "services/gbk.h"
#include "services/number.h"
#include "state/globals.h"
#include "practice/main_controls.h"
#include "practice/view_state.h"

using namespace MainControls;

namespace {

// The finish messages, converted once.
const Text playerWon = Gbk("恭喜你，你打败啦小怪物，再接再砺！");
const Text monsterWon = Gbk("你输啦，再来一次，继续加油！");
const Text timesLabel = Gbk("次");

// A sprite has finished when its left passes the window's outer width minus
// its own width; both are read at every step.
void Step(ControlName sprite, const Text &finishMessage)
{
    SetLeft(sprite, LeftOf(sprite) + 1);
    const double windowWidth = ReadInteger(MainWindow, MainWindow.name, Property::Width);
    const double spriteWidth = ReadInteger(MainWindow, sprite, Property::Width);
    const double left = LeftOf(sprite);
    if (NumberGreater(left, windowWidth - spriteWidth)) {
        ApplyViewState(View::stopped);
        ShowPrompt(finishMessage);
    }
}

}  // namespace

std::int32_t MonsterStepPeriod(double sliderPosition)
{
    return TruncateToInteger(monsterPeriodAtSliderZero - sliderPosition);
}

void PushSprite(ControlName sprite)
{
    SetLeft(sprite, LeftOf(sprite) + pushPerAnswer);
}

void ShowChangesLeft()
{
    SetCaption(changeQuestionButton, ConcatText({ToText(changesLeft), timesLabel}));
}

void PlayerTick()
{
    Step(playerSprite, playerWon);
}

void MonsterTick()
{
    Step(monsterSprite, monsterWon);
}
