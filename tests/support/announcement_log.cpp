/*
 * Records the names of notifications shown to screen readers by filtering every Show event in the
 * application, and hands them out, oldest first, through take.
 */
#include "tests/support/announcement_log.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QEvent>

#include <utility>

AnnouncementLog::AnnouncementLog()
{
    QCoreApplication::instance()->installEventFilter(this);
}

QStringList AnnouncementLog::take()
{
    // Pending events run first, so shows queued by handlers are logged before the list is emptied.
    QCoreApplication::processEvents();
    return std::exchange(m_shown, {});
}

bool AnnouncementLog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show)
        if (QAccessibleInterface *shown = QAccessible::queryAccessibleInterface(watched);
            shown && shown->role() == QAccessible::Notification)
            m_shown << shown->text(QAccessible::Name);
    return false;
}
