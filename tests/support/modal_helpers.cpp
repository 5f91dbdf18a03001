/*
 * Lets tests act inside the nested event loops of modal windows and message boxes by polling from
 * timers every millisecond. These timers fire while those loops run. ActInsideModal arms a
 * one-shot watch before opening, and OnceTrue defers steps until a condition holds or a deadline
 * passes. MessageBoxLog keeps polling for its whole lifetime.
 */
#include "tests/support/modal_helpers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QMessageBox>
#include <QPointer>
#include <QTest>

namespace {

// Runs `act` once on the next modal window or message box that opens; the
// timer that polls for it deletes itself once it has acted.
QTimer *WatchForNextModal(std::function<void(QWidget *)> act)
{
    auto *timer = new QTimer;
    timer->setInterval(1);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, act = std::move(act)] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        act(modal);
    });
    timer->start();
    return timer;
}

}  // namespace

bool ActInsideModal(const QString &what, const std::function<void()> &open, std::function<void(QWidget *)> act)
{
    bool ran = false;
    // The act runs inside open's own loop, so ran is already set when open returns.
    const QPointer<QTimer> watch = WatchForNextModal([&ran, act = std::move(act)](QWidget *modal) {
        ran = true;
        act(modal);
    });
    open();
    if (ran)
        return true;
    // A watch left behind would act on a window of some later test.
    delete watch.data();
    QTest::qFail(qPrintable(what + QStringLiteral(" never came up, so nothing was done or checked inside it")),
                 __FILE__, __LINE__);
    return false;
}

void OnceTrue(std::function<bool()> condition, std::function<void()> act)
{
    if (condition()) {
        act();
        return;
    }
    auto *timer = new QTimer;
    timer->setInterval(1);
    // A two-second cap; after it the act runs anyway, and its checks fail.
    const QDeadlineTimer deadline(2000);
    QObject::connect(timer, &QTimer::timeout, timer,
                     [timer, deadline, condition = std::move(condition), act = std::move(act)] {
                         if (!condition() && !deadline.hasExpired())
                             return;
                         timer->stop();
                         timer->deleteLater();
                         act();
                     });
    timer->start();
}

void CloseModal(QWidget *modal)
{
    modal->close();
}

MessageBoxLog::MessageBoxLog()
{
    m_timer.setInterval(1);
    connect(&m_timer, &QTimer::timeout, this, &MessageBoxLog::poll);
    m_timer.start();
}

void MessageBoxLog::poll()
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    // The box stays active until the click takes effect, so the property stops the same box being
    // logged twice.
    if (!box || !box->isVisible() || box->property("answered").toBool())
        return;
    box->setProperty("answered", true);
    boxes.append({box->windowTitle(), box->text()});
    if (whileOpen)
        whileOpen();
    box->button(QMessageBox::Ok)->click();
}
