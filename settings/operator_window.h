#pragma once

#include <array>
#include <cstddef>

#include "state/operators.h"
#include "window/window_layer.h"

// "符号设置": which of the four operators the questions may use.
extern const WindowLayout OperatorWindow;

// OperatorWindow's controls by their role.
namespace OperatorControls {
inline constexpr ControlName okButton{"按钮确定"};
inline constexpr ControlName promptLabel{"标签1"};
inline constexpr ControlName additionBox{"选择框加"};
inline constexpr ControlName subtractionBox{"选择框减"};
inline constexpr ControlName multiplicationBox{"选择框乘"};
inline constexpr ControlName divisionBox{"选择框除"};

// The check box that stands for an operator.
constexpr ControlName BoxOf(Operator op)
{
    constexpr std::array boxes{additionBox, subtractionBox, multiplicationBox, divisionBox};
    return boxes[std::size_t(op - Addition)];
}
}  // namespace OperatorControls

// Opens OperatorWindow over its owner and returns once it has closed.
void OpenOperatorWindow(const WindowLayout &owner);
