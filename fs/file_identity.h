#pragma once

#include <QString>

#include <optional>

#include <sys/stat.h>

// A file's identity tells the file a rename was made to from another that
// has taken its name since, so that an undo only ever puts back the file
// that was renamed.
namespace zol::fs {

// The identity is what makes a file the same file after it has been renamed:
// its device and inode where the volume keeps them, else its kind, size and
// modification time (FUSE volumes, FAT and exFAT and network shares number
// files afresh). A freed inode number is soon given to a new file, so where
// the volume keeps birth times, a file born after the one recorded is another;
// where it keeps none, the volume's handle of the file (which holds the inode's
// generation, counted up each time the number is given anew) tells them apart.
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
    // This is a digest of the volume's handle of the file, asked for only
    // where it keeps no birth time; it is 0 when not known.
    quint64 generation = 0;
};

// Tells whether two entries looked at, at one moment, are one file, under two
// names or one: one device and one inode. This is the one test of it; a file
// recorded earlier is told by isSameFile, which also knows a reused inode.
bool isOneFile(const FileIdentity &a, const FileIdentity &b);
// The same of two entries as the system's stat gives them.
bool isOneFile(const struct stat &a, const struct stat &b);

// Tells whether what is found now is the file recorded, by what its volume
// keeps.
bool isSameFile(const FileIdentity &recorded, const FileIdentity &found);

// Tells whether what is found is an empty regular file, as a reservation is.
bool isEmptyFile(const FileIdentity &found);

// Tells whether the entry found is of the kind a folder's listing gave it
// (its d_type, or DT_UNKNOWN where the volume gave none: then any kind but a
// folder, which is never listed as a file).
bool isListedKind(unsigned char listedKind, const FileIdentity &found);

// Says that the listed file name is not renamed, as another program has put
// an entry of this type in its place: "f2.txt is not renamed: another program
// has put a folder in its place.", in the user's language.
QString replacedText(quint32 type, const QString &name);

// Says, as the journal does of an entry it cannot read, that an entry of
// this type is no regular file: "it is a folder, not a file".
QString whyNotAFile(quint32 type);

// Gives the identity of the entry at path itself (a link is not followed),
// or none when nothing is there. Throws zol::Failure on any other error.
std::optional<FileIdentity> identityAt(const QString &path);

// Tells whether the volume of the open folder keeps its files' inode numbers.
// Throws zol::Failure.
bool keepsInodes(int folderFd);

// Gives the identity of the entry name of the open folder, a link itself
// rather than its target, or none when there is no such entry. One system
// call, or two where the volume keeps no birth times. Throws zol::Failure on
// any other error.
std::optional<FileIdentity> identityIn(int folderFd, const char *name, bool inodesKept);

// Gives the identity of the file open as fd, as identityIn gives it of its
// name. Throws zol::Failure.
FileIdentity identityOfOpen(int fd);

} // namespace zol::fs
