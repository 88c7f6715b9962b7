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
#include <memory>
#include <string_view>
#include <system_error>
#include <thread>

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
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

// The key the order goes by: the name case-folded. Most names are plain
// ASCII, whose folding is its lower case: those keys are the names' bytes
// lowered, in one buffer laid out as the names are, and compare as bytes. Only
// the other names are folded by Qt and held as texts.
class SortKeys {
public:
    // names' bytes are all in allBytes, one name after another.
    SortKeys(const NameList &names, const QByteArray &allBytes)
        : m_names(names)
        , m_start(allBytes.constData())
        , m_lowered(allBytes.toLower())
        , m_slots(std::size_t(names.size()), kAscii)
    {
        for (qsizetype i = 0; i < names.size(); ++i) {
            if (isAscii(names.bytesAt(i), names.lengthAt(i)))
                continue;
            m_slots[std::size_t(i)] = qint32(m_folded.size());
            m_folded.push_back(names[i].toCaseFolded());
        }
    }

    bool less(qsizetype a, qsizetype b) const
    {
        if (isAsciiAt(a) && isAsciiAt(b)) {
            if (const int order = loweredAt(a).compare(loweredAt(b)); order != 0)
                return order < 0;
            return nameAt(a) < nameAt(b);
        }
        if (const int order = compareFolded(a, b); order != 0)
            return order < 0;
        return m_names[a] < m_names[b];
    }

private:
    static constexpr qint32 kAscii = -1;

    bool isAsciiAt(qsizetype i) const { return m_slots[std::size_t(i)] == kAscii; }
    std::string_view nameAt(qsizetype i) const
    {
        return {m_names.bytesAt(i), std::size_t(m_names.lengthAt(i))};
    }
    std::string_view loweredAt(qsizetype i) const
    {
        return {m_lowered.constData() + (m_names.bytesAt(i) - m_start), std::size_t(m_names.lengthAt(i))};
    }
    qsizetype keyLength(qsizetype i) const
    {
        return isAsciiAt(i) ? m_names.lengthAt(i) : m_folded[std::size_t(m_slots[std::size_t(i)])].size();
    }
    char16_t keyUnit(qsizetype i, qsizetype k) const
    {
        if (isAsciiAt(i))
            return char16_t(static_cast<unsigned char>(loweredAt(i)[std::size_t(k)]));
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
    const char *m_start;          // where the names' bytes begin
    QByteArray m_lowered;         // the names' bytes, ASCII letters lowered, where the names stand
    std::vector<qint32> m_slots;  // kAscii, or where the folded key is held
    std::vector<QString> m_folded;
};

} // namespace

QString NameList::operator[](qsizetype i) const
{
    return nameOf(bytesAt(i), lengthAt(i));
}

void NameList::append(const char *bytes, qsizetype length)
{
    m_bytes.append(bytes, length);
    m_bytes.append('\0');
    m_ends.push_back(quint32(m_bytes.size()));
}

void NameList::sort()
{
    std::vector<qsizetype> order(m_ends.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = qsizetype(i);
    {
        const SortKeys keys(*this, m_bytes);
        std::sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) { return keys.less(a, b); });
    }
    NameList sorted;
    sorted.m_bytes.reserve(m_bytes.size());
    sorted.m_ends.reserve(m_ends.size());
    for (const qsizetype i : order)
        sorted.append(bytesAt(i), lengthAt(i));
    *this = std::move(sorted);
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

// The kind of every entry wanted. Asking the system one file at a time is
// most of the cost of listing a large folder, so on a machine with more than
// one core a second thread asks about half of them meanwhile; both are done
// before this returns, so the listing stays synchronous.
std::vector<sys::EntryKind> kindsOf(int dirFd, const NameList &names, const std::vector<unsigned char> &types,
                                    const std::vector<qsizetype> &wanted, bool needMode)
{
    std::vector<sys::EntryKind> kinds(wanted.size());
    const auto ask = [&](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i)
            kinds[i] = sys::kindOf(dirFd, names.bytesAt(wanted[i]), types[std::size_t(wanted[i])], needMode);
    };
    const std::size_t half = wanted.size() / 2;
    if (wanted.size() < kEntriesWorthSharing || std::thread::hardware_concurrency() < 2) {
        ask(0, wanted.size());
        return kinds;
    }
    std::thread helper;
    try {
        helper = std::thread(ask, half, wanted.size());
    } catch (const std::system_error &) {
        // No thread to be had: the caller asks about them all itself.
        ask(0, wanted.size());
        return kinds;
    }
    ask(0, half);
    helper.join();
    return kinds;
}

} // namespace

struct FolderEntries::OpenFolder {
    sys::DirHandle dir;
};

FolderEntries::FolderEntries(const QString &folder)
    : m_folder(folder)
    , m_open(std::make_unique<OpenFolder>(OpenFolder{sys::openFolder(folder)}))
{
    while (const dirent *entry = sys::nextEntry(m_open->dir.get())) {
        m_names.append(entry->d_name, qsizetype(std::strlen(entry->d_name)));
        m_types.push_back(entry->d_type);
    }
}

FolderEntries::~FolderEntries() = default;

NameList listFiles(const FolderEntries &entries, ListedAttributes shown)
{
    std::vector<qsizetype> candidates;
    candidates.reserve(std::size_t(entries.m_names.size()));
    for (qsizetype i = 0; i < entries.m_names.size(); ++i) {
        if (shown.hidden || !sys::isHiddenName(entries.m_names.bytesAt(i)))
            candidates.push_back(i);
    }
    const std::vector<sys::EntryKind> kinds =
        kindsOf(dirfd(entries.m_open->dir.get()), entries.m_names, entries.m_types, candidates, !shown.readOnly);
    NameList files;
    for (std::size_t k = 0; k < candidates.size(); ++k) {
        const sys::EntryKind kind = kinds[k];
        if (kind.isFolder() || (kind.isSystem() && !shown.system) || (kind.isReadOnly() && !shown.readOnly))
            continue;
        files.append(entries.m_names.bytesAt(candidates[k]), entries.m_names.lengthAt(candidates[k]));
    }
    files.sort();
    return files;
}

NameList listFiles(const QString &folder, ListedAttributes shown)
{
    return listFiles(FolderEntries(folder), shown);
}

std::vector<QString> listFolders(const FolderEntries &entries)
{
    const int dirFd = dirfd(entries.m_open->dir.get());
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
