#pragma once

// These are the ways to rename on volumes that do not take the kernel's
// no-replace flag; each is chosen by the volume's type in the mount table and
// by what the volume answers. Only the rename inside fs/ uses them.
#include "fs/reservation_watch.h"

#include <QString>

#include <fcntl.h>
#include <sys/stat.h>

namespace zol::fs {

// Describes one rename in a folder held open. The system is given the bare
// names relative to the folder's descriptor, so the file stays in that folder
// whatever its path has become; the messages spell the full paths.
struct Move {
    int dirFd;
    const char *from;
    const char *to;
    QString folder;
    QString oldName;
    QString newName;

    QString oldPath() const { return folder + oldName; }
    QString newPath() const { return folder + newName; }

    bool statBoth(struct stat &oldStat, struct stat &newStat) const
    {
        return fstatat(dirFd, from, &oldStat, AT_SYMLINK_NOFOLLOW) == 0
            && fstatat(dirFd, to, &newStat, AT_SYMLINK_NOFOLLOW) == 0;
    }
};

// Renames on a volume (a FUSE one) that does not take the no-replace flag,
// of type as the mount table names it: which way never replaces an entry
// there follows from what the volume is. link() and rename() act on a
// symbolic link itself. It returns false, with nothing changed, when the new
// name is taken.
bool renameWithoutFlag(const Move &move, const QString &type, ReservationWatch *watch);

// Tells whether the entries a and b of the folder dirFd are, at this moment,
// two names of one file, as a hard link leaves them: one device and inode,
// a link count that shows both names, and nothing else that differs, as the
// volume itself answers now.
bool areTwoNamesOfOneFile(int dirFd, const char *a, const char *b);

} // namespace zol::fs
