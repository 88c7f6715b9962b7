#pragma once

#include <QString>

// The folders the program starts from, and where a folder really is. Each
// keeps its bytes (see decodeName), as the system names it.
namespace zol::fs {

// The folder that holds the program file; throws zol::Failure when it
// cannot be found.
QString programFolder();

// The process's current folder and the user's home folder; each throws
// zol::Failure when there is none.
QString currentFolder();
QString homeFolder();

// The folder as the system resolves it (links, "." and ".."); the folder as
// given when it cannot be resolved, as a missing folder cannot.
QString resolvedFolder(const QString &folder);

} // namespace zol::fs
