/*
 * Publishes MainWindow's layout and a named constant for each of its controls. Handlers, tests and
 * benches pass a constant together with MainWindow to the window layer's property calls and to
 * ControlWidget, so each string is that control's only handle.
 */
#pragma once

#include "window/window_layer.h"

// The program's start-up window "Zorvik1.0": the practice, the race strip
// and the menu that opens the settings.
extern const WindowLayout MainWindow;

// MainWindow's controls by their role, in the layout's order.
namespace MainControls {
inline constexpr ControlName hardLabel{"标签2"};
inline constexpr ControlName spareButton{"按钮1"};
inline constexpr ControlName changeQuestionButton{"按钮换题"};
inline constexpr ControlName coverPicture{"图片框1"};
inline constexpr ControlName contestModeRadio{"单选框2"};
inline constexpr ControlName freeModeRadio{"单选框1"};
inline constexpr ControlName modeGroup{"分组框1"};
inline constexpr ControlName easyLabel{"标签8"};
inline constexpr ControlName difficultyLabel{"标签7"};
inline constexpr ControlName difficultySlider{"滑块条1"};
inline constexpr ControlName monsterStepTimer{"时钟小怪物"};
inline constexpr ControlName playerStepTimer{"时钟马里奥"};
inline constexpr ControlName monsterSprite{"图片框3"};
inline constexpr ControlName playerSprite{"图片框2"};
inline constexpr ControlName raceStrip{"外形框1"};
inline constexpr ControlName timeTakenLabel{"标签6"};
// clockSeconds and clockMinutes are written by ClockTick, and all three clock labels are read back
// for the free-mode summary's time.
inline constexpr ControlName clockSeconds{"标签5"};
inline constexpr ControlName clockColon{"标签4"};
inline constexpr ControlName clockMinutes{"标签3"};
// Rewritten after each graded answer with the right and wrong counts.
inline constexpr ControlName tallyLabel{"标签显示计算数"};
inline constexpr ControlName questionCountLabel{"标签1"};
inline constexpr ControlName stopButton{"按钮停止"};
inline constexpr ControlName submitButton{"按钮确定"};
// Cleared and refocused after every submission.
inline constexpr ControlName answerBox{"编辑框答案"};
inline constexpr ControlName equalsSign{"标签等号"};
inline constexpr ControlName secondOperand{"标签数2"};
inline constexpr ControlName operatorSign{"标签符号"};
inline constexpr ControlName firstOperand{"标签数1"};
inline constexpr ControlName clockTimer{"时钟计时器"};
// Read as a number when checking whether a free-mode practice is complete.
inline constexpr ControlName questionCountBox{"编辑框题数"};
inline constexpr ControlName startButton{"按钮开始"};
}  // namespace MainControls
