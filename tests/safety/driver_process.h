#pragma once

// The batch driver (batch_driver.cpp) in a child process, followed by its
// progress (one byte for every file it has done), or stopped at a system call.
#include "tests/support/raw_files.h"
#include "tests/support/stopped_after_call.h"

#include <QString>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <spawn.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace zol::test {

// Starts the driver on a Change batch; its standard output, the batch's
// progress, comes to *progress.
inline pid_t startDriver(const QString &folder, const QString &prefix, int digits, long killAt, int *progress)
{
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    const QByteArray folderArg = nativeOf(folder);
    const QByteArray prefixArg = prefix.toUtf8();
    const QByteArray digitsArg = QByteArray::number(digits);
    const QByteArray killArg = QByteArray::number(qint64(killAt));
    char *args[] = {const_cast<char *>(ZOL_BATCH_DRIVER), const_cast<char *>(folderArg.constData()),
                    const_cast<char *>(prefixArg.constData()), const_cast<char *>(digitsArg.constData()),
                    const_cast<char *>(killArg.constData()), nullptr};
    pid_t child = -1;
    if (posix_spawn(&child, ZOL_BATCH_DRIVER, &actions, nullptr, args, environ) != 0)
        child = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    *progress = pipeFds[0];
    return child;
}

// Runs the driver to its end under ptrace, its progress thrown away, and
// kills it at the first unlinkat that follows a linkat that succeeded: a
// rename by hard link killed between the link and the removal of the old
// name. Gives an empty text when it was killed there, else what happened.
inline QString runDriverKilledAfterALink(const QString &folder, const QString &prefix, int digits)
{
    const QByteArray folderArg = nativeOf(folder);
    const QByteArray prefixArg = prefix.toUtf8();
    const QByteArray digitsArg = QByteArray::number(digits);
    char *args[] = {const_cast<char *>(ZOL_BATCH_DRIVER), const_cast<char *>(folderArg.constData()),
                    const_cast<char *>(prefixArg.constData()), const_cast<char *>(digitsArg.constData()),
                    const_cast<char *>("0"), nullptr};
    const int nothing = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nothing < 0)
        return QStringLiteral("no /dev/null: ") + QString::fromLocal8Bit(std::strerror(errno));
    bool linked = false;
    unsigned long long call = 0;
    const FollowedRun run = followCalls(ZOL_BATCH_DRIVER, args, environ, nothing, false,
                                        [&](const __ptrace_syscall_info &info) {
        if (info.op == PTRACE_SYSCALL_INFO_EXIT) {
            linked = linked || (call == SYS_linkat && info.exit.rval == 0);
            return AtCall::GoOn;
        }
        call = info.entry.nr;
        return linked && call == SYS_unlinkat ? AtCall::Kill : AtCall::GoOn;
    });
    ::close(nothing);
    if (!run.failure.isEmpty())
        return run.failure;
    if (!run.killed)
        return QStringLiteral("the driver ended with status %1 before a rename by hard link").arg(run.status);
    return {};
}

// Reads count progress bytes, fewer when the driver ends first.
inline void awaitProgress(int progress, long count)
{
    char buffer[256];
    while (count > 0) {
        const ssize_t got = read(progress, buffer, size_t(std::min<long>(count, sizeof buffer)));
        if (got <= 0)
            return;
        count -= got;
    }
}

} // namespace zol::test
