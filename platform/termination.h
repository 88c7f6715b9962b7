#pragma once

#include <QObject>

#include <functional>
#include <memory>

class QSocketNotifier;

namespace zol {

// The signals by which a desktop or a terminal asks a program to end: SIGTERM
// at logout, SIGHUP when its terminal goes, SIGINT for Ctrl+C. Killed by
// them at once, a batch could stop between reserving a new name and renaming
// onto it, and leave the empty reservation behind. Instead each becomes a
// call of onRequest from the event loop, where the user's Exit would run: a
// batch ends between two files. The signal handler only writes to a pipe,
// as nothing else is safe in it. One object at a time serves the process.
class TerminationRequests : public QObject {
public:
    explicit TerminationRequests(std::function<void()> onRequest);
    ~TerminationRequests() override;

private:
    void receive();

    std::function<void()> m_onRequest;
    std::unique_ptr<QSocketNotifier> m_notifier;
};

} // namespace zol
