#pragma once

// A system call of the test's own thread held while the test makes other
// things happen, for a handler that asks no question in between: a seccomp
// filter hands the call to a thread of the test's (a user notification), so
// the program has no hook for it. A filter cannot be taken off a thread
// again, so once held, such calls of the thread go through that other thread
// for as long as the process lives, each let go at once.
#include "tests/support/notifying_filter.h"

#include <QString>

#include <cerrno>
#include <cstring>
#include <functional>
#include <future>
#include <thread>
#include <vector>

#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace zol::test {

// Holds the first call numbered call that this thread makes with argument
// (by index) equal to value and for which isTheOne (given the call's
// arguments) answers true; meanwhile runs while it is held. Gives why the
// call cannot be held here, or an empty text.
inline QString holdOwnCall(long call, int argument, unsigned value,
                           std::function<bool(const unsigned long long *arguments)> isTheOne,
                           std::function<void()> meanwhile)
{
#if defined(__x86_64__)
    std::promise<int> listenerMade;
    std::thread answering([listener = listenerMade.get_future(), isTheOne = std::move(isTheOne),
                           meanwhile = std::move(meanwhile)]() mutable {
        const int fd = listener.get();
        bool held = false;
        for (;;) {
            seccomp_notif notification{};
            if (ioctl(fd, SECCOMP_IOCTL_NOTIF_RECV, &notification) != 0) {
                if (errno == EINTR || errno == ENOENT)
                    continue;
                return;
            }
            if (!held && isTheOne(reinterpret_cast<const unsigned long long *>(notification.data.args))) {
                held = true;
                meanwhile();
            }
            seccomp_notif_resp response{};
            response.id = notification.id;
            response.flags = SECCOMP_USER_NOTIF_FLAG_CONTINUE;
            ioctl(fd, SECCOMP_IOCTL_NOTIF_SEND, &response);
        }
    });
    std::vector<sock_filter> instructions = notifyingFilter(call, argument, value);
    sock_fprog filter{static_cast<unsigned short>(instructions.size()), instructions.data()};
    // Root may filter its calls without giving up new privileges.
    const bool mayFilter = geteuid() == 0 || prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0;
    const int listener = mayFilter
        ? int(syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, SECCOMP_FILTER_FLAG_NEW_LISTENER, &filter))
        : -1;
    const QString why = listener < 0 ? QStringLiteral("cannot hand a system call to the test here: ")
            + QString::fromLocal8Bit(std::strerror(errno))
                                     : QString();
    listenerMade.set_value(listener);
    answering.detach();
    return why;
#else
    (void)call;
    (void)argument;
    (void)value;
    (void)isTheOne;
    (void)meanwhile;
    return QStringLiteral("holding a system call is built for x86-64 only");
#endif
}

} // namespace zol::test
