#include "platform/termination.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace zol {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};

// Written by the handler, read by the event loop.
int requestPipe[2] = {-1, -1};

} // namespace

// The signal handler: of C linkage, as sigaction expects, and of this file only.
extern "C" {
static void noteRequest(int)
{
    const int savedErrno = errno;
    const char request = 1;
    // A full pipe already holds a request; one is enough.
    [[maybe_unused]] const ssize_t written = write(requestPipe[1], &request, 1);
    errno = savedErrno;
}
}

TerminationRequests::TerminationRequests(std::function<void()> onRequest)
    : m_onRequest(std::move(onRequest))
{
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, requestPipe) != 0)
        return; // the signals then end the program as they would without this
    m_notifier = std::make_unique<QSocketNotifier>(requestPipe[0], QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &TerminationRequests::receive);
    struct sigaction action = {};
    action.sa_handler = noteRequest;
    sigemptyset(&action.sa_mask);
    // A system call the signal interrupts goes on, so no file operation of
    // the batch fails for it.
    action.sa_flags = SA_RESTART;
    for (const int signal : kSignals)
        sigaction(signal, &action, nullptr);
}

TerminationRequests::~TerminationRequests()
{
    if (!m_notifier)
        return;
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (const int signal : kSignals)
        sigaction(signal, &action, nullptr);
    m_notifier.reset();
    close(requestPipe[0]);
    close(requestPipe[1]);
    requestPipe[0] = requestPipe[1] = -1;
}

void TerminationRequests::receive()
{
    char requests[64];
    while (read(requestPipe[0], requests, sizeof requests) > 0) {
    }
    m_onRequest();
}

} // namespace zol
