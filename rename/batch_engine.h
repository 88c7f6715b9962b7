#pragma once

#include "fs/name_list.h"
#include "fs/renaming_folder.h"
#include "rename/journal_session.h"

#include <QString>

#include <functional>
#include <optional>

namespace zol {

// The wanted name for one old name, or an empty optional for a file the mode
// leaves alone. It may throw zol::Failure.
using WantedName = std::function<std::optional<QString>(int position, const QString &old)>;

// The renaming of a batch without the window: file after file of a snapshot
// of the listing, each to the first free form of its wanted name, lowered,
// written down first through one journal session. The window walks it step
// by step and shows what it reports.
class BatchEngine {
public:
    // files: the listing as the file list holds it; folder: its folder,
    // held open for the whole batch.
    BatchEngine(fs::NameList files, const fs::RenamingFolder &folder, QString folderPath, WantedName wanted,
                JournalSession &journal);

    int count() const { return int(m_files.size()); }
    QString nameAt(int position) const { return m_files[position]; }
    const char *bytesAt(int position) const { return m_files.bytesAt(position); }

    // Renames the file at position. False once it has failed, and then
    // failure() says why; nothing is renamed after a failure.
    bool renameAt(int position);
    const QString &failure() const { return m_failure; }

private:
    bool renameTo(int position, const QString &lowered);

    fs::NameList m_files;
    const fs::RenamingFolder &m_folder;
    QString m_folderPath;
    WantedName m_wanted;
    JournalSession &m_journal;
    QString m_failure;
};

} // namespace zol
