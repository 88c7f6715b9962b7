#include "fs/rename_entry.h"

#include "fs/entry_kind.h"
#include "fs/volume_ways.h"
#include "names/bare_name.h"
#include "names/encoding.h"
#include "names/failure.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace zol::fs {

namespace {

Failure notAName(const QString &why)
{
    return Failure(why, EINVAL);
}

// Checks that the bytes are a bare name as the system takes it. An escaped
// byte is never "/" or a NUL, so the bytes tell what the name would do, and
// the reason is written only for a name that is refused.
void checkSystemName(const char *bytes, qsizetype length)
{
    if (length == 0)
        throw Failure::fromErrno(ENOENT);
    if (!isBareName(QByteArrayView(bytes, length)))
        throw notAName(whyNotAName(decodeName(QByteArray(bytes, length))));
}

} // namespace

bool renameIfFree(const RenamingFolder &folder, const char *old, const QByteArray &to, ReservationWatch *watch)
{
    checkSystemName(old, qsizetype(std::strlen(old)));
    checkSystemName(to.constData(), to.size());
    if (renameat2(folder.m_fd.get(), old, folder.m_fd.get(), to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    const int error = errno;
    if (error != EEXIST && error != EINVAL)
        throw Failure::fromErrno(error);
    if (error == EINVAL
        && renameWithoutFlag({folder.m_fd.get(), old, to.constData(), folder.m_path, decodeName(QByteArray(old)), decodeName(to)},
                             folder.volumeType(), watch))
        return true;
    // The rename was refused because the name is taken. The probe's rule says
    // whether a file holds it, for which the next numbered name makes room, or
    // an entry that ends the batch.
    if (isCountedAt(folder.m_fd.get(), to.constData()))
        return false;
    throw Failure::fromErrno(EEXIST);
}

bool renameIfFree(const RenamingFolder &folder, const char *old, const QString &name, ReservationWatch *watch)
{
    return renameIfFree(folder, old, encodePath(name), watch);
}

bool removeSecondName(const RenamingFolder &folder, const QString &name, const QString &kept)
{
    const QByteArray bytes = encodePath(name);
    const QByteArray keptBytes = encodePath(kept);
    checkSystemName(bytes.constData(), bytes.size());
    checkSystemName(keptBytes.constData(), keptBytes.size());
    if (!areTwoNamesOfOneFile(folder.m_fd.get(), keptBytes.constData(), bytes.constData()))
        return false;
    if (unlinkat(folder.m_fd.get(), bytes.constData(), 0) != 0)
        throw Failure::fromErrno(errno);
    return true;
}

void renameEntry(const RenamingFolder &folder, const QString &oldName, const QString &newName, ReservationWatch *watch)
{
    const QByteArray old = encodePath(oldName);
    checkSystemName(old.constData(), old.size());
    if (!renameIfFree(folder, old.constData(), newName, watch))
        throw Failure::fromErrno(EEXIST);
}

} // namespace zol::fs
