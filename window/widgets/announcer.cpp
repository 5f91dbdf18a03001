#include "window/widgets/announcer.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <cstdint>

#ifdef __EMSCRIPTEN__
#include "window/platform/one_blocking_level.h"
#endif

namespace {

// An invisible notification of its window: a widget of no size, which
// screen readers take for a notification and speak, by its name, as it is
// shown, wherever the focus is.
class Announcement : public QWidget
{
public:
    explicit Announcement(QWidget *window)
        : QWidget(window)
    {
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(0, 0, 0, 0);
    }

    void announce(const QString &text)
    {
        setAccessibleName(text);
        // Showing a widget that is shown already raises no event, so the
        // second question would go unspoken: hide it first.
        hide();
        show();
    }
};

QAccessibleInterface *announcementAccessible(const QString &, QObject *object)
{
    if (auto *announcement = dynamic_cast<Announcement *>(object))
        return new QAccessibleWidget(announcement, QAccessible::Notification);
    return nullptr;
}

Announcement &announcementOf(QWidget *window)
{
    for (QObject *child : window->children())
        if (auto *announcement = dynamic_cast<Announcement *>(child))
            return *announcement;
    static const bool factoryInstalled = (QAccessible::installFactory(announcementAccessible), true);
    (void)factoryInstalled;
    return *new Announcement(window);
}

}  // namespace

namespace {

int LoopLevel()
{
#ifdef __EMSCRIPTEN__
    return BlockingLevels();
#else
    return QThread::currentThread()->loopLevel();
#endif
}

}  // namespace

void AnnounceDescription(QWidget *control)
{
    const QString text = control->accessibleDescription();
    if (text.isEmpty())
        return;
    // Of several descriptions written before the handlers return, only the
    // last is spoken.
    static std::uint64_t latest = 0;
    const std::uint64_t written = ++latest;
    const bool focusedWhenWritten = control->hasFocus();
    // A box the same handler opens after the write (the summary, the end of
    // a race) runs a loop of its own, in which this may come due even after
    // the box has been answered: what it stood in front of is not spoken.
    const int loopLevel = LoopLevel();
    QTimer::singleShot(0, control, [control, text, written, focusedWhenWritten, loopLevel] {
        if (written != latest || control->accessibleDescription() != text || !control->isVisible())
            return;
        if (LoopLevel() > loopLevel)
            return;
        if (control->hasFocus() && !focusedWhenWritten)
            return;
        if (QWidget *modal = QApplication::activeModalWidget(); modal && modal != control->window())
            return;
        announcementOf(control->window()).announce(text);
    });
}
