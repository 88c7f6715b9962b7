#pragma once

#include "fs/reading.h"

#include <QByteArray>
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

// Names as the system spells them, held compactly: one buffer holds the bytes
// of all of them, so a folder of a million files is listed in tens of
// megabytes rather than with a text object for every name.
class NameList {
public:
    qsizetype size() const { return qsizetype(m_ends.size()); }
    bool empty() const { return m_ends.empty(); }
    // The name decoded, its bytes kept (see decodeName).
    QString operator[](qsizetype i) const;
    // Its bytes, ending in a NUL that the view leaves out.
    const char *bytesAt(qsizetype i) const { return m_bytes.constData() + startOf(i); }
    qsizetype lengthAt(qsizetype i) const { return m_ends[std::size_t(i)] - 1 - startOf(i); }

    void append(const char *bytes, qsizetype length);
    // Puts the names in the order the lists show: without regard to letter
    // case, the exact name breaking ties, so the order never depends on the folder.
    void sort();

private:
    qsizetype startOf(qsizetype i) const { return i == 0 ? 0 : m_ends[std::size_t(i - 1)]; }

    QByteArray m_bytes;
    std::vector<quint32> m_ends; // past each name's NUL
};

// One reading of a folder's entries, before any of them is looked at. The
// folder list and the file list of a folder just opened share one.
class FolderRead {
public:
    // Throws zol::Failure when the folder cannot be read.
    explicit FolderRead(const QString &folder);

    const QString &folder() const { return m_folder; }

private:
    friend NameList ListFiles(const FolderRead &read, ListedAttributes shown);
    friend std::vector<QString> ListFolders(const FolderRead &read);

    QString m_folder;
    reading::DirHandle m_dir; // kept open to look at its entries
    NameList m_names;
    std::vector<unsigned char> m_types; // the folder's own record of each (d_type)
};

// The files of the folder read (never subfolders), sorted as the lists show
// them. Names that are not valid UTF-8 are listed too.
NameList ListFiles(const FolderRead &read, ListedAttributes shown);
NameList ListFiles(const QString &folder, ListedAttributes shown);

// The subfolders of the folder read that a user browses (not hidden), sorted
// the same way.
std::vector<QString> ListFolders(const FolderRead &read);
std::vector<QString> ListFolders(const QString &folder);

// The folder as the system resolves it (links, "." and ".."); the folder as
// given when it cannot be resolved, as a missing folder cannot.
QString ResolvedFolder(const QString &folder);

// The longest name the folder's file system takes.
qint64 LongestName(const QString &folder);

// The folder that holds the program file, its bytes kept (see decodeName), as
// the system names it; throws zol::Failure when it cannot be found.
QString ProgramFolder();

// Sorts names as the lists show them (see NameList::sort).
void SortNames(std::vector<QString> &names);

} // namespace zol::fs
