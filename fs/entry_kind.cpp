#include "fs/entry_kind.h"

#include "names/failure.h"

#include <cerrno>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>

namespace zol::fs {

namespace {

// Tells whether an error of a look at a name that follows links says that
// nothing is there: no such name, or (the name a link) a target that is
// missing or that loops.
bool isNothingThere(int error)
{
    return error == ENOENT || error == ENOTDIR || error == ELOOP;
}

} // namespace

EntryKind kindOf(int dirFd, const char *name, unsigned char type, bool needMode)
{
    // The folder's own record is enough for anything but a link (or a volume
    // that does not say), which spares a stat per file on large folders when
    // the permissions are not wanted.
    if (!needMode && type != DT_LNK && type != DT_UNKNOWN)
        return {true, static_cast<mode_t>(DTTOIF(type))};
    struct stat st {};
    if (fstatat(dirFd, name, &st, 0) == 0)
        return {true, st.st_mode};
    // A link to a name too long, or to one where this user may not search,
    // leads to nothing the user can reach, as a dangling one does; and no
    // entry of a folder that may be read but not searched can be looked at.
    if (isNothingThere(errno) || errno == ENAMETOOLONG || errno == EACCES)
        return {};
    throw Failure::fromErrno(errno);
}

bool isHiddenName(const char *name)
{
    return name[0] == '.';
}

bool isCountedFile(const char *name, EntryKind kind)
{
    return !isHiddenName(name) && !kind.isFolder() && !kind.isSystem();
}

bool isCountedAt(int dirFd, const char *name)
{
    struct stat st {};
    if (fstatat(dirFd, name, &st, 0) != 0) {
        // Missing names and folders are free; a dangling or looping link is
        // no counted file either (a rename onto it is refused all the same).
        if (isNothingThere(errno))
            return false;
        throw Failure::fromErrno(errno);
    }
    const char *slash = std::strrchr(name, '/');
    return isCountedFile(slash ? slash + 1 : name, {true, st.st_mode});
}

} // namespace zol::fs
