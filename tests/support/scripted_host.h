#pragma once

#include "names/failure.h"
#include "platform/host.h"

#include <QStringList>

#include <cerrno>
#include <deque>
#include <functional>

namespace zol::test {

// A host whose message boxes are answered from a script and remembered, so a
// test reads what the user would have seen.
class ScriptedHost final : public Host {
public:
    QStringList messages;     // texts of the OK boxes, in order
    QStringList questions;    // texts of the Yes/No/Cancel boxes, in order
    std::deque<Answer> answers; // answers to the questions; Yes when empty
    int beeps = 0;
    int aboutBoxes = 0;
    QStringList aboutTexts;   // the About box's texts, in order
    QSize screen{1280, 1024};
    QString folder;           // the program's folder
    bool anotherCopy = false;
    QString guardedWindows = QStringLiteral("/etc/");
    QString guardedSystem = QStringLiteral("/usr/bin/");
    bool ended = false;
    // Runs where the window would handle its pending events (a batch does so
    // after every file); a test clicks there what a user would click.
    std::function<void()> onPendingEvents;
    int pendingEventRuns = 0;
    // Whether pending events are due; always, unless a test or the
    // benchmark says otherwise.
    std::function<bool()> eventsDue;
    // Runs while a message box would be open; a test moves the focus there
    // as a real box takes it and gives it back.
    std::function<void()> whileBoxIsOpen;
    bool programFolderFails = false;

    void message(const QString &text) override
    {
        messages << text;
        if (whileBoxIsOpen)
            whileBoxIsOpen();
    }
    Answer ask(const QString &text) override
    {
        questions << text;
        if (whileBoxIsOpen)
            whileBoxIsOpen();
        if (answers.empty())
            return Answer::Yes;
        const Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void beep() override { ++beeps; }
    void runPendingEvents() override
    {
        ++pendingEventRuns;
        if (onPendingEvents)
            onPendingEvents();
    }
    bool pendingEventsDue() const override { return !eventsDue || eventsDue(); }
    QSize screenSize() const override { return screen; }
    QString programFolder() const override
    {
        if (programFolderFails)
            throw Failure::fromErrno(ENOENT);
        return folder;
    }
    bool claimSingleInstance() override { return !anotherCopy; }
    QString guardedWindowsFolder() const override { return guardedWindows; }
    QString guardedSystemFolder() const override { return guardedSystem; }
    void showAbout(const QString &appText, const QString &notice, const QIcon &) override
    {
        ++aboutBoxes;
        aboutTexts << appText << notice;
    }
    void endProgram() override { ended = true; }
    bool programEnded() const override { return ended; }
};

} // namespace zol::test
