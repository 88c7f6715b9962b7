#include "rename/batch_engine.h"

#include "names/encoding.h"
#include "names/failure.h"
#include "names/names.h"


#include <cerrno>
#include <utility>

namespace zol {

BatchEngine::BatchEngine(std::shared_ptr<const fs::NameList> files, const fs::RenamingFolder &folder, WantedName wanted,
                         JournalSession &journal)
    : m_files(std::move(files))
    , m_folder(folder)
    , m_wanted(std::move(wanted))
    , m_journal(journal)
{
}

void BatchEngine::renameAt(int position)
{
    if (m_wanted.ascii && m_wanted.ascii(position, m_files->bytesAt(position), m_asciiName)) {
        lowerAsciiName(m_asciiName);
        return renameToAscii(position, m_asciiName);
    }
    const std::optional<QString> name = m_wanted.text(position, (*m_files)[position]);
    // The name that will be written is the one made free, so a file
    // system that tells letter case apart cannot hide a clash.
    if (name)
        renameTo(position, lowerName(*name), listedFile(position));
}

fs::FileIdentity BatchEngine::listedFile(int position) const
{
    const std::optional<fs::FileIdentity> file = m_folder.identityOf(m_files->bytesAt(position));
    if (!file)
        throw Failure::fromErrno(ENOENT);
    if (!fs::isListedKind(m_files->kindAt(position), *file))
        throw Failure(fs::replacedText(file->type, (*m_files)[position]));
    return *file;
}

void BatchEngine::renameToAscii(int position, const QByteArray &lowered)
{
    const fs::FileIdentity file = listedFile(position);
    if (lowered.isEmpty())
        return renameTo(position, QString(), file);
    if (m_journal.renameIfFree(m_folder, m_files->bytesAt(position), file, lowered))
        return;
    // Only a name that is taken needs its text, for the numbered names.
    renameTo(position, QString::fromLatin1(lowered), file, true);
}

void BatchEngine::renameTo(int position, const QString &lowered, const fs::FileIdentity &file, bool loweredTaken)
{
    // An empty name is no name a rename could be refused on; the probe
    // answers for it.
    if (lowered.isEmpty()) {
        const auto takenInFolder = [this](const QString &candidate) {
            return !m_folder.literalProbe(candidate).isEmpty();
        };
        const QString free = UniqueName(lowered, takenInFolder);
        m_journal.renameEntry(m_folder, (*m_files)[position], lowerName(free), file);
        return;
    }
    const char *old = m_files->bytesAt(position);
    // The rename's own refusal is the probe: a name a file holds gives the
    // next numbered name, and any other refusal ends the batch. A name the
    // rename has just refused is not asked again.
    const auto takenByFile = [&](const QString &candidate) {
        if (std::exchange(loweredTaken, false))
            return true;
        return !m_journal.renameIfFree(m_folder, old, file, encodePath(candidate));
    };
    UniqueName(lowered, takenByFile);
}

} // namespace zol
