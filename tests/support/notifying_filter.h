#pragma once

// The seccomp program that hands one system call to a listener of the test's
// (a user notification) and lets every other call run.
#if defined(__x86_64__)
#include <cstddef>
#include <vector>

#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>

namespace zol::test {

// Hands on the call numbered call; with an argument index, only where that
// argument (its low half) equals value.
inline std::vector<sock_filter> notifyingFilter(long call, int argument = -1, unsigned value = 0)
{
    constexpr auto kNumber = offsetof(seccomp_data, nr);
    constexpr auto kArch = offsetof(seccomp_data, arch);
    const bool checksArgument = argument >= 0;
    std::vector<sock_filter> program{
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, kArch),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AUDIT_ARCH_X86_64, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, kNumber),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, unsigned(call), 0, static_cast<unsigned char>(checksArgument ? 3 : 1)),
    };
    if (checksArgument) {
        // The low half of the argument, on this little-endian machine.
        const auto offset = unsigned(offsetof(seccomp_data, args) + sizeof(__u64) * unsigned(argument));
        program.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offset));
        program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, value, 0, 1));
    }
    program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_USER_NOTIF));
    program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    return program;
}

} // namespace zol::test
#endif
