#include "fs/delete_entry.h"

#include "fs/system_path.h"
#include "names/failure.h"

#include <cerrno>

#include <unistd.h>

namespace zol::fs {

void deleteEntry(const QString &path)
{
    if (unlink(systemPath(path).constData()) != 0)
        throw Failure::fromErrno(errno);
}

} // namespace zol::fs
