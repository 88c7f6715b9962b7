#pragma once

#include <QByteArray>
#include <QString>

#include <cstring>
#include <memory>
#include <vector>

// Reading folders for the lists of the window.
namespace zol::fs {

// Which files a listing includes besides the plain ones.
struct ListedAttributes {
    bool system = false;   // devices, sockets, FIFOs, dangling links
    bool hidden = false;   // names that begin with "."
    bool readOnly = false; // files whose owner may not write them
};

// Names as the system spells them, held compactly: one buffer holds the bytes
// of all of them, so a folder of a million files is listed in tens of
// megabytes rather than with a text object for every name.
class NameList {
public:
    qsizetype size() const { return qsizetype(m_starts.size()); }
    bool empty() const { return m_starts.empty(); }
    // The name decoded, its bytes kept (see decodeName).
    QString operator[](qsizetype i) const;
    // Its bytes, ending in a NUL.
    const char *bytesAt(qsizetype i) const { return m_bytes.constData() + m_starts[std::size_t(i)]; }
    qsizetype lengthAt(qsizetype i) const { return qsizetype(std::strlen(bytesAt(i))); }
    // The inode number the folder's own record gave it (d_ino), or 0.
    quint64 inodeAt(qsizetype i) const;

    void append(const char *bytes, qsizetype length, quint64 inode = 0);
    // Keeps the names whose flag is set, in their order, their bytes moved
    // together in place; for names as appended, before any sort.
    void keepOnly(const std::vector<unsigned char> &kept);
    // Puts the names in the order the lists show: without regard to letter
    // case, the exact name breaking ties, so the order never depends on the folder.
    void sort();

private:
    QByteArray m_bytes;            // every name's bytes, each ending in a NUL and followed by its inode number
    std::vector<quint32> m_starts; // where each name begins, in the list's order
};

// A folder's entries as read at once, before any of them is looked at. The
// folder list and the file list of a folder just opened share them.
class FolderEntries {
public:
    // Throws zol::Failure when the folder cannot be read.
    explicit FolderEntries(const QString &folder);
    ~FolderEntries();

    const QString &folder() const { return m_folder; }

private:
    friend NameList listFiles(FolderEntries &&entries, ListedAttributes shown);
    friend std::vector<QString> listFolders(const FolderEntries &entries);

    struct OpenFolder; // the folder kept open to look at its entries
    QString m_folder;
    std::unique_ptr<OpenFolder> m_open;
    NameList m_names;
    std::vector<unsigned char> m_types; // the folder's own record of each (d_type)
};

// The files among the entries (never subfolders), sorted as the lists show
// them. Names that are not valid UTF-8 are listed too.
// The entries are used up: what is left of them is freed before the sort.
NameList listFiles(FolderEntries &&entries, ListedAttributes shown);
NameList listFiles(const QString &folder, ListedAttributes shown);

// The subfolders among the entries that a user browses (not hidden), sorted
// the same way.
std::vector<QString> listFolders(const FolderEntries &entries);
std::vector<QString> listFolders(const QString &folder);

// The folder as the system resolves it (links, "." and ".."); the folder as
// given when it cannot be resolved, as a missing folder cannot.
QString resolvedFolder(const QString &folder);

// The longest name the folder's file system takes.
qint64 longestName(const QString &folder);

// The folder that holds the program file, its bytes kept (see decodeName), as
// the system names it; throws zol::Failure when it cannot be found.
QString programFolder();

// The process's current folder and the user's home folder, their bytes kept;
// each throws zol::Failure when there is none.
QString currentFolder();
QString homeFolder();

// Sorts names as the lists show them (see NameList::sort).
void sortNames(std::vector<QString> &names);

} // namespace zol::fs
