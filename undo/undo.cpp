#include "undo/undo.h"

#include "fs/file_identity.h"
#include "fs/journal_entry.h"
#include "fs/journal_folder.h"
#include "fs/journal_lock.h"
#include "fs/journal_mark.h"
#include "fs/journal_reader.h"
#include "fs/places.h"
#include "fs/rename_entry.h"
#include "fs/renaming_folder.h"
#include "names/encoding.h"
#include "names/failure.h"
#include "names/names.h"
#include "rename/folder_ahead.h"
#include "rename/journal_session.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QStringList>

#include <algorithm>
#include <cerrno>

namespace zol::undo {

namespace {

// The exit statuses: 2 tells that nothing could be undone or listed, for
// any of three reasons; 1 also that a renaming is still running.
constexpr int kAllBack = 0;
constexpr int kListed = 0;
constexpr int kSomeLeft = 1;
constexpr int kNothingToUndo = 2;
constexpr int kJournalUnreadable = 2;
constexpr int kAnotherUndoRunning = 2;

using fs::JournalEntry;
using fs::RenameRecord;

// The program's own words, named as Unix tools name theirs, by the program's
// name alone, which no language changes.
QString programSays(const QString &text)
{
    return QStringLiteral("zol: ") + text;
}

QString programLine(const QString &text)
{
    return programSays(text) + QLatin1Char('\n');
}

Answer refusal(int status, const QString &text)
{
    return {status, programLine(text)};
}

bool isUndone(const std::vector<JournalEntry> &entries, const JournalEntry &entry)
{
    // An undo that ended has dealt with every name; one that was killed has
    // not, and the entry is taken back again, from where it stopped.
    return std::any_of(entries.begin(), entries.end(), [&](const JournalEntry &undo) {
        return undo.header.mode == fs::kUndo && undo.header.undoes == entry.id && undo.ending;
    });
}

// The folder as entries are matched with it: resolved, ending in "/".
QString matchedFolder(const QString &folder)
{
    const QString full = folder.startsWith(QLatin1Char('/')) ? folder : asFolder(fs::currentFolder()) + folder;
    return asFolder(fs::resolvedFolder(full));
}

bool isMadeIn(const JournalEntry &entry, const QString &folder)
{
    return entry.header.folder == folder || asFolder(fs::resolvedFolder(entry.header.folder)) == folder;
}

// The entries an undo may take back, newest first: batches and renames (in
// folder, when one is named) that were read and are not undone yet.
std::vector<const JournalEntry *> entriesToUndo(const std::vector<JournalEntry> &entries,
                                                const std::optional<QString> &folder)
{
    const std::optional<QString> wanted = folder ? std::optional(matchedFolder(*folder)) : std::nullopt;
    std::vector<const JournalEntry *> found;
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if (!it->unreadable.isEmpty() || it->header.mode == fs::kUndo || it->renames.empty() || isUndone(entries, *it))
            continue;
        if (!wanted || isMadeIn(*it, *wanted))
            found.push_back(&*it);
    }
    return found;
}

// The entry as it is named to the user: "#" and its number.
QString numberText(const JournalEntry &entry)
{
    return QLatin1Char('#') + (entry.outOfRangeNumber.isEmpty() ? QString::number(entry.id) : entry.outOfRangeNumber);
}

// The line that tells of the entries an undo passed over as they cannot be
// read or trusted: those after the one it takes back, or every one when it
// takes none.
QString passedOverText(const std::vector<JournalEntry> &entries, const JournalEntry *taken)
{
    std::vector<const JournalEntry *> passed;
    for (const JournalEntry &entry : entries) {
        if (!entry.unreadable.isEmpty() && (!taken || entry.id > taken->id))
            passed.push_back(&entry);
    }
    if (passed.empty())
        return {};
    if (passed.size() == 1) {
        const QString text = passed[0]->untrusted
            ? QCoreApplication::translate("Undo", "journal entry %1 is passed over, as it cannot be trusted: %2")
            : QCoreApplication::translate("Undo", "journal entry %1 is passed over, as it cannot be read: %2");
        return programLine(text.arg(numberText(*passed[0]), terminalText(passed[0]->unreadable)));
    }
    QStringList ids;
    for (const JournalEntry *entry : passed)
        ids << numberText(*entry);
    const bool anyUntrusted =
        std::any_of(passed.begin(), passed.end(), [](const JournalEntry *entry) { return entry->untrusted; });
    const int count = int(passed.size());
    const QString text = anyUntrusted
        ? QCoreApplication::translate(
              "Undo", "journal entries %1 are passed over, as they cannot be read or trusted (zol --history says why)",
              nullptr, count)
        : QCoreApplication::translate(
              "Undo", "journal entries %1 are passed over, as they cannot be read (zol --history says why)", nullptr,
              count);
    return programLine(text.arg(ids.join(QStringLiteral(", "))));
}

QString timeText(qint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString endingText(const JournalEntry &entry)
{
    if (entry.beingWritten)
        return QCoreApplication::translate("History", "still running");
    if (!entry.ending)
        return QCoreApplication::translate("History", "cut short");
    switch (entry.ending->kind) {
    case fs::Ending::Kind::Done:
        return QCoreApplication::translate("History", "every file done");
    case fs::Ending::Kind::Stopped:
        return QCoreApplication::translate("History", "stopped");
    case fs::Ending::Kind::Failed:
        break;
    }
    return QCoreApplication::translate("History", "failed: %1").arg(terminalText(entry.ending->failure));
}

// The journal's names of the modes, which it keeps in every language, and
// what the user reads for them: alone, and with the prefix as %1.
struct ModeTexts {
    const QString &mode;
    const char *alone;
    const char *withPrefix;
};

const ModeTexts kModeTexts[] = {
    {fs::kAdd, QT_TRANSLATE_NOOP("History", "add"), QT_TRANSLATE_NOOP("History", "add %1")},
    {fs::kSubtract, QT_TRANSLATE_NOOP("History", "subtract"), QT_TRANSLATE_NOOP("History", "subtract %1")},
    {fs::kChange, QT_TRANSLATE_NOOP("History", "change"), QT_TRANSLATE_NOOP("History", "change %1")},
    {fs::kRename, QT_TRANSLATE_NOOP("History", "rename"), QT_TRANSLATE_NOOP("History", "rename %1")},
    // Only the mark of an undo not written down names its mode alone.
    {fs::kUndo, QT_TRANSLATE_NOOP("History", "undo"), nullptr},
};

// What the entry (or the mark, with no prefix) did: its mode, and the prefix.
QString whatText(const QString &mode, const QString &prefix)
{
    const auto known = std::find_if(std::begin(kModeTexts), std::end(kModeTexts),
                                    [&](const ModeTexts &texts) { return texts.mode == mode; });
    // The journal's reader takes no other mode.
    if (known == std::end(kModeTexts))
        return mode;
    if (prefix.isEmpty() || !known->withPrefix)
        return QCoreApplication::translate("History", known->alone);
    return QCoreApplication::translate("History", known->withPrefix).arg(shellQuoted(prefix));
}

QString whatText(const JournalEntry &entry)
{
    if (entry.header.mode == fs::kUndo)
        return QCoreApplication::translate("History", "undo of #%1").arg(entry.header.undoes);
    return whatText(entry.header.mode, entry.header.prefix);
}

QString filesText(qsizetype count)
{
    return count == 1 ? QCoreApplication::translate("History", "1 file")
                      : QCoreApplication::translate("History", "%n files", nullptr, int(count));
}

// Whether the entry's renames are all of one file: a single rename's are,
// also where it passed through a free name (a change of letter case alone on
// a volume that ignores it) or took such a step back after a failure.
bool isOfOneFile(const JournalEntry &entry)
{
    return entry.header.mode == fs::kRename;
}

// How many files the entry moved.
qsizetype filesMoved(const JournalEntry &entry)
{
    return isOfOneFile(entry) ? std::min<qsizetype>(qsizetype(entry.renames.size()), 1) : qsizetype(entry.renames.size());
}

// Whether the entry's renames undo each other, leaving its one file under the
// name it began with: a single rename that failed after its first step and
// took that step back renamed nothing.
bool endsWhereItBegan(const JournalEntry &entry, const FolderAhead &folder)
{
    if (!isOfOneFile(entry) || entry.renames.size() < 2 || entry.renames.front().oldName != entry.renames.back().newName
        || folder.isMissing())
        return false;
    const std::optional<fs::FileIdentity> found = folder.held().identityOf(entry.renames.front().oldName);
    return found && fs::isRenamedFile(entry.renames.back(), *found);
}

QString oldNameTaken(const RenameRecord &record)
{
    return QCoreApplication::translate("Undo", "its old name %1 is taken").arg(shellQuoted(record.oldName));
}

QString oldNameTakenByLookAlike(const RenameRecord &record)
{
    return QCoreApplication::translate("Undo", "its old name %1 is taken by a file that looks the same")
        .arg(shellQuoted(record.oldName));
}

// Why an undo ended without putting back every name, as its entry keeps it.
QString leftText(qsizetype count)
{
    return count == 1 ? QCoreApplication::translate("Undo", "1 file left as they were")
                      : QCoreApplication::translate("Undo", "%n files left as they were", nullptr, int(count));
}

// The undo of one entry, written down as it goes.
class Undoing {
public:
    // folder: the entry's, opened before the trial of the undo.
    Undoing(const JournalEntry &entry, const FolderAhead &folder, bool dryRun)
        : m_entry(entry)
        , m_entryFolder(folder)
        , m_folder(entry.header.folder)
        , m_files(filesMoved(entry))
        , m_dryRun(dryRun)
        , m_journal(dryRun ? JournalSession::Scope::DryRun : JournalSession::Scope::Undo,
                    {QDateTime::currentSecsSinceEpoch(), fs::kUndo, m_folder, {}, entry.id})
    {
    }

    Answer run(const std::vector<JournalEntry> &entries)
    {
        if (m_entryFolder.isMissing()) {
            m_left = m_files;
            m_lines << QCoreApplication::translate("Undo", "%1: every name is left as it is: the folder is gone")
                           .arg(shellQuoted(m_folder));
            return answer();
        }
        // The files are put back in the folder held open, whatever its path
        // leads to meanwhile.
        m_held = &m_entryFolder.held();
        // An undo of this entry that was killed may have left the empty file
        // that reserved a name it was putting back.
        for (const JournalEntry &undo : entries) {
            if (undo.header.mode != fs::kUndo || undo.header.undoes != m_entry.id || undo.ending || undo.renames.empty())
                continue;
            for (const RenameRecord &back : undo.renames)
                m_killedRenamesBack.push_back(&back);
            try {
                removeLeftReservation(undo.renames.back(), true);
            } catch (const Failure &failure) {
                left(undo.renames.back(), failure.text());
            }
        }
        for (std::size_t i = m_entry.renames.size(); i-- > 0;) {
            const RenameRecord &record = m_entry.renames[i];
            try {
                putBack(record, i);
            } catch (const Failure &failure) {
                left(record, failure.text());
            }
        }
        // An undo that was killed is finished by this one, also where it had
        // put back every name already; so is an entry that may have left an
        // empty file, which has been told of now.
        m_journal.ended(m_left == 0 ? fs::Ending{}
                                    : fs::Ending{fs::Ending::Kind::Failed,
                                                 leftText(m_left)},
                        !m_killedRenamesBack.empty() || m_secondNamesRemoved > 0 || m_unproven > 0);
        if (!m_journal.whyNotWritten().isEmpty())
            m_lines << unrecordedText();
        return answer();
    }

    // Whether the entry renamed nothing that is still to be put back: every
    // file has its old name, no empty file reserves a name (or may), and no
    // undo of it was killed that this one would finish.
    bool renamedNothing() const
    {
        return m_renamed == 0 && m_removed == 0 && m_unproven == 0 && m_left == 0 && m_killedRenamesBack.empty();
    }

private:
    // index: the record's place in its entry. The records after it are put
    // back already, and where they are of the same file, the file is where
    // they left it.
    void putBack(const RenameRecord &record, std::size_t index)
    {
        const bool last = index + 1 == m_entry.renames.size();
        if (!last && isOfOneFile(m_entry)) {
            if (!m_fileLeft && m_fileNowAt == record.newName)
                putBackFrom(record, index);
            return;
        }
        // The last record of an entry that was cut short, whose reservation
        // may have been made before its identity was written.
        const bool lastCutShort = last && !m_entry.ending;
        const std::optional<fs::FileIdentity> atOld = m_held->identityOf(record.oldName);
        const std::optional<fs::FileIdentity> atNew = m_held->identityOf(record.newName);
        const bool renamedIsAtNew = atNew && fs::isRenamedFile(record, *atNew);
        // Where the volume keeps no lasting identity, a file like the one
        // renamed at both names may be a new one at the old name, or only a
        // name the system still remembers for the file now at the new one
        // (just after a rename of the letter case alone, on a volume that
        // ignores it). Only the rename, which never replaces, tells them
        // apart: it is refused where another file holds the old name.
        const bool alikeAtBoth =
            atOld && renamedIsAtNew && !record.identity.inodesKept && !fs::isOneFile(*atOld, *atNew);
        // A rename by hard link that did not finish (it was cut short, or
        // the old name could not go) leaves the file under both names.
        const bool unfinished = last && (!m_entry.ending || m_entry.ending->kind != fs::Ending::Kind::Done);
        if (unfinished && atOld && atNew && fs::isOneFile(*atOld, *atNew) && isBack(record, *atOld))
            return finishLinkedRename(record);
        if (atOld && isBack(record, *atOld) && !alikeAtBoth) {
            // Never renamed (a crash came first), or put back already.
            m_fileNowAt = record.oldName;
            removeLeftReservation(record, lastCutShort);
            return;
        }
        if (!atNew)
            return left(record, QCoreApplication::translate("Undo", "it is gone: renamed again or removed"));
        if (!renamedIsAtNew)
            return left(record, QCoreApplication::translate("Undo", "another file has this name now"));
        if (atOld && !alikeAtBoth)
            return left(record, oldNameTaken(record));
        if (m_dryRun) {
            if (alikeAtBoth)
                return left(record, oldNameTakenByLookAlike(record));
            return renamedBack(record, index);
        }
        try {
            // Written down with the file as the held folder gave it just
            // now, not as the record has it: on a volume that numbers its
            // files afresh, the batch's reservation may have given it a time
            // of its own.
            m_journal.renameEntry(*m_held, record.newName, record.oldName, atNew);
        } catch (const Failure &failure) {
            if (alikeAtBoth && failure.errorNumber() == EEXIST)
                return left(record, oldNameTakenByLookAlike(record));
            throw;
        }
        renamedBack(record, index);
    }

    // Puts back a step of a file that its later steps have left at the
    // record's new name, as where it passed through a free name. Its old name
    // is not looked at first: on a volume that ignores letter case, a spelling
    // looked up while the file had another may go on showing the file for a
    // while after it has moved. The rename, which never replaces and asks the
    // volume itself, is refused where another file holds the name.
    void putBackFrom(const RenameRecord &record, std::size_t index)
    {
        if (m_dryRun)
            return renamedBack(record, index);
        const std::optional<fs::FileIdentity> file = m_held->identityOf(record.newName);
        if (!file)
            return left(record, QCoreApplication::translate("Undo", "it is gone: renamed again or removed"));
        try {
            m_journal.renameEntry(*m_held, record.newName, record.oldName, file);
        } catch (const Failure &failure) {
            if (failure.errorNumber() == EEXIST)
                return left(record, oldNameTaken(record));
            throw;
        }
        renamedBack(record, index);
    }

    // Counts a rename back, made or (in a dry run) to be made. Only the one to
    // the name its file began with puts a file back; the others are steps.
    void renamedBack(const RenameRecord &record, std::size_t index)
    {
        if (m_dryRun)
            m_lines << QCoreApplication::translate("Undo", "would rename %1 to %2")
                           .arg(shellQuoted(record.newName), shellQuoted(record.oldName));
        m_fileNowAt = record.oldName;
        if (index == 0 || !isOfOneFile(m_entry))
            ++m_renamed;
    }

    // The second name a rename by hard link left goes, where it and the old
    // name are proved one file; the old name keeps the file.
    void finishLinkedRename(const RenameRecord &record)
    {
        const QString newName = shellQuoted(record.newName);
        const QString oldName = shellQuoted(record.oldName);
        if (m_dryRun) {
            m_lines << QCoreApplication::translate(
                           "Undo", "would remove %1, a second name that a rename cut short left to the file %2")
                           .arg(newName, oldName);
        } else {
            if (!fs::removeSecondName(*m_held, record.newName, record.oldName)) {
                return left(record,
                            QCoreApplication::translate("Undo", "it and its old name %1 both hold a file, not proved "
                                                                "to be one")
                                .arg(oldName));
            }
            m_lines << QCoreApplication::translate(
                           "Undo", "removed %1, a second name that a rename cut short left to the file %2")
                           .arg(newName, oldName);
            ++m_secondNamesRemoved;
        }
        m_fileNowAt = record.oldName;
        ++m_renamed;
    }

    // Whether found, at the record's old name, is its file: never renamed, or
    // put back, also by an undo that was killed, whose own reservation may
    // have given the file its time.
    bool isBack(const RenameRecord &record, const fs::FileIdentity &found) const
    {
        return fs::isRenamedFile(record, found)
            || std::any_of(m_killedRenamesBack.begin(), m_killedRenamesBack.end(), [&](const RenameRecord *back) {
                   return back->oldName == record.newName && back->newName == record.oldName
                       && fs::isRenamedFile(*back, found);
               });
    }

    // The empty file that reserved the record's new name, left where its
    // rename was never made, goes, only while it is still that empty file:
    // the one whose identity was written down when it was made. An empty
    // file where the entry was cut short before that may be another's, and
    // is only told of.
    void removeLeftReservation(const RenameRecord &record, bool lastCutShort)
    {
        if (!record.reserving || (!record.reservation && !lastCutShort))
            return;
        const std::optional<fs::FileIdentity> atOld = m_held->identityOf(record.oldName);
        const std::optional<fs::FileIdentity> atNew = m_held->identityOf(record.newName);
        if (!atOld || !fs::isRenamedFile(record, *atOld) || !atNew || !fs::isEmptyFile(*atNew))
            return;
        const QString name = shellQuoted(record.newName);
        if (!record.reservation) {
            ++m_unproven;
            m_lines << QCoreApplication::translate("Undo", "%1 is left as it is: an empty file, maybe the one that "
                                                           "reserved the name when the renaming was cut short, but "
                                                           "nothing written down proves it")
                           .arg(name);
            return;
        }
        if (!fs::isSameFile(*record.reservation, *atNew))
            return;
        ++m_removed;
        if (m_dryRun) {
            m_lines << QCoreApplication::translate("Undo", "would remove the empty file %1 that reserved a name")
                           .arg(name);
            return;
        }
        m_held->remove(record.newName);
        m_lines << QCoreApplication::translate("Undo", "removed the empty file %1 that reserved a name").arg(name);
    }

    void left(const RenameRecord &record, const QString &why)
    {
        ++m_left;
        m_fileLeft = true;
        m_lines << QCoreApplication::translate("Undo", "%1 is left as it is: %2")
                       .arg(shellQuoted(record.newName), terminalText(why));
    }

    QString unrecordedText() const
    {
        const QString why = terminalText(m_journal.whyNotWritten());
        if (m_journal.journalFolder().isEmpty()) {
            return programSays(
                QCoreApplication::translate("Undo", "the journal cannot be written (%1): this undo goes on without it")
                    .arg(why));
        }
        return programSays(QCoreApplication::translate(
                               "Undo", "the journal in %1 cannot be written (%2): this undo goes on without it")
                               .arg(shellQuoted(m_journal.journalFolder()), why));
    }

    Answer answer() const
    {
        const QString lines = m_lines.isEmpty() ? QString() : m_lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
        return {m_left == 0 ? kAllBack : kSomeLeft, lines + summary() + QLatin1Char('\n')};
    }

    // The sentence that ends the answer. Each count has its own sentence, so
    // that it takes its language's plural forms.
    QString summary() const
    {
        const int count = int(m_files);
        const QString folder = shellQuoted(m_folder);
        const QString renamed = QString::number(m_renamed);
        if (!m_dryRun && m_left == 0 && m_renamed == count) {
            return count == 1 ? QCoreApplication::translate("Undo", "The name is put back in %1.").arg(folder)
                              : QCoreApplication::translate("Undo", "All %n names are put back in %1.", nullptr, count)
                                    .arg(folder);
        }
        if (!m_dryRun && m_left == 0 && m_renamed == 0) {
            return count == 1
                ? QCoreApplication::translate("Undo", "The name is back in %1 already.").arg(folder)
                : QCoreApplication::translate("Undo", "All %n names are back in %1 already.", nullptr, count).arg(folder);
        }
        if (count == 1) {
            return m_dryRun
                ? QCoreApplication::translate("Undo", "%1 of 1 file would be put back in %2.").arg(renamed, folder)
                : QCoreApplication::translate("Undo", "%1 of 1 file put back in %2.").arg(renamed, folder);
        }
        // Files never renamed (the renaming was killed first) or put back
        // by an undo that was killed.
        const int alreadyBack = int(m_files - m_renamed - m_left);
        if (m_left > 0 || m_renamed == 0 || alreadyBack <= 0) {
            return m_dryRun
                ? QCoreApplication::translate("Undo", "%1 of %n files would be put back in %2.", nullptr, count)
                      .arg(renamed, folder)
                : QCoreApplication::translate("Undo", "%1 of %n files put back in %2.", nullptr, count)
                      .arg(renamed, folder);
        }
        const QString partly = m_dryRun
            ? QCoreApplication::translate("Undo", "%1 of %n files would be put back in %2", nullptr, count)
                  .arg(renamed, folder)
            : QCoreApplication::translate("Undo", "%1 of %n files put back in %2", nullptr, count).arg(renamed, folder);
        return alreadyBack == 1
            ? QCoreApplication::translate("Undo", "%1; the other had its old name already.").arg(partly)
            : QCoreApplication::translate("Undo", "%1; the other %n had their old names already.", nullptr, alreadyBack)
                  .arg(partly);
    }

    const JournalEntry &m_entry;
    const FolderAhead &m_entryFolder;
    QString m_folder;
    qsizetype m_files; // the files its renames moved
    bool m_dryRun;
    JournalSession m_journal;
    const fs::RenamingFolder *m_held = nullptr;
    QStringList m_lines;
    // The renames back written down by undos of this entry that were killed.
    std::vector<const RenameRecord *> m_killedRenamesBack;
    qsizetype m_renamed = 0; // put back now
    qsizetype m_removed = 0; // reservations removed
    qsizetype m_secondNamesRemoved = 0;
    qsizetype m_unproven = 0; // empty files that may be reservations, left
    qsizetype m_left = 0;
    // Where the records put back so far left their file, and whether one of
    // them was left as it is: the earlier records of an entry of one file go
    // on from there.
    QString m_fileNowAt;
    bool m_fileLeft = false;
};

// Whether an undo of the entry would do anything: an entry whose every file
// still has its old name (its program was killed before the first rename, or
// an older one wrote down a batch whose first rename failed) is no batch to
// take back. One that cannot be looked at is, and its undo says why.
bool renamedSomething(const JournalEntry &entry, const FolderAhead &folder, const std::vector<JournalEntry> &entries)
{
    Undoing trial(entry, folder, true);
    try {
        if (endsWhereItBegan(entry, folder))
            return false;
        trial.run(entries);
    } catch (const Failure &) {
        return true;
    }
    return !trial.renamedNothing();
}

Answer stillRunning(const JournalEntry &entry)
{
    return refusal(kSomeLeft,
                   QCoreApplication::translate("Undo", "the renaming in %1 is still running; undo it once it has ended")
                       .arg(shellQuoted(entry.header.folder)));
}

Answer anotherUndoRuns()
{
    return refusal(kAnotherUndoRunning,
                   QCoreApplication::translate("Undo", "another undo is running; try again once it has ended"));
}

// Says why the journal's lock could not be taken alone: another undo holds
// it, or renamings hold it while they write their entries, one of which is
// named where it has begun.
Answer whyInUse(const fs::JournalFolder &folder)
{
    const std::optional<fs::JournalLock> shared = fs::JournalLock::take(folder, fs::JournalLock::Kind::Shared);
    if (!shared)
        return anotherUndoRuns();
    const std::vector<JournalEntry> entries = fs::readJournal(folder);
    const auto running = std::find_if(entries.rbegin(), entries.rend(), [](const JournalEntry &entry) {
        return entry.beingWritten;
    });
    if (running == entries.rend())
        return refusal(kSomeLeft, QCoreApplication::translate(
                                      "Undo", "a renaming is still writing the journal; undo once it has ended"));
    return stillRunning(*running);
}

// The journal as an undo reads it, and the lock it holds meanwhile.
struct LockedJournal {
    std::optional<fs::JournalLock> lock; // none where there is no journal, or none was asked for
    std::vector<JournalEntry> entries;
    // The mark of a renaming that could not be written down, if any.
    std::optional<fs::UnrecordedMark> unrecorded;
};

// Reads the journal, with takeLock under its lock, held alone for as long as
// the answer lives; or gives none, with failed saying why it cannot be.
std::optional<LockedJournal> readJournal(bool takeLock, Answer &failed)
{
    QString path;
    try {
        path = fs::journalFolder();
        const std::optional<fs::JournalFolder> folder = fs::JournalFolder::open(path, false);
        if (!folder)
            return LockedJournal{}; // there is no journal yet
        if (!takeLock)
            return LockedJournal{std::nullopt, fs::readJournal(*folder), fs::readMark(*folder)};
        std::optional<fs::JournalLock> lock = fs::JournalLock::take(*folder, fs::JournalLock::Kind::Alone);
        if (!lock) {
            failed = whyInUse(*folder);
            return std::nullopt;
        }
        return LockedJournal{std::move(lock), fs::readJournal(*folder), fs::readMark(*folder)};
    } catch (const Failure &failure) {
        const QString why = terminalText(failure.text());
        failed = refusal(kJournalUnreadable,
                         path.isEmpty() ? QCoreApplication::translate("Undo", "the journal cannot be read: %1").arg(why)
                                        : QCoreApplication::translate("Undo", "the journal in %1 cannot be read: %2")
                                              .arg(shellQuoted(path), why));
        return std::nullopt;
    }
}

// Whether the renaming that could not be written down came after the entry.
bool isAfter(const fs::UnrecordedMark &mark, const JournalEntry &entry)
{
    return entry.id <= mark.after && entry.header.time <= mark.time;
}

QString unrecordedText(const fs::UnrecordedMark &mark)
{
    return programLine(QCoreApplication::translate(
                           "Undo", "the renaming in %1 at %2 could not be written down (%3) and cannot be undone")
                           .arg(shellQuoted(mark.folder), timeText(mark.time), terminalText(mark.why)));
}

// The refusal of an undo not told which folder to take back, when the
// renaming after the entry it would take could not be written down: its
// files may have been renamed again since.
Answer unrecordedRefusal(const fs::UnrecordedMark &mark, const JournalEntry *entry)
{
    if (!entry)
        return {kNothingToUndo, unrecordedText(mark)
                                    + programLine(QCoreApplication::translate("Undo", "there is nothing else to undo"))};
    const QString folder = shellQuoted(entry->header.folder);
    return {kNothingToUndo,
            unrecordedText(mark)
                + programLine(QCoreApplication::translate("Undo", "the entry before it is #%1, %2 in %3 at %4; to take "
                                                                  "it back, name its folder: zol --undo %3")
                                  .arg(QString::number(entry->id), whatText(*entry), folder,
                                       timeText(entry->header.time)))};
}

} // namespace

Answer undoLast(const std::optional<QString> &folder, bool dryRun)
{
    Answer failed;
    // A dry run changes nothing, and so keeps nothing else from running.
    const std::optional<LockedJournal> journal = readJournal(!dryRun, failed);
    if (!journal)
        return failed;
    const std::vector<JournalEntry> &entries = journal->entries;
    // An undo being written is never taken for one that was killed: a dry
    // run, which takes no lock, may meet one, and so may a program that
    // takes none.
    if (std::any_of(entries.begin(), entries.end(),
                    [](const JournalEntry &entry) { return entry.header.mode == fs::kUndo && entry.beingWritten; }))
        return anotherUndoRuns();
    const JournalEntry *entry = nullptr;
    // The folder of the entry taken back: the one its trial looked at.
    std::optional<FolderAhead> entryFolder;
    for (const JournalEntry *candidate : entriesToUndo(entries, folder)) {
        entryFolder.emplace(candidate->header.folder);
        // A renaming still running is not judged by the files it has not reached yet.
        if (candidate->beingWritten || renamedSomething(*candidate, *entryFolder, entries)) {
            entry = candidate;
            break;
        }
    }
    const QString passedOver = passedOverText(entries, entry);
    const bool lastUnrecorded = journal->unrecorded
        && (entry ? isAfter(*journal->unrecorded, *entry)
                  : std::none_of(entries.begin(), entries.end(), [&](const JournalEntry &newer) {
                        return !isAfter(*journal->unrecorded, newer);
                    }));
    Answer answer;
    if (!folder && lastUnrecorded) {
        answer = unrecordedRefusal(*journal->unrecorded, entry);
    } else if (!entry) {
        answer = refusal(kNothingToUndo, folder ? QCoreApplication::translate("Undo", "there is nothing to undo in %1")
                                                      .arg(shellQuoted(*folder))
                                                : QCoreApplication::translate("Undo", "there is nothing to undo"));
    } else if (entry->beingWritten) {
        answer = stillRunning(*entry);
    } else {
        Undoing undoing(*entry, *entryFolder, dryRun);
        try {
            answer = undoing.run(entries);
        } catch (const Failure &failure) {
            // The folder itself cannot be looked at.
            answer = refusal(kSomeLeft,
                             QCoreApplication::translate("Undo", "%1: %2", "a folder, and why it cannot be looked at")
                                 .arg(shellQuoted(entry->header.folder), terminalText(failure.text())));
        }
    }
    answer.output.prepend(passedOver);
    return answer;
}

Answer history()
{
    Answer failed;
    // The history keeps nothing else from running: an entry being written is
    // listed as still running.
    const std::optional<LockedJournal> journal = readJournal(false, failed);
    if (!journal)
        return failed;
    const std::vector<JournalEntry> &entries = journal->entries;
    const std::optional<fs::UnrecordedMark> &mark = journal->unrecorded;
    if (entries.empty() && !mark)
        return {kListed, programLine(QCoreApplication::translate("History", "the journal holds no batch or rename"))};
    const auto markLine = [&] {
        return QCoreApplication::translate("History", "-  %1  %2  %3  not written down, cannot be undone: %4")
                   .arg(timeText(mark->time), shellQuoted(mark->folder), whatText(mark->mode, {}),
                        terminalText(mark->why))
            + QLatin1Char('\n');
    };
    QString output;
    bool markShown = false;
    for (const JournalEntry &entry : entries) {
        if (mark && !markShown && !isAfter(*mark, entry)) {
            output += markLine();
            markShown = true;
        }
        if (!entry.unreadable.isEmpty()) {
            const QString line = entry.untrusted ? QCoreApplication::translate("History", "%1  not trusted: %2")
                                                 : QCoreApplication::translate("History", "%1  cannot be read: %2");
            output += line.arg(numberText(entry), terminalText(entry.unreadable)) + QLatin1Char('\n');
            continue;
        }
        const bool undone = entry.header.mode != fs::kUndo && isUndone(entries, entry);
        const QString line = undone ? QCoreApplication::translate("History", "#%1  %2  %3  %4  %5  %6  undone")
                                    : QCoreApplication::translate("History", "#%1  %2  %3  %4  %5  %6");
        output += line.arg(QString::number(entry.id), timeText(entry.header.time), shellQuoted(entry.header.folder),
                           whatText(entry), filesText(filesMoved(entry)), endingText(entry))
            + QLatin1Char('\n');
    }
    if (mark && !markShown)
        output += markLine();
    return {kListed, output};
}

} // namespace zol::undo
