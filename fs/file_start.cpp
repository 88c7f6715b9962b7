#include "fs/file_start.h"

#include "fs/renaming_folder.h"
#include "fs/unique_fd.h"
#include "names/failure.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zol::fs {

namespace {

QByteArray readStartAt(int dirFd, const char *path, qint64 limit)
{
    // O_NONBLOCK keeps the open itself from waiting on a FIFO without writer.
    const UniqueFd fd(openat(dirFd, path, O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!fd.isOpen())
        throw Failure::fromErrno(errno);
    struct stat st {};
    if (fstat(fd.get(), &st) != 0)
        throw Failure::fromErrno(errno);
    if (S_ISDIR(st.st_mode))
        throw Failure::fromErrno(EISDIR);
    // A FIFO or device could block or have its data taken from another reader.
    QByteArray bytes(S_ISREG(st.st_mode) ? std::min<qint64>(st.st_size, limit) : 0, Qt::Uninitialized);
    qsizetype got = 0;
    while (got < bytes.size()) {
        const ssize_t count = read(fd.get(), bytes.data() + got, std::size_t(bytes.size() - got));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            throw Failure::fromErrno(errno);
        if (count == 0)
            break; // the file has shrunk since it was looked at
        got += count;
    }
    bytes.truncate(got);
    return bytes;
}

} // namespace

QByteArray readStart(const RenamingFolder &folder, const char *name, qint64 limit)
{
    return readStartAt(folder.m_fd.get(), *name ? name : ".", limit);
}

} // namespace zol::fs
