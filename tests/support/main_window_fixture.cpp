/*
 * Gives the tests a MainWindow loaded the way the program loads it, and ways to act on it as a
 * child would. LoadFreshMainWindow unloads any earlier window, resets the program-wide counters
 * and arrays, loads the window and waits until it is active. UnloadMainWindow, which the tests
 * call when they finish, deletes the window and frees the arrays again. The other helpers reach
 * controls through the window layer by ControlName and drive them with QTest or with events sent
 * directly, so no real time passes. A control name the layer cannot find fails the running test
 * through the installed hook.
 */
#include "tests/support/main_window_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <QTimer>

#include "state/globals.h"
#include "window/loaded_windows.h"
#include "window/program.h"
#include "window/widgets/layout_window.h"
#include "window/window_layer.h"
#include "practice/main_window.h"
#include "tests/support/operator_choice.h"

using namespace MainControls;

namespace {

// A name the window layer cannot find is a slip, whichever helper passed it
// and whichever window it was meant for: the test that ran it fails.
void FailOnUnknownName(std::string_view window, std::string_view control)
{
    const QString message = QStringLiteral("no control named \"%1\" in %2")
                                .arg(QString::fromUtf8(control.data(), qsizetype(control.size())),
                                     QString::fromUtf8(window.data(), qsizetype(window.size())));
    QTest::qFail(qPrintable(message), __FILE__, __LINE__);
}

}  // namespace

void LoadFreshMainWindow()
{
    // Installed on every load, so a mistyped name in any later helper call fails the test instead
    // of passing silently.
    InstallUnknownNameHook(FailOnUnknownName);
    UnloadMainWindow();
    // Counters are zeroed before InitGlobals so that the created handler sees the same values as
    // at program start.
    changesLeft = expectedAnswer = correctCount = wrongCount = 0;
    elapsedMinutes = elapsedSeconds = 0;
    InitGlobals();
    LoadStartupWindow(MainWindow);
    // Focus and clicks behave as for a child at the keyboard only in the
    // active window.
    LayoutWindow *window = LoadedWindow(MainWindow);
    window->activateWindow();
    // QVERIFY returns from this function on failure; the test then stops at its next check.
    QVERIFY(QTest::qWaitForWindowActive(window));
}

void UnloadMainWindow()
{
    if (IsWindowLoaded(MainWindow)) {
        UnloadWindow(MainWindow, true);
        // Carries out deferred deletions now, so the old window's widgets are gone before a fresh
        // load creates new ones with the same names.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    FreeGlobals();
}

LayoutWindow *MainWindowWidget()
{
    return LoadedWindow(MainWindow);
}

QWidget *Main(ControlName control)
{
    return ControlWidget(MainWindow, control);
}

QWidget *ControlNamed(const WindowLayout &window, const QString &name)
{
    const QByteArray utf8 = name.toUtf8();
    // The QByteArray stays alive for the whole call, because ControlName holds only its pointer.
    return ControlWidget(window, ControlName{utf8.constData()});
}

QWidget *MainNamed(const QString &name)
{
    return ControlNamed(MainWindow, name);
}

QString CaptionShown(ControlName control)
{
    if (auto *label = qobject_cast<QLabel *>(Main(control)))
        return label->text();
    // Any control that is not a label is taken to be a button.
    return static_cast<QAbstractButton *>(Main(control))->text();
}

long long AnswerShown()
{
    const long long a = CaptionShown(firstOperand).toLongLong();
    const long long b = CaptionShown(secondOperand).toLongLong();
    // An unrecognised sign is treated as division. With 7 and 2, division gives 3, since the
    // operands are integers.
    switch (OperatorOfSign(CaptionShown(operatorSign)).value_or(Division)) {
    case Addition:
        return a + b;
    case Subtraction:
        return a - b;
    case Multiplication:
        return a * b;
    case Division:
        break;
    }
    return a / b;
}

void Click(ControlName control)
{
    QTest::mouseClick(Main(control), Qt::LeftButton);
}

void TypeInto(ControlName box, const QString &text)
{
    QTest::mouseClick(Main(box), Qt::LeftButton);
    QTest::keyClicks(static_cast<QLineEdit *>(Main(box)), text);
}

bool DropText(QWidget *target, const QString &text)
{
    QMimeData data;
    data.setText(text);
    // Two pixels in from the right edge and halfway down, where a line edit would place dropped
    // text at its end.
    const QPoint at(target->width() - 2, target->height() / 2);
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QDragMoveEvent move(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &move);
    QDropEvent drop(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
    // Any one of the three counts, because widgets differ in which of the events they accept.
    return enter.isAccepted() || move.isAccepted() || drop.isAccepted();
}

void TypeAtFocus(ControlName box, const QString &text)
{
    QWidget *focus = QApplication::focusWidget();
    const QString focused = focus ? focus->objectName() : QStringLiteral("nothing");
    QVERIFY2(focused == QString::fromUtf8(box.utf8()),
             qPrintable(QStringLiteral("the focus is on %1, not in %2").arg(focused, QString::fromUtf8(box.utf8()))));
    QTest::keyClicks(focus, text);
}

void FireTimer(ControlName timer)
{
    Control *control = MainWindowWidget()->find(timer);
    QVERIFY2(control && control->timer, timer.utf8());
    // The timeout signal is emitted by name, so its connected handler runs at once.
    QVERIFY(QMetaObject::invokeMethod(control->timer, "timeout"));
}
