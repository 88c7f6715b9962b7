#include "rename/handlers/journal_ending.h"

#include <QCoreApplication>

namespace zol {

namespace {

// One whole sentence for each renaming, so that a language may say each its own way.
QString noHomeFolder(JournalSession::Scope scope)
{
    if (scope == JournalSession::Scope::Batch)
        return QCoreApplication::translate(
            "Journal", "This batch cannot be undone: ZOL has no home folder to keep its journal in (%1).");
    return QCoreApplication::translate(
        "Journal", "This rename cannot be undone: ZOL has no home folder to keep its journal in (%1).");
}

QString notWritable(JournalSession::Scope scope)
{
    if (scope == JournalSession::Scope::Batch)
        return QCoreApplication::translate("Journal",
                                           "This batch cannot be undone: ZOL cannot write its journal in %1 (%2).");
    return QCoreApplication::translate("Journal",
                                       "This rename cannot be undone: ZOL cannot write its journal in %1 (%2).");
}

} // namespace

void endJournal(Host &host, JournalSession &journal, const fs::Ending &ending)
{
    journal.ended(ending);
    if (journal.whyNotWritten().isEmpty())
        return;
    if (journal.journalFolder().isEmpty()) {
        host.message(noHomeFolder(journal.scope()).arg(journal.whyNotWritten()));
        return;
    }
    host.message(notWritable(journal.scope()).arg(journal.journalFolder(), journal.whyNotWritten()));
}

} // namespace zol
