#pragma once

#include "fs/fs.h"
#include "fs/journal.h"
#include "platform/host.h"

#include <optional>

namespace zol {

// The journal of one batch or single rename, as the handlers keep it: each
// rename is written down before it is made, so that `zol --undo` can take it
// back. Writing it never stops the renaming: when it cannot be written, the
// entry is given up, and once the renaming has ended the user is told that it
// cannot be undone, and why.
class RenameJournal final : public fs::ReservationWatch {
public:
    enum class Scope {
        Batch,   // many files of one folder, their identities read with the folder
        OneFile, // a single rename
        None,    // nothing written (the benchmarks' floor)
    };

    RenameJournal(Host &host, Scope scope, fs::EntryHeader header);

    // Before each rename: the file's name in the folder as the system
    // spells it, the inode number the folder's listing gave it (0 for none),
    // and the new name.
    void renaming(QByteArrayView oldName, quint64 listedInode, const QString &newName);
    // How the renaming ended; the first call counts.
    void ended(const fs::Ending &ending);

    void reserving() override;
    void reserved(const QString &newPath) override;

private:
    template<typename Write>
    void writing(Write write);
    // Whether a renaming that ended so renamed no file at all.
    bool renamedNothing(const fs::Ending &ending) const;

    Host &host;
    Scope m_scope;
    QString m_folder;
    QString m_journalFolder;
    std::optional<fs::JournalWriter> m_writer;
    std::optional<fs::FolderIdentities> m_identities;
    QString m_failure; // why the journal could not be written
    bool m_ended = false;
    // The first file written down, and whether others followed it.
    std::optional<fs::FileIdentity> m_firstFile;
    QByteArray m_firstName;
    bool m_severalFiles = false;
};

} // namespace zol
