#include "fs/journal_lock.h"

#include "fs/journal_folder.h"
#include "names/failure.h"

#include <QCoreApplication>

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

namespace zol::fs {

namespace {

// The lock is taken on a file of its own in the journal's folder rather than
// on the folder: a network share locks only files opened for writing.
constexpr char kLockName[] = "lock";

// Opens the lock's file, making it where it is missing. A journal on a volume
// mounted read-only is locked all the same, through a file made before.
UniqueFd openLockFile(int folder)
{
    const int fd = openat(folder, kLockName, O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd >= 0 || (errno != EROFS && errno != EACCES))
        return UniqueFd(fd);
    return UniqueFd(openat(folder, kLockName, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
}

} // namespace

std::optional<JournalLock> JournalLock::take(const JournalFolder &folder, Kind kind)
{
    UniqueFd fd = openLockFile(folder.fd());
    if (!fd.isOpen())
        throw Failure::fromErrno(errno);
    struct stat st {};
    if (fstat(fd.get(), &st) != 0)
        throw Failure::fromErrno(errno);
    if (!S_ISREG(st.st_mode))
        throw Failure(QCoreApplication::translate("Journal", "the %1 in it is not a file").arg(QLatin1String(kLockName)),
                      EINVAL);
    if (flock(fd.get(), (kind == Kind::Alone ? LOCK_EX : LOCK_SH) | LOCK_NB) == 0)
        return JournalLock(std::move(fd));
    if (errno == EWOULDBLOCK)
        return std::nullopt;
    throw Failure::fromErrno(errno);
}

JournalLock::JournalLock(UniqueFd fd)
    : m_fd(std::move(fd))
{
}

} // namespace zol::fs
