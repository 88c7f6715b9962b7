#include "fs/journal.h"

#include "fs/journal_folder.h"
#include "fs/journal_records.h"
#include "fs/places.h"
#include "names/encoding.h"
#include "names/failure.h"
#include "names/names.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <limits>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zol::fs {

using records::RecordText;

namespace {

// The newest entries kept, and the room they may take together; the oldest
// go first, never the one being written.
constexpr int kKeptEntries = 20;
constexpr qint64 kKeptBytes = qint64(256) << 20;

// The file grows by this much at a time, so records are written into memory
// the file already has: no system call per record, and a full disk shows
// when the room is taken, never when a record is written.
constexpr qsizetype kGrowth = qsizetype(1) << 20;

// The longest a record waits to reach the disk, in nanoseconds.
constexpr qint64 kSyncInterval = 1000000000;

// Whether another program holds the file open for writing its entry.
bool isHeld(int fd)
{
    if (flock(fd, LOCK_SH | LOCK_NB) == 0) {
        flock(fd, LOCK_UN);
        return false;
    }
    return errno == EWOULDBLOCK;
}

// The entry file opened for reading: the file itself, never a link's target,
// and never waited on (a FIFO opened so does not block).
int openEntry(const JournalFolder &folder, const EntryFile &file)
{
    return openat(folder.fd(), file.name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
}

// Drops the oldest entries until the newest kKeptEntries are left within
// kKeptBytes, keeping the current one and any that a program still writes.
// An entry that is no file counts as one, and goes without being opened.
void dropOldEntries(const JournalFolder &folder, qint64 current)
{
    const std::vector<EntryFile> files = folder.entries();
    qint64 total = 0;
    std::vector<qint64> sizes;
    for (const EntryFile &file : files) {
        struct stat st {};
        const bool sized = S_ISREG(file.type) && fstatat(folder.fd(), file.name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0;
        sizes.push_back(sized ? qint64(st.st_size) : 0);
        total += sizes.back();
    }
    qsizetype left = qsizetype(files.size());
    for (std::size_t i = 0; i < files.size() && (left > kKeptEntries || total > kKeptBytes); ++i) {
        if (files[i].id == current)
            continue;
        const int fd = S_ISREG(files[i].type) ? openEntry(folder, files[i]) : -1;
        const bool held = fd >= 0 && isHeld(fd);
        if (!held && unlinkat(folder.fd(), files[i].name.constData(), 0) == 0) {
            total -= sizes[i];
            --left;
        }
        if (fd >= 0)
            ::close(fd);
    }
}

// ---- reading

// What an entry is, where it is no file.
QString kindText(mode_t type)
{
    switch (type & S_IFMT) {
    case S_IFDIR:
        return QStringLiteral("a folder");
    case S_IFIFO:
        return QStringLiteral("a FIFO");
    case S_IFSOCK:
        return QStringLiteral("a socket");
    case S_IFCHR:
    case S_IFBLK:
        return QStringLiteral("a device");
    case S_IFLNK:
        return QStringLiteral("a symbolic link");
    default:
        return QStringLiteral("not a file");
    }
}

JournalEntry unreadable(qint64 id, QString why)
{
    JournalEntry entry;
    entry.id = id;
    entry.unreadable = std::move(why);
    return entry;
}

JournalEntry noFile(qint64 id, mode_t type)
{
    return unreadable(id, QStringLiteral("it is %1, not a file").arg(kindText(type)));
}

// The bytes of the open entry: up to the first NUL (after which come the
// zeros of the room it was given) or its end, and never more than an entry
// may hold. None, with why, when it cannot be read.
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
            why = QStringLiteral("it is larger than the %1 MB the journal keeps").arg(kKeptBytes >> 20);
            return std::nullopt;
        }
        content.append(buffer, count);
    }
}

// The entry that the file holds; none when it holds not even one whole
// record, or has been dropped meanwhile.
std::optional<JournalEntry> readEntry(const JournalFolder &folder, const EntryFile &file)
{
    if (!S_ISREG(file.type))
        return file.type == 0 ? std::nullopt : std::optional(noFile(file.id, file.type));
    const int fd = openEntry(folder, file);
    if (fd < 0) {
        if (errno == ENOENT)
            return std::nullopt;
        // A link put there after the listing.
        if (errno == ELOOP)
            return noFile(file.id, S_IFLNK);
        return unreadable(file.id, Failure::fromErrno(errno).text());
    }
    struct stat st {};
    QString why;
    std::optional<QByteArray> content;
    if (fstat(fd, &st) != 0)
        why = Failure::fromErrno(errno).text();
    else if (!S_ISREG(st.st_mode))
        why = noFile(file.id, st.st_mode).unreadable;
    else
        content = entryContent(fd, why);
    const bool held = content && isHeld(fd);
    ::close(fd);
    if (!content)
        return unreadable(file.id, why);
    std::optional<JournalEntry> entry = records::parseEntry(*content);
    if (entry) {
        entry->id = file.id;
        entry->beingWritten = held;
    }
    return entry;
}

} // namespace

QString journalFolder()
{
    const QString state = qEnvironmentVariable("XDG_STATE_HOME");
    // A relative or empty setting is not to be used, as the XDG rules say.
    if (state.startsWith(QLatin1Char('/')))
        return asFolder(state) + QStringLiteral("zol/");
    return homeFolder() + QStringLiteral("/.local/state/zol/");
}

JournalWriter::JournalWriter(QString journalFolder, EntryHeader header)
    : m_journalFolder(std::move(journalFolder))
    , m_header(std::move(header))
{
}

JournalWriter::~JournalWriter()
{
    close();
}

void JournalWriter::renaming(QByteArrayView oldName, QByteArrayView newName, const FileIdentity &identity)
{
    if (m_fd < 0)
        begin();
    write(8 + RecordText::room(oldName.size()) + RecordText::room(newName.size()) + RecordText::kIdentityRoom,
          [&](RecordText &text) {
              text.word("rename");
              text.bytes(oldName);
              text.bytes(newName);
              text.identity(identity, m_lastIdentity);
          });
    m_lastIdentity = identity;
    syncIfDue();
}

void JournalWriter::reserving()
{
    write(10, [](RecordText &text) { text.word("reserving"); });
    syncIfDue();
}

void JournalWriter::reserved(const FileIdentity &reservation)
{
    write(10 + RecordText::kIdentityRoom, [&](RecordText &text) {
        text.word("reserved");
        text.identity(reservation, m_lastIdentity);
    });
    m_lastIdentity = reservation;
    syncIfDue();
}

void JournalWriter::end(const Ending &ending, bool evenEmpty)
{
    if (m_fd < 0 && !evenEmpty)
        return; // nothing was renamed: no entry
    if (m_fd < 0)
        begin();
    const QByteArray failure = encodePath(ending.failure);
    write(12 + RecordText::room(failure.size()), [&](RecordText &text) {
        text.word("end ");
        text.word(records::endingWord(ending.kind));
        if (ending.kind == Ending::Kind::Failed)
            text.bytes(failure);
    });
    unmap();
    const int error = fdatasync(m_fd) == 0 ? 0 : errno;
    close();
    if (error)
        throw Failure::fromErrno(error);
    if (!m_syncedAt)
        m_folder->sync();
    dropOldEntries(*m_folder, -1);
}

void JournalWriter::abandon()
{
    if (m_name.isEmpty())
        return;
    close();
    unlinkat(m_folder->fd(), m_name.constData(), 0);
    m_name.clear();
}

void JournalWriter::begin()
{
    m_folder = std::make_unique<JournalFolder>(*JournalFolder::open(m_journalFolder, true));
    const std::vector<EntryFile> files = m_folder->entries();
    for (qint64 id = files.empty() ? 0 : files.back().id;;) {
        if (id == std::numeric_limits<qint64>::max())
            throw Failure::fromErrno(EOVERFLOW);
        const QByteArray name = JournalFolder::entryName(++id);
        m_fd = openat(m_folder->fd(), name.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (m_fd >= 0) {
            m_name = name;
            m_id = id;
            break;
        }
        if (errno != EEXIST)
            throw Failure::fromErrno(errno);
    }
    // Held while it is written: an undo leaves a running batch alone, and
    // the entry stays when other programs drop old ones.
    m_lockFd = openat(m_folder->fd(), m_name.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    flock(m_lockFd, LOCK_EX);
    const QByteArray mode = encodePath(m_header.mode);
    const QByteArray folder = encodePath(m_header.folder);
    const QByteArray prefix = encodePath(m_header.prefix);
    write(records::kFirstLine.size() + 7 + 2 * RecordText::kNumberRoom + RecordText::room(mode.size())
              + RecordText::room(folder.size()) + RecordText::room(prefix.size()),
          [&](RecordText &text) {
              text.word(records::kFirstLine);
              text.word("\nbegin");
              text.number(m_header.time);
              text.bytes(mode);
              text.bytes(folder);
              text.bytes(prefix);
              text.number(m_header.undoes);
          });
    dropOldEntries(*m_folder, m_id);
}

template<typename Fill>
void JournalWriter::write(qsizetype room, Fill fill)
{
    if (m_fd < 0)
        throw Failure::fromErrno(EBADF);
    if (m_used + room > m_mapped)
        grow(room);
    RecordText text(m_map + m_used);
    fill(text);
    m_used = text.end() - m_map;
}

void JournalWriter::grow(qsizetype needed)
{
    // No entry is larger than the journal keeps, or it could not be read.
    if (m_used + needed > kKeptBytes)
        throw Failure(QStringLiteral("an entry of the journal may take at most %1 MB").arg(kKeptBytes >> 20), EFBIG);
    const qsizetype size = std::min<qsizetype>(m_mapped + std::max(needed, kGrowth), kKeptBytes);
    // Taken from the volume now, so that a full disk is a failure here and
    // never a fault when memory of the file is written.
    if (const int error = posix_fallocate(m_fd, m_mapped, size - m_mapped); error != 0)
        throw Failure::fromErrno(error);
    void *map = m_map ? mremap(m_map, std::size_t(m_mapped), std::size_t(size), MREMAP_MAYMOVE)
                      : mmap(nullptr, std::size_t(size), PROT_READ | PROT_WRITE, MAP_SHARED, m_fd, 0);
    if (map == MAP_FAILED)
        throw Failure::fromErrno(errno);
    m_map = static_cast<char *>(map);
    m_mapped = size;
}

void JournalWriter::syncIfDue()
{
    struct timespec clock {};
    // The coarse clock costs no system call, so it is read at every record.
    clock_gettime(CLOCK_MONOTONIC_COARSE, &clock);
    const qint64 at = qint64(clock.tv_sec) * 1000000000 + clock.tv_nsec;
    if (m_syncedAt && at - *m_syncedAt < kSyncInterval)
        return;
    // The pages written through the mapping are the file's own, and go
    // with it.
    if (fdatasync(m_fd) != 0)
        throw Failure::fromErrno(errno);
    // The entry is new: its name in the folder is made to last too.
    if (!m_syncedAt)
        m_folder->sync();
    m_syncedAt = at;
}

void JournalWriter::unmap()
{
    if (m_map)
        munmap(m_map, std::size_t(m_mapped));
    m_map = nullptr;
    m_mapped = 0;
    // The room not written goes, so the entry's size is what it holds.
    // Should that fail, the zeros after the records read as its end all the same.
    if (m_fd < 0)
        return;
    [[maybe_unused]] const int trimmed = ftruncate(m_fd, m_used);
}

void JournalWriter::close()
{
    unmap();
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    if (m_lockFd >= 0)
        ::close(m_lockFd);
    m_lockFd = -1;
}

std::vector<JournalEntry> readJournal(const QString &journalFolder)
{
    std::vector<JournalEntry> entries;
    const std::optional<JournalFolder> folder = JournalFolder::open(journalFolder, false);
    if (!folder)
        return entries; // no journal yet
    for (const EntryFile &file : folder->entries()) {
        if (std::optional<JournalEntry> entry = readEntry(*folder, file))
            entries.push_back(std::move(*entry));
    }
    return entries;
}

} // namespace zol::fs
