#include "practice/start_stop.h"

#include "services/gbk.h"
#include "state/globals.h"
#include "practice/main_controls.h"
#include "practice/question.h"
#include "practice/view_state.h"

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
    if (!IsChecked("单选框1") && !IsChecked("单选框2")) {
        ShowPrompt(chooseModePrompt);
        return;
    }
    if (IsChecked("单选框1")) {
        if (CompareText(TextOf("编辑框题数"), "") != 0) {
            ApplyViewState(View::freeModeChosen);
            NextQuestion();
            ApplyViewState(View::runStarted);
        } else {
            ShowPrompt(typeCountPrompt);
            SetInputFocus(MainWindow, "编辑框题数");
        }
    }
    if (IsChecked("单选框2")) {
        ApplyViewState(View::contestModeChosen);
        SetPeriod("时钟小怪物", (*racePeriods)(MonsterTimer));
        SetPeriod("时钟马里奥", (*racePeriods)(PlayerTimer));
        NextQuestion();
        ApplyViewState(View::runStarted);
    }
}

void StopClicked()
{
    ApplyViewState(View::stopped);
}
