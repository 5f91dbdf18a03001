/*
 * Drives the operator and range settings windows through the main window's menu as a user would.
 * It then checks the program-wide operatorEnabled and numberRange arrays, the boxes shown, and
 * what the next opening displays. init loads a fresh main window before each slot and cleanup
 * unloads it, so every slot starts from all four operators and operands 1 to 50. Every window
 * check takes one path: UseWindow has ChooseMenuItem trigger the menu action, runs the slot's code
 * inside the modal window's loop through ActInsideModal, then closes the window if it is still
 * open and reports that. Refusals are read from a MessageBoxLog by title and text.
 */
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <array>
#include <cstdint>
#include <functional>

#include "services/gbk.h"
#include "services/random.h"
#include "state/globals.h"
#include "window/loaded_windows.h"
#include "window/widgets/layout_window.h"
#include "settings/about_box.h"
#include "settings/operator_window.h"
#include "settings/range_window.h"
#include "settings/settings_check.h"
#include "practice/main_window.h"
#include "practice/question.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/modal_helpers.h"
#include "tests/support/operator_choice.h"

using namespace MainControls;

namespace {

// Matched exactly against each QAction's text.
const QString operatorItem = QStringLiteral("设置运算符号");
const QString rangeItem = QStringLiteral("设置数值范围");

// Triggers the first action under the main window whose text matches item; when none matches, it
// records a failure instead.
void ChooseMenuItem(const QString &item)
{
    for (QAction *action : MainWindowWidget()->findChildren<QAction *>()) {
        if (action->text() == item) {
            action->trigger();
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no menu item ") + item));
}

// Chooses a menu item that opens a modal window and runs `act` inside the
// window's own loop. A window that `act` leaves open is then closed by its
// close box, so a failing check never leaves the test waiting; the result
// says whether it was left open. That is looked at once `settled` holds: a
// box that `act` brought up has to be answered first, and in the browser it
// is answered only after `act` has returned. A window that never opens fails
// the test.
bool UseWindow(
    const QString &menuItem, const std::function<void(QWidget *)> &act,
    const std::function<bool()> &settled = [] { return true; })
{
    // Stays false when the window has closed itself, as after an accepted OK.
    bool leftOpen = false;
    ActInsideModal(
        QStringLiteral("the window of ") + menuItem, [&] { ChooseMenuItem(menuItem); },
        [&](QWidget *window) {
            // The QPointer turns null if the window is destroyed, so the later check never touches
            // a deleted widget.
            QPointer<QWidget> guard(window);
            act(window);
            OnceTrue(settled, [&leftOpen, guard] {
                // A window counts as left open only if it still exists and is visible. Closing it
                // ends its modal loop, which lets ActInsideModal return.
                leftOpen = guard && guard->isVisible();
                if (leftOpen)
                    guard->close();
            });
        });
    return leftOpen;
}

// Null if the named control is not a check box.
QCheckBox *OperatorBox(ControlName name)
{
    return qobject_cast<QCheckBox *>(ControlWidget(OperatorWindow, name));
}

QLineEdit *RangeBox(ControlName name)
{
    // Null if the named control is not a QLineEdit.
    return qobject_cast<QLineEdit *>(ControlWidget(RangeWindow, name));
}

OperatorChoice TickedBoxes()
{
    // One entry per row of operatorForms, set from whether that row's box is ticked.
    OperatorChoice ticked;
    for (const OperatorForm &form : operatorForms)
        ticked.Set(form.op, OperatorBox(OperatorControls::BoxOf(form.op))->isChecked());
    return ticked;
}

// Clicks only the boxes whose state differs from choice, by mouse so they toggle as for a user.
// Afterwards exactly the chosen boxes are ticked.
void TickOnly(const OperatorChoice &choice)
{
    for (const OperatorForm &form : operatorForms)
        if (OperatorBox(OperatorControls::BoxOf(form.op))->isChecked() != choice[form.op])
            QTest::mouseClick(OperatorBox(OperatorControls::BoxOf(form.op)), Qt::LeftButton);
}

void TypeOver(QLineEdit *box, const QString &text)
{
    // Ctrl+A then Backspace clears the start text, such as 1 or 50, so the typed text stands alone
    // rather than being added to it.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Backspace);
    // keyClicks() sends Latin-1 only; a full-width digit arrives as the key
    // text a Chinese input method gives.
    for (const QChar c : text) {
        // ASCII goes through keyClick; any other character goes as key text with no key code.
        if (c.unicode() < 128)
            QTest::keyClick(box, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Both windows name their OK button alike; each declares it as its own.
ControlName OkButtonOf(const WindowLayout &window)
{
    // The layout is told apart by address, so any layout other than RangeWindow gets the operator
    // window's button.
    return &window == &RangeWindow ? RangeControls::okButton : OperatorControls::okButton;
}

void ClickOk(const WindowLayout &window)
{
    QTest::mouseClick(ControlWidget(window, OkButtonOf(window)), Qt::LeftButton);
}

QPair<int, int> StoredRange()
{
    // Read as stored, without ordering, so a swapped pair shows as swapped.
    return {(*numberRange)(SmallestOperand), (*numberRange)(LargestOperand)};
}

}  // namespace

class SettingsTest : public QObject
{
    Q_OBJECT

private slots:
    // A fresh window before each slot gives the start settings that slots such as
    // leavingWithoutOkStoresNothing compare against.
    void init() { LoadFreshMainWindow(); }
    void cleanup() { UnloadMainWindow(); }

    void windowsOpenWithTheStartSettings();
    void windowsAreFixedAt380By250_data();
    void windowsAreFixedAt380By250();
    void windowsOpenWithTheirFrameCentred_data();
    void windowsOpenWithTheirFrameCentred();
    void controlAsBuilt_data();
    void controlAsBuilt();
    void operatorOkStoresTheBoxes_data();
    void operatorOkStoresTheBoxes();
    void rangeOkStoresTheConvertedTexts_data();
    void rangeOkStoresTheConvertedTexts();
    void leavingWithoutOkStoresNothing_data();
    void leavingWithoutOkStoresNothing();
    void refusalKeepsWindowAndSettings_data();
    void refusalKeepsWindowAndSettings();
    void acceptedEdgeSettingsDrawEveryQuestion_data();
    void acceptedEdgeSettingsDrawEveryQuestion();
    void settingsDuringARunApplyFromTheNextQuestion();
    void aboutNoteToTheByte();
    void rangeBoxesTakeDroppedText();
};

// Each window shows the settings as the program starts: all four operators,
// operands 1 to 50.
void SettingsTest::windowsOpenWithTheStartSettings()
{
    OperatorChoice ticked;
    QString title;
    bool modal = false;
    // True here means nothing closed the window during act, so UseWindow closed it afterwards.
    QVERIFY(UseWindow(operatorItem, [&](QWidget *window) {
        ticked = TickedBoxes();
        // Title and modality are read while the window is up, since it is gone once UseWindow
        // returns.
        title = window->windowTitle();
        modal = window->isModal();
    }));
    QCOMPARE(SignsOf(ticked), SignsOf(everyOperator));
    QCOMPARE(title, QStringLiteral("符号设置"));
    QVERIFY(modal);

    QString smallest;
    QString largest;
    QVERIFY(UseWindow(rangeItem, [&](QWidget *window) {
        smallest = RangeBox(RangeControls::smallestBox)->text();
        largest = RangeBox(RangeControls::largestBox)->text();
        title = window->windowTitle();
    }));
    QCOMPARE(smallest, QStringLiteral("1"));
    QCOMPARE(largest, QStringLiteral("50"));
    QCOMPARE(title, QStringLiteral("数值设置"));
}

// Both windows keep their outer size, frame included, whatever the window
// manager's frame.
void SettingsTest::windowsAreFixedAt380By250_data()
{
    QTest::addColumn<bool>("rangeWindow");
    // The window's own control name, under which ReadInteger reads its width as the program sees
    // it.
    QTest::addColumn<QByteArray>("windowName");

    QTest::newRow("符号设置") << false << QByteArray("OperatorWindow");
    QTest::newRow("数值设置") << true << QByteArray("RangeWindow");
}

void SettingsTest::windowsAreFixedAt380By250()
{
    QFETCH(bool, rangeWindow);
    QFETCH(QByteArray, windowName);

    const WindowLayout &layout = rangeWindow ? RangeWindow : OperatorWindow;
    int width = 0;
    QSize outer;
    bool fixed = false;
    QVERIFY(UseWindow(rangeWindow ? rangeItem : operatorItem, [&](QWidget *window) {
        width = ReadInteger(layout, ControlName{windowName.constData()}, Property::Width);
        // frameGeometry includes the title bar and border, so this is the outer size, not the
        // client area.
        outer = window->frameGeometry().size();
        // Equal minimum and maximum sizes mean the window cannot be resized.
        fixed = window->minimumSize() == window->maximumSize();
    }));
    QCOMPARE(width, 380);
    QCOMPARE(outer, QSize(380, 250));
    QVERIFY(fixed);
}

void SettingsTest::windowsOpenWithTheirFrameCentred_data()
{
    QTest::addColumn<bool>("rangeWindow");
    QTest::addColumn<bool>("mainWindowMoved");
    QTest::newRow("符号设置") << false << false;
    QTest::newRow("数值设置") << true << false;
    QTest::newRow("符号设置, main window moved away") << false << true;
    QTest::newRow("数值设置, main window moved away") << true << true;
}

// Each window opens with its frame, title bar included, in the middle of the
// screen, wherever the main window stands: the owner does not pull it over
// itself.
void SettingsTest::windowsOpenWithTheirFrameCentred()
{
    QFETCH(bool, rangeWindow);
    QFETCH(bool, mainWindowMoved);
    // Moving the main window to the corner shows the settings window is centred on the screen, not
    // on its owner.
    if (mainWindowMoved)
        MainWindowWidget()->move(0, 0);
    // The usable area of the main window's screen, which leaves out areas such as task bars.
    const QRectF screen = MainWindowWidget()->screen()->availableGeometry();
    QRectF frame;
    QVERIFY(
        UseWindow(rangeWindow ? rangeItem : operatorItem, [&](QWidget *window) { frame = window->frameGeometry(); }));
    QCOMPARE(frame.size(), QSizeF(380, 250));
    QCOMPARE(frame.center(), screen.center());
}

// Each control of the two windows as the program builds it from their layout
// tables: kind, place on the window's client area, size and text at opening
// (the range boxes show the start settings).
void SettingsTest::controlAsBuilt_data()
{
    QTest::addColumn<bool>("rangeWindow");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");

    // Each row is named by window and control, for example 符号设置/按钮确定.
    const auto row = [](bool range, const char *name, const char *className, QRect geometry, const char *text) {
        QTest::addRow("%s/%s", range ? "数值设置" : "符号设置", name)
            << range << QByteArray(name) << className << geometry << QString::fromUtf8(text);
    };
    row(false, "按钮确定", "QPushButton", {256, 160, 72, 32}, "确定");
    row(false, "标签1", "QLabel", {17, 24, 236, 32}, "请选择要计算的符号(默认四则混合运算）：");
    row(false, "选择框减", "QCheckBox", {108, 85, 64, 24}, "减法");
    row(false, "选择框乘", "QCheckBox", {204, 85, 64, 24}, "乘法");
    row(false, "选择框除", "QCheckBox", {300, 85, 64, 24}, "除法");
    row(false, "选择框加", "QCheckBox", {12, 85, 64, 24}, "加法");
    row(true, "按钮确定", "QPushButton", {256, 168, 72, 32}, "确定");
    row(true, "标签3", "QLabel", {103, 126, 40, 24}, "最大：");
    row(true, "标签2", "QLabel", {103, 86, 32, 24}, "最小：");
    // EditBox is checked by class name. RangeBox casts it to QLineEdit, so its text comes out
    // through the QLineEdit branch below.
    row(true, "编辑框1", "EditBox", {152, 88, 80, 20}, "1");
    row(true, "编辑框2", "EditBox", {152, 128, 80, 20}, "50");
    row(true, "标签1", "QLabel", {16, 32, 272, 32}, "请输入要计算的数值范围（默认1-50）：");
}

void SettingsTest::controlAsBuilt()
{
    QFETCH(bool, rangeWindow);
    QFETCH(QByteArray, name);
    QFETCH(QString, className);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);

    const WindowLayout &layout = rangeWindow ? RangeWindow : OperatorWindow;
    QString classShown;
    bool onClientArea = false;
    QRect placed;
    int left = -1;
    int width = -1;
    QString textShown;
    QVERIFY(UseWindow(rangeWindow ? rangeItem : operatorItem, [&](QWidget *window) {
        QWidget *w = ControlWidget(layout, ControlName{name.constData()});
        // A missing control leaves the defaults, so the comparisons below fail under this row's
        // name instead of dereferencing null.
        if (!w)
            return;
        classShown = QString::fromLatin1(w->metaObject()->className());
        // Controls sit on a client-area widget whose parent is the window, not on the window
        // itself.
        onClientArea = w->parentWidget() && w->parentWidget()->parentWidget() == window;
        placed = w->geometry();
        // Left and width as the program reads them must agree with the widget's actual geometry.
        left = ReadInteger(layout, ControlName{name.constData()}, Property::Left);
        width = ReadInteger(layout, ControlName{name.constData()}, Property::Width);
        // Labels, buttons and line edits are separate Qt classes, so at most one branch matches.
        if (auto *label = qobject_cast<QLabel *>(w))
            textShown = label->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            textShown = button->text();
        else if (auto *edit = qobject_cast<QLineEdit *>(w))
            textShown = edit->text();
    }));
    QCOMPARE(classShown, className);
    QVERIFY(onClientArea);
    QCOMPARE(placed, geometry);
    QCOMPARE(left, geometry.left());
    QCOMPARE(width, geometry.width());
    QCOMPARE(textShown, text);
}

// The boxes show exactly the chosen operators (any flag other than 0), OK
// writes the ticked boxes back as 1 or 0 and closes at once, and the next
// opening shows the stored choice.
void SettingsTest::operatorOkStoresTheBoxes_data()
{
    QTest::addColumn<OperatorChoice>("before");
    QTest::addColumn<int>("flag");  // stored for each operator of `before`
    QTest::addColumn<OperatorChoice>("ticked");

    // Clearing × and ÷ leaves only + and -.
    QTest::newRow("clear × and ÷") << everyOperator << 1 << OperatorChoice{Addition, Subtraction};
    QTest::newRow("division alone") << everyOperator << 1 << OperatorChoice{Division};
    // Flag 7 checks that any non-zero flag shows as ticked and comes back stored as 1.
    QTest::newRow("any non-zero flag shows ticked and is stored as 1")
        << OperatorChoice{Addition, Multiplication} << 7 << OperatorChoice{Addition, Multiplication};
}

void SettingsTest::operatorOkStoresTheBoxes()
{
    QFETCH(OperatorChoice, before);
    QFETCH(int, flag);
    QFETCH(OperatorChoice, ticked);

    // Stores flag, rather than 1, for each operator of before.
    StoreChoice(before, flag);
    OperatorChoice shownAtOpening;
    // False here, because an accepted OK closes the window during act.
    QVERIFY(!UseWindow(operatorItem, [&](QWidget *) {
        shownAtOpening = TickedBoxes();
        TickOnly(ticked);
        ClickOk(OperatorWindow);
    }));
    QCOMPARE(SignsOf(shownAtOpening), SignsOf(before));
    // Each flag is now exactly 1 or 0, whatever was stored before.
    for (Operator op : allOperators)
        QCOMPARE((*operatorEnabled)(op), ticked[op] ? 1 : 0);

    // The reopened window is built from the stored choice.
    QVERIFY(UseWindow(operatorItem, [&](QWidget *) { shownAtOpening = TickedBoxes(); }));
    QCOMPARE(SignsOf(shownAtOpening), SignsOf(ticked));
}

// OK converts each text as the program converts numbers (cut toward zero,
// low 32 bits, 0 for no number) and stores the pair as typed, unordered;
// the next opening shows what was stored.
void SettingsTest::rangeOkStoresTheConvertedTexts_data()
{
    QTest::addColumn<OperatorChoice>("operators");
    QTest::addColumn<QString>("smallestText");
    QTest::addColumn<QString>("largestText");
    QTest::addColumn<int>("smallest");
    QTest::addColumn<int>("largest");

    QTest::newRow("plain numbers") << everyOperator << "5"
                                   << "20" << 5 << 20;
    QTest::newRow("swapped bounds stored as typed") << everyOperator << "50"
                                                    << "1" << 50 << 1;
    QTest::newRow("cut toward zero") << everyOperator << "12.7"
                                     << "-3.9" << 12 << -3;
    // Division is left out: a range of 0 to 0 with division would be refused.
    QTest::newRow("no number gives 0") << OperatorChoice{Addition, Subtraction, Multiplication} << "abc"
                                       << "" << 0 << 0;
    // Full-width digits count as digits, so １２ becomes 12.
    QTest::newRow("full-width digits") << everyOperator << "１２"
                                       << "50" << 12 << 50;
    // 3000000000 keeps its low 32 bits, -1294967296, as TruncateToInteger gives.
    QTest::newRow("low 32 bits kept") << everyOperator << "3000000000"
                                      << "50" << -1294967296 << 50;
}

void SettingsTest::rangeOkStoresTheConvertedTexts()
{
    QFETCH(OperatorChoice, operators);
    QFETCH(QString, smallestText);
    QFETCH(QString, largestText);
    QFETCH(int, smallest);
    QFETCH(int, largest);

    // The range check weighs the stored operators, so they are set first.
    StoreChoice(operators);
    QVERIFY(!UseWindow(rangeItem, [&](QWidget *) {
        TypeOver(RangeBox(RangeControls::smallestBox), smallestText);
        TypeOver(RangeBox(RangeControls::largestBox), largestText);
        ClickOk(RangeWindow);
    }));
    QCOMPARE(StoredRange(), qMakePair(smallest, largest));

    QString shownSmallest;
    QString shownLargest;
    QVERIFY(UseWindow(rangeItem, [&](QWidget *) {
        shownSmallest = RangeBox(RangeControls::smallestBox)->text();
        shownLargest = RangeBox(RangeControls::largestBox)->text();
    }));
    // The stored integer comes back as its decimal text, so 12.7 reopens as 12.
    QCOMPARE(shownSmallest, QString::number(smallest));
    QCOMPARE(shownLargest, QString::number(largest));
}

// Only OK applies: Esc and the close box end the window with the settings
// untouched, Enter clicks nothing, and the next opening is built afresh from
// the stored settings rather than from what was left in the boxes.
void SettingsTest::leavingWithoutOkStoresNothing_data()
{
    QTest::addColumn<bool>("rangeWindow");
    QTest::addColumn<QString>("way");

    QTest::newRow("operators, Esc") << false << "Esc";
    QTest::newRow("operators, close box") << false << "close box";
    QTest::newRow("operators, Enter on OK") << false << "Enter";
    QTest::newRow("range, Esc") << true << "Esc";
    QTest::newRow("range, close box") << true << "close box";
    QTest::newRow("range, Enter on OK") << true << "Enter";
}

void SettingsTest::leavingWithoutOkStoresNothing()
{
    QFETCH(bool, rangeWindow);
    QFETCH(QString, way);

    const WindowLayout &layout = rangeWindow ? RangeWindow : OperatorWindow;
    const QString item = rangeWindow ? rangeItem : operatorItem;
    const bool leftOpen = UseWindow(item, [&](QWidget *window) {
        // Keys go to a control inside the window, as a user's key press would arrive.
        QWidget *focus = nullptr;
        if (rangeWindow) {
            TypeOver(RangeBox(RangeControls::smallestBox), QStringLiteral("5"));
            TypeOver(RangeBox(RangeControls::largestBox), QStringLiteral("20"));
            focus = RangeBox(RangeControls::largestBox);
        } else {
            TickOnly(OperatorChoice{Addition});
            focus = OperatorBox(OperatorControls::additionBox);
        }
        if (way == "Esc") {
            QTest::keyClick(focus, Qt::Key_Escape);
        } else if (way == "close box") {
            window->close();
        } else {
            QWidget *ok = ControlWidget(layout, OkButtonOf(layout));
            ok->setFocus();
            // Both Return and Enter go to the focused OK button; neither clicks it, so the window
            // stays open.
            QTest::keyClick(ok, Qt::Key_Return);
            QTest::keyClick(ok, Qt::Key_Enter);
        }
    });
    // Only the Enter way leaves the window open for UseWindow to close.
    QCOMPARE(leftOpen, way == "Enter");
    // Neither the boxes ticked nor the numbers typed reached the stored settings.
    QCOMPARE(SignsOf(OperatorChoice::Stored()), SignsOf(everyOperator));
    QCOMPARE(StoredRange(), qMakePair(1, 50));

    QString shown;
    QVERIFY(UseWindow(item, [&](QWidget *) {
        shown = rangeWindow
                    ? RangeBox(RangeControls::smallestBox)->text() + ' ' + RangeBox(RangeControls::largestBox)->text()
                    : SignsOf(TickedBoxes());
    }));
    QCOMPARE(shown, rangeWindow ? QStringLiteral("1 50") : SignsOf(everyOperator));
}

// A choice that, with the other window's setting, would make drawing hang
// or overflow is refused: one box titled "提示" says what to change, nothing
// is stored, and the window stays open with what was typed.
void SettingsTest::refusalKeepsWindowAndSettings_data()
{
    QTest::addColumn<OperatorChoice>("operatorsBefore");
    QTest::addColumn<int>("smallestBefore");
    QTest::addColumn<int>("largestBefore");
    QTest::addColumn<bool>("rangeWindow");
    QTest::addColumn<OperatorChoice>("ticked");  // operator window
    QTest::addColumn<QString>("smallestText");   // range window
    QTest::addColumn<QString>("largestText");
    QTest::addColumn<QString>("refusal");

    // No operator at all is refused, whatever the range.
    QTest::newRow("no operator") << everyOperator << 1 << 50 << false << OperatorChoice{} << ""
                                 << ""
                                 << "请至少选择一种运算符号。";
    // The stored range 0 to 0 offers only 0, so ticking division would leave no divisor.
    QTest::newRow("division with 0 alone in range")
        << OperatorChoice{Addition} << 0 << 0 << false << OperatorChoice{Addition, Division} << ""
        << ""
        << "现在的数值范围只能出0，0不能做除数。请取消除法，或者先在“设置数值范围”里把最大值设为1或更大。";
    // 46341 * 46341 = 2147488281 passes 2147483647, while 46340 * 46340 = 2147395600 fits.
    QTest::newRow("multiplication past its limit")
        << OperatorChoice{Addition, Subtraction, Division} << 46341 << 46341 << false << everyOperator << ""
        << ""
        << "现在的数值太大了：乘法的结果会超出范围。请取消乘法，"
           "或者先在“设置数值范围”里把最小值和最大值都改为不超过46340的数。";
    // 2000000000 + 2000000000 overflows, while 1073741823 * 2 = 2147483646 is the largest sum that
    // fits.
    QTest::newRow("addition past its limit") << OperatorChoice{Subtraction, Division} << 2000000000 << 2000000000
                                             << false << OperatorChoice{Addition, Subtraction, Division} << ""
                                             << ""
                                             << "现在的数值太大了：加法的结果会超出范围。请取消加法，"
                                                "或者先在“设置数值范围”里把最小值和最大值都改为不超过1073741823的数。";
    // Range rows are weighed against the stored operators, here all four.
    QTest::newRow("0 to 0 with division") << everyOperator << 1 << 50 << true << OperatorChoice{} << "0"
                                          << "0"
                                          << "除法需要不为0的除数，请把最大值设为1或更大。";
    // abc and an empty box both give 0, the same as 0 to 0.
    QTest::newRow("no numbers with division") << everyOperator << 1 << 50 << true << OperatorChoice{} << "abc"
                                              << ""
                                              << "除法需要不为0的除数，请把最大值设为1或更大。";
    // Both bounds negative reach only 0, so division has no divisor.
    QTest::newRow("negatives only with division")
        << OperatorChoice{Division} << 1 << 50 << true << OperatorChoice{} << "-5"
        << "-1"
        << "除法需要不为0的除数，请把最大值设为1或更大。";
    // The same product limit as in the operator window, now reached from the range side.
    QTest::newRow("too large for multiplication")
        << everyOperator << 1 << 50 << true << OperatorChoice{} << "46341"
        << "46341"
        << "数值太大了：乘法的结果会超出范围。请把最小值和最大值都改为不超过46340的数。";
    // 1e10 keeps its low 32 bits, 1410065408, which is past the addition limit. Multiplication is
    // off, so the addition message is the one shown.
    QTest::newRow("too large for addition")
        << OperatorChoice{Addition, Subtraction} << 1 << 50 << true << OperatorChoice{} << "2000000000"
        << "1e10"
        << "数值太大了：加法的结果会超出范围。请把最小值和最大值都改为不超过1073741823的数。";
}

void SettingsTest::refusalKeepsWindowAndSettings()
{
    QFETCH(OperatorChoice, operatorsBefore);
    QFETCH(int, smallestBefore);
    QFETCH(int, largestBefore);
    QFETCH(bool, rangeWindow);
    QFETCH(OperatorChoice, ticked);
    QFETCH(QString, smallestText);
    QFETCH(QString, largestText);
    QFETCH(QString, refusal);

    StoreChoice(operatorsBefore);
    (*numberRange)(SmallestOperand) = smallestBefore;
    (*numberRange)(LargestOperand) = largestBefore;

    // Collects the boxes shown during this slot, read back below by title and text.
    MessageBoxLog log;
    QString shownAfterRefusal;
    // leftOpen is decided only once the refusal box has been logged.
    const bool leftOpen = UseWindow(
        rangeWindow ? rangeItem : operatorItem,
        [&](QWidget *) {
            if (rangeWindow) {
                TypeOver(RangeBox(RangeControls::smallestBox), smallestText);
                TypeOver(RangeBox(RangeControls::largestBox), largestText);
                ClickOk(RangeWindow);
                shownAfterRefusal =
                    RangeBox(RangeControls::smallestBox)->text() + '|' + RangeBox(RangeControls::largestBox)->text();
            } else {
                TickOnly(ticked);
                ClickOk(OperatorWindow);
                shownAfterRefusal = SignsOf(TickedBoxes());
            }
        },
        [&log] { return !log.boxes.isEmpty(); });

    // After a refusal the window is still open after act, so UseWindow closed it.
    QVERIFY(leftOpen);
    // What was typed or ticked is still shown after the refusal.
    QCOMPARE(shownAfterRefusal, rangeWindow ? smallestText + '|' + largestText : SignsOf(ticked));
    for (Operator op : allOperators)
        QCOMPARE((*operatorEnabled)(op), operatorsBefore[op] ? 1 : 0);
    QCOMPARE(StoredRange(), qMakePair(smallestBefore, largestBefore));

    // Exactly one box, so the refusal is not shown twice.
    QCOMPARE(log.boxes.size(), 1);
    QCOMPARE(log.boxes[0].title, QStringLiteral("提示"));
    QCOMPARE(log.boxes[0].text, refusal);
}

// Whatever the windows accept, every question is drawn in finite time from
// the enabled operators and the reachable operands, and its true result fits
// expectedAnswer exactly.
void SettingsTest::acceptedEdgeSettingsDrawEveryQuestion_data()
{
    QTest::addColumn<OperatorChoice>("operators");
    QTest::addColumn<QString>("smallestText");
    QTest::addColumn<QString>("largestText");

    // 0 and 1 leave 1 as the only divisor.
    QTest::newRow("division alone from 0 and 1") << OperatorChoice{Division} << "0"
                                                 << "1";
    // The negative lower bound counts as 0, so operands reach only 0 to 1.
    QTest::newRow("division with a negative lower bound") << OperatorChoice{Division} << "-5"
                                                          << "1";
    QTest::newRow("0 alone without division") << OperatorChoice{Addition, Subtraction, Multiplication} << "0"
                                              << "0";
    QTest::newRow("swapped bounds") << everyOperator << "50"
                                    << "1";
    // 46340 * 46340 = 2147395600 is the largest square that fits. The next row starts at 13573
    // because 13573 + 32767 = 46340, which puts the reach exactly at this factor.
    QTest::newRow("largest factor") << OperatorChoice{Multiplication} << "46340"
                                    << "46340";
    // Division is left out here: with no operand below 13573 it mostly waits
    // for a = b, one pair in 32768, which is finite but slow to test.
    QTest::newRow("wide range up to the largest factor")
        << OperatorChoice{Addition, Subtraction, Multiplication} << "13573"
        << "100000";
    // 1073741823 + 1073741823 = 2147483646 fits.
    QTest::newRow("largest addend") << OperatorChoice{Addition, Subtraction, Division} << "1073741823"
                                    << "1073741823";
    // Here subtraction gives 0 and division gives 1, so the top value is accepted.
    QTest::newRow("top value, subtraction and division") << OperatorChoice{Subtraction, Division} << "2147483647"
                                                         << "2147483647";
    // The negative bound counts as 0, so operands reach 0 to 32767, and 32767 * 32767 = 1073676289
    // fits.
    QTest::newRow("whole 32-bit range") << everyOperator << "-2147483648"
                                        << "2147483647";
}

void SettingsTest::acceptedEdgeSettingsDrawEveryQuestion()
{
    QFETCH(OperatorChoice, operators);
    QFETCH(QString, smallestText);
    QFETCH(QString, largestText);

    // Operators are set first, so the range check that follows weighs the new choice.
    QVERIFY(!UseWindow(operatorItem, [&](QWidget *) {
        TickOnly(operators);
        ClickOk(OperatorWindow);
    }));
    QVERIFY(!UseWindow(rangeItem, [&](QWidget *) {
        TypeOver(RangeBox(RangeControls::smallestBox), smallestText);
        TypeOver(RangeBox(RangeControls::largestBox), largestText);
        ClickOk(RangeWindow);
    }));
    QCOMPARE(SignsOf(OperatorChoice::Stored()), SignsOf(operators));
    const QPair<int, int> range = StoredRange();
    // Every text here is a plain integer, so the stored pair equals toInt of each text.
    QCOMPARE(range, qMakePair(smallestText.toInt(), largestText.toInt()));

    // The operands RandomInteger can really give with the stored pair, for example 13573 to 46340
    // for the wide row.
    const RandomReach reach = ReachOfRandomInteger(range.first, range.second);
    for (int i = 0; i < 1000; ++i) {
        NextQuestion();
        const std::int64_t a = CaptionShown(firstOperand).toLongLong();
        const std::int64_t b = CaptionShown(secondOperand).toLongLong();
        QVERIFY(a >= reach.least && a <= reach.most);
        QVERIFY(b >= reach.least && b <= reach.most);
        const QString sign = CaptionShown(operatorSign);
        QVERIFY2(sign.size() == 1 && SignsOf(operators).contains(sign), qPrintable(sign));
        std::int64_t result = 0;
        if (sign == "+") {
            result = a + b;
        } else if (sign == "-") {
            result = a - b;
            // Subtraction never shows a negative result.
            QVERIFY(result >= 0);
        } else if (sign == QStringLiteral("×")) {
            result = a * b;
        } else {
            QCOMPARE(sign, QStringLiteral("÷"));
            QVERIFY(b != 0 && a % b == 0);
            result = a / b;
        }
        // The true result, worked out in 64 bits, must equal expectedAnswer exactly, so it fits in
        // 32 bits.
        QCOMPARE(std::int64_t(expectedAnswer), result);
    }
}

// The windows can be opened during a run: the question on show stays as it
// is, and the next one comes from the new operators and range.
void SettingsTest::settingsDuringARunApplyFromTheNextQuestion()
{
    // Free mode with 10 questions; Start puts the first question on show.
    QTest::mouseClick(Main(freeModeRadio), Qt::LeftButton);
    QTest::keyClicks(Main(questionCountBox), "10");
    QTest::mouseClick(Main(startButton), Qt::LeftButton);
    const QString question = CaptionShown(firstOperand) + CaptionShown(operatorSign) + CaptionShown(secondOperand);
    // The answer kept for the question on show.
    const std::int32_t answer = expectedAnswer;
    QVERIFY(question.size() >= 3 && !question.startsWith('N'));

    QVERIFY(!UseWindow(operatorItem, [](QWidget *) {
        TickOnly(OperatorChoice{Multiplication});
        ClickOk(OperatorWindow);
    }));
    QVERIFY(!UseWindow(rangeItem, [](QWidget *) {
        TypeOver(RangeBox(RangeControls::smallestBox), QStringLiteral("7"));
        TypeOver(RangeBox(RangeControls::largestBox), QStringLiteral("7"));
        ClickOk(RangeWindow);
    }));
    // Changing both settings leaves the shown question and its answer alone.
    QCOMPARE(CaptionShown(firstOperand) + CaptionShown(operatorSign) + CaptionShown(secondOperand), question);
    QCOMPARE(expectedAnswer, answer);

    QWidget *box = Main(answerBox);
    // A right answer counts, and the next question can now only be 7×7.
    QTest::keyClicks(box, QString::number(answer));
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(correctCount, 1);
    QCOMPARE(CaptionShown(firstOperand) + CaptionShown(operatorSign) + CaptionShown(secondOperand),
             QStringLiteral("7×7"));
    QCOMPARE(expectedAnswer, 49);
}

// The note is kept byte for byte: a leading blank, empty lines 4 and 8, the
// date pushed right by 43 blanks, "\r\n" between lines and none at the end;
// the menu item shows it in a plain one-button box titled "说明".
void SettingsTest::aboutNoteToTheByte()
{
    // Gbk turns the UTF-8 literal into GBK bytes, so the note is compared byte for byte rather
    // than as a QString.
    const Text expected = Gbk(" 终于写完我的第一个完整的程序\r\n"
                              "啦，或许还有很多的不足没有发现，\r\n"
                              "但能力有限，希望大家多多指正！\r\n"
                              "\r\n"
                              "作者：林小算\r\n"
                              "QQ:012345678\r\n"
                              "邮箱：zorvik@example.org\r\n"
                              "\r\n"
                              "                                           2012.05.05");
    QCOMPARE(QByteArray::fromStdString(AboutText().bytes()), QByteArray::fromStdString(expected.bytes()));

    MessageBoxLog log;
    bool plainBox = false;
    // Runs while the box is up, the only time its icon and buttons can be read.
    log.whileOpen = [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        plainBox = box && box->icon() == QMessageBox::NoIcon && box->standardButtons() == QMessageBox::Ok;
    };
    ChooseMenuItem(QStringLiteral("软件说明"));
    QCOMPARE(log.boxes.size(), 1);
    QCOMPARE(log.boxes[0].title, QStringLiteral("说明"));
    // The box shows the note with a line feed in place of each carriage return and line feed pair.
    QCOMPARE(log.boxes[0].text, ToQString(expected).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    QVERIFY(plainBox);
}

// The range boxes are normal boxes: dropped text goes in as it is, like
// pasted text, and OK reads it as it reads anything typed.
void SettingsTest::rangeBoxesTakeDroppedText()
{
    bool taken[2] = {};
    QString smallest;
    QString largest;
    QVERIFY(UseWindow(rangeItem, [&](QWidget *) {
        // DropText reports whether the box accepted the drop.
        taken[0] = DropText(RangeBox(RangeControls::smallestBox), QStringLiteral("abc"));
        taken[1] = DropText(RangeBox(RangeControls::largestBox), QStringLiteral(".5"));
        smallest = RangeBox(RangeControls::smallestBox)->text();
        largest = RangeBox(RangeControls::largestBox)->text();
    }));
    QVERIFY(taken[0] && taken[1]);
    // Dropped text lands after the start values rather than replacing them.
    QCOMPARE(smallest, QStringLiteral("1abc"));
    QCOMPARE(largest, QStringLiteral("50.5"));
}

QTEST_MAIN(SettingsTest)
#include "test_settings.moc"
