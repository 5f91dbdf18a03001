/*
 * Defines the operator settings window: a check box for each operator and an OK button. On
 * creation FillBoxes ticks the boxes whose operatorEnabled entry is non-zero. OK reads every box
 * into an OperatorChoice and lets the settings guard weigh it against the stored range. Only if
 * the guard accepts does it write 1 or 0 back and unload the window.
 */
#include "settings/operator_window.h"

#include <array>

#include "state/globals.h"
#include "window/window_layer.h"
#include "settings/settings_check.h"

namespace {

using enum Kind;
using namespace OperatorControls;

// Declared ahead because the control table and the layout refer to them before their bodies.
void FillBoxes();
void ApplyAndClose();

// clang-format off
constexpr std::array controls{
    ControlLayout{.name = okButton, .kind = Button, .left = 256, .top = 160, .width = 72, .height = 32,
                  .text = "确定", .clicked = ApplyAndClose},
    ControlLayout{.name = promptLabel, .kind = Label, .left = 17, .top = 24, .width = 236, .height = 32,
                  .text = "请选择要计算的符号(默认四则混合运算）："},
    ControlLayout{.name = subtractionBox, .kind = CheckBox, .left = 108, .top = 85, .width = 64,
                  .height = 24, .text = FormOf(Subtraction).caption},
    ControlLayout{.name = multiplicationBox, .kind = CheckBox, .left = 204, .top = 85, .width = 64,
                  .height = 24, .text = FormOf(Multiplication).caption},
    ControlLayout{.name = divisionBox, .kind = CheckBox, .left = 300, .top = 85, .width = 64,
                  .height = 24, .text = FormOf(Division).caption},
    ControlLayout{.name = additionBox, .kind = CheckBox, .left = 12, .top = 85, .width = 64,
                  .height = 24, .text = FormOf(Addition).caption},
};
// clang-format on

void FillBoxes()
{
    for (Operator op : allOperators)
        if ((*operatorEnabled)(op) != 0)
            WriteProperty(OperatorWindow, BoxOf(op), Property::Checked, true);
}

void ApplyAndClose()
{
    OperatorChoice chosen;
    for (Operator op : allOperators)
        chosen.Set(op, ReadBoolean(OperatorWindow, BoxOf(op), Property::Checked));
    // On refusal operatorEnabled and the window stay as they were, so the child can change the
    // boxes and press OK again.
    if (!AcceptOperatorChoice(chosen))
        return;
    for (Operator op : allOperators)
        (*operatorEnabled)(op) = chosen[op] ? 1 : 0;
    UnloadWindow(OperatorWindow, true);
}

}  // namespace

const WindowLayout OperatorWindow{
    .name = ControlName{"OperatorWindow"},
    .title = "符号设置",
    .width = 380,
    .height = 250,
    .controls = controls,
    .menu = {},
    .created = FillBoxes,
};

void OpenOperatorWindow(const WindowLayout &owner)
{
    LoadWindow(OperatorWindow, owner, true);
}
