#pragma once

// These are what the file services share when they name a path to the system
// and read a folder: one form of a path, one way to read entries and decode
// their names, one rule of which entries are counted files, and one test of
// which two are the same. They are used inside fs/ only.
#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

#include <dirent.h>
#include <sys/stat.h>

namespace zol::fs::sys {

// Gives the system's form of a full path, or none for a path holding a NUL
// (which would silently cut it short and name another file) or for an empty
// or relative one (which would name a file of whatever folder the process is
// in).
std::optional<QByteArray> trySystemPath(const QString &path);
// Gives the same, or fails as the system would for a path it cannot have.
QByteArray systemPath(const QString &path);

struct DirCloser {
    void operator()(DIR *dir) const { closedir(dir); }
};
using DirHandle = std::unique_ptr<DIR, DirCloser>;

// Throws zol::Failure when the folder cannot be read.
DirHandle openFolder(const QString &folder);
// Gives the next entry but "." and "..", or null at the end; a read error is
// a failure, not an end.
const dirent *nextEntry(DIR *dir);

// Tells whether a name is "." or "..", which every folder holds and no list
// shows.
bool isDotEntry(const char *name);
bool isHiddenName(const char *name);

// Decodes a name as read from a folder, its bytes kept (see decodeName).
// Plain ASCII needs no decoding of its own.
QString nameOf(const char *bytes, qsizetype length);

// Says what a folder entry is once symbolic links are followed.
struct EntryKind {
    bool exists = false; // false for a dangling or looping link
    mode_t mode = 0;

    bool isFolder() const { return exists && S_ISDIR(mode); }
    // System entries are devices, sockets, FIFOs and dangling links.
    bool isSystem() const { return !exists || !S_ISREG(mode); }
    bool isReadOnly() const { return exists && !(mode & S_IWUSR); }
};

// Gives the kind from the folder's own record where that tells it, and asks
// the system otherwise; the permission bits are read only when needMode.
EntryKind kindOf(int dirFd, const char *name, unsigned char type, bool needMode);

// Tells whether an entry is a file the existence probe counts: one that is
// neither hidden, nor a system file, nor a folder.
bool isCountedFile(const char *name, EntryKind kind);
// Whether the entry of dirFd named name (a path relative to it, or a full
// path) is a counted file. The file system itself is asked, so that it
// matches names as it does, e.g. without regard to case on a volume that
// ignores case.
bool isCountedAt(int dirFd, const char *name);

// Tells whether two looks at entries saw the same entry.
bool sameEntry(const struct stat &a, const struct stat &b);

} // namespace zol::fs::sys
