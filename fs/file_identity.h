#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

// A file's identity tells the file a rename was made to from another that
// has taken its name since, so that an undo only ever puts back the file
// that was renamed.
namespace zol::fs {

// The identity is what makes a file the same file after it has been renamed:
// its device and inode where the volume keeps them, else its kind, size and
// modification time (FUSE volumes, FAT and exFAT and network shares number
// files afresh). A freed inode number is soon given to a new file, so where
// the volume keeps birth times, a file born after the one recorded is another.
struct FileIdentity {
    bool inodesKept = true;
    quint64 device = 0;
    quint64 inode = 0;
    quint32 type = 0; // the file-type bits of its mode
    qint64 size = 0;
    qint64 modified = 0; // nanoseconds since the epoch
    // This is when the file was born, or by when, in nanoseconds since the
    // epoch; it is 0 when that is not known.
    qint64 born = 0;
};

// Tells whether what is found now is the file recorded, by what its volume
// keeps.
bool isSameFile(const FileIdentity &recorded, const FileIdentity &found);

// Tells whether what is found is an empty regular file, as a reservation is.
bool isEmptyFile(const FileIdentity &found);

// Gives the identity of the entry at path itself (a link is not followed),
// or none when nothing is there. Throws zol::Failure on any other error.
std::optional<FileIdentity> identityAt(const QString &path);

// Gives the identities of one folder's files to a batch that renames many:
// where the volume keeps inodes, the folder's listing has given each file's
// number already, so a file costs no system call of its own.
class FolderIdentities {
public:
    // Throws zol::Failure when the folder cannot be opened.
    explicit FolderIdentities(const QString &folder);
    ~FolderIdentities();
    FolderIdentities(const FolderIdentities &) = delete;
    FolderIdentities &operator=(const FolderIdentities &) = delete;

    // Gives the identity of the file of the folder named by these bytes,
    // whose inode number a listing of the folder made before gave as
    // listedInode (0 where it gave none). Throws zol::Failure.
    FileIdentity of(QByteArrayView name, quint64 listedInode) const;

private:
    int m_fd = -1;
    bool m_inodesKept = false;
    quint64 m_device = 0;
    qint64 m_openedAt = 0; // every file listed before was born by then
};

} // namespace zol::fs
