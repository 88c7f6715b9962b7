#pragma once

#include "fs/name_list.h"
#include "fs/unique_fd.h"

#include <QString>

#include <vector>

// The listing reads folders for the lists of the window.
namespace zol::fs {

// Says which files a listing includes besides the plain ones.
struct ListedAttributes {
    bool system = false;   // devices, sockets, FIFOs, dangling links
    bool hidden = false;   // names that begin with "."
    bool readOnly = false; // files whose owner may not write them

    bool operator==(const ListedAttributes &) const = default;
};

// Holds a folder's entries as read at once, before any of them is looked at.
// The folder list and the file list of a folder just opened share them.
class FolderEntries {
public:
    // Throws zol::Failure when the folder cannot be read.
    explicit FolderEntries(const QString &folder);

    const QString &folder() const { return m_folder; }

private:
    friend NameList listFiles(FolderEntries &&entries, ListedAttributes shown);
    friend std::vector<QString> listFolders(const FolderEntries &entries);

    QString m_folder;
    UniqueFd m_fd; // the folder kept open to look at its entries
    NameList m_names; // with the folder's own record of each one's kind
};

// Lists the files among the entries (never subfolders), sorted as the lists
// show them. Names that are not valid UTF-8 are listed too. The entries are
// used up: what is left of them is freed before the sort.
NameList listFiles(FolderEntries &&entries, ListedAttributes shown);
NameList listFiles(const QString &folder, ListedAttributes shown);

// Lists the subfolders among the entries that a user browses (not hidden),
// sorted the same way.
std::vector<QString> listFolders(const FolderEntries &entries);
std::vector<QString> listFolders(const QString &folder);

// A folder's subfolders and its files, from one reading of it.
struct FolderListing {
    std::vector<QString> folders; // as listFolders() gives them
    NameList files;               // as listFiles() gives them
};
FolderListing listFolder(const QString &folder, ListedAttributes shown);

} // namespace zol::fs
