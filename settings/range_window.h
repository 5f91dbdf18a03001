#pragma once

#include "window/window_layer.h"

// "数值设置": the smallest and the largest operand of the questions.
extern const WindowLayout RangeWindow;

// RangeWindow's controls by their role.
namespace RangeControls {
inline constexpr ControlName okButton{"按钮确定"};
inline constexpr ControlName largestLabel{"标签3"};
inline constexpr ControlName smallestLabel{"标签2"};
inline constexpr ControlName smallestBox{"编辑框1"};
inline constexpr ControlName largestBox{"编辑框2"};
inline constexpr ControlName promptLabel{"标签1"};
}  // namespace RangeControls

// Opens RangeWindow over its owner and returns once it has closed.
void OpenRangeWindow(const WindowLayout &owner);
