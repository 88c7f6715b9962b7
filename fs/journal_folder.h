#pragma once

// The journal's folder is where its entries lie, a file each. Inside fs/ it is
// opened once, checked to be a folder of the user's own that nobody else may
// write, and from then on named only through that descriptor, so that a
// folder swapped in after the check is never followed.
#include "fs/unique_fd.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

#include <sys/stat.h>
#include <sys/types.h>

namespace zol::fs {

// Gives the journal's folder: $XDG_STATE_HOME/zol/, by default
// ~/.local/state/zol/. Throws zol::Failure when there is no home folder to
// keep it in.
QString journalFolder();

// The journal keeps entries within this room together, so no entry may hold
// more than this either.
inline constexpr qint64 kKeptBytes = qint64(256) << 20;

// Entries are numbered from 1 up to this, far below the largest number there
// is, so that the numbers never run out. A file named as an entry with a
// larger number, which this program never gives, is listed with kOutOfRange:
// it is never read, and no entry is numbered after it.
inline constexpr qint64 kLastEntryId = 999999999999999999;
inline constexpr qint64 kOutOfRange = kLastEntryId + 1;

// Names a file of the journal's folder that is named as an entry: "entry-"
// and its number.
struct EntryFile {
    qint64 id; // kOutOfRange where its number is out of range
    QByteArray name;
    mode_t type; // its file-type bits, the entry itself and not a link's target; 0 once gone
};

class JournalFolder {
public:
    // The folder at path (ending in "/"). With make, a folder that is missing
    // is made readable by its owner only, and the folders above it with it;
    // without, a missing folder is none. Throws zol::Failure when the folder
    // cannot be opened, or is not one to trust: a symbolic link, a folder of
    // another user, or one that others may write in.
    static std::optional<JournalFolder> open(const QString &path, bool make);

    JournalFolder(JournalFolder &&other) noexcept = default;
    JournalFolder &operator=(JournalFolder &&other) = delete;

    int fd() const { return m_fd.get(); }

    // Lists the entries' files, oldest first, those out of range last.
    // Throws zol::Failure when the folder cannot be read.
    std::vector<EntryFile> entries() const;

    // Opens the entry's file for reading: the file itself, never a link's
    // target, and never waited on (a FIFO opened so does not block). Throws
    // zol::Failure where it cannot be opened.
    UniqueFd openEntry(const EntryFile &file) const;

    // Tells whether another program holds the open entry's file, as it does
    // while it writes the entry.
    static bool isHeld(int fd);

    // Makes the folder's own entries reach the disk: those of an entry just
    // made, and, when the folder was made just now, its entry in the folder
    // above. Throws zol::Failure.
    void sync();

    // Gives the name of the entry numbered id.
    static QByteArray entryName(qint64 id);
    // Gives the number of the newest entry among files (as entries() lists
    // them) whose number is in range, or 0 where there is none: a number out
    // of range is never followed.
    static qint64 newestId(const std::vector<EntryFile> &files);
    // Gives the number the file's name holds, as it is written but without
    // leading zeros: also the number of a file out of range.
    static QByteArray numberOf(const EntryFile &file);

    // Says why a file of the folder, as fstat gives it once opened, is not
    // one to trust, or gives an empty text. Whoever else may write it, or
    // holds it under a name of their own, may have it rename the user's files.
    static QString whyNotTrusted(const struct stat &st);

private:
    JournalFolder(UniqueFd fd, std::optional<QByteArray> madeIn);

    UniqueFd m_fd;
    std::optional<QByteArray> m_madeIn; // the folder above, when the folder was made now
};

} // namespace zol::fs
