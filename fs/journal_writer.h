#pragma once

#include "fs/journal_entry.h"
#include "fs/journal_lock.h"
#include "fs/sync_timer.h"
#include "fs/unique_fd.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <memory>
#include <optional>

// The journal of renames writes every rename the program makes down before
// it is made, so that it can be taken back, also after the program was
// killed; a power cut loses at most the undo of the renames of its last
// second. Each batch, single rename or undo is one entry, a file of its own
// in the journal's folder.
namespace zol::fs {

class JournalFolder;

// Writes one entry. Nothing reaches the file before the first record; each
// record is in the kernel when its call returns, so the entry tells the truth
// whenever the process is killed. The entry's first record (and its name in
// the folder) and its end reach the disk before their calls return, and the
// records between do at least once a second, also while the renaming waits,
// so that a power cut loses at most the undo of the renames of its last
// second. Every call throws
// zol::Failure when the journal cannot be written, also where its folder is
// not one to trust (see readJournal) or an undo is running (see JournalLock);
// an undo's own entry is written under the undo's lock.
class JournalWriter {
public:
    // The entry is made in journalFolder (created owner-only when missing)
    // with the first record.
    JournalWriter(QString journalFolder, EntryHeader header);
    ~JournalWriter();
    JournalWriter(const JournalWriter &) = delete;
    JournalWriter &operator=(const JournalWriter &) = delete;

    // These write a record down; the names are given as the system spells
    // them.
    void renaming(QByteArrayView oldName, QByteArrayView newName, const FileIdentity &identity);
    void reserving();
    void reserved(const FileIdentity &reservation);
    // Writes down that the rename written down last was not made.
    void unmade();
    // Makes the records written so far reach the disk now, as before a wait.
    void sync();
    // Writes down how the entry ended. Where nothing was renamed there is no
    // entry, unless evenEmpty: an undo that finishes one that was killed is
    // written down also when every name was back already.
    void end(const Ending &ending, bool evenEmpty = false);
    // Gives the entry up: its file goes, so no undo takes back part of it.
    void abandon();

private:
    void begin();
    // Writes one record of at most room bytes, filled in by fill.
    template<typename Fill>
    void write(qsizetype room, Fill fill);
    void grow(qsizetype needed);
    // Makes the records written reach the disk: the first at once, with the
    // entry's name, the others once a second has gone by since they last did.
    void written();
    void unmap();
    void close();

    QString m_journalFolder;
    EntryHeader m_header;
    std::unique_ptr<JournalFolder> m_folder; // once the entry is begun
    std::optional<JournalLock> m_lock;       // while the entry is written
    QByteArray m_name;                       // the entry's file in the folder
    qint64 m_id = 0;
    UniqueFd m_fd;
    // The lock that tells a running writer is taken on a description of its
    // own: a mapping keeps its file's description alive for a while after a
    // killed process has gone, and a lock taken on that one would outlive it
    // too.
    UniqueFd m_lockFd;
    char *m_map = nullptr;
    qsizetype m_mapped = 0;
    qsizetype m_used = 0;
    std::optional<FileIdentity> m_lastIdentity; // the identity the last record wrote
    std::unique_ptr<SyncTimer> m_timer;         // once the first record has reached the disk
};

} // namespace zol::fs
