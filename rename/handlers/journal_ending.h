#pragma once

#include "fs/journal_entry.h"
#include "platform/host.h"
#include "rename/journal_session.h"

namespace zol {

// Ends the journal's entry, and once the renaming has ended tells the user
// when it cannot be undone, and why.
void endJournal(Host &host, JournalSession &journal, const fs::Ending &ending);

} // namespace zol
