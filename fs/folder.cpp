#include "fs/folder.h"

#include "fs/sys.h"
#include "names/encoding.h"
#include "names/failure.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <system_error>
#include <thread>

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sched.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zol::fs {

namespace {

char foldedAscii(char ch)
{
    return ch >= 'A' && ch <= 'Z' ? char(ch - 'A' + 'a') : ch;
}

constexpr int kPrefixUnits = 8;

// One name in the sort: its first eight folded units as a number that orders
// as they do, so that most comparisons are of two numbers, and where its
// bytes begin, so that the rest of a comparison reads them straight away.
// Twelve bytes: a million names are sorted in twelve megabytes.
#pragma pack(push, 4)
struct SortEntry {
    quint64 prefix;
    quint32 key; // where the bytes of an ASCII name begin, or kBeyondAscii and the slot of its folded text
};
#pragma pack(pop)

constexpr quint32 kBeyondAscii = 0x80000000;

// The key the order goes by: the name case-folded. Most names are plain
// ASCII, whose folding is its lower case, taken from the names' own bytes as
// they are compared. Only the other names are folded by Qt and held as texts.
class SortKeys {
public:
    explicit SortKeys(const char *bytes)
        : m_bytes(bytes)
    {
    }

    SortEntry entryAt(quint32 start)
    {
        const char *name = m_bytes + start;
        const qsizetype length = qsizetype(std::strlen(name));
        if (sys::isAsciiName(name, length))
            return {asciiPrefix(name), start};
        m_folded.push_back({foldedName(sys::nameOf(name, length)), start});
        return {foldedPrefix(m_folded.back().text), kBeyondAscii | quint32(m_folded.size() - 1)};
    }

    quint32 startOf(quint32 key) const { return key & kBeyondAscii ? folded(key).start : key; }

    bool less(const SortEntry &a, const SortEntry &b) const
    {
        if (a.prefix != b.prefix)
            return a.prefix < b.prefix;
        if ((a.key | b.key) & kBeyondAscii)
            return foldedLess(a.key, b.key);
        // Equal prefixes of ASCII names are their first units, or the
        // whole of two names as short.
        return asciiLess(m_bytes + a.key, m_bytes + b.key, (a.prefix & 0xFF) != 0 ? kPrefixUnits : 0);
    }

private:
    struct Folded {
        QString text;
        quint32 start;
    };

    static quint64 asciiPrefix(const char *name)
    {
        quint64 prefix = 0;
        int k = 0;
        for (; k < kPrefixUnits && name[k]; ++k)
            prefix = prefix << 8 | static_cast<unsigned char>(foldedAscii(name[k]));
        return prefix << (8 * (kPrefixUnits - k));
    }

    // A unit beyond ASCII ends the prefix as the largest byte, as it orders
    // after every ASCII unit and the units after it are left to the full
    // comparison.
    static quint64 foldedPrefix(const QString &folded)
    {
        quint64 prefix = 0;
        int k = 0;
        while (k < kPrefixUnits && k < folded.size()) {
            const char16_t unit = folded[k++].unicode();
            if (unit >= 0x80) {
                prefix = prefix << 8 | 0xFF;
                break;
            }
            prefix = prefix << 8 | unit;
        }
        return prefix << (8 * (kPrefixUnits - k));
    }

    // For ASCII names of equal prefixes, from the unit the prefixes leave off.
    static bool asciiLess(const char *a, const char *b, qsizetype from)
    {
        qsizetype k = from;
        while (a[k] && foldedAscii(a[k]) == foldedAscii(b[k]))
            ++k;
        if (foldedAscii(a[k]) != foldedAscii(b[k]))
            return static_cast<unsigned char>(foldedAscii(a[k])) < static_cast<unsigned char>(foldedAscii(b[k]));
        return std::strcmp(a, b) < 0;
    }

    // For names of equal prefixes of which one at least is beyond ASCII.
    bool foldedLess(quint32 a, quint32 b) const
    {
        const qsizetype lengthA = keyLength(a);
        const qsizetype lengthB = keyLength(b);
        for (qsizetype k = 0; k < std::min(lengthA, lengthB); ++k) {
            const char16_t unitA = keyUnit(a, k);
            const char16_t unitB = keyUnit(b, k);
            if (unitA != unitB)
                return unitA < unitB;
        }
        if (lengthA != lengthB)
            return lengthA < lengthB;
        return nameAt(a) < nameAt(b);
    }

    const Folded &folded(quint32 key) const { return m_folded[key & ~kBeyondAscii]; }
    qsizetype keyLength(quint32 key) const
    {
        return key & kBeyondAscii ? folded(key).text.size() : qsizetype(std::strlen(m_bytes + key));
    }
    char16_t keyUnit(quint32 key, qsizetype k) const
    {
        if (key & kBeyondAscii)
            return folded(key).text[k].unicode();
        return char16_t(static_cast<unsigned char>(foldedAscii(m_bytes[key + k])));
    }
    QString nameAt(quint32 key) const
    {
        const char *name = m_bytes + startOf(key);
        return sys::nameOf(name, qsizetype(std::strlen(name)));
    }

    const char *m_bytes;
    std::vector<Folded> m_folded;
};

} // namespace

QString NameList::operator[](qsizetype i) const
{
    return sys::nameOf(bytesAt(i), lengthAt(i));
}

quint64 NameList::inodeAt(qsizetype i) const
{
    quint64 inode = 0;
    std::memcpy(&inode, bytesAt(i) + lengthAt(i) + 1, sizeof inode);
    return inode;
}

void NameList::append(const char *bytes, qsizetype length, quint64 inode)
{
    // Every start must leave the sort's mark clear: a folder whose names
    // take two gigabytes is refused rather than listed in a wrong order.
    if (m_bytes.size() >= qsizetype(kBeyondAscii))
        throw Failure::fromErrno(EOVERFLOW);
    m_starts.push_back(quint32(m_bytes.size()));
    m_bytes.append(bytes, length);
    m_bytes.append('\0');
    m_bytes.append(reinterpret_cast<const char *>(&inode), sizeof inode);
}

void NameList::keepOnly(const std::vector<unsigned char> &kept)
{
    char *bytes = m_bytes.data();
    qsizetype end = 0;
    std::size_t count = 0;
    for (std::size_t i = 0; i < m_starts.size(); ++i) {
        if (!kept[i])
            continue;
        const qsizetype length = lengthAt(qsizetype(i)) + 1 + qsizetype(sizeof(quint64));
        std::memmove(bytes + end, bytes + m_starts[i], std::size_t(length));
        m_starts[count++] = quint32(end);
        end += length;
    }
    m_bytes.truncate(end);
    m_starts.resize(count);
}

void NameList::sort()
{
    SortKeys keys(m_bytes.constData());
    std::vector<SortEntry> order(m_starts.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = keys.entryAt(m_starts[i]);
    std::sort(order.begin(), order.end(), [&](const SortEntry &a, const SortEntry &b) { return keys.less(a, b); });
    for (std::size_t i = 0; i < order.size(); ++i)
        m_starts[i] = keys.startOf(order[i].key);
}

QString resolvedFolder(const QString &folder)
{
    const std::optional<QByteArray> path = sys::trySystemPath(folder);
    char *resolved = path ? realpath(path->constData(), nullptr) : nullptr;
    if (!resolved)
        return folder;
    const QString decoded = decodeName(QByteArray(resolved));
    std::free(resolved);
    return decoded;
}

qint64 longestName(const QString &folder)
{
    const std::optional<QByteArray> path = sys::trySystemPath(folder);
    const long longest = path ? pathconf(path->constData(), _PC_NAME_MAX) : -1;
    return longest > 0 ? longest : NAME_MAX;
}

QString programFolder()
{
    // Qt's own answer is empty for a path that is not valid UTF-8.
    QByteArray path(PATH_MAX, '\0');
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
    if (length < 0)
        throw Failure::fromErrno(errno);
    if (length == path.size())
        throw Failure::fromErrno(ENAMETOOLONG);
    path.truncate(length);
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        throw Failure::fromErrno(ENOENT);
    return decodeName(path.left(std::max<qsizetype>(slash, 1)));
}

QString currentFolder()
{
    // Qt's own answer is empty for a path that is not valid UTF-8.
    std::unique_ptr<char, decltype(&std::free)> folder(getcwd(nullptr, 0), &std::free);
    if (!folder)
        throw Failure::fromErrno(errno);
    return decodeName(QByteArray(folder.get()));
}

QString homeFolder()
{
    // Qt's answer falls back on the root when HOME is unset, and a folder
    // the user never chose must not be opened.
    const QByteArray home = qgetenv("HOME");
    if (home.startsWith('/'))
        return decodeName(home);
    const passwd *user = getpwuid(getuid());
    if (!user || !user->pw_dir || user->pw_dir[0] != '/')
        throw Failure::fromErrno(ENOENT);
    return decodeName(QByteArray(user->pw_dir));
}

void sortNames(std::vector<QString> &names)
{
    NameList list;
    for (const QString &name : names) {
        const QByteArray bytes = encodePath(name);
        list.append(bytes.constData(), bytes.size());
    }
    list.sort();
    for (qsizetype i = 0; i < list.size(); ++i)
        names[std::size_t(i)] = list[i];
}

namespace {

constexpr std::size_t kEntriesWorthSharing = 4096;

// The cores this process may run on.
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
// file at a time is most of the cost of listing a large folder.
void onEveryCore(std::size_t count, const std::function<void(std::size_t, std::size_t)> &work)
{
    const std::size_t threads = count < kEntriesWorthSharing ? 1 : usableCores();
    const std::size_t share = (count + threads - 1) / threads;
    std::vector<std::thread> helpers;
    std::size_t from = share;
    try {
        for (; from < count; from += share)
            helpers.emplace_back(work, from, std::min(count, from + share));
    } catch (const std::system_error &) {
        // No more threads to be had: the caller does the rest itself.
        work(from, count);
    }
    work(0, std::min(count, share));
    for (std::thread &helper : helpers)
        helper.join();
}

} // namespace

// Entries are asked for this many bytes at a time: a large folder is read in
// a few calls rather than in thousands.
constexpr std::size_t kEntriesBuffer = 256 * 1024;

// Opened as opendir opens a folder.
struct FolderEntries::OpenFolder {
    explicit OpenFolder(const QString &folder)
        : fd(open(sys::systemPath(folder).constData(), O_RDONLY | O_NONBLOCK | O_DIRECTORY | O_CLOEXEC))
    {
        if (fd < 0)
            throw Failure::fromErrno(errno);
    }
    ~OpenFolder() { ::close(fd); }
    OpenFolder(const OpenFolder &) = delete;
    OpenFolder &operator=(const OpenFolder &) = delete;

    int fd;
};

FolderEntries::FolderEntries(const QString &folder)
    : m_folder(folder)
    , m_open(std::make_unique<OpenFolder>(folder))
{
    std::vector<char> buffer(kEntriesBuffer);
    for (;;) {
        const ssize_t got = getdents64(m_open->fd, buffer.data(), buffer.size());
        if (got < 0)
            throw Failure::fromErrno(errno);
        if (got == 0)
            return;
        for (ssize_t at = 0; at < got;) {
            const auto *entry = reinterpret_cast<const dirent64 *>(buffer.data() + at);
            at += entry->d_reclen;
            if (sys::isDotEntry(entry->d_name))
                continue;
            m_names.append(entry->d_name, qsizetype(std::strlen(entry->d_name)), quint64(entry->d_ino));
            m_types.push_back(entry->d_type);
        }
    }
}

FolderEntries::~FolderEntries() = default;

NameList listFiles(FolderEntries &&entries, ListedAttributes shown)
{
    NameList names = std::move(entries.m_names);
    const int dirFd = entries.m_open->fd;
    std::vector<unsigned char> kept(std::size_t(names.size()));
    onEveryCore(kept.size(), [&](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i) {
            const char *name = names.bytesAt(qsizetype(i));
            if (!shown.hidden && sys::isHiddenName(name))
                continue;
            const sys::EntryKind kind = sys::kindOf(dirFd, name, entries.m_types[i], !shown.readOnly);
            kept[i] = !kind.isFolder() && (shown.system || !kind.isSystem()) && (shown.readOnly || !kind.isReadOnly());
        }
    });
    // What is left of the reading goes before the names are sorted.
    entries.m_open.reset();
    entries.m_types = {};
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
    const int dirFd = entries.m_open->fd;
    std::vector<QString> names;
    for (qsizetype i = 0; i < entries.m_names.size(); ++i) {
        const char *name = entries.m_names.bytesAt(i);
        if (sys::isHiddenName(name))
            continue;
        if (sys::kindOf(dirFd, name, entries.m_types[std::size_t(i)], false).isFolder())
            names.push_back(entries.m_names[i]);
    }
    sortNames(names);
    return names;
}

std::vector<QString> listFolders(const QString &folder)
{
    return listFolders(FolderEntries(folder));
}

} // namespace zol::fs
