#pragma once

#include "fs/journal_entry.h"
#include "platform/host.h"
#include "rename/journal_session.h"

namespace zol {

// Ends the journal's entry, and once the renaming has ended tells the user
// when it cannot be undone, and why. what names the renaming: "This batch",
// "This rename".
void endJournal(Host &host, JournalSession &journal, const fs::Ending &ending, const QString &what);

} // namespace zol
