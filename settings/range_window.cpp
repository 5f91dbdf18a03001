/*
 * Defines the operand range window: two edit boxes for the smallest and largest operand and an OK
 * button. The boxes are built holding the defaults' decimal text, and FillBoxes overwrites them
 * with numberRange when the window is created. OK reads each box as a number truncated to an
 * integer. It checks the pair with the settings guard against the stored operator choice, and only
 * on acceptance stores both bounds and unloads the window.
 */
#include "settings/range_window.h"

#include <array>

#include "services/number.h"
#include "state/defaults.h"
#include "state/globals.h"
#include "window/window_layer.h"
#include "settings/settings_check.h"

namespace {

using enum Kind;
using namespace RangeControls;

// The boxes show the default range until their created handler writes the
// current one; at the range set at start the two look the same.
constexpr DecimalText smallestAtCreation = ToDecimalText(defaultSmallestOperand);
// Worked out at compile time, so the layout rows point at constant text with static storage; 50
// becomes "50".
constexpr DecimalText largestAtCreation = ToDecimalText(defaultLargestOperand);

void FillBoxes();
void ApplyAndClose();

// clang-format off
constexpr std::array controls{
    ControlLayout{.name = okButton, .kind = Button, .left = 256, .top = 168, .width = 72, .height = 32,
                  .text = "确定", .clicked = ApplyAndClose},
    ControlLayout{.name = largestLabel, .kind = Label, .left = 103, .top = 126, .width = 40, .height = 24,
                  .text = "最大："},
    ControlLayout{.name = smallestLabel, .kind = Label, .left = 103, .top = 86, .width = 32, .height = 24,
                  .text = "最小："},
    ControlLayout{.name = smallestBox, .kind = EditBox, .left = 152, .top = 88, .width = 80, .height = 20,
                  .text = smallestAtCreation.c_str(), .accessibleName = "最小值"},
    ControlLayout{.name = largestBox, .kind = EditBox, .left = 152, .top = 128, .width = 80, .height = 20,
                  .text = largestAtCreation.c_str(), .accessibleName = "最大值"},
    ControlLayout{.name = promptLabel, .kind = Label, .left = 16, .top = 32, .width = 272, .height = 32,
                  .text = "请输入要计算的数值范围（默认1-50）："},
};
// clang-format on

void FillBoxes()
{
    WriteProperty(RangeWindow, smallestBox, Property::Text, ToText((*numberRange)(SmallestOperand)));
    WriteProperty(RangeWindow, largestBox, Property::Text, ToText((*numberRange)(LargestOperand)));
}

std::int32_t TypedInteger(ControlName box)
{
    // ToNumber never fails, and text with no leading number reads as 0, so an empty box reaches
    // the guard as 0.
    return TruncateToInteger(ToNumber(ReadText(RangeWindow, box, Property::Text)));
}

void ApplyAndClose()
{
    const std::int32_t smallest = TypedInteger(smallestBox);
    const std::int32_t largest = TypedInteger(largestBox);
    // Nothing is stored on refusal, so numberRange keeps its old pair and the window stays open.
    if (!AcceptRangeChoice(smallest, largest))
        return;
    (*numberRange)(SmallestOperand) = smallest;
    (*numberRange)(LargestOperand) = largest;
    UnloadWindow(RangeWindow, true);
}

}  // namespace

const WindowLayout RangeWindow{
    .name = ControlName{"RangeWindow"},
    .title = "数值设置",
    .width = 380,
    .height = 250,
    .controls = controls,
    .menu = {},
    .created = FillBoxes,
};

void OpenRangeWindow(const WindowLayout &owner)
{
    LoadWindow(RangeWindow, owner, true);
}
