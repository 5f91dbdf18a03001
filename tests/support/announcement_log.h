#pragma once

#include <QObject>
#include <QStringList>

// The names of the notifications shown to screen readers, in the order they
// were shown, from the moment the log is made.
class AnnouncementLog : public QObject
{
public:
    AnnouncementLog();

    // What was shown since the last take, once the handlers that asked for
    // it have returned.
    QStringList take();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QStringList m_shown;
};
