#include "fs/journal_lock.h"

#include "fs/journal_folder.h"
#include "names/failure.h"

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zol::fs {

namespace {

// The lock is taken on a file of its own in the journal's folder rather than
// on the folder: a network share locks only files opened for writing.
constexpr char kLockName[] = "lock";

// Opens the lock's file, making it where it is missing. A journal on a volume
// mounted read-only is locked all the same, through a file made before.
int openLockFile(int folder)
{
    const int fd = openat(folder, kLockName, O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd >= 0 || (errno != EROFS && errno != EACCES))
        return fd;
    return openat(folder, kLockName, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
}

} // namespace

std::optional<JournalLock> JournalLock::take(const JournalFolder &folder, Kind kind)
{
    const int fd = openLockFile(folder.fd());
    if (fd < 0)
        throw Failure::fromErrno(errno);
    JournalLock lock(fd);
    struct stat st {};
    if (fstat(fd, &st) != 0)
        throw Failure::fromErrno(errno);
    if (!S_ISREG(st.st_mode))
        throw Failure(QStringLiteral("the %1 in it is not a file").arg(QLatin1String(kLockName)), EINVAL);
    if (flock(fd, (kind == Kind::Alone ? LOCK_EX : LOCK_SH) | LOCK_NB) == 0)
        return lock;
    if (errno == EWOULDBLOCK)
        return std::nullopt;
    throw Failure::fromErrno(errno);
}

JournalLock::JournalLock(int fd)
    : m_fd(fd)
{
}

JournalLock::JournalLock(JournalLock &&other) noexcept
    : m_fd(std::exchange(other.m_fd, -1))
{
}

JournalLock &JournalLock::operator=(JournalLock &&other) noexcept
{
    // The lock held before goes with other.
    std::swap(m_fd, other.m_fd);
    return *this;
}

JournalLock::~JournalLock()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

} // namespace zol::fs
