#pragma once

#include "fs/name_list.h"
#include "fs/renaming_folder.h"
#include "rename/journal_session.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace zol {

// How a batch names its files. text gives the wanted name for one old name,
// or an empty optional for a file the mode leaves alone; ascii, where the
// mode has it, makes the same name in out for an old name in plain ASCII
// (its bytes as listed), and answers false for a name it leaves to text.
// Either may throw zol::Failure.
struct WantedName {
    std::function<std::optional<QString>(int position, const QString &old)> text;
    std::function<bool(int position, const char *old, QByteArray &out)> ascii;
};

// The renaming of a batch without the window: file after file of a snapshot
// of the listing, each to the first free form of its wanted name, lowered,
// written down first through one journal session with the file's identity
// as the folder gives it just before the rename. Only an entry of the kind
// listed is renamed: a folder, a link or a device another program has put at
// a listed name ends the batch as a failure does. The window walks it step
// by step and shows what it reports.
class BatchEngine {
public:
    // files: the listing to rename, shared with what shows it, never
    // copied; folder: its folder, held open for the whole batch.
    BatchEngine(std::shared_ptr<const fs::NameList> files, const fs::RenamingFolder &folder, WantedName wanted,
                JournalSession &journal);

    int count() const { return int(m_files->size()); }

    // Renames the file at position, or throws zol::Failure with why it could
    // not be renamed; the batch ends there.
    void renameAt(int position);

private:
    // Gives the identity of the listed file at position as it is now.
    // Throws zol::Failure when it is gone, or another kind of entry has its
    // name.
    fs::FileIdentity listedFile(int position) const;
    void renameTo(int position, const QString &lowered, const fs::FileIdentity &file, bool loweredTaken = false);
    void renameToAscii(int position, const QByteArray &lowered);

    std::shared_ptr<const fs::NameList> m_files;
    const fs::RenamingFolder &m_folder;
    WantedName m_wanted;
    JournalSession &m_journal;
    QByteArray m_asciiName; // the wanted name in plain ASCII, its room kept from file to file
};

} // namespace zol
