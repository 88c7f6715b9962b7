#pragma once

#include <QString>

#include <optional>

// A renaming whose entry could not be written (a full volume, an entry grown
// past what the journal keeps, a failing disk) leaves a mark of it in the
// journal's folder where it still can: when, where and why. An undo that is
// not told which folder to take back then does not take back an older entry
// without a word, as the renaming after it may have moved its files again.
namespace zol::fs {

class JournalFolder;

struct UnrecordedMark {
    qint64 time = 0; // seconds since the epoch
    QString mode;    // as an entry's header has it
    QString folder;  // ending in "/"
    QString why;     // why its entry could not be written
    // The newest entry of the journal when the renaming ended, or 0: that
    // entry and every older one came before the renaming that is not written.
    qint64 after = 0;
};

// Writes the mark in the journal's folder, in place of the one before.
// Throws zol::Failure where it cannot be written either.
void writeMark(const QString &journalFolder, const UnrecordedMark &mark);

// Reads the mark, read as untrusted as entries are: none where there is
// none, or what lies there is no regular file of the user's own alone that
// holds a mark as this program writes it. Throws zol::Failure when the folder
// cannot be read or is not one to trust (see readJournal).
std::optional<UnrecordedMark> readMark(const QString &journalFolder);
// The same in the journal's folder held open.
std::optional<UnrecordedMark> readMark(const JournalFolder &folder);

} // namespace zol::fs
