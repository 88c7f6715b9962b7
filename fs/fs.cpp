#include "fs/fs.h"

#include "fs/sys.h"
#include "fs/volumes.h"
#include "names/bare_name.h"
#include "names/encoding.h"
#include "names/failure.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zol::fs {

using sys::systemPath;

namespace {

// One character of a name: a surrogate pair counts once, a lone surrogate
// (an escaped byte) stands for itself.
char32_t codePointAt(const QString &text, qsizetype &i)
{
    const QChar unit = text[i++];
    if (unit.isHighSurrogate() && i < text.size() && text[i].isLowSurrogate())
        return QChar::surrogateToUcs4(unit, text[i++]);
    return unit.unicode();
}

std::u32string codePoints(const QString &text)
{
    std::u32string result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size();)
        result.push_back(codePointAt(text, i));
    return result;
}

// The host's wildcard rules: "*" is any run of characters, also an empty one,
// "?" exactly one character; every other character stands for itself, letter
// case included.
bool matchesPattern(const std::u32string &name, const std::u32string &pattern)
{
    size_t n = 0;
    size_t p = 0;
    size_t starPattern = std::u32string::npos;
    size_t starName = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == U'?' || pattern[p] == name[n])) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == U'*') {
            starPattern = p++;
            starName = n;
        } else if (starPattern != std::u32string::npos) {
            p = starPattern + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == U'*')
        ++p;
    return p == pattern.size();
}

bool hasWildcard(const QString &name)
{
    return name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?'));
}

// The first counted file of folder whose decoded name matches pattern.
QString findMatch(const QString &folder, const QString &pattern)
{
    // A missing folder, or one that is no full path, holds no file.
    if (!sys::trySystemPath(folder))
        return {};
    sys::DirHandle dir;
    try {
        dir = sys::openFolder(folder);
    } catch (const Failure &failure) {
        if (failure.errorNumber() == ENOENT || failure.errorNumber() == ENOTDIR)
            return {};
        throw;
    }
    const std::u32string wanted = codePoints(pattern);
    while (const dirent *entry = sys::nextEntry(dir.get())) {
        if (sys::isHiddenName(entry->d_name))
            continue;
        const QString name = decodeName(QByteArray(entry->d_name));
        if (!matchesPattern(codePoints(name), wanted))
            continue;
        if (sys::isCountedFile(entry->d_name, sys::kindOf(dirfd(dir.get()), entry->d_name, entry->d_type, false)))
            return name;
    }
    return {};
}

// The counted file at exactly this path, asked of the file system itself so
// that it matches names as it does, e.g. without regard to case on a volume
// that ignores case.
// Whether the entry of dirFd named name (a path relative to it, or a full
// path) is a counted file, asked of the file system itself so that it matches
// names as it does, e.g. without regard to case on a volume that ignores case.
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
    return sys::isCountedFile(slash ? slash + 1 : name, {true, st.st_mode});
}

// The counted file at exactly this path.
QString probeName(const QString &path, const QString &name)
{
    const std::optional<QByteArray> bytes = sys::trySystemPath(path);
    if (!bytes || !isCountedAt(AT_FDCWD, bytes->constData()))
        return {};
    return name;
}

struct SplitPath {
    QString folder; // up to and with the last "/"
    QString name;
};

SplitPath splitPath(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return {path.left(slash + 1), path.mid(slash + 1)};
}

} // namespace

QString existenceProbe(const QString &path)
{
    const SplitPath split = splitPath(path);
    if (hasWildcard(split.name))
        return findMatch(split.folder, split.name);
    return literalProbe(path);
}

QString literalProbe(const QString &path)
{
    const SplitPath split = splitPath(path);
    if (split.name.isEmpty())
        return findMatch(split.folder, QStringLiteral("*"));
    return probeName(path, split.name);
}

namespace {

// The ways to rename on a volume that does not take the no-replace flag.
enum class Way {
    HardLink,    // a link proved to be the file, then the old name goes
    Reservation, // the new name created empty, and the file renamed over it
    None,        // none that is sure not to replace a file
};

// The volumes whose answers the hard-link way cannot go by, by their type in
// the mount table, as each was measured. Every other volume is judged by
// what its link() answers.
struct KnownVolume {
    const char *type;
    Way way;
    // What its exclusive create answers in a folder with no free entry.
    int answerForNoRoom = 0;
};

constexpr KnownVolume kKnownVolumes[] = {
    // A link gets an inode of its own, so it proves nothing; sshfs also keeps
    // the old name's attributes from before the file last changed.
    {"fuse.sshfs", Way::Reservation},
    {"fuse.mergerfs", Way::Reservation},
    // No hard links, though link() answers ERANGE and ENOENT.
    {"fuse.cryfs", Way::Reservation},
    {"fuse.archivemount", Way::Reservation},
    // EPERM for a full folder, as for a name FAT does not allow.
    {"fuse.fusefat", Way::Reservation, EPERM},
    // link() answers EIO. An exclusive create succeeds on a name that another
    // client has just made on the remote, and in the default cache mode a
    // file renamed over a reservation still open is left empty.
    {"fuse.rclone", Way::None},
};

const KnownVolume *knownVolume(const QString &type)
{
    for (const KnownVolume &volume : kKnownVolumes) {
        if (type == QLatin1String(volume.type))
            return &volume;
    }
    return nullptr;
}

QString volumeNamed(const QString &type)
{
    return QStringLiteral("the volume (%1)").arg(type.isEmpty() ? QStringLiteral("type unknown") : type);
}

Failure noSafeRename(const QString &type)
{
    return Failure(QStringLiteral("Not renamed: %1 offers no rename that is sure not to replace a file.").arg(volumeNamed(type)));
}

// The answers of link() that mean the volume has no hard links at all. EPERM
// is link(2)'s own ("the filesystem does not support the creation of hard
// links"; FAT through fusefat and exFAT through exfat-fuse answer it), ENOSYS
// comes from a FUSE volume that does not implement the call, and EOPNOTSUPP
// from volumes that refuse the operation as such.
bool hasNoHardLinks(int error)
{
    return error == EPERM || error == EOPNOTSUPP || error == ENOSYS;
}

// The answers of link() about the names and the folder themselves, which
// mean the same on every volume.
bool isAboutTheNames(int error)
{
    switch (error) {
    case EACCES:
    case EDQUOT:
    case EEXIST:
    case ELOOP:
    case EMLINK:
    case ENAMETOOLONG:
    case ENOENT:
    case ENOSPC:
    case ENOTDIR:
    case EROFS:
    case EXDEV:
        return true;
    default:
        return false;
    }
}

bool sameEntry(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// What two names of one file show alike even where the volume gives each name
// a number of its own: a hard link changes none of these.
bool lookAlike(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_mode == b.st_mode && a.st_uid == b.st_uid && a.st_gid == b.st_gid
        && a.st_size == b.st_size && a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

// One rename in a folder held open. The system is given the bare names
// relative to the folder's descriptor, so the file stays in that folder
// whatever its path has become; the messages spell the full paths.
struct Move {
    int dirFd;
    const char *from;
    const char *to;
    QString folder;
    QString oldName;
    QString newName;

    QString oldPath() const { return folder + oldName; }
    QString newPath() const { return folder + newName; }

    bool statBoth(struct stat &oldStat, struct stat &newStat) const
    {
        return fstatat(dirFd, from, &oldStat, AT_SYMLINK_NOFOLLOW) == 0
            && fstatat(dirFd, to, &newStat, AT_SYMLINK_NOFOLLOW) == 0;
    }
};

// The system's text for error, followed by what the rename has left behind.
Failure failureLeaving(int error, const QString &whatIsLeft)
{
    return Failure(Failure::fromErrno(error).text() + QStringLiteral(". ") + whatIsLeft, error);
}

Failure bothNamesLeft(int error, const Move &move)
{
    return failureLeaving(error, QStringLiteral("The file now has both names: %1 and %2.").arg(move.oldPath(), move.newPath()));
}

// Why link() refused: an answer about the names themselves is the system's,
// and one that says nothing of hard links is no ground for another way.
Failure linkRefused(int error, const QString &type)
{
    if (isAboutTheNames(error))
        return Failure::fromErrno(error);
    return Failure(QStringLiteral("Not renamed: %1 answered \"%2\" to a hard link, so no rename on it is sure not to "
                                  "replace a file.")
                       .arg(volumeNamed(type), Failure::fromErrno(error).text()),
                   error);
}

// The hard-link way: the new name is a link to the file, and the old name
// goes only once both are proved to be one file. Returns false when the volume
// cannot prove it (it numbers each name on its own) and the link, still
// looking like the file, has been taken away again.
bool movedByLink(const Move &move)
{
    struct stat oldStat {};
    struct stat newStat {};
    if (!move.statBoth(oldStat, newStat))
        throw bothNamesLeft(errno, move);
    if (!sameEntry(oldStat, newStat)) {
        // Either the volume numbers each name on its own, or someone else
        // changed a name meanwhile: the new name is taken back only while
        // it still looks like the file.
        if (!lookAlike(oldStat, newStat))
            throw bothNamesLeft(EEXIST, move);
        if (unlinkat(move.dirFd, move.to, 0) != 0)
            throw bothNamesLeft(errno, move);
        return false;
    }
    if (unlinkat(move.dirFd, move.from, 0) == 0)
        return true;
    const int error = errno;
    if (move.statBoth(oldStat, newStat) && sameEntry(oldStat, newStat) && unlinkat(move.dirFd, move.to, 0) == 0)
        throw Failure::fromErrno(error);
    throw bothNamesLeft(error, move);
}

bool isFolder(const QString &path)
{
    const std::optional<QByteArray> bytes = sys::trySystemPath(path);
    struct stat st {};
    return bytes && stat(bytes->constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The characters no name on FAT and exFAT may hold.
bool fatAllowsName(const QString &name)
{
    return std::none_of(name.begin(), name.end(), [](QChar c) {
        return c.unicode() < 0x20 || QStringView(u"\"*/:<>?\\|").contains(c);
    });
}

// Why the new name could not be created. A volume answers a name it does not
// allow with EINVAL, or (exFAT through FUSE) as if the folder were missing.
Failure reservationRefused(int error, const Move &move, const KnownVolume *known)
{
    const bool noRoomOrName = known && known->answerForNoRoom != 0 && error == known->answerForNoRoom;
    if (noRoomOrName && fatAllowsName(move.newName))
        return Failure(QStringLiteral("The folder is full: the volume has no room for another name in it."), error);
    if (noRoomOrName || error == EINVAL || (error == ENOENT && isFolder(move.folder)))
        return Failure(QStringLiteral("The volume does not allow the name \"%1\".").arg(move.newName), error);
    return Failure::fromErrno(error);
}

// True while the new name is the empty file held open as reserved.
bool isReservation(const Move &move, int reserved)
{
    struct stat held {};
    struct stat named {};
    return fstat(reserved, &held) == 0 && fstatat(move.dirFd, move.to, &named, AT_SYMLINK_NOFOLLOW) == 0
        && sameEntry(held, named) && S_ISREG(named.st_mode) && named.st_size == 0;
}

// The way for volumes that take neither the flag nor hard links: creating
// the new name exclusively claims it at once, and the old name is renamed
// over that empty file only while it is still the one created. A crash in
// between leaves just the empty file. The reservation stays open until the
// rename is done: archivemount empties a file renamed over one closed before.
// False when the new name is taken.
bool renameOverReservation(const Move &move, const KnownVolume *known, ReservationWatch *watch)
{
    if (watch)
        watch->reserving();
    const int reserved = openat(move.dirFd, move.to, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (reserved < 0 && errno == EEXIST)
        return false;
    if (reserved < 0)
        throw reservationRefused(errno, move, known);
    if (!isReservation(move, reserved)) {
        // Someone else's entry by now, not ours to remove.
        ::close(reserved);
        throw Failure::fromErrno(EEXIST);
    }
    if (watch)
        watch->reserved(move.newPath());
    if (renameat(move.dirFd, move.from, move.dirFd, move.to) == 0) {
        ::close(reserved);
        return true;
    }
    const int error = errno;
    const bool left = isReservation(move, reserved) && unlinkat(move.dirFd, move.to, 0) != 0;
    ::close(reserved);
    if (left)
        throw failureLeaving(error, QStringLiteral("An empty file is left at %1.").arg(move.newPath()));
    throw Failure::fromErrno(error);
}

// The ways for volumes (FUSE ones) that do not take the no-replace flag,
// of type as the mount table names it: which way never replaces an entry
// there follows from what the volume is. link() and rename() act on a
// symbolic link itself. False, with nothing changed, when the new name is
// taken.
bool renameWithoutFlag(const Move &move, const QString &type, ReservationWatch *watch)
{
    const KnownVolume *known = knownVolume(type);
    const Way way = known ? known->way : Way::HardLink;
    if (way == Way::None)
        throw noSafeRename(type);
    if (way == Way::HardLink) {
        const bool linked = linkat(move.dirFd, move.from, move.dirFd, move.to, 0) == 0;
        if (!linked && errno == EEXIST)
            return false;
        if (!linked && !hasNoHardLinks(errno))
            throw linkRefused(errno, type);
        if (linked && movedByLink(move))
            return true;
    }
    return renameOverReservation(move, known, watch);
}

Failure notAName(const QString &why)
{
    return Failure(why, EINVAL);
}

// Whether the bytes are one name in a folder: no "/" that would lead out of
// it, no NUL that would cut it short into the name of another file, and
// neither "." nor "..".
bool isBareName(const char *bytes, qsizetype length)
{
    if (std::memchr(bytes, '/', std::size_t(length)) || std::memchr(bytes, '\0', std::size_t(length)))
        return false;
    return !(length == 1 && bytes[0] == '.') && !(length == 2 && bytes[0] == '.' && bytes[1] == '.');
}

// A bare name as the system takes it; an escaped byte is never "/" or a NUL,
// so the bytes tell what the name would do.
QByteArray systemName(const QString &name)
{
    QByteArray bytes = encodePath(name);
    if (bytes.isEmpty())
        throw Failure::fromErrno(ENOENT);
    if (!isBareName(bytes.constData(), bytes.size()))
        throw notAName(whyNotAName(name));
    return bytes;
}

// The same check for a name given as the system spells it, as a listing
// read it.
void checkSystemName(const char *name)
{
    if (*name == '\0')
        throw Failure::fromErrno(ENOENT);
    if (!isBareName(name, qsizetype(std::strlen(name))))
        throw notAName(whyNotAName(decodeName(QByteArray(name))));
}

} // namespace

RenamingFolder::RenamingFolder(const QString &folder)
    : m_path(folder)
    , m_fd(open(systemPath(folder).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC))
{
    if (m_fd < 0)
        throw Failure::fromErrno(errno);
}

RenamingFolder::~RenamingFolder()
{
    ::close(m_fd);
}

const QString &RenamingFolder::volumeType() const
{
    if (!m_volumeType)
        m_volumeType = fs::volumeType(m_path);
    return *m_volumeType;
}

bool RenamingFolder::isFolder(const QString &path) const
{
    const std::optional<QByteArray> bytes = sys::trySystemPath(path);
    struct stat other {};
    struct stat held {};
    return bytes && stat(bytes->constData(), &other) == 0 && fstat(m_fd, &held) == 0 && sameEntry(other, held);
}

bool renameIfFree(const RenamingFolder &folder, const char *old, const QString &name, ReservationWatch *watch)
{
    checkSystemName(old);
    const QByteArray to = systemName(name);
    if (renameat2(folder.m_fd, old, folder.m_fd, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    const int error = errno;
    if (error != EEXIST && error != EINVAL)
        throw Failure::fromErrno(error);
    if (error == EINVAL
        && renameWithoutFlag({folder.m_fd, old, to.constData(), folder.m_path, decodeName(QByteArray(old)), name},
                             folder.volumeType(), watch))
        return true;
    // Refused, the name being taken: the probe's rule says whether by a file
    // that the next numbered name makes room for, or by an entry that ends
    // the batch.
    if (isCountedAt(folder.m_fd, to.constData()))
        return false;
    throw Failure::fromErrno(EEXIST);
}

void renameEntry(const QString &folder, const QString &oldName, const QString &newName, ReservationWatch *watch)
{
    const QByteArray old = systemName(oldName);
    if (!renameIfFree(RenamingFolder(folder), old.constData(), newName, watch))
        throw Failure::fromErrno(EEXIST);
}

void deleteEntry(const QString &path)
{
    if (unlink(systemPath(path).constData()) != 0)
        throw Failure::fromErrno(errno);
}

namespace {

QByteArray readStartAt(int dirFd, const char *path, qint64 limit)
{
    // O_NONBLOCK keeps the open itself from waiting on a FIFO without writer.
    const int fd = openat(dirFd, path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        throw Failure::fromErrno(errno);
    const auto closed = [fd](int error) {
        ::close(fd);
        return Failure::fromErrno(error);
    };
    struct stat st {};
    if (fstat(fd, &st) != 0)
        throw closed(errno);
    if (S_ISDIR(st.st_mode))
        throw closed(EISDIR);
    // A FIFO or device could block or have its data taken from another reader.
    QByteArray bytes(S_ISREG(st.st_mode) ? std::min<qint64>(st.st_size, limit) : 0, Qt::Uninitialized);
    qsizetype got = 0;
    while (got < bytes.size()) {
        const ssize_t count = read(fd, bytes.data() + got, std::size_t(bytes.size() - got));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            throw closed(errno);
        if (count == 0)
            break; // the file has shrunk since it was looked at
        got += count;
    }
    ::close(fd);
    bytes.truncate(got);
    return bytes;
}

} // namespace

QByteArray readStart(const QString &path, qint64 limit)
{
    return readStartAt(AT_FDCWD, systemPath(path).constData(), limit);
}

QByteArray readStart(const RenamingFolder &folder, const char *name, qint64 limit)
{
    return readStartAt(folder.m_fd, name, limit);
}

} // namespace zol::fs
