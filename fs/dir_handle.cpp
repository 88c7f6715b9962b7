#include "fs/dir_handle.h"

#include "fs/system_path.h"
#include "names/bare_name.h"
#include "names/failure.h"

#include <cerrno>
#include <cstring>

namespace zol::fs {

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
        if (!entry || !isDotName(QByteArrayView(entry->d_name, qsizetype(std::strlen(entry->d_name)))))
            return entry;
    }
}

} // namespace zol::fs
