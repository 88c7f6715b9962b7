#pragma once

#include "fs/file_identity.h"
#include "fs/journal_entry.h"
#include "fs/journal_writer.h"
#include "fs/renaming_folder.h"
#include "fs/reservation_watch.h"

#include <optional>

namespace zol {

// One entry of the journal as a batch, a single rename or an undo writes it: each
// rename is written down before it is made, so that `zol --undo` can take it
// back, and the entry ends with how the renaming ended. Writing it never stops
// the renaming: when the journal cannot be written, the entry is given up, so
// that no undo takes back a part of it, and whyNotWritten() says why.
class JournalSession final : public fs::ReservationWatch {
public:
    enum class Scope {
        Batch,   // many files of one folder, their identities read with the folder
        OneFile, // a single rename
        Undo,    // an undo, whose entry stays however it ended, as it marks the one it took back
        None,    // nothing written (the benchmarks' floor)
    };

    JournalSession(Scope scope, fs::EntryHeader header);

    // Writes the rename down, then renames as fs::renameIfFree does: the
    // file of folder named old (its bytes as listed, and the inode number the
    // listing gave it, or 0) to name (its bytes as the system takes them).
    bool renameIfFree(const fs::RenamingFolder &folder, const char *old, quint64 listedInode, const QByteArray &name);
    // Writes the rename down, then renames as fs::renameEntry does; with
    // the file's identity where it is known already.
    void renameEntry(const fs::RenamingFolder &folder, const QString &oldName, const QString &newName,
                     const std::optional<fs::FileIdentity> &known = std::nullopt);
    // How the renaming ended; the first call counts. An entry that renamed
    // nothing is given up, unless evenEmpty (see fs::JournalWriter::end).
    void ended(const fs::Ending &ending, bool evenEmpty = false);

    bool isScoped() const { return m_scope != Scope::None; }
    // Why the journal could not be written, or an empty text.
    const QString &whyNotWritten() const { return m_failure; }
    // The journal's folder, or an empty text where there is no home folder
    // to keep it in.
    const QString &journalFolder() const { return m_journalFolder; }

    void reserving() override;
    void reserved(const QString &newPath) override;

private:
    void renaming(QByteArrayView oldName, quint64 listedInode, QByteArrayView newName,
                  const std::optional<fs::FileIdentity> &known = std::nullopt);
    // Whether a renaming that ended so renamed no file at all.
    bool renamedNothing(const fs::Ending &ending) const;
    template<typename Write>
    void writing(Write write);

    Scope m_scope;
    QString m_folder;
    QString m_journalFolder;
    std::optional<fs::JournalWriter> m_writer;
    std::optional<fs::FolderIdentities> m_identities;
    QString m_failure;
    bool m_ended = false;
    // The first file written down, and whether others followed it.
    std::optional<fs::FileIdentity> m_firstFile;
    QByteArray m_firstName;
    bool m_severalFiles = false;
};

} // namespace zol
