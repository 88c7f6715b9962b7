#pragma once

// A program run under ptrace and stopped once one of its system calls has
// returned: the test makes others happen while it is stopped, then lets it
// run to its end. The call is told by its number and one argument's value,
// so the program itself has no hook for it.
#include "tests/support/command_words.h"

#include <QFile>
#include <QString>
#include <QStringList>

#include <csignal>
#include <cstring>
#include <functional>
#include <vector>

#include <fcntl.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace zol::test {

// What the test has the program it follows do at a stop of a system call.
enum class AtCall {
    GoOn,    // on to the next stop
    RunFree, // on to its end, no call looked at any more
    Kill,
};

// How a program followed call by call ended.
struct FollowedRun {
    QString failure;     // why the program could not be followed, or empty
    bool killed = false; // whether the test killed it
    int status = 0;      // as waitpid gives it
};

// Runs program with argv and environment under ptrace, its output (and, with
// errorsToo, its errors) into output, and asks atCall at the entry and at the
// exit of each of its system calls what it is to do. The program's own
// signals are handed on to it.
inline FollowedRun followCalls(const char *program, char *const argv[], char *const environment[], int output,
                               bool errorsToo, const std::function<AtCall(const __ptrace_syscall_info &)> &atCall)
{
    const pid_t child = fork();
    if (child == 0) {
        // Only system calls from here on: this is a copy of a threaded process.
        if (dup2(output, STDOUT_FILENO) < 0 || (errorsToo && dup2(output, STDERR_FILENO) < 0)
            || ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0)
            _exit(126);
        execve(program, argv, environment);
        _exit(127);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFSTOPPED(status))
        return {QStringLiteral("the program did not start under ptrace")};
    if (ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL) != 0)
        return {QStringLiteral("ptrace refused: ") + QString::fromLocal8Bit(std::strerror(errno))};
    bool free = false;
    int signal = 0;
    for (;;) {
        if (ptrace(free ? PTRACE_CONT : PTRACE_SYSCALL, child, nullptr, signal) != 0
            || waitpid(child, &status, 0) != child)
            return {QStringLiteral("the program could not be followed: ") + QString::fromLocal8Bit(std::strerror(errno))};
        signal = 0;
        if (WIFEXITED(status) || WIFSIGNALED(status))
            return {{}, false, status};
        if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
            signal = WSTOPSIG(status); // the program's own, handed on
            continue;
        }
        __ptrace_syscall_info info {};
        if (ptrace(PTRACE_GET_SYSCALL_INFO, child, sizeof info, &info) <= 0)
            return {QStringLiteral("ptrace gives no system call: ") + QString::fromLocal8Bit(std::strerror(errno))};
        const AtCall next = atCall(info);
        if (next == AtCall::Kill) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return {{}, true, status};
        }
        free = next == AtCall::RunFree;
    }
}

struct StoppedRun {
    QString failure; // why the program could not be followed, or empty
    bool stopped = false; // whether the call was made, and meanwhile ran
    int exitStatus = -1;
};

// Runs program with arguments, its output (and errors) kept in outputFile;
// at the first call numbered call whose argument (by index) equals value and
// that succeeds, runs meanwhile before the program goes on.
inline StoppedRun runStoppedAfterCall(const QString &program, const QStringList &arguments, long call,
                                      int argument, unsigned long long value, const QString &outputFile,
                                      const std::function<void()> &meanwhile)
{
    const CommandWords command(program, arguments);
    // LeakSanitizer cannot look at a process under ptrace, and ends it with a
    // failure of its own; the program's other tests look for leaks.
    std::vector<QByteArray> variables;
    QByteArray leaks = "ASAN_OPTIONS=detect_leaks=0";
    for (char **variable = environ; *variable; ++variable) {
        const QByteArray text(*variable);
        if (text.startsWith("ASAN_OPTIONS="))
            leaks = text + ":detect_leaks=0";
        else
            variables.push_back(text);
    }
    variables.push_back(leaks);
    std::vector<char *> environment;
    for (QByteArray &variable : variables)
        environment.push_back(variable.data());
    environment.push_back(nullptr);
    const int output = ::open(QFile::encodeName(outputFile).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (output < 0)
        return {QStringLiteral("no output file: ") + QString::fromLocal8Bit(std::strerror(errno))};
    StoppedRun run;
    bool watched = false; // the call now being made is the one watched for
    const FollowedRun followed = followCalls(command.program(), command.argv(), environment.data(), output, true,
                                             [&](const __ptrace_syscall_info &info) {
        if (info.op == PTRACE_SYSCALL_INFO_ENTRY) {
            watched = static_cast<long>(info.entry.nr) == call && info.entry.args[argument] == value;
            return AtCall::GoOn;
        }
        if (info.op != PTRACE_SYSCALL_INFO_EXIT || !watched || info.exit.is_error)
            return AtCall::GoOn;
        run.stopped = true;
        meanwhile();
        return AtCall::RunFree;
    });
    ::close(output);
    run.failure = followed.failure;
    if (followed.failure.isEmpty() && WIFEXITED(followed.status))
        run.exitStatus = WEXITSTATUS(followed.status);
    return run;
}

} // namespace zol::test
