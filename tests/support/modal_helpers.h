#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

class QWidget;

// Message boxes and settings windows run loops of their own; these helpers
// act on them from inside that loop, so no test waits for real time.

// Runs `open`, which brings up a modal window or message box and returns once
// it has closed, with `act` run once inside it, as soon as it is up. If
// `open` returns without one having come up, `act` never ran and a test built
// on it would check nothing: the test fails, saying that `what` never came
// up, and nothing is left waiting for a later test's window. True when `act`
// ran.
bool ActInsideModal(const QString &what, const std::function<void()> &open, std::function<void(QWidget *)> act);

// Runs `act` once `condition` holds (at once if it already does), or after
// two seconds if it never does, so a failing check ends the test instead of
// leaving it waiting. Inside a modal window a test must not wait by itself:
// in the browser, timers and boxes that do not wait move on only while the
// window's own loop runs, so the test hands the rest of its steps to it.
void OnceTrue(std::function<bool()> condition, std::function<void()> act);

// Closes the active modal window or message box with its close box (Esc for
// message boxes, which answers OK).
void CloseModal(QWidget *modal);

// While it lives, records every message box that opens and answers it with
// OK; `whileOpen` runs first, to look at the program while the box is up.
class MessageBoxLog : public QObject
{
public:
    struct Box {
        QString title;
        QString text;
    };

    MessageBoxLog();

    QList<Box> boxes;
    std::function<void()> whileOpen;

private:
    void poll();

    QTimer m_timer;
};
