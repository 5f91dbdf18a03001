#include "practice/start_stop.h"

#include "app/state/globals.h"
#include "practice/main_controls.h"
#include "practice/question.h"
#include "practice/view_state.h"
#include "services/gbk.h"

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
        ShowPrompt(Gbk("请选择要练习的模式"));
        return;
    }
    if (IsChecked("单选框1")) {
        if (CompareText(TextOf("编辑框题数"), "") != 0) {
            ApplyViewState(View::freeModeChosen);
            NextQuestion();
            ApplyViewState(View::runStarted);
        } else {
            ShowPrompt(Gbk("请输入要练习的题数"));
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
