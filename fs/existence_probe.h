#pragma once

#include <QString>

namespace zol::fs {

// The existence probe gives the first counted file of the folder open as
// folderFd (which RenamingFolder holds) whose name matches name, or an empty
// text when there is none. Counted files are neither hidden (their names start
// with "."), nor system files (not regular files, or dangling links), nor
// folders. "*" and "?" are wildcards, and nothing else is special; an empty
// name matches any counted file. A missing name is no failure; any other
// error throws zol::Failure with the system's text.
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
