#include "practice/race.h"

#include "services/gbk.h"
#include "practice/main_controls.h"
#include "practice/view_state.h"

namespace {

// The finish messages, converted once.
const Text playerWon = Gbk("恭喜你，你打败啦小怪物，再接再砺！");
const Text monsterWon = Gbk("你输啦，再来一次，继续加油！");

// A sprite has finished when its left passes the window's outer width minus
// its own width; both are read at every step.
void Step(const char *sprite, const Text &finishMessage)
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

void PlayerTick()
{
    Step("图片框2", playerWon);
}

void MonsterTick()
{
    Step("图片框3", monsterWon);
}
