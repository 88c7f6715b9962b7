#pragma once

#include "fs/file_identity.h"
#include "fs/journal_entry.h"
#include "fs/journal_writer.h"
#include "fs/renaming_folder.h"
#include "fs/reservation_watch.h"
#include "names/failure.h"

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
        Batch,   // many files of one folder
        OneFile, // a single rename
        Undo,    // an undo, whose entry stays however it ended, as it marks the one it took back
        DryRun,  // an undo's dry run, which renames nothing and so writes nothing down
    };

    JournalSession(Scope scope, fs::EntryHeader header);

    // Writes the rename down, then renames as fs::renameIfFree does: the
    // file of folder named old (its bytes as listed), whose identity file
    // the folder gave just now, to name (its bytes as the system takes
    // them). A rename refused or failed is written down as not made.
    bool renameIfFree(const fs::RenamingFolder &folder, const char *old, const fs::FileIdentity &file,
                      const QByteArray &name);
    // Writes the rename down, then renames as fs::renameEntry does; with the
    // file's identity where it was read just now, else asked of the folder.
    void renameEntry(const fs::RenamingFolder &folder, const QString &oldName, const QString &newName,
                     const std::optional<fs::FileIdentity> &known = std::nullopt);
    // Makes what is written down reach the disk before the renaming waits
    // (a message box, a question).
    void flush();
    // How the renaming ended; the first call counts. An entry that renamed
    // nothing is given up, unless evenEmpty (see fs::JournalWriter::end).
    void ended(const fs::Ending &ending, bool evenEmpty = false);

    // Why the journal could not be written, or an empty text.
    QString whyNotWritten() const;
    // The journal's folder, or an empty text where there is no home folder
    // to keep it in.
    const QString &journalFolder() const { return m_journalFolder; }
    Scope scope() const { return m_scope; }

    void reserving() override;
    void reserved(int reservationFd) override;

private:
    // Makes the rename with rename(), written down first with the file's
    // identity, and as not made when rename() answers false or throws.
    template<typename Rename>
    bool renamingFile(QByteArrayView oldName, QByteArrayView newName, const fs::FileIdentity &file, Rename rename);
    // Runs step; where it fails, the entry is given up, for the reason of
    // the first failure. No failure of the journal stops the renaming.
    template<typename Step>
    void orGiveUp(Step step);
    template<typename Write>
    void writing(Write write);
    // Leaves a mark of a renaming whose entry could not be written, where
    // the journal's folder still takes one.
    void markUnrecorded();

    Scope m_scope;
    fs::EntryHeader m_header;
    QString m_journalFolder;
    std::optional<fs::JournalWriter> m_writer;
    std::optional<Failure> m_givenUp; // what gave the entry up
    bool m_ended = false;
    qint64 m_made = 0; // renames made, written down or not
};

} // namespace zol
