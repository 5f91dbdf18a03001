/*
 * Describes MainWindow as data that the window layer builds into the real window: one
 * ControlLayout row per control, three menu items and a created handler. Each row ties a
 * MainControls name to its kind, place, size, caption and handlers. Through those handlers, every
 * click, key press and tick of the practice leads into the handlers of the included practice and
 * settings headers. Captions that handlers later rewrite come from Caption, so the text shown at
 * load and the text written later share one source. The three timers carry only their tick
 * handlers here, and no row gives them a period.
 */
#include "practice/main_window.h"

#include <array>

#include "settings/about_box.h"
#include "settings/operator_window.h"
#include "settings/range_window.h"
#include "practice/answering.h"
#include "practice/captions.h"
#include "practice/clock.h"
#include "practice/main_window_size.h"
#include "practice/race.h"
#include "practice/start_stop.h"
#include "practice/view_state.h"

using namespace MainControls;

namespace {

using enum Kind;

// The menu items "设置数值范围" and "设置运算符号": each settings window opens
// over MainWindow and the handler returns once it has closed.
void OpenRangeWindowOverMain()
{
    // A menu item calls its handler with no arguments, while the settings window's opener takes
    // the window to open over, so this wrapper supplies MainWindow.
    OpenRangeWindow(MainWindow);
}

// The same binding of MainWindow, for the operator window's opener.
void OpenOperatorWindowOverMain()
{
    OpenOperatorWindow(MainWindow);
}

// One row per control, top-most first: where two controls overlap, the
// earlier row covers the later one.
// clang-format off
constexpr std::array controls{
    ControlLayout{.name = hardLabel, .kind = Label, .left = 397, .top = 357, .width = 40, .height = 32, .text = "困难",
                  .font = FontSize::SmallBold},
    ControlLayout{.name = spareButton, .kind = Button, .left = 384, .top = 88, .width = 48, .height = 16, .text = "按钮"},
    ControlLayout{.name = changeQuestionButton, .kind = Button, .left = 386, .top = 144, .width = 56, .height = 32,
                  .text = Caption::changeQuestion, .clicked = ChangeQuestionClicked},
    ControlLayout{.name = coverPicture, .kind = PicBox, .container = raceStrip, .left = 7, .top = -8, .width = 458,
                  .height = 120, .picture = ":/cover.gif", .back = BackColour::Window,
                  .accessibleName = "Zorvik 封面图"},
    ControlLayout{.name = contestModeRadio, .kind = RadioBox, .container = modeGroup, .left = 88, .top = 16, .width = 72,
                  .height = 24, .text = "竞赛模式", .clicked = ContestModeClicked},
    ControlLayout{.name = freeModeRadio, .kind = RadioBox, .container = modeGroup, .left = 8, .top = 16, .width = 72,
                  .height = 24, .text = "自由模式", .clicked = FreeModeClicked},
    ControlLayout{.name = modeGroup, .kind = GroupBox, .left = 37, .top = 13, .width = 168, .height = 48,
                  .text = "模式选择"},
    ControlLayout{.name = easyLabel, .kind = Label, .left = 181, .top = 357, .width = 40, .height = 32, .text = "简单",
                  .font = FontSize::SmallBold},
    ControlLayout{.name = difficultyLabel, .kind = Label, .left = 73, .top = 357, .width = 88, .height = 32,
                  .text = "竞赛模式难度："},
    ControlLayout{.name = difficultySlider, .kind = SliderBar, .left = 227, .top = 354, .width = 160, .height = 38,
                  .minimum = 1, .maximum = 600, .position = 1, .singleStep = 1, .pageStep = 5,
                  .accessibleName = "竞赛模式难度"},
    ControlLayout{.name = monsterStepTimer, .kind = Timer, .tick = MonsterTick},
    ControlLayout{.name = playerStepTimer, .kind = Timer, .tick = PlayerTick},
    ControlLayout{.name = monsterSprite, .kind = PicBox, .container = raceStrip, .left = startingLeft, .top = 62, .width = 45,
                  .height = 48, .picture = ":/monster.gif", .back = BackColour::White, .accessibleName = "小怪物"},
    ControlLayout{.name = playerSprite, .kind = PicBox, .container = raceStrip, .left = startingLeft, .top = 2, .width = 45,
                  .height = 48, .picture = ":/player.gif", .back = BackColour::White, .accessibleName = "我的小人"},
    ControlLayout{.name = raceStrip, .kind = ShapeBox, .left = -8, .top = 232, .width = 456, .height = 112,
                  .back = BackColour::White, .accessibleName = "赛道"},
    ControlLayout{.name = timeTakenLabel, .kind = Label, .left = 240, .top = 200, .width = 32, .height = 24, .text = "用时："},
    ControlLayout{.name = clockSeconds, .kind = Label, .left = 320, .top = 200, .width = 40, .height = 24,
                  .text = Caption::clockZero},
    ControlLayout{.name = clockColon, .kind = Label, .left = 304, .top = 200, .width = 16, .height = 24, .text = "："},
    ControlLayout{.name = clockMinutes, .kind = Label, .left = 280, .top = 200, .width = 16, .height = 24,
                  .text = Caption::clockZero},
    ControlLayout{.name = tallyLabel, .kind = Label, .left = 24, .top = 200, .width = 144, .height = 24,
                  .text = Caption::tallyAtZero.data()},
    ControlLayout{.name = questionCountLabel, .kind = Label, .left = 16, .top = 81, .width = 120, .height = 16,
                  .text = "请输入要练习的题数："},
    ControlLayout{.name = stopButton, .kind = Button, .left = 344, .top = 24, .width = 55, .height = 31, .text = "停止",
                  .clicked = StopClicked},
    ControlLayout{.name = submitButton, .kind = Button, .left = 319, .top = 144, .width = 56, .height = 32, .text = "确定",
                  .clicked = SubmitAnswer},
    ControlLayout{.name = answerBox, .kind = EditBox, .left = 219, .top = 140, .width = 82, .height = 40,
                  .font = FontSize::Large, .integerInput = true, .centred = true, .accessibleName = "答案",
                  .textChanged = AnswerTextChanged, .keyPressed = AnswerKeyPressed},
    ControlLayout{.name = equalsSign, .kind = Label, .left = 182, .top = 136, .width = 32, .height = 48, .text = "=",
                  .font = FontSize::Large},
    ControlLayout{.name = secondOperand, .kind = Label, .left = 129, .top = 136, .width = 51, .height = 48,
                  .text = Caption::operandPlaceholder,
                  .font = FontSize::Large},
    ControlLayout{.name = operatorSign, .kind = Label, .left = 91, .top = 136, .width = 22, .height = 48, .text = Caption::operatorSignAtLoad,
                  .font = FontSize::Large},
    ControlLayout{.name = firstOperand, .kind = Label, .left = 38, .top = 136, .width = 51, .height = 48,
                  .text = Caption::operandPlaceholder,
                  .font = FontSize::Large},
    ControlLayout{.name = clockTimer, .kind = Timer, .tick = ClockTick},
    ControlLayout{.name = questionCountBox, .kind = EditBox, .left = 136, .top = 74, .width = 64, .height = 33,
                  .font = FontSize::Large, .integerInput = true, .centred = true, .accessibleName = "题数"},
    ControlLayout{.name = startButton, .kind = Button, .left = 256, .top = 25, .width = 55, .height = 31, .text = "开始",
                  .clicked = StartClicked},
};
// clang-format on

constexpr std::array menu{
    MenuItemLayout{"参数设置", "设置数值范围", OpenRangeWindowOverMain},
    MenuItemLayout{"参数设置", "设置运算符号", OpenOperatorWindowOverMain},
    MenuItemLayout{"关于", "软件说明", ShowAbout},
};

}  // namespace

// The controls and menu arrays are constexpr at namespace scope, so they exist for the whole run.
// In the rows, both sprites start at startingLeft inside raceStrip, the player at top 2 and the
// monster at top 62. With a height of 48 their lanes run from 2 to 50 and from 62 to 110, so the
// lanes do not overlap. The slider's maximum of 600 is the hardest setting, and the 简单 and 困难
// labels flank the slider at left 181 and 397. The tally row passes tallyAtZero.data() because
// JoinLiterals yields a std::array whose zero end lets its data serve as a string.
const WindowLayout MainWindow{
    .name = ControlName{"MainWindow"},
    .title = "Zorvik1.0",
    .width = mainWindowWidth,
    .height = mainWindowHeight,
    .controls = controls,
    .menu = menu,
    .created = MainWindowCreated,
};
