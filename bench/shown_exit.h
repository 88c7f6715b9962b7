#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWindow>

#include <cstdio>
#include <unistd.h>

// Ends the process as soon as the first window has been exposed and painted,
// so that a parent can time the start of a program up to its window being
// shown. The exit comes from the event queue, after the expose has been
// handled (a widget paints while handling it).
class ExitWhenShown : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && !m_seen && qobject_cast<QWindow *>(watched)) {
            m_seen = true;
            QMetaObject::invokeMethod(
                qApp, [] {
                    std::fflush(nullptr);
                    ::_exit(0);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool m_seen = false;
};
