#include "fs/journal_reader.h"

#include "fs/file_identity.h"
#include "fs/journal_folder.h"
#include "fs/journal_records.h"
#include "fs/unique_fd.h"
#include "names/failure.h"

#include <QByteArray>
#include <QCoreApplication>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

namespace zol::fs {

namespace {

JournalEntry unreadable(qint64 id, QString why)
{
    JournalEntry entry;
    entry.id = id;
    entry.unreadable = std::move(why);
    return entry;
}

JournalEntry noFile(qint64 id, mode_t type)
{
    return unreadable(id, whyNotAFile(type));
}

JournalEntry outOfRange(const EntryFile &file)
{
    JournalEntry entry = unreadable(
        file.id,
        QCoreApplication::translate("Journal", "its number is out of the range of entries (up to %1)").arg(kLastEntryId));
    entry.outOfRangeNumber = QString::fromLatin1(JournalFolder::numberOf(file));
    return entry;
}

JournalEntry untrusted(qint64 id, QString why)
{
    JournalEntry entry = unreadable(id, std::move(why));
    entry.untrusted = true;
    return entry;
}

// Reads the bytes of the open entry up to the first NUL (after which come
// the zeros of the room it was given) or its end, and never more than an
// entry may hold. It gives none, with why, when the entry cannot be read.
std::optional<QByteArray> entryContent(int fd, QString &why)
{
    QByteArray content;
    char buffer[65536];
    for (;;) {
        const auto wanted = std::size_t(std::min<qint64>(qint64(sizeof buffer), kKeptBytes - content.size() + 1));
        const ssize_t count = read(fd, buffer, wanted);
        if (count < 0) {
            if (errno == EINTR)
                continue;
            why = Failure::fromErrno(errno).text();
            return std::nullopt;
        }
        if (count == 0 || std::memchr(buffer, 0, std::size_t(count))) {
            content.append(buffer, count);
            return content;
        }
        if (content.size() + count > kKeptBytes) {
            why = QCoreApplication::translate("Journal", "it is larger than the %1 MB the journal keeps")
                      .arg(kKeptBytes >> 20);
            return std::nullopt;
        }
        content.append(buffer, count);
    }
}

// Reads the entry that the open file holds, and gives none when it holds
// not even one whole record.
std::optional<JournalEntry> readOpenEntry(const EntryFile &file, int fd)
{
    struct stat st {};
    if (fstat(fd, &st) != 0)
        return unreadable(file.id, Failure::fromErrno(errno).text());
    if (!S_ISREG(st.st_mode))
        return noFile(file.id, st.st_mode);
    if (const QString notTrusted = JournalFolder::whyNotTrusted(st); !notTrusted.isEmpty())
        return untrusted(file.id, notTrusted);
    QString why;
    const std::optional<QByteArray> content = entryContent(fd, why);
    if (!content)
        return unreadable(file.id, why);
    // Whether its writer still holds it, asked once the content is read.
    const bool held = JournalFolder::isHeld(fd);
    std::optional<JournalEntry> entry = records::parseEntry(*content);
    if (entry) {
        entry->id = file.id;
        entry->beingWritten = held;
    }
    return entry;
}

// Reads the entry that the file holds, and gives none when it holds not even
// one whole record, or has been dropped meanwhile.
std::optional<JournalEntry> readEntry(const JournalFolder &folder, const EntryFile &file)
{
    if (file.id == kOutOfRange)
        return outOfRange(file);
    if (!S_ISREG(file.type))
        return file.type == 0 ? std::nullopt : std::optional(noFile(file.id, file.type));
    UniqueFd fd;
    try {
        fd = folder.openEntry(file);
    } catch (const Failure &failure) {
        if (failure.errorNumber() == ENOENT)
            return std::nullopt;
        // A link was put there after the listing.
        if (failure.errorNumber() == ELOOP)
            return noFile(file.id, S_IFLNK);
        return unreadable(file.id, failure.text());
    }
    return readOpenEntry(file, fd.get());
}

} // namespace

std::vector<JournalEntry> readJournal(const JournalFolder &folder)
{
    std::vector<JournalEntry> entries;
    for (const EntryFile &file : folder.entries()) {
        if (std::optional<JournalEntry> entry = readEntry(folder, file))
            entries.push_back(std::move(*entry));
    }
    return entries;
}

std::vector<JournalEntry> readJournal(const QString &journalFolder)
{
    const std::optional<JournalFolder> folder = JournalFolder::open(journalFolder, false);
    if (!folder)
        return {}; // there is no journal yet
    return readJournal(*folder);
}

} // namespace zol::fs
