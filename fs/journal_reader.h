#pragma once

#include "fs/journal_entry.h"

#include <QString>

#include <vector>

namespace zol::fs {

class JournalFolder;

// Reads every entry of the journal, oldest first, and gives none when there
// is no journal. Nothing in the journal's folder is trusted: an entry that is
// no regular file, or whose number is out of range, is never opened for
// reading; one whose file is not the user's alone (another user's, one that
// others may write, one with another name too) is never read; and one that is
// not an entry as this program writes them, in any record, is among them
// with why it cannot be read. Throws zol::Failure when the folder cannot be
// read, or is not one to trust: a symbolic link, a folder of another user, or
// one that others may write in.
std::vector<JournalEntry> readJournal(const QString &journalFolder);
// The same, of the folder opened already.
std::vector<JournalEntry> readJournal(const JournalFolder &folder);

} // namespace zol::fs
