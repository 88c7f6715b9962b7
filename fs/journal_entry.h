#pragma once

#include "fs/file_identity.h"

#include <QString>

#include <optional>
#include <vector>

// An entry of the journal holds one batch, single rename or undo: how it
// began, every rename it made, each written down before it was made, and how
// it ended. Names are kept as the system spells them, so they come back
// exactly.
namespace zol::fs {

// Says how an entry ended. An entry without an ending was cut short: its
// program was killed, or is still writing it.
struct Ending {
    enum class Kind { Done, Stopped, Failed };
    Kind kind = Kind::Done;
    QString failure; // the failure's text
};

// Holds what an entry begins with. Its mode is one of kAdd, kSubtract,
// kChange, kRename and kUndo.
struct EntryHeader {
    qint64 time = 0; // seconds since the epoch
    QString mode;
    QString folder; // ending in "/"
    QString prefix; // the batch's; empty for a single rename and an undo
    qint64 undoes = 0; // for an undo, the entry it takes back
};

inline const QString kAdd = QStringLiteral("add");
inline const QString kSubtract = QStringLiteral("subtract");
inline const QString kChange = QStringLiteral("change");
inline const QString kRename = QStringLiteral("rename");
inline const QString kUndo = QStringLiteral("undo");

// Holds one rename of a file, written down before it was made. On a volume
// without hard links, the empty file that reserves the new name is written
// down too: that it is to be made before it is made, and its identity before
// the file is renamed over it.
struct RenameRecord {
    QString oldName; // bare names in the entry's folder
    QString newName;
    FileIdentity identity;
    bool reserving = false;
    std::optional<FileIdentity> reservation;
};

// Tells whether found is the file the record renamed. A volume that numbers
// its files afresh may show a file renamed over the empty file that reserved
// its name with that file's modification time from then on (FAT through
// fusefat does), so that time is the file's too.
bool isRenamedFile(const RenameRecord &record, const FileIdentity &found);

struct JournalEntry {
    qint64 id = 0; // later entries have larger ones
    EntryHeader header;
    std::vector<RenameRecord> renames;
    std::optional<Ending> ending;
    bool beingWritten = false; // a running program holds it
    // This says why the entry cannot be read, and is empty when it was read.
    // An entry that cannot be read holds nothing else but its id, whether
    // it is not to be trusted, and the number of one out of range.
    QString unreadable;
    // It was not read, as others may have made it say anything.
    bool untrusted = false;
    // This is the number its file's name gives, where that is out of range
    // (see kLastEntryId) and its id kOutOfRange.
    QString outOfRangeNumber;
};

} // namespace zol::fs
