#include "fs/file_identity.h"

#include "fs/system_path.h"
#include "names/failure.h"

#include <QByteArray>
#include <QCoreApplication>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <iterator>

#include <dirent.h>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace zol::fs {


namespace {

// Tells whether the volume keeps its files' inode numbers. Those that make
// them up afresh (when mounted, or for each lookup) or whose folder listing
// may report them otherwise than stat does do not.
bool keptOn(const struct statfs &volume)
{
    constexpr long kFuse = 0x65735546;
    constexpr long kCifs = 0xFF534D42;
    constexpr long kSmb2 = 0xFE534D42;
    constexpr long kExfat = 0x2011BAB0;
    switch (long(volume.f_type)) {
    case kFuse:
    case kCifs:
    case kSmb2:
    case SMB_SUPER_MAGIC:
    case kExfat:
    case MSDOS_SUPER_MAGIC:
    case OVERLAYFS_SUPER_MAGIC:
        return false;
    default:
        return true;
    }
}

qint64 nanoseconds(const statx_timestamp &time)
{
    return qint64(time.tv_sec) * 1000000000 + time.tv_nsec;
}

// Gives a digest of the volume's handle of the entry, or 0 where it gives
// none. The handle names the inode with its generation and is had without
// opening the file, so a device or a FIFO is safe to ask of.
quint64 handleDigest(int dirFd, const char *name, int flags)
{
    alignas(struct file_handle) unsigned char buffer[sizeof(struct file_handle) + MAX_HANDLE_SZ] = {};
    auto *handle = reinterpret_cast<struct file_handle *>(buffer);
    handle->handle_bytes = MAX_HANDLE_SZ;
    int mountId = 0;
    if (name_to_handle_at(dirFd, name, handle, &mountId, flags) != 0)
        return 0;
    // FNV-1a over the handle's type and bytes.
    quint64 digest = 0xCBF29CE484222325ULL;
    const auto add = [&digest](unsigned char byte) { digest = (digest ^ byte) * 0x100000001B3ULL; };
    for (int shift = 0; shift < 32; shift += 8)
        add(static_cast<unsigned char>(unsigned(handle->handle_type) >> shift));
    const unsigned char *bytes = buffer + offsetof(struct file_handle, f_handle);
    for (unsigned i = 0; i < handle->handle_bytes && i < MAX_HANDLE_SZ; ++i)
        add(bytes[i]);
    return digest == 0 ? 1 : digest;
}

// Gives the identity of the entry name of dirFd, looked at with flags, or
// none when there is no such entry.
std::optional<FileIdentity> identityBy(int dirFd, const char *name, int flags, bool inodesKept)
{
    struct statx st {};
    if (statx(dirFd, name, flags, STATX_BASIC_STATS | STATX_BTIME, &st) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return std::nullopt;
        throw Failure::fromErrno(errno);
    }
    const bool bornKnown = st.stx_mask & STATX_BTIME;
    return FileIdentity{inodesKept,
                        makedev(st.stx_dev_major, st.stx_dev_minor),
                        st.stx_ino,
                        quint32(st.stx_mode & S_IFMT),
                        qint64(st.stx_size),
                        nanoseconds(st.stx_mtime),
                        bornKnown ? nanoseconds(st.stx_btime) : 0,
                        inodesKept && !bornKnown ? handleDigest(dirFd, name, flags & AT_EMPTY_PATH) : 0};
}

} // namespace

bool isOneFile(const FileIdentity &a, const FileIdentity &b)
{
    return a.device == b.device && a.inode == b.inode;
}

bool isOneFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool isSameFile(const FileIdentity &recorded, const FileIdentity &found)
{
    if (recorded.inodesKept) {
        const bool bornLater = recorded.born != 0 && found.born > recorded.born;
        const bool anotherGeneration =
            recorded.generation != 0 && found.generation != 0 && recorded.generation != found.generation;
        return isOneFile(recorded, found) && !bornLater && !anotherGeneration;
    }
    // Such volumes keep times coarser than the kernel shows them at first
    // (FAT to two seconds, sftp to one), so a time within the coarsest is the
    // same time.
    constexpr qint64 kCoarsestTime = qint64(2) * 1000000000;
    return recorded.type == found.type && recorded.size == found.size
        && std::abs(recorded.modified - found.modified) <= kCoarsestTime;
}

bool isEmptyFile(const FileIdentity &found)
{
    return found.type == S_IFREG && found.size == 0;
}

bool isListedKind(unsigned char listedKind, const FileIdentity &found)
{
    if (listedKind == DT_UNKNOWN)
        return found.type != S_IFDIR;
    return IFTODT(found.type) == listedKind;
}

namespace {

struct KindTexts {
    quint32 type;
    const char *putInPlace; // the whole sentence of a listed file another program has replaced
    const char *notAFile;   // the whole sentence of an entry that should be a file
};

// Whole sentences, as a language may need another form of the kind in each.
constexpr KindTexts kKindTexts[] = {
    {S_IFREG, QT_TRANSLATE_NOOP("FileKind", "%1 is not renamed: another program has put a file in its place."),
     nullptr},
    {S_IFDIR, QT_TRANSLATE_NOOP("FileKind", "%1 is not renamed: another program has put a folder in its place."),
     QT_TRANSLATE_NOOP("Journal", "it is a folder, not a file")},
    {S_IFIFO, QT_TRANSLATE_NOOP("FileKind", "%1 is not renamed: another program has put a FIFO in its place."),
     QT_TRANSLATE_NOOP("Journal", "it is a FIFO, not a file")},
    {S_IFSOCK, QT_TRANSLATE_NOOP("FileKind", "%1 is not renamed: another program has put a socket in its place."),
     QT_TRANSLATE_NOOP("Journal", "it is a socket, not a file")},
    {S_IFCHR, QT_TRANSLATE_NOOP("FileKind", "%1 is not renamed: another program has put a device in its place."),
     QT_TRANSLATE_NOOP("Journal", "it is a device, not a file")},
    {S_IFBLK, QT_TRANSLATE_NOOP("FileKind", "%1 is not renamed: another program has put a device in its place."),
     QT_TRANSLATE_NOOP("Journal", "it is a device, not a file")},
    {S_IFLNK,
     QT_TRANSLATE_NOOP("FileKind", "%1 is not renamed: another program has put a symbolic link in its place."),
     QT_TRANSLATE_NOOP("Journal", "it is a symbolic link, not a file")},
};

const KindTexts *kindTexts(quint32 type)
{
    const auto found = std::find_if(std::begin(kKindTexts), std::end(kKindTexts),
                                    [&](const KindTexts &texts) { return texts.type == (type & S_IFMT); });
    return found == std::end(kKindTexts) ? nullptr : found;
}

} // namespace

QString replacedText(quint32 type, const QString &name)
{
    const KindTexts *texts = kindTexts(type);
    if (!texts)
        return QCoreApplication::translate("FileKind", "%1 is not renamed: another program has put not a file in its place.")
            .arg(name);
    return QCoreApplication::translate("FileKind", texts->putInPlace).arg(name);
}

QString whyNotAFile(quint32 type)
{
    const KindTexts *texts = kindTexts(type);
    if (!texts || !texts->notAFile)
        return QCoreApplication::translate("Journal", "it is not a file, not a file");
    return QCoreApplication::translate("Journal", texts->notAFile);
}

std::optional<FileIdentity> identityAt(const QString &path)
{
    const QByteArray bytes = systemPath(path);
    // The volume asked of is the folder's, since statfs would follow a link
    // to its target's.
    struct statfs volume {};
    if (statfs(bytes.left(std::max<qsizetype>(bytes.lastIndexOf('/'), 1)).constData(), &volume) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return std::nullopt;
        throw Failure::fromErrno(errno);
    }
    return identityIn(AT_FDCWD, bytes.constData(), keptOn(volume));
}

bool keepsInodes(int folderFd)
{
    struct statfs volume {};
    if (fstatfs(folderFd, &volume) != 0)
        throw Failure::fromErrno(errno);
    return keptOn(volume);
}

std::optional<FileIdentity> identityIn(int folderFd, const char *name, bool inodesKept)
{
    return identityBy(folderFd, name, AT_SYMLINK_NOFOLLOW, inodesKept);
}

FileIdentity identityOfOpen(int fd)
{
    std::optional<FileIdentity> identity = identityBy(fd, "", AT_EMPTY_PATH, keepsInodes(fd));
    if (!identity)
        throw Failure::fromErrno(ENOENT);
    return *identity;
}

} // namespace zol::fs
