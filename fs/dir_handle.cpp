#include "fs/dir_handle.h"

#include "fs/unique_fd.h"
#include "names/bare_name.h"
#include "names/failure.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>

namespace zol::fs {

DirHandle openFolder(int folderFd)
{
    UniqueFd listed(openat(folderFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!listed.isOpen())
        throw Failure::fromErrno(errno);
    DirHandle dir(fdopendir(listed.get()));
    if (!dir)
        throw Failure::fromErrno(errno);
    listed.release(); // the folder's reading closes it now
    return dir;
}

const dirent *nextEntry(DIR *dir)
{
    for (;;) {
        errno = 0;
        const dirent *entry = readdir(dir);
        if (!entry && errno != 0)
            throw Failure::fromErrno(errno);
        if (!entry || !isDotName(QByteArrayView(entry->d_name, qsizetype(std::strlen(entry->d_name)))))
            return entry;
    }
}

} // namespace zol::fs
