#include "fs/journal_mark.h"

#include "fs/journal_folder.h"
#include "fs/journal_records.h"
#include "fs/unique_fd.h"
#include "names/encoding.h"
#include "names/failure.h"

#include <QByteArray>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zol::fs {

namespace {

// The mark's file; no entry is named so.
constexpr char kMarkName[] = "unrecorded";

// A mark is one short record; anything larger is no mark.
constexpr qsizetype kLongestMark = 65536;

} // namespace

void writeMark(const QString &journalFolder, const UnrecordedMark &mark)
{
    std::optional<JournalFolder> folder = JournalFolder::open(journalFolder, true);
    UnrecordedMark written = mark;
    written.after = JournalFolder::newestId(folder->entries());
    const QByteArray text = records::markText(written);
    // The mark before goes first, and the new one is made afresh: whatever
    // lies at its name is never opened, and on a full volume the room the
    // mark before took is where this one is written.
    if (unlinkat(folder->fd(), kMarkName, 0) != 0 && errno != ENOENT)
        throw Failure::fromErrno(errno);
    const UniqueFd fd(openat(folder->fd(), kMarkName, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!fd.isOpen())
        throw Failure::fromErrno(errno);
    const ssize_t wrote = write(fd.get(), text.constData(), std::size_t(text.size()));
    // A write cut short on a regular file found no more room.
    int error = wrote < 0 ? errno : wrote != text.size() ? ENOSPC : 0;
    if (error == 0 && fdatasync(fd.get()) != 0)
        error = errno;
    if (error != 0) {
        // A mark cut short is none; it goes.
        unlinkat(folder->fd(), kMarkName, 0);
        throw Failure::fromErrno(error);
    }
    folder->sync();
}

std::optional<UnrecordedMark> readMark(const QString &journalFolder)
{
    const std::optional<JournalFolder> folder = JournalFolder::open(journalFolder, false);
    if (!folder)
        return std::nullopt;
    return readMark(*folder);
}

std::optional<UnrecordedMark> readMark(const JournalFolder &folder)
{
    const UniqueFd fd(openat(folder.fd(), kMarkName, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!fd.isOpen())
        return std::nullopt;
    struct stat st {};
    QByteArray content(kLongestMark + 1, '\0');
    ssize_t got = -1;
    // Only the user may have written it, and under no other name.
    if (fstat(fd.get(), &st) == 0 && S_ISREG(st.st_mode) && JournalFolder::whyNotTrusted(st).isEmpty())
        got = read(fd.get(), content.data(), std::size_t(content.size()));
    if (got < 0 || got > kLongestMark)
        return std::nullopt;
    content.truncate(got);
    return records::parseMark(content);
}

} // namespace zol::fs
