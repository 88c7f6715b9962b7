#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

#include <sys/types.h>

// The file-system services. Every path is a full path: a folder ending in "/"
// joined with a bare name. Each operation either succeeds or throws
// zol::Failure carrying the system's text for the error.
namespace zol::fs {

// The existence probe: the bare name of the first counted file matching the
// path, or an empty text when there is none. Counted files are neither hidden
// (name starts with "."), nor system (not a regular file, or a dangling link),
// nor folders. "*" and "?" in the last part are wildcards, nothing else is
// special; a path ending in "/" matches any counted file of that folder.
// A missing name or folder is no failure.
QString existenceProbe(const QString &path);

// The same probe with "*" and "?" standing for themselves, for a name that
// will be written as it stands.
QString literalProbe(const QString &path);

// Told of the empty file that reserves a new name on a volume without hard
// links, so that it can be written down: before it is made, and once it is
// made, before the file is renamed over it. Neither call may throw.
class ReservationWatch {
public:
    virtual ~ReservationWatch() = default;
    virtual void reserving() = 0;
    virtual void reserved(const QString &newPath) = 0;
};

// Renames the entry oldName of folder (ending in "/") to newName without
// ever replacing an existing entry (also when the target is the same name, a
// hidden file, a folder or a dangling link). Both are bare names: one with a
// "/" or a NUL, or "." or "..", is refused with EINVAL and the reason, so a
// rename never leaves its folder, whoever asks for it. A symbolic link is
// moved itself, never its target. Where a volume takes neither the
// no-replace flag nor hard links, the new name is first created empty, so a
// process killed right then leaves that empty file and every file whole.
void renameEntry(const QString &folder, const QString &oldName, const QString &newName,
                 ReservationWatch *watch = nullptr);

// The folder a batch renames files in, held open: its files are named
// relative to it, so that they are the files of the folder the user chose
// even when another program moves it, or puts another in its place.
class RenamingFolder {
public:
    // folder ends in "/"; throws zol::Failure when it cannot be opened.
    explicit RenamingFolder(const QString &folder);
    ~RenamingFolder();
    RenamingFolder(const RenamingFolder &) = delete;
    RenamingFolder &operator=(const RenamingFolder &) = delete;

    // Whether the folder held open is the one at path, however either is
    // spelled or reached (a link, a bind mount).
    bool isFolder(const QString &path) const;

private:
    friend QByteArray readStart(const RenamingFolder &folder, const char *name, qint64 limit);
    friend bool renameIfFree(const RenamingFolder &folder, const char *old, const QString &name,
                             ReservationWatch *watch);

    // The type of the folder's volume, asked of the mount table the first
    // time a rename there needs it, once for the batch.
    const QString &volumeType() const;

    QString m_path;
    int m_fd = -1;
    mutable std::optional<QString> m_volumeType;
};

// Renames the entry old of folder (its bytes as read) to name as renameEntry
// does, both names checked as it checks them, the rename's own refusal standing in for the existence probe: false,
// nothing changed, when a counted file holds name (the probe would have found
// it, letter case as the volume matches it); a failure, as the rename would
// give after the probe, when any other entry does.
bool renameIfFree(const RenamingFolder &folder, const char *old, const QString &name,
                  ReservationWatch *watch = nullptr);

// Removes exactly the one entry named; the path is not a pattern.
void deleteEntry(const QString &path);

// The first bytes of the file at path (following links), at most limit of
// them: one open, one look at the open file and one read. Fails as the
// system does for a missing name or a file it may not read, and with
// EISDIR for a folder. Only regular files are read, so a FIFO or device
// gives no bytes and never blocks; the file is closed on every path.
QByteArray readStart(const QString &path, qint64 limit);
// The same for the file of folder named name (its bytes as read).
QByteArray readStart(const RenamingFolder &folder, const char *name, qint64 limit);

} // namespace zol::fs
