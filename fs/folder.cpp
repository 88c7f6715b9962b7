#include "fs/folder.h"

#include "fs/fs.h"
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

bool isAscii(const char *bytes, qsizetype length)
{
    for (qsizetype i = 0; i < length; ++i) {
        if (static_cast<unsigned char>(bytes[i]) >= 0x80)
            return false;
    }
    return true;
}

// A name as read from the folder: plain ASCII needs no decoding of its own.
QString nameOf(const char *bytes, qsizetype length)
{
    if (isAscii(bytes, length))
        return QString::fromLatin1(bytes, length);
    return decodeName(QByteArray::fromRawData(bytes, length));
}

char foldedAscii(char ch)
{
    return ch >= 'A' && ch <= 'Z' ? char(ch - 'A' + 'a') : ch;
}

constexpr int kPrefixUnits = 8;

// The key the order goes by: the name case-folded. Most names are plain
// ASCII, whose folding is its lower case, taken from the names' own bytes as
// they are compared. Only the other names are folded by Qt and held as texts.
// Each name's first eight folded units also make a number that orders as
// they do, so that most comparisons are of two numbers.
class SortKeys {
public:
    explicit SortKeys(const NameList &names)
        : m_names(names)
    {
        for (qsizetype i = 0; i < names.size(); ++i) {
            if (isAscii(names.bytesAt(i), names.lengthAt(i)))
                continue;
            // A folder of ASCII names alone needs no slots at all.
            if (m_slots.empty())
                m_slots.assign(std::size_t(names.size()), kAscii);
            m_slots[std::size_t(i)] = qint32(m_folded.size());
            m_folded.push_back(names[i].toCaseFolded());
        }
    }

    // The first folded units, one byte each, the first the most
    // significant; a unit beyond ASCII ends it as the largest byte, as it
    // orders after every ASCII unit and the units after it are left to the
    // full comparison.
    quint64 prefix(qsizetype i) const
    {
        quint64 key = 0;
        const qsizetype length = std::min<qsizetype>(keyLength(i), kPrefixUnits);
        qsizetype k = 0;
        for (; k < length; ++k) {
            const char16_t unit = keyUnit(i, k);
            if (unit >= 0x80) {
                key = key << 8 | 0xFF;
                ++k;
                break;
            }
            key = key << 8 | unit;
        }
        return key << (8 * (kPrefixUnits - k));
    }

    bool isAsciiAt(qsizetype i) const { return m_slots.empty() || m_slots[std::size_t(i)] == kAscii; }

    // For names of equal prefixes.
    bool less(qsizetype a, qsizetype b) const
    {
        if (const int order = compareFolded(a, b); order != 0)
            return order < 0;
        return m_names[a] < m_names[b];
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

private:
    static constexpr qint32 kAscii = -1;

    qsizetype keyLength(qsizetype i) const
    {
        return isAsciiAt(i) ? m_names.lengthAt(i) : m_folded[std::size_t(m_slots[std::size_t(i)])].size();
    }
    char16_t keyUnit(qsizetype i, qsizetype k) const
    {
        if (isAsciiAt(i))
            return char16_t(static_cast<unsigned char>(foldedAscii(m_names.bytesAt(i)[k])));
        return m_folded[std::size_t(m_slots[std::size_t(i)])][k].unicode();
    }
    int compareFolded(qsizetype a, qsizetype b) const
    {
        const qsizetype lengthA = keyLength(a);
        const qsizetype lengthB = keyLength(b);
        for (qsizetype k = 0; k < std::min(lengthA, lengthB); ++k) {
            const char16_t unitA = keyUnit(a, k);
            const char16_t unitB = keyUnit(b, k);
            if (unitA != unitB)
                return unitA < unitB ? -1 : 1;
        }
        return lengthA == lengthB ? 0 : (lengthA < lengthB ? -1 : 1);
    }

    const NameList &m_names;
    std::vector<qint32> m_slots;  // kAscii, or where the folded key is held; none when all are ASCII
    std::vector<QString> m_folded;
};

} // namespace

QString NameList::operator[](qsizetype i) const
{
    return nameOf(bytesAt(i), lengthAt(i));
}

quint64 NameList::inodeAt(qsizetype i) const
{
    quint64 inode = 0;
    std::memcpy(&inode, bytesAt(i) + lengthAt(i) + 1, sizeof inode);
    return inode;
}

void NameList::append(const char *bytes, qsizetype length, quint64 inode)
{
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
    // Twelve bytes an entry: a million names are sorted in twelve megabytes.
#pragma pack(push, 4)
    struct Entry {
        quint64 prefix;
        quint32 index; // kNotAscii marks a name beyond ASCII
    };
#pragma pack(pop)
    constexpr quint32 kNotAscii = 0x80000000;
    const SortKeys keys(*this);
    std::vector<Entry> order(m_starts.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = {keys.prefix(qsizetype(i)), quint32(i) | (keys.isAsciiAt(qsizetype(i)) ? 0 : kNotAscii)};
    std::sort(order.begin(), order.end(), [&](const Entry &a, const Entry &b) {
        if (a.prefix != b.prefix)
            return a.prefix < b.prefix;
        const qsizetype first = a.index & ~kNotAscii;
        const qsizetype second = b.index & ~kNotAscii;
        if ((a.index | b.index) & kNotAscii)
            return keys.less(first, second);
        // Equal prefixes of ASCII names are their first units, or the
        // whole of two names as short.
        const qsizetype from = (a.prefix & 0xFF) != 0 ? kPrefixUnits : 0;
        return SortKeys::asciiLess(bytesAt(first), bytesAt(second), from);
    });
    // The starts in their new order, through the entries, which are done with.
    for (Entry &entry : order)
        entry.index = m_starts[entry.index & ~kNotAscii];
    for (std::size_t i = 0; i < order.size(); ++i)
        m_starts[i] = order[i].index;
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
