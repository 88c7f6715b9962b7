#pragma once

#include <QString>

#include <optional>

// Taking back what the journal holds, for the command line. Names go back in
// reverse order with the rename that never replaces; before each, the file at
// the new name is checked to be the one renamed and the old name to be free.
// A file that fails either check is left as it is and listed with why, and
// no other file is touched. An undo is written down as it goes, like a batch,
// so one that was killed is finished by the next. One undo runs at a time
// (see fs::JournalLock): another started meanwhile does nothing.
namespace zol::undo {

// What a command prints and the status it ends with: 0 when every name is
// back, 1 when some are not (each listed with why) or a renaming is still
// running, 2 when the journal cannot be read, holds nothing to take back or
// another undo is running.
struct Answer {
    int exitStatus = 0;
    QString output;
};

// Takes back the newest entry not yet undone, or, with folder, the newest
// made in that folder. With dryRun it says what it would do and changes nothing.
Answer undoLast(const std::optional<QString> &folder, bool dryRun);

// The journal's entries, oldest first, one line each: when, where, what, how
// many files, how it ended, and whether it has been undone; or one line that
// says it holds none.
Answer history();

} // namespace zol::undo
