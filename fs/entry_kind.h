#pragma once

// What a folder entry is, and the one rule of which entries are the counted
// files that the existence probe finds and the file list shows.
#include <sys/stat.h>
#include <sys/types.h>

namespace zol::fs {

// Says what a folder entry is once symbolic links are followed.
struct EntryKind {
    bool exists = false; // false for a link that leads to nothing (see kindOf)
    mode_t mode = 0;

    bool isFolder() const { return exists && S_ISDIR(mode); }
    // System entries are devices, sockets, FIFOs and links that lead nowhere.
    bool isSystem() const { return !exists || !S_ISREG(mode); }
    bool isReadOnly() const { return exists && !(mode & S_IWUSR); }
};

// Gives the kind from the folder's own record where that tells it, and asks
// the system otherwise; the permission bits are read only when needMode. A
// link whose target is missing, loops, or lies where this user cannot reach
// it leads to nothing; any other error of the system is thrown as
// zol::Failure.
EntryKind kindOf(int dirFd, const char *name, unsigned char type, bool needMode);

// Tells whether a name is hidden: it begins with ".".
bool isHiddenName(const char *name);

// Tells whether an entry is a file the existence probe counts: one that is
// neither hidden, nor a system file, nor a folder.
bool isCountedFile(const char *name, EntryKind kind);
// Whether the entry of dirFd named name (a path relative to it, or a full
// path) is a counted file. The file system itself is asked, so that it
// matches names as it does, e.g. without regard to case on a volume that
// ignores case.
bool isCountedAt(int dirFd, const char *name);

} // namespace zol::fs
