#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "state/globals.h"
#include "window/loaded_windows.h"
#include "window/program.h"
#include "window/widgets/layout_window.h"
#include "window/window_layer.h"
#include "settings/operator_window.h"
#include "settings/range_window.h"
#include "practice/main_window.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/modal_helpers.h"

using namespace MainControls;

// Keys reach the program in one order in every window; MainWindow is tested
// as the program builds it, and a small window of our own shows what its key
// handler is given and what a normal edit box takes.
namespace {

// Every key that goes down, the modifier keys themselves included.
struct KeySeen {
    int code = -1;
    int shift = -1;
    int count = 0;
};
KeySeen keySeen;
std::optional<bool> keyAnswer;

std::optional<bool> KeyPressed(int keyCode, int shiftState)
{
    keySeen = {keyCode, shiftState, keySeen.count + 1};
    return keyAnswer;
}

using enum Kind;

constexpr ControlName keyedBox{"编辑框按键"};
constexpr ControlName plainBox{"编辑框普通"};
constexpr ControlName keyButton{"按钮"};

constexpr std::array keyControls{
    ControlLayout{
        .name = keyedBox, .kind = EditBox, .left = 10, .top = 10, .width = 120, .height = 24, .keyPressed = KeyPressed},
    ControlLayout{.name = plainBox, .kind = EditBox, .left = 10, .top = 40, .width = 120, .height = 24},
    ControlLayout{.name = keyButton, .kind = Button, .left = 10, .top = 70, .width = 60, .height = 24, .text = "按钮"},
};

const WindowLayout KeyWindow{
    .name = ControlName{"KeyWindow"},
    .title = "按键",
    .width = 200,
    .height = 120,
    .controls = keyControls,
    .menu = {},
};

QWidget *keyWindowControl(ControlName name)
{
    return ControlWidget(KeyWindow, name);
}

QLineEdit *box(ControlName name)
{
    return qobject_cast<QLineEdit *>(Main(name));
}

// Sends each character as typed, text included, so characters that QTest
// cannot name as keys (full-width digits) arrive as a keyboard gives them.
void type(QWidget *target, const QString &text)
{
    for (QChar c : text) {
        const char latin = c.toLatin1();
        Qt::Key key = Qt::Key_unknown;
        if (latin >= '0' && latin <= '9')
            key = Qt::Key(Qt::Key_0 + (latin - '0'));
        else if (latin >= 'a' && latin <= 'z')
            key = Qt::Key(Qt::Key_A + (latin - 'a'));
        else if (latin == '-')
            key = Qt::Key_Minus;
        else if (latin == ' ')
            key = Qt::Key_Space;
        else if (latin == '.')
            key = Qt::Key_Period;
        QTest::sendKeyEvent(QTest::Click, target, key, QString(c), Qt::NoModifier);
    }
}

// Pastes with Ctrl+V as X11 delivers it, carrying the control character.
void paste(QWidget *target, const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    QTest::sendKeyEvent(QTest::Click, target, Qt::Key_V, QString(QChar(0x16)), Qt::ControlModifier);
}

// Runs `act` while a window is up as the program shows it: MainWindow as
// loaded, a settings window inside its own modal loop, once it is the active
// window. (QTest::qWaitForWindowActive would not do: a window kept above
// its owner counts as active while the owner is.) Keys sent to a window that
// never became active would show nothing: the test fails instead.
void WhileShown(const WindowLayout &window, const std::function<void()> &act)
{
    if (&window == &MainWindow) {
        act();
        return;
    }
    const QString name = QString::fromUtf8(window.name.utf8());
    bool active = false;
    const bool opened = ActInsideModal(
        name, [&] { LoadWindow(window, MainWindow, true); },
        [&](QWidget *modal) {
            modal->activateWindow();
            active = QTest::qWaitFor([modal] { return QApplication::activeWindow() == modal; });
            if (active)
                act();
            modal->close();
        });
    if (opened)
        QVERIFY2(active, qPrintable(name + QStringLiteral(" never became the active window, so no key was sent")));
}

const WindowLayout &LayoutNamed(const QString &name)
{
    for (const WindowLayout *layout : {&MainWindow, &OperatorWindow, &RangeWindow})
        if (name == QString::fromUtf8(layout->name.utf8()))
            return *layout;
    return MainWindow;
}

// A row of the Tab table: its window, once the row's mode has been chosen.
const WindowLayout &LayoutAfterChoosing(const QString &window, ControlName chosen)
{
    if (chosen)
        QTest::mouseClick(Main(chosen), Qt::LeftButton);
    return LayoutNamed(window);
}

QString FocusName()
{
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

// Both number boxes usable at once, whatever the view state.
void enableNumberBoxes()
{
    WriteProperty(MainWindow, questionCountBox, Property::Visible, 1);
    WriteProperty(MainWindow, answerBox, Property::Disabled, 0);
}

// Every Tab stop of each window and view, in the order Tab visits them.
void tabOrderColumns()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<ControlName>("chosen");  // a mode chosen first, by a click
    QTest::addColumn<QStringList>("order");
}

// The main window's views: the only window with radio buttons.
void mainWindowTabRows()
{
    QTest::newRow("main window as loaded")
        << "MainWindow" << ControlName() << QStringList{"按钮开始", "单选框1", "单选框2", "按钮1"};
    QTest::newRow("main window, free mode chosen")
        << "MainWindow" << freeModeRadio << QStringList{"按钮开始", "单选框1", "单选框2", "编辑框题数", "按钮1"};
    QTest::newRow("main window, contest mode chosen")
        << "MainWindow" << contestModeRadio
        << QStringList{"按钮开始", "单选框1", "单选框2", "按钮1", "按钮换题", "滑块条1"};
}

void settingsWindowTabRows()
{
    QTest::newRow("operator window") << "OperatorWindow" << ControlName()
                                     << QStringList{"选择框加", "选择框减", "选择框乘", "选择框除", "按钮确定"};
    QTest::newRow("range window") << "RangeWindow" << ControlName() << QStringList{"编辑框1", "编辑框2", "按钮确定"};
}

}  // namespace

class KeyboardTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void escClosesMainWindowWhereverTheFocusIs_data();
    void escClosesMainWindowWhereverTheFocusIs();
    void escInAnOpenMenuClosesOnlyTheMenu();
    void enterInAnswerBoxReachesItsHandlerAndClicksNoButton();
    void keyHandlerGetsCodeAndShiftState_data();
    void keyHandlerGetsCodeAndShiftState();
    void keyHandlerCanDiscardTheKey();
    void arrowsOnRadioMoveLikeTab_data();
    void arrowsOnRadioMoveLikeTab();
    void integerBoxFiltersTyping_data();
    void integerBoxFiltersTyping();
    void integerBoxFiltersKeysTypedWithModifiers_data();
    void integerBoxFiltersKeysTypedWithModifiers();
    void integerBoxKeepsControlKeysAndPaste();
    void integerBoxFiltersInputMethodCommits();
    void integerBoxTidiesOnFocusLossBeforeTheClick_data();
    void integerBoxTidiesOnFocusLossBeforeTheClick();
    void integerBoxTidiesWhenTabbingOn();
    void normalBoxTakesAnyCharacterAsTyped();
    void integerBoxRefusesDroppedText_data();
    void integerBoxRefusesDroppedText();
    void tabVisitsEveryControlInReadingOrder_data();
    void tabVisitsEveryControlInReadingOrder();
    void radioReachedByTabIsChosenBySpace();
};

void KeyboardTest::init()
{
    keySeen = {};
    keyAnswer.reset();
    LoadFreshMainWindow();
}

void KeyboardTest::cleanup()
{
    if (IsWindowLoaded(KeyWindow))
        UnloadWindow(KeyWindow, true);
    UnloadMainWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void KeyboardTest::escClosesMainWindowWhereverTheFocusIs_data()
{
    QTest::addColumn<ControlName>("focus");
    QTest::newRow("answer box") << answerBox;
    QTest::newRow("count box") << questionCountBox;
    QTest::newRow("radio button") << freeModeRadio;
    QTest::newRow("button") << startButton;
    QTest::newRow("slider") << difficultySlider;
}

// Esc is the child's way out of the program, also while typing an answer.
void KeyboardTest::escClosesMainWindowWhereverTheFocusIs()
{
    QFETCH(ControlName, focus);
    enableNumberBoxes();
    WriteProperty(MainWindow, difficultySlider, Property::Visible, 1);
    QWidget *target = Main(focus);
    target->setFocus();
    QCOMPARE(QApplication::focusWidget(), target);

    QTest::keyClick(target, Qt::Key_Escape);

    QVERIFY(!IsWindowLoaded(MainWindow));
}

// Esc in an open menu dismisses the menu, as everywhere else; ending the
// program there would throw away a child's run.
void KeyboardTest::escInAnOpenMenuClosesOnlyTheMenu()
{
    auto *bar = MainWindowWidget()->findChild<QMenuBar *>();
    QVERIFY(bar);
    QMenu *menu = bar->actions().first()->menu();
    menu->popup(bar->mapToGlobal(QPoint(0, bar->height())));
    QVERIFY(menu->isVisible());

    QTest::keyClick(menu, Qt::Key_Escape);

    QVERIFY(!menu->isVisible());
    QVERIFY(IsWindowLoaded(MainWindow));

    // Walking the menu bar with the keys (after Alt): Esc leaves the bar.
    bar->setFocus(Qt::ShortcutFocusReason);
    QTest::keyClick(bar, Qt::Key_Escape);
    QVERIFY(IsWindowLoaded(MainWindow));
}

// Enter grades the answer through the box's key handler; no button is a
// default button that Enter could click besides.
void KeyboardTest::enterInAnswerBoxReachesItsHandlerAndClicksNoButton()
{
    QTest::mouseClick(Main(freeModeRadio), Qt::LeftButton);
    box(questionCountBox)->setFocus();
    QTest::keyClicks(box(questionCountBox), "5");
    QTest::mouseClick(Main(startButton), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), Main(answerBox));
    QStringList clicked;
    QStringList watched;
    for (QPushButton *button : MainWindowWidget()->findChildren<QPushButton *>()) {
        watched << button->objectName();
        connect(button, &QPushButton::clicked, this, [&clicked, button] { clicked << button->objectName(); });
    }
    QVERIFY2(watched.contains(QString::fromUtf8(submitButton.utf8())),
             qPrintable(QStringLiteral("the OK button is not among the buttons watched for a click: ")
                        + watched.join(", ")));

    QTest::keyClicks(box(answerBox), "7");
    QTest::keyClick(box(answerBox), Qt::Key_Return);

    QCOMPARE(correctCount + wrongCount, 1);
    QCOMPARE(clicked, QStringList());
}

void KeyboardTest::keyHandlerGetsCodeAndShiftState_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("shift");
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier) << 13 << 0;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 13 << 0;
    QTest::newRow("Ctrl+Enter") << int(Qt::Key_Return) << int(Qt::ControlModifier) << 13 << 1;
    QTest::newRow("Shift+Enter") << int(Qt::Key_Return) << int(Qt::ShiftModifier) << 13 << 2;
    QTest::newRow("Alt+Enter") << int(Qt::Key_Return) << int(Qt::AltModifier) << 13 << 4;
    QTest::newRow("Ctrl+Shift+A") << int(Qt::Key_A) << int(Qt::ControlModifier | Qt::ShiftModifier) << 65 << 3;
    QTest::newRow("digit") << int(Qt::Key_7) << int(Qt::NoModifier) << 55 << 0;
}

void KeyboardTest::keyHandlerGetsCodeAndShiftState()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, code);
    QFETCH(int, shift);
    LoadStartupWindow(KeyWindow);
    QWidget *edit = keyWindowControl(keyedBox);
    edit->setFocus();

    // QTest presses the modifier keys first, as a keyboard does; the handler
    // sees those as keys of their own (17 Ctrl, 16 Shift, 18 Alt).
    QTest::keyClick(edit, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    QCOMPARE(keySeen.count, 1 + qPopulationCount(uint(modifiers & ~Qt::KeypadModifier)));
    QCOMPARE(keySeen.code, code);
    QCOMPARE(keySeen.shift, shift);
}

// A handler that returns false keeps the key from the box; no answer lets
// it through.
void KeyboardTest::keyHandlerCanDiscardTheKey()
{
    LoadStartupWindow(KeyWindow);
    auto *edit = qobject_cast<QLineEdit *>(keyWindowControl(keyedBox));
    edit->setFocus();

    keyAnswer = false;
    QTest::keyClicks(edit, "ab");
    QCOMPARE(edit->text(), QString());
    keyAnswer = true;
    QTest::keyClicks(edit, "cd");
    QCOMPARE(edit->text(), QStringLiteral("cd"));
    keyAnswer.reset();
    QTest::keyClicks(edit, "ef");
    QCOMPARE(edit->text(), QStringLiteral("cdef"));
    QCOMPARE(keySeen.count, 6);
}

void KeyboardTest::arrowsOnRadioMoveLikeTab_data()
{
    tabOrderColumns();
    mainWindowTabRows();
}

// Right and Down on a radio button land where Tab lands from it, Left and Up
// where Shift+Tab lands, out of the mode group too: a child without a mouse
// can leave the group with the arrows. An arrow must not switch the mode:
// choosing it is a click of its own.
void KeyboardTest::arrowsOnRadioMoveLikeTab()
{
    QFETCH(QString, window);
    QFETCH(ControlName, chosen);
    QFETCH(QStringList, order);
    const WindowLayout &layout = LayoutAfterChoosing(window, chosen);
    struct Move {
        QString from;
        Qt::Key key;
        QString expected;
        QString landed;
    };
    QList<Move> moves;
    QStringList checkedBefore, checkedAfter;
    qsizetype clicks = 0;
    WhileShown(layout, [&] {
        const auto radios = LoadedWindow(layout)->findChildren<QRadioButton *>();
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        for (QRadioButton *radio : radios) {
            checkedBefore << (radio->isChecked() ? radio->objectName() : QString());
            spies.push_back(std::make_unique<QSignalSpy>(radio, &QRadioButton::clicked));
            spies.push_back(std::make_unique<QSignalSpy>(radio, &QRadioButton::toggled));
        }
        for (qsizetype i = 0; i < order.size(); ++i) {
            if (!qobject_cast<QRadioButton *>(ControlNamed(layout, order[i])))
                continue;
            const QString next = order[(i + 1) % order.size()];
            const QString previous = order[(i + order.size() - 1) % order.size()];
            for (auto [key, expected] : {std::pair{Qt::Key_Right, next}, std::pair{Qt::Key_Down, next},
                                         std::pair{Qt::Key_Left, previous}, std::pair{Qt::Key_Up, previous}}) {
                ControlNamed(layout, order[i])->setFocus(Qt::OtherFocusReason);
                QTest::keyClick(QApplication::focusWidget(), key);
                moves << Move{order[i], key, expected, FocusName()};
            }
        }
        for (QRadioButton *radio : radios)
            checkedAfter << (radio->isChecked() ? radio->objectName() : QString());
        for (const auto &spy : spies)
            clicks += spy->size();
    });
    if (QTest::currentTestFailed())
        return;

    QVERIFY2(!moves.isEmpty(), "no radio button in this row's Tab order, so no arrow was tried");
    for (const Move &move : moves)
        QVERIFY2(move.landed == move.expected,
                 qPrintable(QStringLiteral("%1 %2 landed on %3, not %4")
                                .arg(move.from, QKeySequence(move.key).toString(), move.landed, move.expected)));
    QCOMPARE(checkedAfter, checkedBefore);
    QCOMPARE(clicks, 0);
}

void KeyboardTest::integerBoxFiltersTyping_data()
{
    QTest::addColumn<ControlName>("control");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("letters") << questionCountBox << "abc"
                             << "";
    QTest::newRow("blank") << questionCountBox << " "
                           << "";
    QTest::newRow("full stop") << answerBox << "2.5"
                               << "25";
    QTest::newRow("full-width digits") << answerBox << "１２"
                                       << "";
    QTest::newRow("full-width minus and stop") << questionCountBox << "－。"
                                               << "";
    QTest::newRow("plus sign") << answerBox << "+3"
                               << "3";
    QTest::newRow("minus anywhere") << questionCountBox << "1-2-"
                                    << "1-2-";
    QTest::newRow("leading zeros as typed") << answerBox << "-007"
                                            << "-007";
    QTest::newRow("mixed") << answerBox << "a1 b2.c3"
                           << "123";
}

void KeyboardTest::integerBoxFiltersTyping()
{
    QFETCH(ControlName, control);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    enableNumberBoxes();
    QLineEdit *edit = box(control);
    edit->setFocus();

    type(edit, typed);

    QCOMPARE(edit->text(), kept);
}

void KeyboardTest::integerBoxFiltersKeysTypedWithModifiers_data()
{
    QTest::addColumn<ControlName>("control");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");  // as X gives it
    QTest::addColumn<QString>("kept");
    QTest::newRow("Alt+A") << questionCountBox << int(Qt::Key_A) << int(Qt::AltModifier) << "a"
                           << "1";
    QTest::newRow("Alt+.") << questionCountBox << int(Qt::Key_Period) << int(Qt::AltModifier) << "."
                           << "1";
    QTest::newRow("Alt+Shift+X") << answerBox << int(Qt::Key_X) << int(Qt::AltModifier | Qt::ShiftModifier) << "X"
                                 << "1";
    QTest::newRow("Super+B") << answerBox << int(Qt::Key_B) << int(Qt::MetaModifier) << "b"
                             << "1";
    QTest::newRow("Ctrl+Super+B") << answerBox << int(Qt::Key_B) << int(Qt::ControlModifier | Qt::MetaModifier) << "b"
                                  << "1";
    // AltGr arrives as Ctrl+Alt on some systems, as a group switch on others.
    QTest::newRow("AltGr letter as Ctrl+Alt")
        << questionCountBox << int(Qt::Key_Q) << int(Qt::ControlModifier | Qt::AltModifier) << "@"
        << "1";
    QTest::newRow("AltGr minus as Ctrl+Alt")
        << questionCountBox << int(Qt::Key_Minus) << int(Qt::ControlModifier | Qt::AltModifier) << "-"
        << "1-";
    QTest::newRow("AltGr digit as group switch") << answerBox << int(Qt::Key_2) << int(Qt::GroupSwitchModifier) << "2"
                                                 << "12";
    QTest::newRow("Ctrl+Z as X gives it") << questionCountBox << int(Qt::Key_Z) << int(Qt::ControlModifier) << "\x1a"
                                          << "";
    QTest::newRow("Ctrl+Z with its letter") << answerBox << int(Qt::Key_Z) << int(Qt::ControlModifier) << "z"
                                            << "";
}

// A character is typed whatever modifier is held with its key, so Alt, the
// logo key and AltGr type nothing but digits and "-" into an integer box;
// Ctrl chords go on editing. Each row types "1" first.
void KeyboardTest::integerBoxFiltersKeysTypedWithModifiers()
{
    QFETCH(ControlName, control);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(QString, kept);
    enableNumberBoxes();
    QLineEdit *edit = box(control);
    edit->setFocus();
    type(edit, "1");

    QTest::sendKeyEvent(QTest::Click, edit, Qt::Key(key), text, Qt::KeyboardModifiers(modifiers));

    QCOMPARE(edit->text(), kept);
}

// Only typed characters are filtered: editing keys work and a paste goes in
// as it is, to be tidied when the box is left.
void KeyboardTest::integerBoxKeepsControlKeysAndPaste()
{
    enableNumberBoxes();
    QLineEdit *edit = box(answerBox);
    edit->setFocus();
    type(edit, "123");
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(edit->text(), QStringLiteral("12"));
    QTest::keyClick(edit, Qt::Key_Left);
    type(edit, "9");
    QCOMPARE(edit->text(), QStringLiteral("192"));

    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(edit->selectedText(), QStringLiteral("192"));
    paste(edit, QStringLiteral("ab -1.x"));
    QCOMPARE(edit->text(), QStringLiteral("ab -1.x"));

    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QGuiApplication::clipboard()->setText(QStringLiteral("１5"));
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit->text(), QStringLiteral("１5"));
}

// Children type with a Chinese input method on; what it commits counts as
// typed.
void KeyboardTest::integerBoxFiltersInputMethodCommits()
{
    enableNumberBoxes();
    QLineEdit *edit = box(questionCountBox);
    edit->setFocus();
    type(edit, "4");

    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("1２a-3 。五"));
    QApplication::sendEvent(edit, &commit);

    QCOMPARE(edit->text(), QStringLiteral("41-3"));
}

void KeyboardTest::integerBoxTidiesOnFocusLossBeforeTheClick_data()
{
    QTest::addColumn<QString>("entered");
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<QString>("tidied");
    QTest::newRow("leading zeros") << "007" << false << "7";
    QTest::newRow("zero") << "0" << false << "";
    QTest::newRow("double zero") << "00" << false << "";
    QTest::newRow("minus zero") << "-0" << false << "";
    QTest::newRow("lone minus") << "-" << false << "";
    QTest::newRow("minus inside") << "12-3" << false << "12";
    QTest::newRow("above 32 bits") << "99999999999" << false << "2147483647";
    QTest::newRow("below 32 bits") << "-99999999999" << false << "-2147483648";
    QTest::newRow("wraps past 64 bits") << "18446744073709551617" << false << "1";
    QTest::newRow("pasted letters") << "abc" << true << "";
    QTest::newRow("pasted decimal") << "2.5" << true << "2";
    QTest::newRow("pasted blanks and sign") << "  +42x" << true << "42";
    QTest::newRow("plain number stays") << "15" << false << "15";
    QTest::newRow("negative number stays") << "-15" << false << "-15";
}

// Grading reads the answer when OK is clicked: by then the box must hold
// its tidied text, and its text-changed must already have run.
void KeyboardTest::integerBoxTidiesOnFocusLossBeforeTheClick()
{
    QFETCH(QString, entered);
    QFETCH(bool, pasted);
    QFETCH(QString, tidied);
    enableNumberBoxes();
    QLineEdit *edit = box(questionCountBox);
    edit->setFocus();
    if (pasted)
        paste(edit, entered);
    else
        type(edit, entered);
    QCOMPARE(edit->text(), entered);
    QStringList order;
    connect(edit, &QLineEdit::textChanged, this, [&] { order << "text-changed"; });
    connect(qobject_cast<QPushButton *>(Main(spareButton)), &QPushButton::clicked, this, [&] { order << "clicked"; });

    QTest::mouseClick(Main(spareButton), Qt::LeftButton);

    QCOMPARE(edit->text(), tidied);
    QCOMPARE(QApplication::focusWidget(), Main(spareButton));
    const QStringList expected = tidied == entered ? QStringList{"clicked"} : QStringList{"text-changed", "clicked"};
    QCOMPARE(order, expected);
    disconnect(edit, nullptr, this, nullptr);
    disconnect(Main(spareButton), nullptr, this, nullptr);
}

void KeyboardTest::integerBoxTidiesWhenTabbingOn()
{
    enableNumberBoxes();
    QLineEdit *edit = box(answerBox);
    edit->setFocus();
    type(edit, "007");
    QSignalSpy changed(edit, &QLineEdit::textChanged);

    QTest::keyClick(edit, Qt::Key_Tab);

    QVERIFY(QApplication::focusWidget() != edit);
    QCOMPARE(edit->text(), QStringLiteral("7"));
    QCOMPARE(changed.size(), 1);
}

// RangeWindow's boxes are normal ones: anything typed stays as typed.
void KeyboardTest::normalBoxTakesAnyCharacterAsTyped()
{
    LoadStartupWindow(KeyWindow);
    auto *edit = qobject_cast<QLineEdit *>(keyWindowControl(plainBox));
    edit->setFocus();

    type(edit, "a .１２-007");
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("五"));
    QApplication::sendEvent(edit, &commit);
    QTest::mouseClick(keyWindowControl(keyButton), Qt::LeftButton);

    QCOMPARE(edit->text(), QStringLiteral("a .１２-007五"));
}

void KeyboardTest::integerBoxRefusesDroppedText_data()
{
    QTest::addColumn<ControlName>("control");
    QTest::addColumn<QString>("dropped");
    QTest::newRow("letters on the count") << questionCountBox << "abc";
    QTest::newRow("decimal on the answer") << answerBox << "2.5";
    QTest::newRow("plain digits on the answer") << answerBox << "12";
}

// A drop gives the box no focus, so nothing would tidy what it brought:
// "abc" as the count would start a run that never ends, and "2.5" would be
// graded as 2.5. The boxes take no drops at all, digits included.
void KeyboardTest::integerBoxRefusesDroppedText()
{
    QFETCH(ControlName, control);
    QFETCH(QString, dropped);
    enableNumberBoxes();
    QLineEdit *edit = box(control);
    edit->setText(QStringLiteral("7"));
    QSignalSpy changed(edit, &QLineEdit::textChanged);

    QVERIFY(!edit->acceptDrops());
    QVERIFY(!DropText(edit, dropped));

    QCOMPARE(edit->text(), QStringLiteral("7"));
    QVERIFY(changed.isEmpty());
}

void KeyboardTest::tabVisitsEveryControlInReadingOrder_data()
{
    tabOrderColumns();
    mainWindowTabRows();
    settingsWindowTabRows();
}

// Tab walks every shown, usable control as they read, top to bottom and left
// to right, each radio button included (the toolkit alone stops at one of a
// group), and wraps around; Shift+Tab walks back. A box entered by Tab has
// its text selected, ready to be typed over.
void KeyboardTest::tabVisitsEveryControlInReadingOrder()
{
    QFETCH(QString, window);
    QFETCH(ControlName, chosen);
    QFETCH(QStringList, order);
    const WindowLayout &layout = LayoutAfterChoosing(window, chosen);
    QStringList forward;
    QStringList backward;
    QStringList notSelected;
    WhileShown(layout, [&] {
        ControlNamed(layout, order.first())->setFocus(Qt::OtherFocusReason);
        for (qsizetype i = 0; i < order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            forward << FocusName();
            if (auto *edit = qobject_cast<QLineEdit *>(QApplication::focusWidget()))
                if (edit->selectedText() != edit->text())
                    notSelected << edit->objectName();
        }
        // Shift+Tab as the keyboard sends it.
        for (qsizetype i = 0; i < order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            backward << FocusName();
        }
    });
    if (QTest::currentTestFailed())
        return;

    QCOMPARE(forward, order.mid(1) << order.first());
    QStringList reversed(order.rbegin(), order.rend());
    QCOMPARE(backward, reversed);
    QCOMPARE(notSelected, QStringList());
}

// The mode not chosen is reached by Tab and chosen by Space like by a click;
// the arrows' rule (focus only) is left as it is.
void KeyboardTest::radioReachedByTabIsChosenBySpace()
{
    QTest::mouseClick(Main(freeModeRadio), Qt::LeftButton);
    auto *contest = qobject_cast<QRadioButton *>(Main(contestModeRadio));
    QSignalSpy clicked(contest, &QRadioButton::clicked);
    Main(startButton)->setFocus();
    QTest::keyClick(Main(startButton), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(contest));
    QVERIFY(!contest->isChecked());

    QTest::keyClick(contest, Qt::Key_Space);

    QVERIFY(contest->isChecked());
    QVERIFY(!qobject_cast<QRadioButton *>(Main(freeModeRadio))->isChecked());
    QCOMPARE(clicked.size(), 1);
    QVERIFY(Main(difficultySlider)->isVisible());  // the contest view, from its click handler
}

QTEST_MAIN(KeyboardTest)
#include "test_keyboard.moc"
