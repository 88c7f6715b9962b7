#include "fs/volume_ways.h"

#include "fs/file_identity.h"
#include "fs/unique_fd.h"
#include "names/encoding.h"
#include "names/failure.h"

#include <QCoreApplication>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace zol::fs {

namespace {

// These are the ways to rename on a volume that does not take the no-replace
// flag.
enum class Way {
    HardLink,    // a link proved to be the file, then the old name goes
    Reservation, // the new name created empty, and the file renamed over it
    None,        // none that is sure not to replace a file
};

// A known volume is one whose answers the hard-link way cannot go by, named
// by its type in the mount table, as each was measured. Every other volume is
// judged by what its link() answers.
struct KnownVolume {
    const char *type;
    Way way;
    // This is what its exclusive create answers in a folder with no free
    // entry, and alike for a name it cannot hold.
    int answerForNoRoom = 0;
};

constexpr KnownVolume kKnownVolumes[] = {
    // A link gets an inode of its own, so it proves nothing; sshfs also keeps
    // the old name's attributes from before the file last changed.
    {"fuse.sshfs", Way::Reservation},
    {"fuse.mergerfs", Way::Reservation},
    // It has no hard links, though link() answers ERANGE and ENOENT.
    {"fuse.cryfs", Way::Reservation},
    {"fuse.archivemount", Way::Reservation},
    // It answers EPERM for a full folder, as for every name it cannot hold.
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

// The volume's type as the refusals name it.
QString typeNamed(const QString &type)
{
    return type.isEmpty() ? QCoreApplication::translate("Volume", "type unknown") : type;
}

Failure noSafeRename(const QString &type)
{
    return Failure(QCoreApplication::translate(
                       "Volume", "Not renamed: the volume (%1) offers no rename that is sure not to replace a file.")
                       .arg(typeNamed(type)));
}

// Tells whether an answer of link() means that the volume has no hard links
// at all. EPERM
// is link(2)'s own ("the filesystem does not support the creation of hard
// links"; FAT through fusefat and exFAT through exfat-fuse answer it), ENOSYS
// comes from a FUSE volume that does not implement the call, and EOPNOTSUPP
// from volumes that refuse the operation as such.
bool hasNoHardLinks(int error)
{
    return error == EPERM || error == EOPNOTSUPP || error == ENOSYS;
}

// Tells whether an answer of link() is about the names and the folder
// themselves, which means the same on every volume.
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

// Tells whether two entries agree in what two names of one file share even
// where the volume gives each name a number of its own: a hard link changes
// none of these.
bool lookAlike(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_mode == b.st_mode && a.st_uid == b.st_uid && a.st_gid == b.st_gid
        && a.st_size == b.st_size && a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

// Looks at the entry name itself, asking the volume rather than the kernel's
// cache: a FUSE volume's cache shows the link count of before a link for a
// while (bindfs: 1 at the old name just after the link, 2 at the new).
bool freshStat(int dirFd, const char *name, struct stat &st)
{
    struct statx fresh {};
    if (statx(dirFd, name, AT_SYMLINK_NOFOLLOW | AT_STATX_FORCE_SYNC, STATX_BASIC_STATS, &fresh) != 0)
        return false;
    st.st_dev = makedev(fresh.stx_dev_major, fresh.stx_dev_minor);
    st.st_ino = fresh.stx_ino;
    st.st_nlink = fresh.stx_nlink;
    st.st_mode = fresh.stx_mode;
    st.st_uid = fresh.stx_uid;
    st.st_gid = fresh.stx_gid;
    st.st_size = off_t(fresh.stx_size);
    st.st_mtim = {fresh.stx_mtime.tv_sec, fresh.stx_mtime.tv_nsec};
    return true;
}

Failure bothNamesLeft(int error, const Move &move)
{
    return Failure(QCoreApplication::translate("Volume", "%1. The file now has both names: %2 and %3.")
                       .arg(Failure::fromErrno(error).text(), move.oldPath(), move.newPath()),
                   error);
}

// Says why link() refused: an answer about the names themselves is the
// system's, and one that says nothing of hard links is no ground for another
// way.
Failure linkRefused(int error, const QString &type)
{
    if (isAboutTheNames(error))
        return Failure::fromErrno(error);
    return Failure(QCoreApplication::translate("Volume",
                                               "Not renamed: the volume (%1) answered \"%2\" to a hard link, so no "
                                               "rename on it is sure not to replace a file.")
                       .arg(typeNamed(type), Failure::fromErrno(error).text()),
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
    if (!isOneFile(oldStat, newStat)) {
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
    if (areTwoNamesOfOneFile(move.dirFd, move.from, move.to) && unlinkat(move.dirFd, move.to, 0) == 0)
        throw Failure::fromErrno(error);
    throw bothNamesLeft(error, move);
}

// Whether the folder held open is still there: one removed meanwhile keeps
// no name (its link count drops to 0), or is no longer found (exFAT through
// FUSE). What stands at its path now, which may be another folder, does not
// count.
bool isStillThere(int folderFd)
{
    struct stat st {};
    return fstat(folderFd, &st) == 0 && S_ISDIR(st.st_mode) && st.st_nlink > 0;
}

// Tells whether the name holds none of the characters that no name on FAT
// and exFAT may hold.
bool fatAllowsName(const QString &name)
{
    return std::none_of(name.begin(), name.end(), [](QChar c) {
        return c.unicode() < 0x20 || QStringView(u"\"*/:<>?\\|").contains(c);
    });
}

Failure nameNotAllowed(const QString &name, int error)
{
    return Failure(QCoreApplication::translate("Volume", "The volume does not allow the name \"%1\".").arg(name),
                   error);
}

// Says which of the refusals that a volume answers alike (fusefat: EPERM)
// this one is, by what the name shows: measured, fusefat holds no name with
// a character FAT does not allow or with DEL, none with a character beyond
// ASCII, and none longer than FAT's 255 characters; with a name it holds, the
// answer means that the folder has no free entry left (a FAT16 root folder
// holds a fixed number).
Failure sameAnswerRefused(int error, const QString &name)
{
    constexpr qsizetype kLongestFatName = 255;
    if (!fatAllowsName(name) || name.contains(QChar(0x7F)))
        return nameNotAllowed(name, error);
    if (!isAscii(name)) {
        return Failure(QCoreApplication::translate("Volume", "The volume does not allow the name \"%1\": it holds names "
                                                             "of ASCII characters only.")
                           .arg(name),
                       error);
    }
    if (name.size() > kLongestFatName) {
        return Failure(QCoreApplication::translate("Volume", "The volume does not allow the name \"%1\": it is longer "
                                                             "than the %2 characters a name there may have.")
                           .arg(name, QString::number(kLongestFatName)),
                       error);
    }
    return Failure(
        QCoreApplication::translate("Volume", "The folder is full: the volume has no room for another name in it."), error);
}

// Says why the new name could not be created. A volume answers a name it does
// not allow with EINVAL, or (exFAT through FUSE) as if the folder were
// missing.
Failure reservationRefused(int error, const Move &move, const KnownVolume *known)
{
    if (known && known->answerForNoRoom != 0 && error == known->answerForNoRoom)
        return sameAnswerRefused(error, move.newName);
    if (error == EINVAL || (error == ENOENT && isStillThere(move.dirFd)))
        return nameNotAllowed(move.newName, error);
    return Failure::fromErrno(error);
}

// Tells whether the new name is still the empty file held open as reserved.
bool isReservation(const Move &move, int reserved)
{
    struct stat held {};
    struct stat named {};
    return fstat(reserved, &held) == 0 && fstatat(move.dirFd, move.to, &named, AT_SYMLINK_NOFOLLOW) == 0
        && isOneFile(held, named) && S_ISREG(named.st_mode) && named.st_size == 0;
}

// This is the way for volumes that take neither the flag nor hard links:
// creating the new name exclusively claims it at once, and the old name is
// renamed over that empty file only while it is still the one created. A
// crash in between leaves just the empty file. The reservation stays open
// until the rename is done: archivemount empties a file renamed over one
// closed before. It returns false when the new name is taken.
bool renameOverReservation(const Move &move, const KnownVolume *known, ReservationWatch *watch)
{
    if (watch)
        watch->reserving();
    const UniqueFd reservation(openat(move.dirFd, move.to, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    const int reserved = reservation.get();
    if (reserved < 0 && errno == EEXIST)
        return false;
    if (reserved < 0)
        throw reservationRefused(errno, move, known);
    // The name is someone else's entry by now, and not ours to remove.
    if (!isReservation(move, reserved))
        throw Failure::fromErrno(EEXIST);
    if (watch)
        watch->reserved(reserved);
    if (renameat(move.dirFd, move.from, move.dirFd, move.to) == 0)
        return true;
    const int error = errno;
    const bool left = isReservation(move, reserved) && unlinkat(move.dirFd, move.to, 0) != 0;
    if (left)
        throw Failure(QCoreApplication::translate("Volume", "%1. An empty file is left at %2.")
                          .arg(Failure::fromErrno(error).text(), move.newPath()),
                      error);
    throw Failure::fromErrno(error);
}

} // namespace

bool areTwoNamesOfOneFile(int dirFd, const char *a, const char *b)
{
    struct stat aStat {};
    struct stat bStat {};
    return freshStat(dirFd, a, aStat) && freshStat(dirFd, b, bStat) && isOneFile(aStat, bStat)
        && lookAlike(aStat, bStat) && aStat.st_nlink >= 2 && bStat.st_nlink >= 2;
}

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

} // namespace zol::fs
