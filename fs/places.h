#pragma once

#include <QString>

// These find the folders the program starts from, and where a folder really
// is. Each answer keeps its bytes (see decodeName), as the system names it.
namespace zol::fs {

// Gives the folder that holds the program file, or throws zol::Failure when
// it cannot be found.
QString programFolder();

// These give the process's current folder and the user's home folder; each
// throws zol::Failure when there is none.
QString currentFolder();
QString homeFolder();

// Gives the folder as the system resolves it (links, "." and ".."), or the
// folder as given when it cannot be resolved, as a missing folder cannot.
QString resolvedFolder(const QString &folder);

} // namespace zol::fs
