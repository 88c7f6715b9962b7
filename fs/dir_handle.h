#pragma once

// A folder read entry by entry, as fs/ reads the folders it looks through.
#include <memory>

#include <dirent.h>

namespace zol::fs {

struct DirCloser {
    void operator()(DIR *dir) const { closedir(dir); }
};
using DirHandle = std::unique_ptr<DIR, DirCloser>;

// A folder held open, read through a descriptor of its own, so that the
// folder's own descriptor keeps its place. Throws zol::Failure when the
// folder cannot be read.
DirHandle openFolder(int folderFd);
// Gives the next entry but "." and "..", or null at the end; a read error is
// a failure, not an end.
const dirent *nextEntry(DIR *dir);

} // namespace zol::fs
