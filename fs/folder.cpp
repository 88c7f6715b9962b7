#include "fs/folder.h"

#include "fs/failure.h"
#include "fs/fs.h"
#include "fs/reading.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <system_error>
#include <thread>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zol::fs {

namespace {

// The key the order goes by: the name case-folded. Most names are plain
// ASCII, whose folding is its lower case, done here without Qt's general
// folding and its tables.
QString sortKey(const QString &name)
{
    QString key = name;
    char16_t *unit = reinterpret_cast<char16_t *>(key.data());
    const char16_t *end = unit + key.size();
    for (; unit != end; ++unit) {
        if (*unit >= 0x80)
            return name.toCaseFolded();
        if (*unit >= u'A' && *unit <= u'Z')
            *unit = char16_t(*unit + (u'a' - u'A'));
    }
    return key;
}

// A name as read from the folder: plain ASCII needs no decoding of its own.
QString nameOf(const char *bytes)
{
    const std::size_t length = std::strlen(bytes);
    for (std::size_t i = 0; i < length; ++i) {
        if (static_cast<unsigned char>(bytes[i]) >= 0x80)
            return decodeName(QByteArray::fromRawData(bytes, qsizetype(length)));
    }
    return QString::fromLatin1(bytes, qsizetype(length));
}

} // namespace

QString asFolder(const QString &path)
{
    // An empty path names no folder; it must never come to name the root.
    if (path.isEmpty() || path.endsWith(QLatin1Char('/')))
        return path;
    return path + QLatin1Char('/');
}

QString ResolvedFolder(const QString &folder)
{
    char *resolved = realpath(encodePath(folder).constData(), nullptr);
    if (!resolved)
        return folder;
    const QString path = decodeName(QByteArray(resolved));
    std::free(resolved);
    return path;
}

qint64 LongestName(const QString &folder)
{
    const long longest = pathconf(encodePath(folder).constData(), _PC_NAME_MAX);
    return longest > 0 ? longest : NAME_MAX;
}

QString ProgramFolder()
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

void SortNames(std::vector<QString> &names)
{
    struct Keyed {
        QString key;
        QString name;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(names.size());
    for (QString &name : names)
        keyed.push_back({sortKey(name), std::move(name)});
    std::sort(keyed.begin(), keyed.end(), [](const Keyed &a, const Keyed &b) {
        if (const int order = a.key.compare(b.key); order != 0)
            return order < 0;
        return a.name < b.name;
    });
    for (std::size_t i = 0; i < names.size(); ++i)
        names[i] = std::move(keyed[i].name);
}

namespace {

// An entry of a folder as read, before its kind is known.
struct Entry {
    QByteArray name;
    unsigned char type; // the folder's own record of it (d_type)
};

constexpr std::size_t kEntriesWorthSharing = 4096;

// The kind of every entry. Asking the system one file at a time is most of
// the cost of listing a large folder, so on a machine with more than one core
// a second thread asks about half of them meanwhile; both are done before
// this returns, so the listing stays synchronous.
std::vector<reading::EntryKind> kindsOf(int dirFd, const std::vector<Entry> &entries, bool needMode)
{
    std::vector<reading::EntryKind> kinds(entries.size());
    const auto ask = [&](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i)
            kinds[i] = reading::kindOf(dirFd, entries[i].name.constData(), entries[i].type, needMode);
    };
    const std::size_t half = entries.size() / 2;
    if (entries.size() < kEntriesWorthSharing || std::thread::hardware_concurrency() < 2) {
        ask(0, entries.size());
        return kinds;
    }
    std::thread helper;
    try {
        helper = std::thread(ask, half, entries.size());
    } catch (const std::system_error &) {
        // No thread to be had: the caller asks about them all itself.
        ask(0, entries.size());
        return kinds;
    }
    ask(0, half);
    helper.join();
    return kinds;
}

} // namespace

std::vector<QString> ListFiles(const QString &folder, ListedAttributes shown)
{
    const reading::DirHandle dir = reading::openFolder(folder);
    std::vector<Entry> entries;
    while (const dirent *entry = reading::nextEntry(dir.get())) {
        if (reading::isHiddenName(entry->d_name) && !shown.hidden)
            continue;
        entries.push_back({QByteArray(entry->d_name), entry->d_type});
    }
    const std::vector<reading::EntryKind> kinds = kindsOf(dirfd(dir.get()), entries, !shown.readOnly);
    std::vector<QString> names;
    names.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const reading::EntryKind kind = kinds[i];
        if (kind.isFolder() || (kind.isSystem() && !shown.system) || (kind.isReadOnly() && !shown.readOnly))
            continue;
        names.push_back(nameOf(entries[i].name.constData()));
    }
    SortNames(names);
    return names;
}

std::vector<QString> ListFolders(const QString &folder)
{
    const reading::DirHandle dir = reading::openFolder(folder);
    std::vector<QString> names;
    while (const dirent *entry = reading::nextEntry(dir.get())) {
        if (reading::isHiddenName(entry->d_name))
            continue;
        if (reading::kindOf(dirfd(dir.get()), entry->d_name, entry->d_type, false).isFolder())
            names.push_back(nameOf(entry->d_name));
    }
    SortNames(names);
    return names;
}

} // namespace zol::fs
