#pragma once

// A program run with one of its system calls held: the first time it makes
// that call, the call waits until the test lets it go, so that the test can
// make others happen meanwhile, in the order it wants, however fast or slow
// the machine is. A seccomp filter hands the call to the test (a user
// notification), so the program itself has no hook for it.
#include "tests/support/command_words.h"
#include "tests/support/notifying_filter.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <chrono>
#include <cstddef>
#include <csignal>
#include <cstring>
#include <optional>
#include <vector>

#include <fcntl.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace zol::test {

class HeldCall {
public:
    // Starts program with arguments and the test's environment but for a
    // display, so that it answers on its output (and errors), kept in
    // outputFile. call is a system call's number (SYS_...).
    HeldCall(const QString &program, const QStringList &arguments, long call, const QString &outputFile)
        : m_outputFile(outputFile)
    {
#if defined(__x86_64__)
        std::vector<sock_filter> instructions = notifyingFilter(call);
        sock_fprog filter{static_cast<unsigned short>(instructions.size()), instructions.data()};
        // Everything the child needs is made before the fork.
        const CommandWords command(program, arguments);
        std::vector<char *> envp;
        for (char **setting = environ; *setting; ++setting) {
            if (std::strncmp(*setting, "DISPLAY=", 8) != 0 && std::strncmp(*setting, "WAYLAND_DISPLAY=", 16) != 0)
                envp.push_back(*setting);
        }
        envp.push_back(nullptr);
        int channel[2];
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, channel) != 0) {
            fail("no socket pair");
            return;
        }
        const int output = ::open(QFile::encodeName(outputFile).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        m_pid = fork();
        if (m_pid == 0) {
            dup2(output, STDOUT_FILENO);
            dup2(output, STDERR_FILENO);
            const int listener = prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0
                ? int(syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, SECCOMP_FILTER_FLAG_NEW_LISTENER, &filter))
                : -1;
            sendDescriptor(channel[1], listener);
            if (listener < 0)
                _exit(126);
            ::close(listener);
            execve(command.program(), command.argv(), envp.data());
            _exit(127);
        }
        ::close(output);
        ::close(channel[1]);
        m_listener = m_pid > 0 ? receiveDescriptor(channel[0]) : -1;
        ::close(channel[0]);
        if (m_listener < 0)
            fail("cannot hand a system call to the test here");
#else
        (void)program;
        (void)arguments;
        (void)call;
        fail("holding a system call is built for x86-64 only");
#endif
    }

    ~HeldCall()
    {
        if (m_pid > 0 && !m_ended) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
        if (m_listener >= 0)
            ::close(m_listener);
    }

    HeldCall(const HeldCall &) = delete;
    HeldCall &operator=(const HeldCall &) = delete;

    // Why the program could not be started with its call held, or an empty text.
    const QString &reason() const { return m_reason; }

    // Waits until the program makes the call, and tells whether it did: not
    // when it ended first (its status is then kept for finish), or within
    // ten seconds.
    bool waitForCall()
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!m_ended && std::chrono::steady_clock::now() < deadline) {
            if (receive())
                return true;
            reap();
        }
        return false;
    }

    // Lets the held call go on, and every later one at once, and waits until
    // the program ends (a minute at the most): its exit status, or -1 where
    // it did not end by itself.
    int finish()
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!m_ended && std::chrono::steady_clock::now() < deadline) {
            if (m_held)
                answer();
            else if (!receive())
                reap();
        }
        if (!m_ended)
            return -1;
        return WIFEXITED(m_status) ? WEXITSTATUS(m_status) : -1;
    }

    // What the program wrote.
    QString output() const
    {
        QFile file(m_outputFile);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private:
    void fail(const char *why)
    {
        m_reason = QString::fromUtf8(why) + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
    }

    static void sendDescriptor(int channel, int fd)
    {
        char byte = fd >= 0 ? '1' : '0';
        iovec data{&byte, 1};
        alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
        msghdr message{};
        message.msg_iov = &data;
        message.msg_iovlen = 1;
        if (fd >= 0) {
            message.msg_control = control;
            message.msg_controllen = sizeof control;
            cmsghdr *header = CMSG_FIRSTHDR(&message);
            header->cmsg_level = SOL_SOCKET;
            header->cmsg_type = SCM_RIGHTS;
            header->cmsg_len = CMSG_LEN(sizeof(int));
            std::memcpy(CMSG_DATA(header), &fd, sizeof fd);
        }
        [[maybe_unused]] const ssize_t sent = sendmsg(channel, &message, 0);
    }

    static int receiveDescriptor(int channel)
    {
        char byte = 0;
        iovec data{&byte, 1};
        alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
        msghdr message{};
        message.msg_iov = &data;
        message.msg_iovlen = 1;
        message.msg_control = control;
        message.msg_controllen = sizeof control;
        if (recvmsg(channel, &message, MSG_CMSG_CLOEXEC) != 1 || byte != '1')
            return -1;
        const cmsghdr *header = CMSG_FIRSTHDR(&message);
        if (!header || header->cmsg_type != SCM_RIGHTS)
            return -1;
        int fd = -1;
        std::memcpy(&fd, CMSG_DATA(header), sizeof fd);
        return fd;
    }

    // Takes the next call the program makes, where it makes one within a
    // moment.
    bool receive()
    {
        pollfd ready{m_listener, POLLIN, 0};
        if (poll(&ready, 1, 10) != 1 || !(ready.revents & POLLIN))
            return false;
        seccomp_notif notification{};
        if (ioctl(m_listener, SECCOMP_IOCTL_NOTIF_RECV, &notification) != 0)
            return false;
        m_held = notification.id;
        return true;
    }

    // Lets the call taken go on as it would have.
    void answer()
    {
        seccomp_notif_resp response{};
        response.id = *m_held;
        response.flags = SECCOMP_USER_NOTIF_FLAG_CONTINUE;
        ioctl(m_listener, SECCOMP_IOCTL_NOTIF_SEND, &response);
        m_held.reset();
    }

    void reap()
    {
        if (waitpid(m_pid, &m_status, WNOHANG) == m_pid)
            m_ended = true;
    }

    QString m_outputFile;
    QString m_reason;
    pid_t m_pid = -1;
    int m_listener = -1;
    std::optional<__u64> m_held;
    bool m_ended = false;
    int m_status = 0;
};

} // namespace zol::test
