#pragma once

#include <QString>

#include <vector>

// Reading folders for the lists of the window.
namespace zol::fs {

// Which files a listing includes besides the plain ones.
struct ListedAttributes {
    bool system = false;   // devices, sockets, FIFOs, dangling links
    bool hidden = false;   // names that begin with "."
    bool readOnly = false; // files whose owner may not write them
};

// The bare names of the files of folder (never subfolders), sorted without
// regard to letter case. Names that are not valid UTF-8 are listed too.
// Throws zol::Failure when the folder cannot be read.
std::vector<QString> ListFiles(const QString &folder, ListedAttributes shown);

// The bare names of the subfolders of folder that a user browses (not hidden),
// sorted the same way. Throws zol::Failure when the folder cannot be read.
std::vector<QString> ListFolders(const QString &folder);

// The path as a folder is written where names are joined to it: ending in
// exactly the "/" it needs ("/" stays "/", an empty path stays empty).
QString asFolder(const QString &path);

// The folder that holds the program file, its bytes kept (see decodeName), as
// the system names it; throws zol::Failure when it cannot be found.
QString ProgramFolder();

// The folder as the system resolves it (links, "." and ".."); the folder as
// given when it cannot be resolved, as a missing folder cannot.
QString ResolvedFolder(const QString &folder);

// The longest name the folder's file system takes.
qint64 LongestName(const QString &folder);

// Sorts names as the lists show them: without regard to letter case, with
// the exact name as the tie-break so the order never depends on the folder.
void SortNames(std::vector<QString> &names);

} // namespace zol::fs
