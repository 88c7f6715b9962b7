#include "fs/renaming_folder.h"

#include "fs/system_path.h"
#include "fs/volumes.h"
#include "names/failure.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zol::fs {

RenamingFolder::RenamingFolder(const QString &folder)
    : m_path(folder)
    , m_fd(open(systemPath(folder).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC))
{
    if (!m_fd.isOpen())
        throw Failure::fromErrno(errno);
}

const QString &RenamingFolder::volumeType() const
{
    if (!m_volumeType)
        m_volumeType = fs::volumeType(m_path);
    return *m_volumeType;
}

bool RenamingFolder::isFolder(const QString &path) const
{
    const std::optional<QByteArray> bytes = trySystemPath(path);
    struct stat other {};
    struct stat held {};
    return bytes && stat(bytes->constData(), &other) == 0 && fstat(m_fd.get(), &held) == 0 && isOneFile(other, held);
}

std::optional<FileIdentity> RenamingFolder::identityOf(const char *name) const
{
    if (!m_inodesKept)
        m_inodesKept = keepsInodes(m_fd.get());
    return identityIn(m_fd.get(), name, *m_inodesKept);
}

} // namespace zol::fs
