#include "fs/folder_listing.h"

#include "fs/entry_kind.h"
#include "fs/system_path.h"
#include "fs/unique_fd.h"
#include "names/bare_name.h"
#include "names/failure.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <functional>
#include <mutex>
#include <system_error>
#include <thread>

#include <dirent.h>
#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

namespace zol::fs {

namespace {

constexpr std::size_t kEntriesWorthSharing = 4096;

// Counts the cores this process may run on.
std::size_t usableCores()
{
    cpu_set_t cores;
    CPU_ZERO(&cores);
    if (sched_getaffinity(0, sizeof cores, &cores) != 0)
        return 1;
    return std::size_t(std::max(1, CPU_COUNT(&cores)));
}

// Runs work(from, to) over [0, count), in shares on as many threads as the
// process has cores, all done before it returns. Asking the system about one
// file at a time is most of the cost of listing a large folder. A failure of
// any share is thrown once every share has ended.
void onEveryCore(std::size_t count, const std::function<void(std::size_t, std::size_t)> &work)
{
    const std::size_t threads = count < kEntriesWorthSharing ? 1 : usableCores();
    const std::size_t share = (count + threads - 1) / threads;
    std::mutex failedLock;
    std::exception_ptr failed;
    const auto shareOf = [&](std::size_t from, std::size_t to) {
        try {
            work(from, to);
        } catch (...) {
            const std::lock_guard<std::mutex> locked(failedLock);
            if (!failed)
                failed = std::current_exception();
        }
    };
    std::vector<std::thread> helpers;
    std::size_t from = share;
    try {
        for (; from < count; from += share)
            helpers.emplace_back(shareOf, from, std::min(count, from + share));
    } catch (const std::system_error &) {
        // No more threads to be had: the caller does the rest itself.
        shareOf(from, count);
    }
    shareOf(0, std::min(count, share));
    for (std::thread &helper : helpers)
        helper.join();
    if (failed)
        std::rethrow_exception(failed);
}

} // namespace

// Entries are asked for this many bytes at a time: a large folder is read in
// a few calls rather than in thousands.
constexpr std::size_t kEntriesBuffer = 256 * 1024;

namespace {

// Opens the folder as opendir opens one.
UniqueFd openForListing(const QString &folder)
{
    UniqueFd fd(open(systemPath(folder).constData(), O_RDONLY | O_NONBLOCK | O_DIRECTORY | O_CLOEXEC));
    if (!fd.isOpen())
        throw Failure::fromErrno(errno);
    return fd;
}

} // namespace

FolderEntries::FolderEntries(const QString &folder)
    : m_folder(folder)
    , m_fd(openForListing(folder))
{
    std::vector<char> buffer(kEntriesBuffer);
    for (;;) {
        const ssize_t got = getdents64(m_fd.get(), buffer.data(), buffer.size());
        if (got < 0)
            throw Failure::fromErrno(errno);
        if (got == 0)
            return;
        for (ssize_t at = 0; at < got;) {
            const auto *entry = reinterpret_cast<const dirent64 *>(buffer.data() + at);
            at += entry->d_reclen;
            const qsizetype length = qsizetype(std::strlen(entry->d_name));
            if (isDotName(QByteArrayView(entry->d_name, length)))
                continue;
            m_names.append(entry->d_name, length, entry->d_type);
        }
    }
}

NameList listFiles(FolderEntries &&entries, ListedAttributes shown)
{
    NameList names = std::move(entries.m_names);
    const int dirFd = entries.m_fd.get();
    std::vector<unsigned char> kept(std::size_t(names.size()));
    onEveryCore(kept.size(), [&](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i) {
            const char *name = names.bytesAt(qsizetype(i));
            if (!shown.hidden && isHiddenName(name))
                continue;
            const EntryKind kind = kindOf(dirFd, name, names.kindAt(qsizetype(i)), !shown.readOnly);
            kept[i] = !kind.isFolder() && (shown.system || !kind.isSystem()) && (shown.readOnly || !kind.isReadOnly());
        }
    });
    // What is left of the reading goes before the names are sorted.
    entries.m_fd.reset();
    names.keepOnly(kept);
    kept = {};
    names.sort();
    return names;
}

NameList listFiles(const QString &folder, ListedAttributes shown)
{
    return listFiles(FolderEntries(folder), shown);
}

std::vector<QString> listFolders(const FolderEntries &entries)
{
    const int dirFd = entries.m_fd.get();
    std::vector<QString> names;
    for (qsizetype i = 0; i < entries.m_names.size(); ++i) {
        const char *name = entries.m_names.bytesAt(i);
        if (isHiddenName(name))
            continue;
        if (kindOf(dirFd, name, entries.m_names.kindAt(i), false).isFolder())
            names.push_back(entries.m_names[i]);
    }
    sortNames(names);
    return names;
}

std::vector<QString> listFolders(const QString &folder)
{
    return listFolders(FolderEntries(folder));
}

FolderListing listFolder(const QString &folder, ListedAttributes shown)
{
    FolderEntries entries(folder);
    std::vector<QString> folders = listFolders(entries);
    return {std::move(folders), listFiles(std::move(entries), shown)};
}

} // namespace zol::fs
