#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QMovie>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "services/gbk.h"
#include "window/loaded_windows.h"
#include "window/message_box.h"
#include "window/program.h"
#include "window/widgets/device_grid.h"
#include "window/widgets/edit_box.h"
#include "window/widgets/layout_window.h"
#include "window/widgets/picture_box.h"
#include "window/widgets/shape_box.h"
#include "window/window_layer.h"
#include "tests/support/control_name_column.h"
#include "tests/support/modal_helpers.h"

// A window of our own with a control of each kind and handlers that only
// count, so every rule of the layer can be watched without the program's
// handlers acting on it.
namespace {

struct Calls {
    int buttonClicked = 0;
    int radioClicked = 0;
    int checkClicked = 0;
    int textChanged = 0;
    int ticks = 0;
    int created = 0;
    bool shownAtCreated = true;
    QString textAtCreated;
    int dialogCreated = 0;
    bool dialogLoadedAfterUnload = true;
};
Calls calls;

void ButtonClicked()
{
    ++calls.buttonClicked;
}
void RadioClicked()
{
    ++calls.radioClicked;
}
void CheckClicked()
{
    ++calls.checkClicked;
}
void TextChanged()
{
    ++calls.textChanged;
}
void Tick()
{
    ++calls.ticks;
}
void TestWindowCreated();
void DialogCreated()
{
    ++calls.dialogCreated;
}
void DialogOkClicked();

using enum Kind;

// The test window's controls, and the dialog's.
constexpr ControlName labelName{"标签"};
constexpr ControlName buttonName{"按钮"};
constexpr ControlName editName{"编辑框"};
constexpr ControlName radioAName{"单选框甲"};
constexpr ControlName radioBName{"单选框乙"};
constexpr ControlName groupName{"分组框"};
constexpr ControlName checkName{"选择框"};
constexpr ControlName pictureName{"图片框"};
constexpr ControlName shapeName{"外形框"};
constexpr ControlName sliderName{"滑块条"};
constexpr ControlName timerName{"时钟"};
constexpr ControlName dialogEditName{"编辑框"};
constexpr ControlName dialogOkName{"按钮确定"};

constexpr std::array testControls{
    ControlLayout{.name = labelName, .kind = Label, .left = 10, .top = 10, .width = 80, .height = 20, .text = "标签"},
    ControlLayout{.name = buttonName,
                  .kind = Button,
                  .left = 100,
                  .top = 10,
                  .width = 60,
                  .height = 24,
                  .text = "按钮",
                  .clicked = ButtonClicked},
    ControlLayout{.name = editName,
                  .kind = EditBox,
                  .left = 10,
                  .top = 40,
                  .width = 100,
                  .height = 24,
                  .text = "起始",
                  .textChanged = TextChanged},
    ControlLayout{.name = radioAName,
                  .kind = RadioBox,
                  .container = groupName,
                  .left = 8,
                  .top = 16,
                  .width = 60,
                  .height = 20,
                  .text = "甲",
                  .clicked = RadioClicked},
    ControlLayout{.name = radioBName,
                  .kind = RadioBox,
                  .container = groupName,
                  .left = 70,
                  .top = 16,
                  .width = 60,
                  .height = 20,
                  .text = "乙",
                  .clicked = RadioClicked},
    ControlLayout{
        .name = groupName, .kind = GroupBox, .left = 10, .top = 70, .width = 150, .height = 44, .text = "分组"},
    ControlLayout{.name = checkName,
                  .kind = CheckBox,
                  .left = 170,
                  .top = 80,
                  .width = 80,
                  .height = 20,
                  .text = "选择",
                  .clicked = CheckClicked},
    ControlLayout{
        .name = pictureName, .kind = PicBox, .container = shapeName, .left = 4, .top = 4, .width = 40, .height = 40},
    ControlLayout{.name = shapeName,
                  .kind = ShapeBox,
                  .left = 20,
                  .top = 130,
                  .width = 200,
                  .height = 60,
                  .back = BackColour::White},
    ControlLayout{.name = sliderName,
                  .kind = SliderBar,
                  .left = 10,
                  .top = 200,
                  .width = 160,
                  .height = 30,
                  .minimum = 1,
                  .maximum = 10,
                  .position = 3,
                  .singleStep = 1,
                  .pageStep = 2},
    ControlLayout{.name = timerName, .kind = Timer, .tick = Tick},
};

const WindowLayout TestWindow{
    .name = ControlName{"TestWindow"},
    .title = "测试窗口",
    .width = 300,
    .height = 260,
    .controls = testControls,
    .menu = {},
    .created = TestWindowCreated,
};

constexpr std::array dialogControls{
    ControlLayout{.name = dialogEditName, .kind = EditBox, .left = 10, .top = 10, .width = 100, .height = 24},
    ControlLayout{.name = dialogOkName,
                  .kind = Button,
                  .left = 10,
                  .top = 40,
                  .width = 60,
                  .height = 24,
                  .text = "确定",
                  .clicked = DialogOkClicked},
};

const WindowLayout TestDialog{
    .name = ControlName{"TestDialog"},
    .title = "测试对话框",
    .width = 200,
    .height = 100,
    .controls = dialogControls,
    .menu = {},
    .created = DialogCreated,
};

void TestWindowCreated()
{
    ++calls.created;
    calls.shownAtCreated = LoadedWindow(TestWindow)->isVisible();
    calls.textAtCreated = ToQString(ReadText(TestWindow, editName, Property::Text));
}

void DialogOkClicked()
{
    UnloadWindow(TestDialog, true);
    calls.dialogLoadedAfterUnload = IsWindowLoaded(TestDialog);
}

template <typename T = QWidget>
T *widget(ControlName name)
{
    return qobject_cast<T *>(ControlWidget(TestWindow, name));
}

QTimer *timer(ControlName name)
{
    return LoadedWindow(TestWindow)->find(name)->timer;
}

// A click that comes through the window system, as a real one does, so a
// window blocked by a modal one does not get it (QTest's clicks on a widget
// skip that check).
void clickThroughWindowSystem(QWidget *target)
{
    QWidget *top = target->window();
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, target->mapTo(top, target->rect().center()));
}

QStringList g_unknownNames;

void RecordUnknownName(std::string_view window, std::string_view control)
{
    g_unknownNames << QString::fromUtf8(window.data(), qsizetype(window.size())) + '/'
                          + QString::fromUtf8(control.data(), qsizetype(control.size()));
}

// The state of a box's animation; a box that has not read its picture yet
// is not running either.
QMovie::MovieState animationOf(const PictureBox *box)
{
    const auto *movie = box->findChild<QMovie *>();
    return movie ? movie->state() : QMovie::NotRunning;
}

}  // namespace

class WindowLayerTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void leftIsClampedAndMeasuredInContainer_data();
    void leftIsClampedAndMeasuredInContainer();
    void textWriteRaisesTextChangedOnce_data();
    void textWriteRaisesTextChangedOnce();
    void propertyWritesRaiseNoClick();
    void checkedWriteTouchesOnlyThatBox();
    void disabledContainerBlocksChildrenKeepingTheirOwnValues();
    void timerPeriodWrite_data();
    void timerPeriodWrite();
    void radioRaisesClickedAlsoWhenAlreadyChecked();
    void createdRunsBeforeShownWithLayoutValues();
    void everyLoadBuildsAnew();
    void modalWindowBlocksOwnerUntilClosed();
    void unloadClosesBeforeReturning();
    void messageBoxIsPlainAndOwnedByNoWindow();
    // Every box's one button reads 确定, whatever translations the system
    // has: the prompts' and the fatal error's, shown as the fatal stop's
    // hook shows it.
    void messageBoxButtonReadsOkInChinese_data();
    void messageBoxButtonReadsOkInChinese();
    void placeKeepsTheFrameCornerOnTheScreen_data();
    void placeKeepsTheFrameCornerOnTheScreen();
    void picturesGrowEvenlyAtEveryDensity_data();
    void picturesGrowEvenlyAtEveryDensity();
    void frameLinesStayWholeAtEveryDensity_data();
    void frameLinesStayWholeAtEveryDensity();
    // The menu bar's overflow button, whose icon is read only when first
    // drawn, shows the look's own icon at every density.
    void overflowButtonShowsTheLooksIcon();
    // The group box's frame, which the look draws itself from Fusion's
    // picture read without guessing its format, comes out as Fusion draws
    // it, pixel for pixel, at every density.
    void groupBoxFrameIsFusions_data();
    void groupBoxFrameIsFusions();
    // A window without a frame (the page's main window) has no frame to wait
    // for: once it is shown, nothing of it runs until the child acts.
    void framelessWindowWaitsForNoFrame();
    void picturesAnimateOnlyOnScreen();
    void picturesUnderAnOpaqueSiblingRest();

    // A name no control has changes nothing where the program allows it,
    // but reaches the unknown-name hook, through which the tests catch a
    // slip in any name; the window's own name and real controls do not.
    void unknownNamesReachTheHookAndChangeNothing();
};

void WindowLayerTest::init()
{
    calls = {};
    LoadStartupWindow(TestWindow);
    LoadedWindow(TestWindow)->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(LoadedWindow(TestWindow)));
}

void WindowLayerTest::cleanup()
{
    if (IsWindowLoaded(TestWindow))
        UnloadWindow(TestWindow, true);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void WindowLayerTest::leftIsClampedAndMeasuredInContainer_data()
{
    QTest::addColumn<ControlName>("control");
    QTest::addColumn<int>("written");
    QTest::addColumn<int>("read");
    QTest::newRow("on the window") << buttonName << 8 << 8;
    QTest::newRow("in a container") << pictureName << 8 << 8;
    QTest::newRow("negative") << pictureName << -45 << -45;
    QTest::newRow("largest kept") << buttonName << 32627 << 32627;
    QTest::newRow("above largest") << pictureName << 40000 << 32627;
    QTest::newRow("below smallest") << buttonName << -40000 << -32627;
    QTest::newRow("int32 minimum") << pictureName << int(INT32_MIN) << -32627;
}

// Left is the only place the program moves controls by (the race); it must
// come back as written, in the container's coordinates, within the bounds.
void WindowLayerTest::leftIsClampedAndMeasuredInContainer()
{
    QFETCH(ControlName, control);
    QFETCH(int, written);
    QFETCH(int, read);
    QWidget *w = widget(control);
    const QRect before = w->geometry();

    WriteProperty(TestWindow, control, Property::Left, written);

    QCOMPARE(ReadInteger(TestWindow, control, Property::Left), read);
    QCOMPARE(w->geometry(), QRect(read, before.y(), before.width(), before.height()));
    // Measured from the container's client area, not from the window's.
    QWidget *client = LoadedWindow(TestWindow)->findChild<QWidget *>("按钮")->parentWidget();
    QCOMPARE(w->mapTo(client, QPoint(0, 0)).x(), read + w->parentWidget()->mapTo(client, QPoint(0, 0)).x());
}

void WindowLayerTest::textWriteRaisesTextChangedOnce_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("written");
    QTest::newRow("new text") << "起始"
                              << "新的";
    QTest::newRow("same text") << "起始"
                               << "起始";
    QTest::newRow("empty over empty") << ""
                                      << "";
    QTest::newRow("empty over text") << "起始"
                                     << "";
}

// Handlers rely on exactly one text-changed per write, equal text included
// (clearing an already empty answer box still re-enables the OK button).
void WindowLayerTest::textWriteRaisesTextChangedOnce()
{
    QFETCH(QString, before);
    QFETCH(QString, written);
    WriteProperty(TestWindow, editName, Property::Text, FromQString(before));
    calls.textChanged = 0;

    WriteProperty(TestWindow, editName, Property::Text, FromQString(written));

    QCOMPARE(calls.textChanged, 1);
    QCOMPARE(ToQString(ReadText(TestWindow, editName, Property::Text)), written);
}

// Clicked is the user's event: no property write may raise it.
void WindowLayerTest::propertyWritesRaiseNoClick()
{
    WriteProperty(TestWindow, buttonName, Property::Caption, Gbk("新标题"));
    WriteProperty(TestWindow, buttonName, Property::Disabled, 1);
    WriteProperty(TestWindow, buttonName, Property::Disabled, 0);
    WriteProperty(TestWindow, buttonName, Property::Visible, 0);
    WriteProperty(TestWindow, buttonName, Property::Visible, 1);
    WriteProperty(TestWindow, radioAName, Property::Checked, 1);
    WriteProperty(TestWindow, radioAName, Property::Checked, 0);
    WriteProperty(TestWindow, checkName, Property::Checked, 1);

    QCOMPARE(calls.buttonClicked, 0);
    QCOMPARE(calls.radioClicked, 0);
    QCOMPARE(calls.checkClicked, 0);
    QCOMPARE(ToQString(ReadText(TestWindow, buttonName, Property::Caption)), QStringLiteral("新标题"));
}

// A checked write sets or clears the mark of that one box, a checked radio
// button included, and leaves the rest of its group alone.
void WindowLayerTest::checkedWriteTouchesOnlyThatBox()
{
    WriteProperty(TestWindow, radioAName, Property::Checked, 1);
    QVERIFY(ReadBoolean(TestWindow, radioAName, Property::Checked));
    QVERIFY(!ReadBoolean(TestWindow, radioBName, Property::Checked));

    WriteProperty(TestWindow, radioBName, Property::Checked, 1);
    QVERIFY(ReadBoolean(TestWindow, radioAName, Property::Checked));
    QVERIFY(ReadBoolean(TestWindow, radioBName, Property::Checked));

    WriteProperty(TestWindow, radioAName, Property::Checked, 0);
    WriteProperty(TestWindow, radioBName, Property::Checked, 0);
    QVERIFY(!ReadBoolean(TestWindow, radioAName, Property::Checked));
    QVERIFY(!ReadBoolean(TestWindow, radioBName, Property::Checked));

    WriteProperty(TestWindow, checkName, Property::Checked, 1);
    QVERIFY(ReadBoolean(TestWindow, checkName, Property::Checked));
    WriteProperty(TestWindow, checkName, Property::Checked, 0);
    QVERIFY(!ReadBoolean(TestWindow, checkName, Property::Checked));

    // A user's click still keeps the group exclusive afterwards.
    QTest::mouseClick(widget(radioAName), Qt::LeftButton);
    QTest::mouseClick(widget(radioBName), Qt::LeftButton);
    QVERIFY(!ReadBoolean(TestWindow, radioAName, Property::Checked));
    QVERIFY(ReadBoolean(TestWindow, radioBName, Property::Checked));
    QCOMPARE(calls.radioClicked, 2);
    QCOMPARE(calls.checkClicked, 0);
}

// During a run the mode group is disabled as a whole; the radio buttons'
// own values must come back untouched when it is enabled again.
void WindowLayerTest::disabledContainerBlocksChildrenKeepingTheirOwnValues()
{
    WriteProperty(TestWindow, radioBName, Property::Disabled, 1);
    WriteProperty(TestWindow, groupName, Property::Disabled, 1);

    QVERIFY(!widget(radioAName)->isEnabled());
    QVERIFY(!widget(radioBName)->isEnabled());
    QVERIFY(ReadBoolean(TestWindow, groupName, Property::Disabled));
    QVERIFY(!ReadBoolean(TestWindow, radioAName, Property::Disabled));
    QVERIFY(ReadBoolean(TestWindow, radioBName, Property::Disabled));
    clickThroughWindowSystem(widget(radioAName));
    QCOMPARE(calls.radioClicked, 0);
    QVERIFY(!ReadBoolean(TestWindow, radioAName, Property::Checked));

    WriteProperty(TestWindow, groupName, Property::Disabled, 0);

    QVERIFY(widget(radioAName)->isEnabled());
    QVERIFY(!widget(radioBName)->isEnabled());
    QVERIFY(ReadBoolean(TestWindow, radioBName, Property::Disabled));
    clickThroughWindowSystem(widget(radioAName));
    QCOMPARE(calls.radioClicked, 1);
}

void WindowLayerTest::timerPeriodWrite_data()
{
    QTest::addColumn<int>("running");  // period before the write; 0: stopped
    QTest::addColumn<int>("written");
    QTest::addColumn<int>("period");  // period read back after the write
    QTest::addColumn<bool>("active");
    QTest::addColumn<bool>("restarted");
    QTest::newRow("zero on a stopped timer") << 0 << 0 << 0 << false << false;
    QTest::newRow("negative on a stopped timer") << 0 << -5 << 0 << false << false;
    QTest::newRow("negative stops a running timer") << 1000 << -5 << 0 << false << false;
    QTest::newRow("zero stops a running timer") << 1000 << 0 << 0 << false << false;
    QTest::newRow("same value keeps the phase") << 1000 << 1000 << 1000 << true << false;
    QTest::newRow("new value restarts") << 1000 << 2000 << 2000 << true << true;
    QTest::newRow("shorter value restarts") << 1000 << 800 << 800 << true << true;
    QTest::newRow("starts a stopped timer") << 0 << 700 << 700 << true << true;
}

// The race writes the same period again and again; restarting on each write
// would stall the sprites, and a new period must give a full first period.
void WindowLayerTest::timerPeriodWrite()
{
    QFETCH(int, running);
    QFETCH(int, written);
    QFETCH(int, period);
    QFETCH(bool, active);
    QFETCH(bool, restarted);
    WriteProperty(TestWindow, timerName, Property::Period, running);
    // Let a little of the running period pass, so a restart shows in the
    // time left to the next tick.
    constexpr int passed = 40;
    if (running > 0)
        QTest::qSleep(passed);

    WriteProperty(TestWindow, timerName, Property::Period, written);

    QCOMPARE(ReadInteger(TestWindow, timerName, Property::Period), period);
    QCOMPARE(timer(timerName)->isActive(), active);
    if (!active)
        return;
    QCOMPARE(timer(timerName)->interval(), period);
    const int left = timer(timerName)->remainingTime();
    if (restarted)
        QVERIFY2(left > period - passed / 2, qPrintable(QString::number(left)));
    else
        QVERIFY2(left <= period - passed / 2, qPrintable(QString::number(left)));
    QCOMPARE(calls.ticks, 0);
}

// Clicking the mode that is already chosen still raises clicked: the handler
// resets the view for that mode.
void WindowLayerTest::radioRaisesClickedAlsoWhenAlreadyChecked()
{
    auto *radio = widget<QRadioButton>(radioAName);
    QTest::mouseClick(radio, Qt::LeftButton);
    QTest::mouseClick(radio, Qt::LeftButton);
    QCOMPARE(calls.radioClicked, 2);
    QVERIFY(radio->isChecked());

    radio->setFocus();
    QTest::keyClick(radio, Qt::Key_Space);
    QCOMPARE(calls.radioClicked, 3);
    QVERIFY(radio->isChecked());

    WriteProperty(TestWindow, radioAName, Property::Disabled, 1);
    QTest::mouseClick(radio, Qt::LeftButton);
    QCOMPARE(calls.radioClicked, 3);
}

// The created handler sets up the view before anyone sees the window, and
// reads the layout's values.
void WindowLayerTest::createdRunsBeforeShownWithLayoutValues()
{
    QCOMPARE(calls.created, 1);
    QVERIFY(!calls.shownAtCreated);
    QCOMPARE(calls.textAtCreated, QStringLiteral("起始"));
    QVERIFY(LoadedWindow(TestWindow)->isVisible());
}

// Nothing typed, checked or moved survives a close: each load is new.
void WindowLayerTest::everyLoadBuildsAnew()
{
    auto *edit = widget<QLineEdit>(editName);
    edit->setFocus();
    QTest::keyClicks(edit, "abc");
    QTest::mouseClick(widget(checkName), Qt::LeftButton);
    QTest::mouseClick(widget(radioBName), Qt::LeftButton);
    widget<QSlider>(sliderName)->setValue(8);
    WriteProperty(TestWindow, buttonName, Property::Left, 200);
    WriteProperty(TestWindow, timerName, Property::Period, 1000);
    QCOMPARE(edit->text(), QStringLiteral("起始abc"));

    UnloadWindow(TestWindow, true);
    QVERIFY(!IsWindowLoaded(TestWindow));
    LoadStartupWindow(TestWindow);

    QCOMPARE(calls.created, 2);
    QCOMPARE(ToQString(ReadText(TestWindow, editName, Property::Text)), QStringLiteral("起始"));
    QVERIFY(!ReadBoolean(TestWindow, checkName, Property::Checked));
    QVERIFY(!ReadBoolean(TestWindow, radioBName, Property::Checked));
    QCOMPARE(ReadInteger(TestWindow, sliderName, Property::Position), 3);
    QCOMPARE(ReadInteger(TestWindow, buttonName, Property::Left), 100);
    QCOMPARE(ReadInteger(TestWindow, timerName, Property::Period), 0);
    QVERIFY(!timer(timerName)->isActive());
}

// A settings window holds its opener until it closes; meanwhile the owner
// takes no input and its timers (the clock, the race) keep ticking.
void WindowLayerTest::modalWindowBlocksOwnerUntilClosed()
{
    WriteProperty(TestWindow, timerName, Property::Period, 2);
    bool loaded = false;
    bool modalIsTheDialog = false;
    QString title;
    bool blockedOwner = false;
    int ticksInside = 0;
    QString typedInDialog;
    if (!ActInsideModal(
            QStringLiteral("the test dialog"), [&] { loaded = LoadWindow(TestDialog, TestWindow, true); },
            [&](QWidget *modal) {
                modalIsTheDialog = modal == LoadedWindow(TestDialog);
                title = modal->windowTitle();
                blockedOwner = QApplication::activeModalWidget() == modal;
                clickThroughWindowSystem(widget(buttonName));
                const int before = calls.ticks;
                OnceTrue([&, before] { return calls.ticks >= before + 3; },
                         [&, before, modal] {
                             ticksInside = calls.ticks - before;
                             auto *edit = qobject_cast<QLineEdit *>(ControlWidget(TestDialog, dialogEditName));
                             QTest::keyClicks(edit, "12");
                             typedInDialog = edit->text();
                             CloseModal(modal);
                         });
            }))
        return;

    QVERIFY(loaded);
    QVERIFY(modalIsTheDialog);
    QCOMPARE(title, QStringLiteral("测试对话框"));
    QVERIFY(blockedOwner);
    QCOMPARE(typedInDialog, QStringLiteral("12"));
    QCOMPARE(calls.buttonClicked, 0);
    QVERIFY2(ticksInside >= 3, qPrintable(QString::number(ticksInside)));
    QCOMPARE(calls.dialogCreated, 1);
    QVERIFY(!IsWindowLoaded(TestDialog));
    // Once the window has gone, the owner takes clicks again.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    clickThroughWindowSystem(widget(buttonName));
    QCOMPARE(calls.buttonClicked, 1);
}

// The settings windows close themselves from their OK handlers: the window
// is gone when UnloadWindow returns, and the opener resumes after that.
void WindowLayerTest::unloadClosesBeforeReturning()
{
    const QString dialog = QStringLiteral("the test dialog");
    const auto open = [] { LoadWindow(TestDialog, TestWindow, true); };
    if (!ActInsideModal(dialog, open,
                        [](QWidget *) { QTest::mouseClick(ControlWidget(TestDialog, dialogOkName), Qt::LeftButton); }))
        return;

    QVERIFY(!calls.dialogLoadedAfterUnload);
    QVERIFY(!IsWindowLoaded(TestDialog));
    QCOMPARE(QApplication::activeModalWidget(), nullptr);

    // A second opening starts from the layout again.
    QString textAtSecondOpening;
    if (!ActInsideModal(dialog, open, [&](QWidget *modal) {
            textAtSecondOpening = qobject_cast<QLineEdit *>(ControlWidget(TestDialog, dialogEditName))->text();
            CloseModal(modal);
        }))
        return;
    QCOMPARE(textAtSecondOpening, QString());
    QCOMPARE(calls.dialogCreated, 2);
}

// Style 0: the title, "\r\n" as one line break, OK alone, no icon, owned by
// no window; it blocks every window and timers keep ticking under it.
void WindowLayerTest::messageBoxIsPlainAndOwnedByNoWindow()
{
    WriteProperty(TestWindow, timerName, Property::Period, 2);
    QMessageBox *seen = nullptr;
    QString title, text;
    QList<QAbstractButton *> buttons;
    QMessageBox::StandardButtons standard;
    QMessageBox::Icon icon = QMessageBox::Critical;
    bool hasParent = true;
    Qt::WindowModality modality = Qt::NonModal;
    int ticksInside = 0;
    const auto show = [] { ShowMessageBox(Gbk("第一行\r\n第二行  两个空格"), 0, Gbk("提示")); };
    if (!ActInsideModal(QStringLiteral("the message box"), show, [&](QWidget *modal) {
            seen = qobject_cast<QMessageBox *>(modal);
            if (!seen) {
                CloseModal(modal);
                return;
            }
            title = seen->windowTitle();
            text = seen->text();
            buttons = seen->buttons();
            standard = seen->standardButtons();
            icon = seen->icon();
            hasParent = seen->parentWidget() != nullptr;
            modality = seen->windowModality();
            clickThroughWindowSystem(widget(buttonName));
            const int before = calls.ticks;
            OnceTrue([&, before] { return calls.ticks >= before + 3; },
                     [&, before] {
                         ticksInside = calls.ticks - before;
                         seen->button(QMessageBox::Ok)->click();
                     });
        }))
        return;

    QVERIFY(seen);
    QCOMPARE(title, QStringLiteral("提示"));
    QCOMPARE(text, QStringLiteral("第一行\n第二行  两个空格"));
    QCOMPARE(buttons.size(), 1);
    QCOMPARE(standard, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(icon, QMessageBox::NoIcon);
    QVERIFY(!hasParent);
    QCOMPARE(modality, Qt::ApplicationModal);
    QCOMPARE(calls.buttonClicked, 0);
    QVERIFY2(ticksInside >= 3, qPrintable(QString::number(ticksInside)));
}

void WindowLayerTest::messageBoxButtonReadsOkInChinese_data()
{
    QTest::addColumn<bool>("fatal");
    QTest::newRow("prompt") << false;
    QTest::newRow("fatal error") << true;
}

void WindowLayerTest::messageBoxButtonReadsOkInChinese()
{
    QFETCH(bool, fatal);
    QStringList buttonTexts;
    if (!ActInsideModal(
            fatal ? QStringLiteral("the fatal error box") : QStringLiteral("the prompt"),
            [fatal] { fatal ? ShowFatalErrorBox(Gbk("出错了")) : ShowPrompt(Gbk("请输入")); },
            [&](QWidget *modal) {
                if (auto *box = qobject_cast<QMessageBox *>(modal))
                    for (const QAbstractButton *button : box->buttons())
                        buttonTexts << button->text();
                CloseModal(modal);
            }))
        return;

    QCOMPARE(buttonTexts, QStringList{QStringLiteral("确定")});
}

void WindowLayerTest::placeKeepsTheFrameCornerOnTheScreen_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QSize>("outer");
    QTest::addColumn<QPoint>("topLeft");
    QTest::newRow("fits: centred") << QRect(0, 0, 1280, 1024) << QSize(451, 451) << QPoint(414, 286);
    QTest::newRow("even size: exactly centred") << QRect(0, 0, 1280, 1024) << QSize(380, 250) << QPoint(450, 387);
    QTest::newRow("fits below a top panel") << QRect(0, 32, 1280, 992) << QSize(451, 451) << QPoint(414, 302);
    QTest::newRow("just as large") << QRect(0, 0, 400, 300) << QSize(400, 300) << QPoint(0, 0);
    QTest::newRow("taller than the screen") << QRect(0, 0, 640, 400) << QSize(451, 451) << QPoint(94, 0);
    QTest::newRow("taller, below a top panel") << QRect(0, 32, 640, 368) << QSize(451, 451) << QPoint(94, 32);
    QTest::newRow("wider than the screen") << QRect(0, 0, 400, 600) << QSize(451, 451) << QPoint(0, 74);
    QTest::newRow("larger both ways") << QRect(0, 0, 400, 300) << QSize(451, 451) << QPoint(0, 0);
    QTest::newRow("second screen to the right") << QRect(1280, 0, 400, 300) << QSize(451, 451) << QPoint(1280, 0);
    QTest::newRow("screen left of the first, fits")
        << QRect(-400, -300, 400, 300) << QSize(100, 100) << QPoint(-250, -200);
    QTest::newRow("screen left of the first, too large")
        << QRect(-400, -300, 400, 300) << QSize(451, 451) << QPoint(-400, -300);
}

// A window is centred on the screen's available area, and a window larger
// than the area hangs off its right and bottom, never its left or top: the
// title bar, by which it is moved, and the menu bar stay on the screen.
void WindowLayerTest::placeKeepsTheFrameCornerOnTheScreen()
{
    QFETCH(QRect, available);
    QFETCH(QSize, outer);
    QFETCH(QPoint, topLeft);

    QCOMPARE(CentredTopLeft(available, outer), topLeft);
}

void WindowLayerTest::unknownNamesReachTheHookAndChangeNothing()
{
    g_unknownNames.clear();
    InstallUnknownNameHook(RecordUnknownName);
    WriteProperty(TestWindow, buttonName, Property::Visible, 1);
    ReadInteger(TestWindow, TestWindow.name, Property::Width);
    QVERIFY(ControlWidget(TestWindow, editName));
    QVERIFY(g_unknownNames.isEmpty());

    WriteProperty(TestWindow, ControlName{"按扭"}, Property::Visible, 0);
    WriteProperty(TestWindow, ControlName{"标签九"}, Property::Left, 5);
    QCOMPARE(ReadInteger(TestWindow, ControlName{"滑块"}, Property::Width), 0);
    QVERIFY(!ReadBoolean(TestWindow, ControlName{"选择"}, Property::Disabled));
    QVERIFY(!ControlWidget(TestWindow, ControlName{"编辑"}));
    InstallUnknownNameHook(nullptr);

    const QString window = QString::fromUtf8(TestWindow.name.utf8());
    QCOMPARE(g_unknownNames,
             (QStringList{window + "/按扭", window + "/标签九", window + "/滑块", window + "/选择", window + "/编辑"}));
    QVERIFY(LoadedWindow(TestWindow)->isVisible());
}

void WindowLayerTest::picturesGrowEvenlyAtEveryDensity_data()
{
    QTest::addColumn<qreal>("density");
    for (const qreal density : {1.0, 1.25, 1.5, 1.75, 2.0})
        QTest::newRow(qPrintable(QStringLiteral("%1x").arg(density))) << density;
}

// Pixel art with a one-pixel line every fourth row, drawn by a picture box
// on a screen of each density: every line must come out with the same
// weight, the density's, and no row of the picture may be lost. Plain
// scaling would give some lines one device row and others two.
void WindowLayerTest::picturesGrowEvenlyAtEveryDensity()
{
    QFETCH(qreal, density);
    constexpr int side = 40;
    constexpr int period = 4;
    QImage art(side, side, QImage::Format_ARGB32);
    art.fill(Qt::white);
    for (int y = 1; y < side; y += period)
        for (int x = 0; x < side; ++x)
            art.setPixel(x, y, qRgb(0, 0, 0));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("lines.png"));
    QVERIFY(art.save(path));

    PictureBox box(path.toUtf8().constData(), Qt::white, nullptr);
    box.resize(side, side);
    QImage shown(QSize(side, side) * density, QImage::Format_ARGB32);
    shown.setDevicePixelRatio(density);
    shown.fill(Qt::white);
    box.render(&shown);

    // The ink of each device row, summed into the picture line it belongs to.
    std::vector<qreal> lineWeights(side / period, 0.0);
    for (int y = 0; y < shown.height(); ++y) {
        qreal ink = 0;
        for (int x = 0; x < shown.width(); ++x)
            ink += 1.0 - qGray(shown.pixel(x, y)) / 255.0;
        lineWeights[std::size_t(int(y / density) / period)] += ink / shown.width();
    }
    for (std::size_t line = 0; line < lineWeights.size(); ++line)
        QVERIFY2(qAbs(lineWeights[line] - density) < 0.05,
                 qPrintable(QStringLiteral("line %1 weighs %2 device rows").arg(line).arg(lineWeights[line])));
}

void WindowLayerTest::frameLinesStayWholeAtEveryDensity_data()
{
    picturesGrowEvenlyAtEveryDensity_data();
}

// Across the left and the top edge of an edit box and of a drawn frame, each
// device pixel is either the line's colour as drawn at 100 % or the colour
// beside it: a line smeared over two pixels shows shades in between.
void WindowLayerTest::frameLinesStayWholeAtEveryDensity()
{
    QFETCH(qreal, density);
    DeviceGridStyle style;
    ::EditBox edit(false, nullptr);
    edit.setStyle(&style);
    ::ShapeBox shape(nullptr);
    for (QWidget *box : {static_cast<QWidget *>(&edit), static_cast<QWidget *>(&shape)}) {
        box->resize(120, 40);
        auto shown = [box](qreal at) {
            QImage image(QSize(120, 40) * at, QImage::Format_RGB32);
            image.setDevicePixelRatio(at);
            image.fill(Qt::white);
            box->render(&image);
            return image;
        };
        // The line's colour: the darkest pixel across the edge at 100 %.
        const QImage plain = shown(1.0);
        const int line = std::min(qGray(plain.pixel(0, 20)), qGray(plain.pixel(1, 20)));
        const QImage image = shown(density);
        const int reach = 3 * int(std::ceil(density));
        const QPoint middle(image.width() / 2, image.height() / 2);
        for (int i = 0; i < reach; ++i)
            for (const QPoint at : {QPoint(i, middle.y()), QPoint(middle.x(), i)}) {
                const int grey = qGray(image.pixel(at));
                QVERIFY2(qAbs(grey - line) <= 8 || grey >= 230,
                         qPrintable(QStringLiteral("%1 at (%2, %3): grey %4, the line is %5")
                                        .arg(QString::fromLatin1(box->metaObject()->className()))
                                        .arg(at.x())
                                        .arg(at.y())
                                        .arg(grey)
                                        .arg(line)));
            }
    }
}

void WindowLayerTest::overflowButtonShowsTheLooksIcon()
{
    DeviceGridStyle style;
    for (const auto which : {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        const QIcon shown = style.standardIcon(which, nullptr, nullptr);
        const QIcon own = style.baseStyle()->standardIcon(which, nullptr, nullptr);
        QVERIFY(!shown.isNull());
        for (const qreal density : {1.0, 1.5, 2.0}) {
            const QPixmap expected = own.pixmap(QSize(16, 16), density);
            const QPixmap got = shown.pixmap(QSize(16, 16), density);
            QCOMPARE(got.devicePixelRatio(), expected.devicePixelRatio());
            QCOMPARE(got.toImage(), expected.toImage());
        }
    }
}

void WindowLayerTest::groupBoxFrameIsFusions_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("checkable");
    QTest::newRow("titled") << QStringLiteral("模式选择") << false;
    QTest::newRow("untitled") << QString() << false;
    QTest::newRow("with a check box") << QStringLiteral("模式选择") << true;
}

void WindowLayerTest::groupBoxFrameIsFusions()
{
    QFETCH(QString, title);
    QFETCH(bool, checkable);
    DeviceGridStyle look;
    // Fusion on its own: the look's base style would hand its frame back to
    // the look.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    const auto shown = [&](QStyle *style, qreal density) {
        QGroupBox box(title);
        box.setCheckable(checkable);
        box.setStyle(style);
        box.resize(168, 48);
        QImage image(box.size() * density, QImage::Format_ARGB32);
        image.setDevicePixelRatio(density);
        image.fill(Qt::white);
        box.render(&image);
        return image;
    };
    for (const qreal density : {1.0, 1.5, 2.0})
        QCOMPARE(shown(&look, density), shown(fusion.get(), density));
}

void WindowLayerTest::framelessWindowWaitsForNoFrame()
{
    LayoutWindow window(TestWindow);
    window.setWindowFlag(Qt::FramelessWindowHint);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (const QTimer *timer : window.findChildren<QTimer *>())
        QVERIFY2(!timer->isActive(), qPrintable(QStringLiteral("a timer every %1 ms").arg(timer->interval())));
}

// An animation nobody sees would wake the program for nothing: a picture in
// a container that has never been shown rests, and plays only while the
// container is on screen.
void WindowLayerTest::picturesAnimateOnlyOnScreen()
{
    QWidget container;
    auto *box = new PictureBox(":/player.gif", Qt::white, &container);
    QCOMPARE(animationOf(box), QMovie::NotRunning);

    container.show();
    QVERIFY(QTest::qWaitForWindowExposed(&container));
    QCOMPARE(animationOf(box), QMovie::Running);

    container.hide();
    QCOMPARE(animationOf(box), QMovie::Paused);
    container.show();
    QCOMPARE(animationOf(box), QMovie::Running);
}

// The sprites lie under the cover picture in free mode: a box wholly covered
// by an opaque sibling does not animate (nor even read its picture), plays
// once the sibling has gone and the box is painted, and rests again from its
// next frame on when it is wholly covered again.
void WindowLayerTest::picturesUnderAnOpaqueSiblingRest()
{
    QWidget container;
    container.resize(100, 100);
    auto *box = new PictureBox(":/player.gif", Qt::white, &container);
    box->setGeometry(8, 2, 45, 48);
    auto *cover = new PictureBox(nullptr, Qt::white, &container);
    cover->setGeometry(0, 0, 100, 60);
    container.show();
    QVERIFY(QTest::qWaitForWindowExposed(&container));
    QCOMPARE(animationOf(box), QMovie::NotRunning);

    cover->hide();
    container.repaint();
    QCOMPARE(animationOf(box), QMovie::Running);

    cover->show();
    auto *movie = box->findChild<QMovie *>();
    movie->jumpToNextFrame();  // as the frame's delay running out does
    QCOMPARE(movie->state(), QMovie::Paused);

    // Partly uncovered, it plays on.
    cover->setGeometry(0, 0, 100, 30);
    container.repaint();
    movie->jumpToNextFrame();
    QCOMPARE(movie->state(), QMovie::Running);
}

QTEST_MAIN(WindowLayerTest)
#include "test_window_layer.moc"
