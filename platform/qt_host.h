#pragma once

#include "platform/host.h"

#include <QElapsedTimer>
#include <QLockFile>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <memory>
#include <vector>

namespace zol {

// Takes the instance lock for this copy of the program; false only when a live
// copy holds it. A lock that cannot be read is stale, and one that cannot be
// made at all (a read-only or full folder) lets the program run unchecked.
bool claimInstanceLock(QLockFile &lock);

// The host as it is on a Linux desktop, through Qt.
class QtHost final : public Host {
public:
    QtHost();
    ~QtHost() override;

    void message(const QString &text) override;
    Answer ask(const QString &text) override;
    void beep() override;
    void runPendingEvents() override;
    QSize screenSize() const override;
    QString programFolder() const override;
    bool claimSingleInstance() override;
    QString guardedWindowsFolder() const override;
    QString guardedSystemFolder() const override;
    void showAbout(const QString &appText, const QString &notice, const QIcon &icon) override;
    [[noreturn]] void endProgram() override;
    bool programEnded() const override { return false; }

private:
    // Keeps a long batch from repainting the window after every file: while
    // the batch lets events run, a repaint request that comes sooner than
    // kDisplayIntervalMs after the last repaint is held back and handed to
    // the window again once the interval is over, so none is ever lost and
    // every other event (clicks, keys, timers) is still handled at once.
    class RepaintThrottle : public QObject {
    public:
        RepaintThrottle();
        bool inBatchStep = false;

    protected:
        bool eventFilter(QObject *receiver, QEvent *event) override;

    private:
        void releaseHeld();

        QElapsedTimer m_sinceRepaint;
        std::vector<QPointer<QObject>> m_held;
        QTimer m_release;
    };

    std::unique_ptr<QLockFile> m_instanceLock;
    std::unique_ptr<RepaintThrottle> m_repaintThrottle;
    QElapsedTimer m_sinceEvents; // since pending events last ran
};

} // namespace zol
