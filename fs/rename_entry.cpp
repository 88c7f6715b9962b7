#include "fs/rename_entry.h"

#include "fs/sys.h"
#include "fs/volume_ways.h"
#include "names/bare_name.h"
#include "names/encoding.h"
#include "names/failure.h"

#include <cerrno>
#include <cstdio>

namespace zol::fs {

namespace {

Failure notAName(const QString &why)
{
    return Failure(why, EINVAL);
}

// Gives a bare name as the system takes it: one name in the folder, never a
// path out of it, and never cut short by a NUL into the name of another file.
QByteArray systemName(const QString &name)
{
    if (const QString why = whyNotAName(name); !why.isEmpty())
        throw notAName(why);
    QByteArray bytes = encodePath(name);
    if (bytes.isEmpty())
        throw Failure::fromErrno(ENOENT);
    if (bytes.contains('/') || bytes.contains('\0'))
        throw notAName(whyNotInName(QStringLiteral("/")));
    return bytes;
}

// Checks the same of a name given as the system spells it, as a listing read
// it.
void checkSystemName(const char *name)
{
    if (*name == '\0')
        throw Failure::fromErrno(ENOENT);
    if (const QString why = whyNotAName(decodeName(QByteArray(name))); !why.isEmpty())
        throw notAName(why);
}

} // namespace

bool renameIfFree(const RenamingFolder &folder, const char *old, const QString &name, ReservationWatch *watch)
{
    checkSystemName(old);
    const QByteArray to = systemName(name);
    if (renameat2(folder.m_fd, old, folder.m_fd, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    const int error = errno;
    if (error != EEXIST && error != EINVAL)
        throw Failure::fromErrno(error);
    if (error == EINVAL
        && renameWithoutFlag({folder.m_fd, old, to.constData(), folder.m_path, decodeName(QByteArray(old)), name},
                             folder.volumeType(), watch))
        return true;
    // The rename was refused because the name is taken. The probe's rule says
    // whether a file holds it, for which the next numbered name makes room, or
    // an entry that ends the batch.
    if (sys::isCountedAt(folder.m_fd, to.constData()))
        return false;
    throw Failure::fromErrno(EEXIST);
}

void renameEntry(const QString &folder, const QString &oldName, const QString &newName, ReservationWatch *watch)
{
    const QByteArray old = systemName(oldName);
    if (!renameIfFree(RenamingFolder(folder), old.constData(), newName, watch))
        throw Failure::fromErrno(EEXIST);
}

} // namespace zol::fs
