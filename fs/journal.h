#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

// The journal of renames: every rename the program makes is written down
// before it is made, so that it can be taken back, also after the program
// was killed; a power cut loses at most the undo of the renames of its last
// second. Each batch, single rename or undo is one entry, a file of its own
// in the journal's folder; names are kept as bytes, so they come back exactly.
namespace zol::fs {

// What makes a file the same file after it has been renamed: its device and
// inode where the volume keeps them, else its kind, size and modification
// time (FUSE volumes, FAT and exFAT, network shares number files afresh).
// A freed inode number is soon given to a new file, so where the volume
// keeps birth times, a file born after the one recorded is another.
struct FileIdentity {
    bool inodesKept = true;
    quint64 device = 0;
    quint64 inode = 0;
    quint32 type = 0; // the file-type bits of its mode
    qint64 size = 0;
    qint64 modified = 0; // nanoseconds since the epoch
    // Nanoseconds since the epoch: when it was born, or by when, or 0 when
    // that is not known.
    qint64 born = 0;
};

// Whether what is found now is the file recorded, by what its volume keeps.
bool isSameFile(const FileIdentity &recorded, const FileIdentity &found);

// Whether what is found is an empty regular file, as a reservation is.
bool isEmptyFile(const FileIdentity &found);

// The identity of the entry at path itself (a link is not followed); none
// when nothing is there. Throws zol::Failure on any other error.
std::optional<FileIdentity> identityAt(const QString &path);

// The identities of one folder's files, for a batch that renames many:
// where the volume keeps inodes, the folder's listing has given each file's
// number already, so a file costs no system call of its own.
class FolderIdentities {
public:
    // Throws zol::Failure when the folder cannot be opened.
    explicit FolderIdentities(const QString &folder);
    ~FolderIdentities();
    FolderIdentities(const FolderIdentities &) = delete;
    FolderIdentities &operator=(const FolderIdentities &) = delete;

    // The identity of the file of the folder named by these bytes, whose
    // inode number a listing of the folder made before gave as listedInode
    // (0 where it gave none). Throws zol::Failure.
    FileIdentity of(QByteArrayView name, quint64 listedInode) const;

private:
    int m_fd = -1;
    bool m_inodesKept = false;
    quint64 m_device = 0;
    qint64 m_openedAt = 0; // every file listed before was born by then
};

// How an entry ended. An entry without an ending was cut short: the program
// was killed, or is still writing it.
struct Ending {
    enum class Kind { Done, Stopped, Failed };
    Kind kind = Kind::Done;
    QString failure; // the failure's text
};

// What an entry begins with. mode is one of kAdd, kSubtract, kChange, kRename
// and kUndo.
struct EntryHeader {
    qint64 time = 0; // seconds since the epoch
    QString mode;
    QString folder; // ending in "/"
    QString prefix; // the batch's; empty for a single rename and an undo
    qint64 undoes = 0; // an undo: the entry it takes back
};

inline const QString kAdd = QStringLiteral("add");
inline const QString kSubtract = QStringLiteral("subtract");
inline const QString kChange = QStringLiteral("change");
inline const QString kRename = QStringLiteral("rename");
inline const QString kUndo = QStringLiteral("undo");

// One rename of an entry, written before it was made. On a volume without
// hard links, the empty file that reserved the new name is written down too:
// its name before it is made, its identity before the file is renamed over it.
struct RenameRecord {
    QString oldName; // bare names in the entry's folder
    QString newName;
    FileIdentity identity;
    bool reserving = false;
    std::optional<FileIdentity> reservation;
};

// Whether found is the file the record renamed. A volume that numbers its
// files afresh may show a file renamed over the empty file that reserved its
// name with that file's modification time from then on (FAT through fusefat
// does), so that time is the file's too.
bool isRenamedFile(const RenameRecord &record, const FileIdentity &found);

struct JournalEntry {
    qint64 id = 0; // later entries have larger ones
    EntryHeader header;
    std::vector<RenameRecord> renames;
    std::optional<Ending> ending;
    bool beingWritten = false; // a running program holds it
    // Why the entry cannot be read, or empty when it was. One that cannot be
    // read holds nothing else but its id.
    QString unreadable;
};

// The journal's folder: $XDG_STATE_HOME/zol/, by default ~/.local/state/zol/.
// Throws zol::Failure when there is no home folder to keep it in.
QString journalFolder();

class JournalFolder;

// Writes one entry. Nothing reaches the file before the first record; each
// record is in the kernel when its call returns, so the entry tells the truth
// whenever the process is killed. The entry's first record (and its name in
// the folder) and its end reach the disk before their calls return, and the
// records between at least once a second, so that a power cut loses at most
// the undo of the renames of its last second. Every call throws zol::Failure
// when the journal cannot be written, also where its folder is not one to
// trust (see readJournal).
class JournalWriter {
public:
    // The entry is made in journalFolder (created owner-only when missing)
    // with the first record.
    JournalWriter(QString journalFolder, EntryHeader header);
    ~JournalWriter();
    JournalWriter(const JournalWriter &) = delete;
    JournalWriter &operator=(const JournalWriter &) = delete;

    // The names as the system spells them.
    void renaming(QByteArrayView oldName, QByteArrayView newName, const FileIdentity &identity);
    void reserving();
    void reserved(const FileIdentity &reservation);
    // How the entry ended. Where nothing was renamed there is no entry,
    // unless evenEmpty: an undo that finishes one that was killed is written
    // down also when every name was back already.
    void end(const Ending &ending, bool evenEmpty = false);
    // The entry is given up: its file goes, so no undo takes back part of it.
    void abandon();

private:
    void begin();
    // Writes one record of at most room bytes, filled in by fill.
    template<typename Fill>
    void write(qsizetype room, Fill fill);
    void grow(qsizetype needed);
    // The records written reach the disk: the first at once, the others once
    // a second has gone by since they last did.
    void syncIfDue();
    void unmap();
    void close();

    QString m_journalFolder;
    EntryHeader m_header;
    std::unique_ptr<JournalFolder> m_folder; // once the entry is begun
    QByteArray m_name;                       // the entry's file in the folder
    qint64 m_id = 0;
    int m_fd = -1;
    // The lock that tells a running writer, on a description of its own: a
    // mapping keeps its file's description alive for a while after a killed
    // process has gone, and a lock taken on that one would outlive it too.
    int m_lockFd = -1;
    char *m_map = nullptr;
    qsizetype m_mapped = 0;
    qsizetype m_used = 0;
    std::optional<FileIdentity> m_lastIdentity; // the identity the last record wrote
    std::optional<qint64> m_syncedAt;           // on the monotonic clock, in nanoseconds
};

// Every entry of the journal, oldest first; none when there is no journal.
// Nothing in the journal's folder is trusted: an entry that is no regular
// file is never opened for reading, and one that is not an entry as this
// program writes them, in any record, is among them with why it cannot be
// read. Throws zol::Failure when the folder cannot be read, or is not one to
// trust: a symbolic link, a folder of another user, or one that others may
// write in.
std::vector<JournalEntry> readJournal(const QString &journalFolder);

} // namespace zol::fs
