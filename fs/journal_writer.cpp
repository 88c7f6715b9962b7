#include "fs/journal_writer.h"

#include "fs/journal_folder.h"
#include "fs/journal_lock.h"
#include "fs/journal_records.h"
#include "names/encoding.h"
#include "names/failure.h"

#include <QCoreApplication>

#include <algorithm>
#include <cerrno>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zol::fs {

using records::RecordText;

namespace {

// The journal keeps the newest entries, this many of them within kKeptBytes;
// the oldest go first, never the one being written.
constexpr int kKeptEntries = 20;

// The file grows by this much at a time, so that records are written into
// memory the file already has: there is no system call per record, and a
// full disk shows when the room is taken, never when a record is written.
constexpr qsizetype kGrowth = qsizetype(1) << 20;

// Tells whether a program still writes the entry: it holds the entry's file.
// A file that cannot be opened is held by none, and goes as any other.
bool isBeingWritten(const JournalFolder &folder, const EntryFile &file)
{
    if (!S_ISREG(file.type))
        return false;
    try {
        return JournalFolder::isHeld(folder.openEntry(file).get());
    } catch (const Failure &) {
        return false;
    }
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
        if (!isBeingWritten(folder, files[i]) && unlinkat(folder.fd(), files[i].name.constData(), 0) == 0) {
            total -= sizes[i];
            --left;
        }
    }
}

} // namespace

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
    if (!m_fd.isOpen())
        begin();
    write(8 + RecordText::room(oldName.size()) + RecordText::room(newName.size()) + RecordText::kIdentityRoom,
          [&](RecordText &text) {
              text.word("rename");
              text.bytes(oldName);
              text.bytes(newName);
              text.identity(identity, m_lastIdentity);
          });
    m_lastIdentity = identity;
    written();
}

void JournalWriter::reserving()
{
    write(10, [](RecordText &text) { text.word("reserving"); });
    written();
}

void JournalWriter::reserved(const FileIdentity &reservation)
{
    write(10 + RecordText::kIdentityRoom, [&](RecordText &text) {
        text.word("reserved");
        text.identity(reservation, m_lastIdentity);
    });
    m_lastIdentity = reservation;
    written();
}

void JournalWriter::unmade()
{
    write(7, [](RecordText &text) { text.word("unmade"); });
    written();
}

void JournalWriter::sync()
{
    if (m_timer)
        m_timer->syncNow();
}

void JournalWriter::end(const Ending &ending, bool evenEmpty)
{
    if (!m_fd.isOpen() && !evenEmpty)
        return; // nothing was renamed, so there is no entry
    if (!m_fd.isOpen())
        begin();
    const QByteArray failure = encodePath(ending.failure);
    write(12 + RecordText::room(failure.size()), [&](RecordText &text) {
        text.word("end ");
        text.word(records::endingWord(ending.kind));
        if (ending.kind == Ending::Kind::Failed)
            text.bytes(failure);
    });
    const bool nameSynced = m_timer != nullptr;
    m_timer.reset();
    unmap();
    const int error = fdatasync(m_fd.get()) == 0 ? 0 : errno;
    close();
    if (error)
        throw Failure::fromErrno(error);
    if (!nameSynced)
        m_folder->sync();
    dropOldEntries(*m_folder, -1);
    m_lock.reset();
}

void JournalWriter::abandon()
{
    m_lock.reset();
    if (m_name.isEmpty())
        return;
    close();
    unlinkat(m_folder->fd(), m_name.constData(), 0);
    m_name.clear();
}

void JournalWriter::begin()
{
    m_folder = std::make_unique<JournalFolder>(*JournalFolder::open(m_journalFolder, true));
    // An undo writes its entry under the lock it holds alone.
    if (m_header.mode != kUndo) {
        m_lock = JournalLock::take(*m_folder, JournalLock::Kind::Shared);
        if (!m_lock)
            throw Failure(QCoreApplication::translate("Journal", "an undo is running"), EWOULDBLOCK);
    }
    // A number out of range is never followed: a file named so would
    // otherwise be the end of the journal.
    for (qint64 id = JournalFolder::newestId(m_folder->entries());;) {
        if (id == kLastEntryId) {
            throw Failure(QCoreApplication::translate("Journal", "no entry can be numbered after %1: move that file away")
                              .arg(QString::fromLatin1(JournalFolder::entryName(id))),
                          EOVERFLOW);
        }
        const QByteArray name = JournalFolder::entryName(++id);
        m_fd = UniqueFd(openat(m_folder->fd(), name.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (m_fd.isOpen()) {
            m_name = name;
            m_id = id;
            break;
        }
        if (errno != EEXIST)
            throw Failure::fromErrno(errno);
    }
    // The entry is held while it is written, so that an undo leaves a
    // running batch alone and the entry stays when other programs drop old
    // ones. It is opened for writing, as a network share locks only such
    // files.
    m_lockFd = UniqueFd(openat(m_folder->fd(), m_name.constData(), O_RDWR | O_NOFOLLOW | O_CLOEXEC));
    if (!m_lockFd.isOpen())
        throw Failure::fromErrno(errno);
    // Others hold it only for the moment it takes to tell that nobody else does.
    while (flock(m_lockFd.get(), LOCK_EX) != 0) {
        if (errno != EINTR)
            throw Failure::fromErrno(errno);
    }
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
    if (!m_fd.isOpen())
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
        throw Failure(
            QCoreApplication::translate("Journal", "an entry of the journal may take at most %1 MB").arg(kKeptBytes >> 20),
            EFBIG);
    const qsizetype size = std::min<qsizetype>(m_mapped + std::max(needed, kGrowth), kKeptBytes);
    // The room is taken from the volume now, so that a full disk is a
    // failure here and never a fault when memory of the file is written.
    if (const int error = posix_fallocate(m_fd.get(), m_mapped, size - m_mapped); error != 0)
        throw Failure::fromErrno(error);
    void *map = m_map ? mremap(m_map, std::size_t(m_mapped), std::size_t(size), MREMAP_MAYMOVE)
                      : mmap(nullptr, std::size_t(size), PROT_READ | PROT_WRITE, MAP_SHARED, m_fd.get(), 0);
    if (map == MAP_FAILED)
        throw Failure::fromErrno(errno);
    m_map = static_cast<char *>(map);
    m_mapped = size;
}

void JournalWriter::written()
{
    if (m_timer) {
        m_timer->written();
        return;
    }
    if (fdatasync(m_fd.get()) != 0)
        throw Failure::fromErrno(errno);
    // The entry is new: its name in the folder is made to last too.
    m_folder->sync();
    m_timer = std::make_unique<SyncTimer>(m_fd.get());
}

void JournalWriter::unmap()
{
    if (m_map)
        munmap(m_map, std::size_t(m_mapped));
    m_map = nullptr;
    m_mapped = 0;
    // The room not written goes, so the entry's size is what it holds.
    // Should that fail, the zeros after the records read as its end all the same.
    if (!m_fd.isOpen())
        return;
    [[maybe_unused]] const int trimmed = ftruncate(m_fd.get(), m_used);
}

void JournalWriter::close()
{
    // The timer's thread is done with the file before it is closed.
    m_timer.reset();
    unmap();
    m_fd.reset();
    m_lockFd.reset();
}

} // namespace zol::fs
