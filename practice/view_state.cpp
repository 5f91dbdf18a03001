#include "practice/view_state.h"

#include "services/gbk.h"
#include "services/number.h"
#include "services/random.h"
#include "state/globals.h"
#include "window/window_layer.h"
#include "practice/main_controls.h"

const Text View::initial = Gbk("初始");
const Text View::freeModeChosen = Gbk("单选框1.选中");
const Text View::runStarted = Gbk("开始计算");
const Text View::stopped = Gbk("停止");
const Text View::contestModeChosen = Gbk("单选框2.选中");

namespace {

// The captions the views write, converted once.
const Text changeQuestionCaption = Gbk("换题");
const Text timesLabel = Gbk("次");
const Text tallyAtStop = Gbk("正确：0     错误：0");

// Each view is a list of steps in the order they happen: the order shows,
// since clearing the answer box raises its text-changed event.
void Initial()
{
    SetVisible("标签1", false);
    SetVisible("编辑框题数", false);
    SetVisible("标签7", false);
    SetVisible("标签8", false);
    SetVisible("标签2", false);
    SetVisible("滑块条1", false);
    SetDisabled("按钮开始", false);
    SetDisabled("按钮停止", true);
    SetDisabled("按钮确定", true);
    SetDisabled("按钮换题", true);
    SetDisabled("编辑框答案", true);
}

void FreeModeChosen()
{
    SetVisible("标签1", true);
    SetVisible("编辑框题数", true);
    SetVisible("图片框1", true);
    SetVisible("标签7", false);
    SetVisible("标签8", false);
    SetVisible("标签2", false);
    SetVisible("滑块条1", false);
    SetCaption("按钮换题", changeQuestionCaption);
    SetDisabled("按钮停止", true);
    SetDisabled("按钮确定", true);
    SetDisabled("按钮换题", true);
    SetDisabled("编辑框答案", true);
}

void RunStarted()
{
    SetPeriod("时钟计时器", 1000);
    SetDisabled("按钮开始", true);
    SetDisabled("按钮停止", false);
    SetDisabled("按钮换题", false);
    SetDisabled("编辑框答案", false);
    SetInputFocus(MainWindow, "编辑框答案");
    SetDisabled("分组框1", true);
    SetDisabled("滑块条1", true);
}

void Stopped()
{
    SetText("编辑框题数", "");
    SetCaption("标签数1", "N");
    SetCaption("标签数2", "N");
    SetCaption("标签符号", "?");
    SetDescription("编辑框答案", "");
    SetCaption("标签显示计算数", tallyAtStop);
    SetText("编辑框答案", "");
    SetDisabled("分组框1", false);
    SetDisabled("滑块条1", false);
    SetPeriod("时钟小怪物", 0);
    SetPeriod("时钟马里奥", 0);
    SetPeriod("时钟计时器", 0);
    SetLeft("图片框2", 8);
    SetLeft("图片框3", 8);
    SetCaption("标签3", "00");
    SetCaption("标签5", "00");
    SetDisabled("按钮开始", false);
    SetDisabled("按钮停止", true);
    SetDisabled("按钮确定", true);
    SetDisabled("按钮换题", true);
    SetDisabled("编辑框答案", true);
    correctCount = 0;
    wrongCount = 0;
    elapsedMinutes = 0;
    elapsedSeconds = 0;
}

void ContestModeChosen()
{
    SetVisible("图片框1", false);
    SetVisible("标签1", false);
    SetVisible("编辑框题数", false);
    SetVisible("标签7", true);
    SetVisible("标签8", true);
    SetVisible("标签2", true);
    SetVisible("滑块条1", true);
    changesLeft = 3;
    SetCaption("按钮换题", ConcatText({ToText(changesLeft), timesLabel}));
    SetDisabled("按钮停止", true);
    SetDisabled("按钮确定", true);
    SetDisabled("按钮换题", false);
    SetDisabled("编辑框答案", true);
    (*racePeriods)(PlayerTimer) = 800;
    const double position = ReadInteger(MainWindow, "滑块条1", Property::Position);
    (*racePeriods)(MonsterTimer) = TruncateToInteger(700 - position);
}

// Each view's name with its steps, in the order ApplyViewState compares them.
struct ViewSteps {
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
    SeedRandom();
    (*numberRange)(SmallestOperand) = 1;
    (*numberRange)(LargestOperand) = 50;
    for (Operator op : allOperators)
        (*operatorEnabled)(op) = 1;
    ApplyViewState(View::initial);
}

void ApplyViewState(const Text &state)
{
    // Every name is compared, as the views are distinct at most one matches.
    for (const ViewSteps &view : views)
        if (CompareText(state, view.name) == 0)
            view.steps();
}
