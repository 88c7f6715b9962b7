#include "fs/renaming_folder.h"

#include "fs/existence_probe.h"
#include "fs/system_path.h"
#include "fs/volumes.h"
#include "names/encoding.h"
#include "names/failure.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zol::fs {

namespace {

// The system's name of an entry of the folder: an empty one is the folder
// itself.
QByteArray entryName(const QString &name)
{
    if (name.isEmpty())
        return QByteArrayLiteral(".");
    QByteArray bytes = encodePath(name);
    // A NUL would cut the name short into that of another file.
    if (bytes.contains('\0'))
        throw Failure::fromErrno(EINVAL);
    return bytes;
}

} // namespace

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

std::optional<FileIdentity> RenamingFolder::identityOf(const QString &name) const
{
    return identityOf(entryName(name).constData());
}

QString RenamingFolder::existenceProbe(const QString &name) const
{
    return fs::existenceProbe(m_fd.get(), name);
}

QString RenamingFolder::literalProbe(const QString &name) const
{
    return fs::literalProbe(m_fd.get(), name);
}

bool RenamingFolder::listsExactName(const QString &name) const
{
    return fs::listsExactName(m_fd.get(), name);
}

void RenamingFolder::remove(const QString &name) const
{
    if (unlinkat(m_fd.get(), entryName(name).constData(), 0) != 0)
        throw Failure::fromErrno(errno);
}

} // namespace zol::fs
