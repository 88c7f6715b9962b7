#include "rename/journal_session.h"

#include "fs/file_identity.h"
#include "fs/journal_folder.h"
#include "fs/rename_entry.h"
#include "names/encoding.h"
#include "names/failure.h"

namespace zol {

JournalSession::JournalSession(Scope scope, fs::EntryHeader header)
    : m_scope(scope)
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
void JournalSession::writing(Write write)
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

bool JournalSession::renameIfFree(const fs::RenamingFolder &folder, const char *old, quint64 listedInode,
                                  const QByteArray &name)
{
    renaming(old, listedInode, name);
    return fs::renameIfFree(folder, old, name, this);
}

void JournalSession::renameEntry(const fs::RenamingFolder &folder, const QString &oldName, const QString &newName,
                                 const std::optional<fs::FileIdentity> &known)
{
    renaming(encodePath(oldName), 0, encodePath(newName), known);
    fs::renameEntry(folder, oldName, newName, this);
}

void JournalSession::renaming(QByteArrayView oldName, quint64 listedInode, QByteArrayView newName,
                              const std::optional<fs::FileIdentity> &known)
{
    writing([&](fs::JournalWriter &writer) {
        if (m_scope == Scope::Batch && !m_identities)
            m_identities.emplace(m_folder);
        std::optional<fs::FileIdentity> file = known;
        try {
            if (!file) {
                file = m_identities ? m_identities->of(oldName, listedInode)
                                    : fs::identityAt(m_folder + decodeName(oldName.toByteArray()));
            }
        } catch (const Failure &) {
            // A file that cannot be looked at cannot be renamed either: its
            // rename fails next and says why.
            return;
        }
        if (!file)
            return;
        writer.renaming(oldName, newName, *file);
        if (!m_firstFile) {
            m_firstFile = *file;
            m_firstName = oldName.toByteArray();
        }
        m_severalFiles = m_severalFiles || oldName != m_firstName;
    });
}

bool JournalSession::renamedNothing(const fs::Ending &ending) const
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

void JournalSession::ended(const fs::Ending &ending, bool evenEmpty)
{
    if (m_ended)
        return;
    m_ended = true;
    // A renaming that renamed nothing leaves no entry, which an undo would
    // take for the last one to take back.
    writing([&](fs::JournalWriter &writer) {
        if (!evenEmpty && m_scope != Scope::Undo && renamedNothing(ending))
            writer.abandon();
        else
            writer.end(ending, evenEmpty);
    });
}

void JournalSession::reserving()
{
    writing([](fs::JournalWriter &writer) { writer.reserving(); });
}

void JournalSession::reserved(const QString &newPath)
{
    writing([&](fs::JournalWriter &writer) {
        if (const std::optional<fs::FileIdentity> reservation = fs::identityAt(newPath))
            writer.reserved(*reservation);
    });
}

} // namespace zol
