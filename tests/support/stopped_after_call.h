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
    const pid_t child = fork();
    if (child == 0) {
        // Only system calls from here on: this is a copy of a threaded process.
        if (dup2(output, STDOUT_FILENO) < 0 || dup2(output, STDERR_FILENO) < 0
            || ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0)
            _exit(126);
        execve(command.program(), command.argv(), environment.data());
        _exit(127);
    }
    ::close(output);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFSTOPPED(status))
        return {QStringLiteral("the program did not start under ptrace")};
    if (ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL) != 0)
        return {QStringLiteral("ptrace refused: ") + QString::fromLocal8Bit(std::strerror(errno))};
    StoppedRun run;
    bool watched = false; // the call now being made is the one watched for
    int signal = 0;
    for (;;) {
        const __ptrace_request request = run.stopped ? PTRACE_CONT : PTRACE_SYSCALL;
        if (ptrace(request, child, nullptr, signal) != 0 || waitpid(child, &status, 0) != child) {
            run.failure = QStringLiteral("the program could not be followed: ") + QString::fromLocal8Bit(std::strerror(errno));
            return run;
        }
        signal = 0;
        if (WIFEXITED(status)) {
            run.exitStatus = WEXITSTATUS(status);
            return run;
        }
        if (WIFSIGNALED(status))
            return run;
        if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
            signal = WSTOPSIG(status); // the program's own, handed on
            continue;
        }
        __ptrace_syscall_info info {};
        if (ptrace(PTRACE_GET_SYSCALL_INFO, child, sizeof info, &info) <= 0) {
            run.failure = QStringLiteral("ptrace gives no system call: ") + QString::fromLocal8Bit(std::strerror(errno));
            return run;
        }
        if (info.op == PTRACE_SYSCALL_INFO_ENTRY) {
            watched = static_cast<long>(info.entry.nr) == call && info.entry.args[argument] == value;
            continue;
        }
        if (info.op == PTRACE_SYSCALL_INFO_EXIT && watched && !info.exit.is_error) {
            run.stopped = true;
            meanwhile();
        }
    }
}

} // namespace zol::test
