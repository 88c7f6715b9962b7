#pragma once

#include <QIcon>
#include <QSize>
#include <QString>

class QWidget;

namespace zol {

// How often a long run of work (a batch) shows its progress: often enough for
// the eye to follow it, seldom enough to cost nothing.
constexpr int kDisplayIntervalMs = 100;

// Everything the window asks of the desktop it runs on. The program uses
// QtHost; tests script the answers with their own implementation, so message
// boxes are answered without timers and beeps can be counted.
class Host {
public:
    enum class Answer { Yes, No, Cancel };

    virtual ~Host() = default;

    // A modal box titled "ZOL" with an OK button and no icon.
    virtual void message(const QString &text) = 0;
    // A modal box titled "ZOL" with Yes, No and Cancel, Yes the default.
    virtual Answer ask(const QString &text) = 0;
    virtual void beep() = 0;
    // Lets the window handle what is waiting (repaints, clicks) and returns.
    virtual void runPendingEvents() = 0;
    // Whether pending events are due to run again. Asking the system whether
    // events wait costs more than a rename on a fast volume, so a long piece
    // of work runs them only when due, still sooner than the eye can tell.
    virtual bool pendingEventsDue() const = 0;
    // In logical pixels.
    virtual QSize screenSize() const = 0;
    // The folder that holds the program file, as the system spells it.
    virtual QString programFolder() const = 0;
    // Takes the per-user instance lock; false when another copy holds it.
    // Asked again, it gives the first answer.
    virtual bool claimSingleInstance() = 0;
    // The two folders in which batch renames are refused, each ending in "/".
    virtual QString guardedWindowsFolder() const = 0;
    virtual QString guardedSystemFolder() const = 0;
    virtual void showAbout(const QString &appText, const QString &notice, const QIcon &icon) = 0;
    // Ends the program at once. A host that cannot end the process (a test)
    // remembers the request, and programEnded() tells running work to stop.
    virtual void endProgram() = 0;
    virtual bool programEnded() const = 0;

    // The window that owns the modal boxes.
    void setOwner(QWidget *owner) { m_owner = owner; }
    QWidget *owner() const { return m_owner; }

private:
    QWidget *m_owner = nullptr;
};

} // namespace zol
