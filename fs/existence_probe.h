#pragma once

#include <QString>

namespace zol::fs {

// The existence probe gives the bare name of the first counted file matching
// the path (a folder ending in "/" joined with a name), or an empty text when
// there is none. Counted files are neither hidden (their names start with
// "."), nor system files (not regular files, or dangling links), nor
// folders. "*" and "?" in the last part are wildcards, and nothing else is
// special; a path ending in "/" matches any counted file of that folder. A
// missing name or folder is no failure; any other error throws zol::Failure
// with the system's text.
QString existenceProbe(const QString &path);

// The same probe of a bare name (its "*" and "?" wildcards, an empty one any
// name) in the folder open as folderFd, which RenamingFolder holds.
QString existenceProbe(int folderFd, const QString &name);

// The same probe, with "*" and "?" standing for themselves, serves a name
// that will be written as it stands.
QString literalProbe(int folderFd, const QString &name);

// Tells whether the folder lists an entry named exactly name, letter case
// and all. A lookup cannot tell it on a volume that matches names without
// regard to case, so the folder itself is read: a cost for the rare question
// only. A folder that cannot be read throws zol::Failure.
bool listsExactName(int folderFd, const QString &name);

} // namespace zol::fs
