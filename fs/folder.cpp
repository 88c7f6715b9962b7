#include "fs/folder.h"

#include "fs/failure.h"
#include "fs/fs.h"

#include <algorithm>
#include <cerrno>
#include <memory>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace zol::fs {

namespace {

struct DirCloser {
    void operator()(DIR *dir) const { closedir(dir); }
};
using DirHandle = std::unique_ptr<DIR, DirCloser>;

DirHandle openFolder(const QString &folder)
{
    DirHandle dir(opendir(encodePath(folder).constData()));
    if (!dir)
        throw Failure::fromErrno(errno);
    return dir;
}

// The next entry, or null at the end; a read error is a failure, not an end.
const dirent *nextEntry(DIR *dir)
{
    errno = 0;
    const dirent *entry = readdir(dir);
    if (!entry && errno != 0)
        throw Failure::fromErrno(errno);
    return entry;
}

bool isDotEntry(const char *name)
{
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

// What a folder entry is once symbolic links are followed.
struct EntryKind {
    bool exists = false; // false for a dangling or looping link
    mode_t mode = 0;
};

EntryKind kindOf(int dirFd, const dirent *entry, bool needMode)
{
    // The folder's own record is enough for a plain file or folder, which
    // spares a stat per file on large folders when the mode is not wanted.
    if (!needMode && entry->d_type == DT_REG)
        return {true, S_IFREG};
    if (!needMode && entry->d_type == DT_DIR)
        return {true, S_IFDIR};
    struct stat st {};
    if (fstatat(dirFd, entry->d_name, &st, 0) != 0)
        return {};
    return {true, st.st_mode};
}

} // namespace

void SortNames(std::vector<QString> &names)
{
    struct Keyed {
        QString key;
        QString name;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(names.size());
    for (QString &name : names)
        keyed.push_back({name.toCaseFolded(), std::move(name)});
    std::sort(keyed.begin(), keyed.end(), [](const Keyed &a, const Keyed &b) {
        if (const int order = a.key.compare(b.key); order != 0)
            return order < 0;
        return a.name < b.name;
    });
    for (std::size_t i = 0; i < names.size(); ++i)
        names[i] = std::move(keyed[i].name);
}

std::vector<QString> ListFiles(const QString &folder, ListedAttributes shown)
{
    DirHandle dir = openFolder(folder);
    const int dirFd = dirfd(dir.get());
    std::vector<QString> names;
    while (const dirent *entry = nextEntry(dir.get())) {
        if (isDotEntry(entry->d_name))
            continue;
        const bool hidden = entry->d_name[0] == '.';
        if (hidden && !shown.hidden)
            continue;
        const EntryKind kind = kindOf(dirFd, entry, !shown.readOnly);
        if (kind.exists && S_ISDIR(kind.mode))
            continue;
        const bool system = !kind.exists || !S_ISREG(kind.mode);
        if (system && !shown.system)
            continue;
        const bool readOnly = kind.exists && !(kind.mode & S_IWUSR);
        if (readOnly && !shown.readOnly)
            continue;
        names.push_back(decodeName(QByteArray(entry->d_name)));
    }
    SortNames(names);
    return names;
}

std::vector<QString> ListFolders(const QString &folder)
{
    DirHandle dir = openFolder(folder);
    const int dirFd = dirfd(dir.get());
    std::vector<QString> names;
    while (const dirent *entry = nextEntry(dir.get())) {
        if (entry->d_name[0] == '.')
            continue;
        if (entry->d_type != DT_DIR && entry->d_type != DT_LNK && entry->d_type != DT_UNKNOWN)
            continue;
        const EntryKind kind = kindOf(dirFd, entry, false);
        if (kind.exists && S_ISDIR(kind.mode))
            names.push_back(decodeName(QByteArray(entry->d_name)));
    }
    SortNames(names);
    return names;
}

} // namespace zol::fs
