#include "rename/handlers/journal_ending.h"

namespace zol {

void endJournal(Host &host, JournalSession &journal, const fs::Ending &ending, const QString &what)
{
    journal.ended(ending);
    if (journal.whyNotWritten().isEmpty())
        return;
    if (journal.journalFolder().isEmpty()) {
        host.message(QStringLiteral("%1 cannot be undone: ZOL has no home folder to keep its journal in (%2).")
                         .arg(what, journal.whyNotWritten()));
        return;
    }
    host.message(QStringLiteral("%1 cannot be undone: ZOL cannot write its journal in %2 (%3).")
                     .arg(what, journal.journalFolder(), journal.whyNotWritten()));
}

} // namespace zol
