#include "fs/file_identity.h"

#include "fs/sys.h"
#include "names/failure.h"

#include <QByteArray>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <ctime>

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace zol::fs {

using sys::systemPath;

namespace {

// Tells whether the volume keeps its files' inode numbers. Those that make
// them up afresh (when mounted, or for each lookup) or whose folder listing
// may report them otherwise than stat does do not.
bool keepsInodes(const struct statfs &volume)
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

// Gives the identity of the entry name of folder dirFd, a link itself rather
// than its target, or none when there is no such entry.
std::optional<FileIdentity> identityIn(int dirFd, const char *name, bool inodesKept)
{
    struct statx st {};
    if (statx(dirFd, name, AT_SYMLINK_NOFOLLOW, STATX_BASIC_STATS | STATX_BTIME, &st) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return std::nullopt;
        throw Failure::fromErrno(errno);
    }
    return FileIdentity{inodesKept, makedev(st.stx_dev_major, st.stx_dev_minor), st.stx_ino,
                        quint32(st.stx_mode & S_IFMT), qint64(st.stx_size), nanoseconds(st.stx_mtime),
                        st.stx_mask & STATX_BTIME ? nanoseconds(st.stx_btime) : 0};
}

qint64 now()
{
    struct timespec time {};
    clock_gettime(CLOCK_REALTIME, &time);
    return qint64(time.tv_sec) * 1000000000 + time.tv_nsec;
}

} // namespace

bool isSameFile(const FileIdentity &recorded, const FileIdentity &found)
{
    if (recorded.inodesKept) {
        const bool bornLater = recorded.born != 0 && found.born > recorded.born;
        return recorded.device == found.device && recorded.inode == found.inode && !bornLater;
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
    return identityIn(AT_FDCWD, bytes.constData(), keepsInodes(volume));
}

FolderIdentities::FolderIdentities(const QString &folder)
    : m_fd(open(systemPath(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    , m_openedAt(now())
{
    if (m_fd < 0)
        throw Failure::fromErrno(errno);
    struct stat st {};
    struct statfs volume {};
    if (fstat(m_fd, &st) != 0 || fstatfs(m_fd, &volume) != 0) {
        const int error = errno;
        ::close(m_fd);
        throw Failure::fromErrno(error);
    }
    m_device = quint64(st.st_dev);
    m_inodesKept = keepsInodes(volume);
}

FolderIdentities::~FolderIdentities()
{
    ::close(m_fd);
}

FileIdentity FolderIdentities::of(QByteArrayView name, quint64 listedInode) const
{
    if (m_inodesKept && listedInode != 0)
        return {true, m_device, listedInode, 0, 0, 0, m_openedAt};
    // A volume that numbers its files afresh, or a file the listing gave no
    // number, is asked of the system.
    const std::optional<FileIdentity> identity = identityIn(m_fd, name.toByteArray().constData(), m_inodesKept);
    if (!identity)
        throw Failure::fromErrno(ENOENT);
    return *identity;
}

} // namespace zol::fs
