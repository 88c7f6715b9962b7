#include "rename/journal_session.h"

#include "fs/journal_folder.h"
#include "fs/journal_mark.h"
#include "fs/rename_entry.h"
#include "names/encoding.h"
#include "names/failure.h"

#include <cerrno>

namespace zol {

JournalSession::JournalSession(Scope scope, fs::EntryHeader header)
    : m_scope(scope)
    , m_header(header)
{
    if (scope == Scope::DryRun)
        return;
    orGiveUp([&] {
        m_journalFolder = fs::journalFolder();
        m_writer.emplace(m_journalFolder, std::move(header));
    });
}

template<typename Step>
void JournalSession::orGiveUp(Step step)
{
    try {
        step();
    } catch (const Failure &failure) {
        // The first failure is the one that gave the entry up.
        if (!m_givenUp)
            m_givenUp = failure;
        if (m_writer)
            m_writer->abandon();
        m_writer.reset();
    }
}

template<typename Write>
void JournalSession::writing(Write write)
{
    if (m_writer)
        orGiveUp([&] { write(*m_writer); });
}

template<typename Rename>
bool JournalSession::renamingFile(QByteArrayView oldName, QByteArrayView newName, const fs::FileIdentity &file,
                                  Rename rename)
{
    writing([&](fs::JournalWriter &writer) { writer.renaming(oldName, newName, file); });
    bool made = false;
    try {
        made = rename();
    } catch (const Failure &) {
        writing([](fs::JournalWriter &writer) { writer.unmade(); });
        throw;
    }
    if (!made)
        writing([](fs::JournalWriter &writer) { writer.unmade(); });
    m_made += made ? 1 : 0;
    return made;
}

bool JournalSession::renameIfFree(const fs::RenamingFolder &folder, const char *old, const fs::FileIdentity &file,
                                  const QByteArray &name)
{
    return renamingFile(old, name, file, [&] { return fs::renameIfFree(folder, old, name, this); });
}

void JournalSession::renameEntry(const fs::RenamingFolder &folder, const QString &oldName, const QString &newName,
                                 const std::optional<fs::FileIdentity> &known)
{
    const QByteArray old = encodePath(oldName);
    const std::optional<fs::FileIdentity> file = known ? known : folder.identityOf(old.constData());
    // Nothing is there to rename, as the batch says of a listed file that is
    // gone; a file put at the name meanwhile is never renamed unwritten.
    if (!file)
        throw Failure::fromErrno(ENOENT);
    renamingFile(old, encodePath(newName), *file, [&] {
        fs::renameEntry(folder, oldName, newName, this);
        return true;
    });
}

void JournalSession::flush()
{
    writing([](fs::JournalWriter &writer) { writer.sync(); });
}

void JournalSession::ended(const fs::Ending &ending, bool evenEmpty)
{
    if (m_ended)
        return;
    m_ended = true;
    // A renaming that renamed nothing leaves no entry, which an undo would
    // take for the last one to take back.
    writing([&](fs::JournalWriter &writer) {
        if (!evenEmpty && m_scope != Scope::Undo && m_made == 0)
            writer.abandon();
        else
            writer.end(ending, evenEmpty);
    });
    if (m_givenUp && m_made > 0)
        markUnrecorded();
}

void JournalSession::markUnrecorded()
{
    // An undo's entry marks the one it takes back; one that is not written
    // leaves that entry to be taken back again, which finds it done.
    if (m_scope == Scope::Undo || m_journalFolder.isEmpty())
        return;
    // Where the journal's folder takes nothing at all, the user is told that
    // this renaming cannot be undone, and an undo finds the entries as they
    // are.
    orGiveUp([&] { fs::writeMark(m_journalFolder, {m_header.time, m_header.mode, m_header.folder, whyNotWritten(), 0}); });
}

QString JournalSession::whyNotWritten() const
{
    return m_givenUp ? m_givenUp->text() : QString();
}

void JournalSession::reserving()
{
    writing([](fs::JournalWriter &writer) { writer.reserving(); });
}

void JournalSession::reserved(int reservationFd)
{
    writing([&](fs::JournalWriter &writer) { writer.reserved(fs::identityOfOpen(reservationFd)); });
}

} // namespace zol
