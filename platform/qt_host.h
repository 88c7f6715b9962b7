#pragma once

#include "platform/host.h"

#include <QElapsedTimer>
#include <QLockFile>

#include <memory>
#include <optional>

namespace zol {

class HeldKeyFilter;

// Takes the instance lock for this copy of the program; false only when a live
// copy holds it. A lock that cannot be read is stale, and one that cannot be
// made at all (a read-only or full folder, or a folder, FIFO or link where
// the lock file belongs) lets the program run unchecked.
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
    bool pendingEventsDue() const override;
    QSize screenSize() const override;
    QString programFolder() const override;
    bool claimSingleInstance() override;
    QString guardedWindowsFolder() const override;
    QString guardedSystemFolder() const override;
    void showAbout(const QString &appText, const QString &notice, const QIcon &icon) override;
    [[noreturn]] void endProgram() override;
    bool programEnded() const override { return false; }

private:
    std::unique_ptr<HeldKeyFilter> m_heldKeys;
    std::unique_ptr<QLockFile> m_instanceLock;
    std::optional<bool> m_claimed; // the answer to the claim of the instance lock
    QElapsedTimer m_sinceEvents; // since pending events last ran
};

} // namespace zol
