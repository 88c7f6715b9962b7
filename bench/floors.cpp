#include "bench/floors.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include <dirent.h>
#include <fcntl.h>
#include <sched.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zol::bench {

namespace {

constexpr std::size_t kDirBuffer = 1 << 18;
constexpr int kPreviewBytes = 500;

[[noreturn]] void fail(const char *what, const char *name)
{
    std::fprintf(stderr, "zol_bench: the floor cannot %s %s: %s\n", what, name, std::strerror(errno));
    std::exit(2);
}

// ASCII folded by arithmetic, as a lean C program folds it: no table to
// read from memory.
unsigned char folded(char ch)
{
    const auto byte = static_cast<unsigned char>(ch);
    return byte >= 'A' && byte <= 'Z' ? static_cast<unsigned char>(byte + ('a' - 'A')) : byte;
}

// The first eight folded bytes, the first the most significant, so that
// keys compare as the names' starts do.
uint64_t prefixKey(const char *name)
{
    uint64_t key = 0;
    int k = 0;
    for (; k < 8 && name[k]; ++k)
        key = key << 8 | folded(name[k]);
    return key << (8 * (8 - k));
}

// The rest of two names whose prefixes are equal, folded, the exact bytes
// breaking ties.
bool restLess(const char *a, const char *b)
{
    const std::size_t lengthA = std::strlen(a);
    const std::size_t lengthB = std::strlen(b);
    for (std::size_t k = 8; k < std::min(lengthA, lengthB); ++k) {
        if (folded(a[k]) != folded(b[k]))
            return folded(a[k]) < folded(b[k]);
    }
    if (lengthA != lengthB)
        return lengthA < lengthB;
    return std::strcmp(a, b) < 0;
}

struct SortEntry {
    uint64_t key;
    uint32_t start;
};

double msSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

bool isHidden(const char *name)
{
    return name[0] == '.';
}

// The wanted name of one file, lowered, as the batch writes it.
void wantedName(std::string &out, const char *old, FloorMode mode, const std::string &prefix, int position)
{
    out.assign(prefix);
    if (mode == FloorMode::Add) {
        out.append(old);
    } else {
        char counter[16];
        std::snprintf(counter, sizeof counter, "%05d.", position + 1);
        out.append(counter);
        const char *dot = std::strrchr(old, '.');
        out.append(dot ? dot + 1 : old);
    }
    for (char &ch : out)
        ch = static_cast<char>(folded(ch));
}

// The n-th numbered form of wanted: its base, " (n) ." and its extension.
std::string numberedName(const std::string &wanted, long n)
{
    const std::size_t dot = wanted.rfind('.');
    const std::string base = dot == std::string::npos ? std::string() : wanted.substr(0, dot);
    const std::string ext = dot == std::string::npos ? wanted : wanted.substr(dot + 1);
    return base + " (" + std::to_string(n) + ") ." + ext;
}

} // namespace

int usableCores()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) != 0)
        return 1;
    return std::max(1, CPU_COUNT(&set));
}

Listing listFloor(int dirFd)
{
    Listing all;
    std::vector<char> buffer(kDirBuffer);
    if (lseek(dirFd, 0, SEEK_SET) != 0)
        fail("rewind", "the folder");
    for (;;) {
        const ssize_t got = getdents64(dirFd, buffer.data(), buffer.size());
        if (got < 0)
            fail("read", "the folder");
        if (got == 0)
            break;
        for (ssize_t at = 0; at < got;) {
            const auto *entry = reinterpret_cast<const dirent64 *>(buffer.data() + at);
            at += entry->d_reclen;
            if (isHidden(entry->d_name))
                continue;
            all.starts.push_back(uint32_t(all.bytes.size()));
            all.bytes.insert(all.bytes.end(), entry->d_name, entry->d_name + std::strlen(entry->d_name) + 1);
        }
    }

    std::vector<unsigned char> listed(all.size());
    const auto ask = [&](std::size_t from, std::size_t to) {
        struct stat st {};
        for (std::size_t i = from; i < to; ++i)
            listed[i] = fstatat(dirFd, all.at(i), &st, 0) == 0 && S_ISREG(st.st_mode) && (st.st_mode & S_IWUSR);
    };
    const std::size_t threads = std::size_t(usableCores());
    const std::size_t share = (all.size() + threads - 1) / threads;
    std::vector<std::thread> helpers;
    for (std::size_t t = 1; t < threads && t * share < all.size(); ++t)
        helpers.emplace_back(ask, t * share, std::min(all.size(), (t + 1) * share));
    ask(0, std::min(all.size(), share));
    for (std::thread &helper : helpers)
        helper.join();

    std::vector<SortEntry> order;
    order.reserve(all.size());
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (listed[i])
            order.push_back({prefixKey(all.at(i)), all.starts[i]});
    }
    const char *bytes = all.bytes.data();
    std::sort(order.begin(), order.end(), [bytes](const SortEntry &a, const SortEntry &b) {
        if (a.key != b.key)
            return a.key < b.key;
        return restLess(bytes + a.start, bytes + b.start);
    });
    all.starts.resize(order.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        all.starts[i] = order[i].start;
    return all;
}

BatchFloorTimes batchFloor(const std::string &folder, FloorMode mode, const std::string &prefix, bool preview)
{
    BatchFloorTimes times;
    const auto start = std::chrono::steady_clock::now();
    const int dirFd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0)
        fail("open", folder.c_str());
    const Listing files = listFloor(dirFd);
    std::string wanted;
    std::string candidate;
    char bytes[kPreviewBytes];
    struct stat st {};
    for (std::size_t i = 0; i < files.size(); ++i) {
        const char *old = files.at(i);
        if (preview) {
            const int fd = openat(dirFd, old, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd < 0 || read(fd, bytes, sizeof bytes) < 0)
                fail("read", old);
            close(fd);
        }
        // The file as it is just before its rename, the kind listed and the
        // identity the journal writes down.
        struct statx now {};
        const int looked = statx(dirFd, old, AT_SYMLINK_NOFOLLOW, STATX_BASIC_STATS | STATX_BTIME, &now);
        if (looked != 0 || !S_ISREG(now.stx_mode))
            fail("look at", old);
        wantedName(wanted, old, mode, prefix, int(i));
        candidate = wanted;
        for (long n = 1;; ++n) {
            const auto renameStart = std::chrono::steady_clock::now();
            const int renamed = renameat2(dirFd, old, dirFd, candidate.c_str(), RENAME_NOREPLACE);
            times.renamesMs += msSince(renameStart);
            if (renamed == 0)
                break;
            const bool counted = errno == EEXIST && !isHidden(candidate.c_str())
                && fstatat(dirFd, candidate.c_str(), &st, 0) == 0 && S_ISREG(st.st_mode);
            if (!counted)
                fail("rename", old);
            candidate = numberedName(wanted, n);
        }
    }
    const Listing after = listFloor(dirFd);
    close(dirFd);
    times.totalMs = msSince(start);
    if (after.size() != files.size())
        fail("find every file after", folder.c_str());
    return times;
}

} // namespace zol::bench
