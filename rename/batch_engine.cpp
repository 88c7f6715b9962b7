#include "rename/batch_engine.h"

#include "fs/existence_probe.h"
#include "names/encoding.h"
#include "names/failure.h"
#include "names/names.h"

namespace zol {

BatchEngine::BatchEngine(fs::NameList files, const fs::RenamingFolder &folder, QString folderPath, WantedName wanted,
                         JournalSession &journal)
    : m_files(std::move(files))
    , m_folder(folder)
    , m_folderPath(std::move(folderPath))
    , m_wanted(std::move(wanted))
    , m_journal(journal)
{
}

bool BatchEngine::renameAt(int position)
{
    try {
        const std::optional<QString> name = m_wanted(position, m_files[position]);
        // The name that will be written is the one made free, so a file
        // system that tells letter case apart cannot hide a clash.
        return !name || renameTo(position, lowerName(*name));
    } catch (const Failure &failure) {
        m_failure = failure.text();
        return false;
    }
}

bool BatchEngine::renameTo(int position, const QString &lowered)
{
    const auto keepFailure = [this](const QString &text) { m_failure = text; };
    // An empty name is no name a rename could be refused on; the probe
    // answers for it.
    if (lowered.isEmpty()) {
        const std::optional<QString> free = UniqueName(m_folderPath, lowered, fs::literalProbe, keepFailure);
        if (free)
            m_journal.renameEntry(m_folder, m_files[position], lowerName(*free));
        return free.has_value();
    }
    const char *old = m_files.bytesAt(position);
    const quint64 inode = m_files.inodeAt(position);
    // The rename's own refusal is the probe: a name a file holds gives the
    // next numbered name, and any other refusal ends the batch.
    const auto takenByFile = [&](const QString &candidate) {
        return m_journal.renameIfFree(m_folder, old, inode, candidate) ? QString() : candidate;
    };
    return UniqueName(QString(), lowered, takenByFile, keepFailure).has_value();
}

} // namespace zol
