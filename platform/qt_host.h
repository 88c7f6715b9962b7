#pragma once

#include "platform/host.h"

#include <QLockFile>

#include <memory>

namespace zol {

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
    QString windowsFolder() const override;
    QString systemFolder() const override;
    void showAbout(const QString &appText, const QString &notice, const QIcon &icon) override;
    [[noreturn]] void endProgram() override;
    bool programEnded() const override { return false; }

private:
    std::unique_ptr<QLockFile> m_instanceLock;
};

} // namespace zol
