#include "fs/sys.h"

#include "names/encoding.h"
#include "names/failure.h"

#include <cerrno>
#include <cstring>

namespace zol::fs::sys {

bool isDotEntry(const char *name)
{
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

std::optional<QByteArray> trySystemPath(const QString &path)
{
    QByteArray bytes = encodePath(path);
    if (bytes.contains('\0') || !bytes.startsWith('/'))
        return std::nullopt;
    return bytes;
}

QByteArray systemPath(const QString &path)
{
    std::optional<QByteArray> bytes = trySystemPath(path);
    if (bytes)
        return std::move(*bytes);
    throw Failure::fromErrno(path.contains(QChar(0)) ? EINVAL : ENOENT);
}

DirHandle openFolder(const QString &folder)
{
    DirHandle dir(opendir(systemPath(folder).constData()));
    if (!dir)
        throw Failure::fromErrno(errno);
    return dir;
}

const dirent *nextEntry(DIR *dir)
{
    for (;;) {
        errno = 0;
        const dirent *entry = readdir(dir);
        if (!entry && errno != 0)
            throw Failure::fromErrno(errno);
        if (!entry || !isDotEntry(entry->d_name))
            return entry;
    }
}

bool isHiddenName(const char *name)
{
    return name[0] == '.';
}

QString nameOf(const char *bytes, qsizetype length)
{
    if (isAscii(QByteArrayView(bytes, length)))
        return QString::fromLatin1(bytes, length);
    return decodeName(QByteArray::fromRawData(bytes, length));
}

EntryKind kindOf(int dirFd, const char *name, unsigned char type, bool needMode)
{
    // The folder's own record is enough for anything but a link (or a volume
    // that does not say), which spares a stat per file on large folders when
    // the permissions are not wanted.
    if (!needMode && type != DT_LNK && type != DT_UNKNOWN)
        return {true, static_cast<mode_t>(DTTOIF(type))};
    struct stat st {};
    if (fstatat(dirFd, name, &st, 0) != 0)
        return {};
    return {true, st.st_mode};
}

bool isCountedFile(const char *name, EntryKind kind)
{
    return !isHiddenName(name) && !kind.isFolder() && !kind.isSystem();
}

bool isCountedAt(int dirFd, const char *name)
{
    struct stat st {};
    if (fstatat(dirFd, name, &st, 0) != 0) {
        // Missing names and folders are free; a dangling or looping link is
        // no counted file either (a rename onto it is refused all the same).
        if (errno == ENOENT || errno == ENOTDIR || errno == ELOOP)
            return false;
        throw Failure::fromErrno(errno);
    }
    const char *slash = std::strrchr(name, '/');
    return isCountedFile(slash ? slash + 1 : name, {true, st.st_mode});
}

bool sameEntry(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace zol::fs::sys
