#include "fs/journal_mark.h"

#include "fs/journal_folder.h"
#include "fs/journal_records.h"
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
    const std::vector<EntryFile> files = folder->entries();
    UnrecordedMark written = mark;
    written.after = files.empty() ? 0 : files.back().id;
    const QByteArray text = records::markText(written);
    // The mark before is emptied first: on a full volume its room is what
    // this one is written in.
    const int fd = openat(folder->fd(), kMarkName, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                          0600);
    if (fd < 0)
        throw Failure::fromErrno(errno);
    struct stat st {};
    const bool isFile = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    const bool whole = isFile && write(fd, text.constData(), std::size_t(text.size())) == text.size();
    const int error = !isFile ? EEXIST : whole && fdatasync(fd) == 0 ? 0 : errno;
    ::close(fd);
    if (error != 0)
        throw Failure::fromErrno(error);
    folder->sync();
}

std::optional<UnrecordedMark> readMark(const QString &journalFolder)
{
    const std::optional<JournalFolder> folder = JournalFolder::open(journalFolder, false);
    if (!folder)
        return std::nullopt;
    const int fd = openat(folder->fd(), kMarkName, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat st {};
    QByteArray content(kLongestMark + 1, '\0');
    ssize_t got = -1;
    // Only the user may have written it, and under no other name.
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == geteuid() && !(st.st_mode & (S_IWGRP | S_IWOTH))
        && st.st_nlink == 1)
        got = read(fd, content.data(), std::size_t(content.size()));
    ::close(fd);
    if (got < 0 || got > kLongestMark)
        return std::nullopt;
    content.truncate(got);
    return records::parseMark(content);
}

} // namespace zol::fs
