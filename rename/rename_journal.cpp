#include "rename/rename_journal.h"

#include "names/encoding.h"
#include "names/failure.h"

namespace zol {

RenameJournal::RenameJournal(Host &host, Scope scope, fs::EntryHeader header)
    : host(host)
    , m_scope(scope)
    , m_folder(header.folder)
{
    if (scope == Scope::None)
        return;
    try {
        m_journalFolder = fs::journalFolder();
        m_writer.emplace(m_journalFolder, std::move(header));
    } catch (const Failure &failure) {
        m_failure = failure.text();
    }
}

template<typename Write>
void RenameJournal::writing(Write write)
{
    if (!m_writer)
        return;
    try {
        write(*m_writer);
    } catch (const Failure &failure) {
        m_failure = failure.text();
        m_writer->abandon();
        m_writer.reset();
    }
}

void RenameJournal::renaming(QByteArrayView oldName, quint64 listedInode, const QString &newName)
{
    writing([&](fs::JournalWriter &writer) {
        if (m_scope == Scope::Batch && !m_identities)
            m_identities.emplace(m_folder);
        std::optional<fs::FileIdentity> file;
        try {
            file = m_identities ? m_identities->of(oldName, listedInode)
                                : fs::identityAt(m_folder + decodeName(oldName.toByteArray()));
        } catch (const Failure &) {
            // A file that cannot be looked at cannot be renamed either: its
            // rename fails next and says why.
            return;
        }
        if (!file)
            return;
        writer.renaming(oldName, encodePath(newName), *file);
        if (!m_firstFile) {
            m_firstFile = *file;
            m_firstName = oldName.toByteArray();
        }
        m_severalFiles = m_severalFiles || oldName != m_firstName;
    });
}

bool RenameJournal::renamedNothing(const fs::Ending &ending) const
{
    // A failure changes nothing: where the first file failed, it is still
    // under its old name.
    if (ending.kind != fs::Ending::Kind::Failed || !m_firstFile || m_severalFiles)
        return false;
    try {
        const std::optional<fs::FileIdentity> found = fs::identityAt(m_folder + decodeName(m_firstName));
        return found && fs::isSameFile(*m_firstFile, *found);
    } catch (const Failure &) {
        return false;
    }
}

void RenameJournal::ended(const fs::Ending &ending)
{
    if (m_ended)
        return;
    m_ended = true;
    // A renaming that renamed nothing leaves no entry, which an undo would
    // take for the last one to take back.
    writing([&](fs::JournalWriter &writer) {
        if (renamedNothing(ending))
            writer.abandon();
        else
            writer.end(ending);
    });
    if (m_failure.isEmpty())
        return;
    const QString what = m_scope == Scope::Batch ? QStringLiteral("This batch") : QStringLiteral("This rename");
    if (m_journalFolder.isEmpty()) {
        host.message(QStringLiteral("%1 cannot be undone: ZOL has no home folder to keep its journal in (%2).")
                         .arg(what, m_failure));
        return;
    }
    host.message(QStringLiteral("%1 cannot be undone: ZOL cannot write its journal in %2 (%3).")
                     .arg(what, m_journalFolder, m_failure));
}

void RenameJournal::reserving()
{
    writing([](fs::JournalWriter &writer) { writer.reserving(); });
}

void RenameJournal::reserved(const QString &newPath)
{
    writing([&](fs::JournalWriter &writer) {
        if (const std::optional<fs::FileIdentity> reservation = fs::identityAt(newPath))
            writer.reserved(*reservation);
    });
}

} // namespace zol
