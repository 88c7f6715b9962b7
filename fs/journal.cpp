#include "fs/journal.h"

#include "fs/places.h"
#include "fs/sys.h"
#include "names/encoding.h"
#include "names/failure.h"
#include "names/names.h"

#include <QList>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include <dirent.h>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace zol::fs {

using sys::systemPath;

namespace {

// The newest entries kept, and the room they may take together; the oldest
// go first, never the one being written.
constexpr int kKeptEntries = 20;
constexpr qint64 kKeptBytes = qint64(256) << 20;

// The file grows by this much at a time, so records are written into memory
// the file already has: no system call per record, and a full disk shows
// when the room is taken, never when a record is written.
constexpr qsizetype kGrowth = qsizetype(1) << 20;

const QByteArray kFirstLine = "zol-journal 2";
// Entries written before a field could be kSame read as they always did.
const QByteArray kFirstLineBefore = "zol-journal 1";
// A field of an identity equal to the same field of the identity written
// before it in the entry: the files of a batch differ by their inode alone,
// so the record of each file of a batch is a quarter shorter.
const QByteArray kSame = "=";
const QByteArray kEntryPrefix = "entry-";
constexpr int kIdWidth = 10;

// Volumes whose inode numbers are made up afresh (when mounted, or for each
// lookup) or that the folder's listing may report otherwise than stat does.
bool keepsInodes(const struct statfs &volume)
{
    constexpr long kFuse = 0x65735546;
    constexpr long kCifs = 0xFF534D42;
    constexpr long kSmb2 = 0xFE534D42;
    constexpr long kExfat = 0x2011BAB0;
    switch (long(volume.f_type)) {
    case kFuse:
    case kCifs:
    case kSmb2:
    case SMB_SUPER_MAGIC:
    case kExfat:
    case MSDOS_SUPER_MAGIC:
    case OVERLAYFS_SUPER_MAGIC:
        return false;
    default:
        return true;
    }
}

qint64 nanoseconds(const statx_timestamp &time)
{
    return qint64(time.tv_sec) * 1000000000 + time.tv_nsec;
}

// The identity of the entry name of folder dirFd, a link itself rather than
// its target; none when there is no such entry.
std::optional<FileIdentity> identityIn(int dirFd, const char *name, bool inodesKept)
{
    struct statx st {};
    if (statx(dirFd, name, AT_SYMLINK_NOFOLLOW, STATX_BASIC_STATS | STATX_BTIME, &st) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return std::nullopt;
        throw Failure::fromErrno(errno);
    }
    return FileIdentity{inodesKept, makedev(st.stx_dev_major, st.stx_dev_minor), st.stx_ino,
                        quint32(st.stx_mode & S_IFMT), qint64(st.stx_size), nanoseconds(st.stx_mtime),
                        st.stx_mask & STATX_BTIME ? nanoseconds(st.stx_btime) : 0};
}

qint64 now()
{
    struct timespec time {};
    clock_gettime(CLOCK_REALTIME, &time);
    return qint64(time.tv_sec) * 1000000000 + time.tv_nsec;
}

// ---- the text of the records

// One record's text, written straight where it goes: fields apart by one
// blank, bytes other than the printable ASCII ones (and "%") as %XX. Nothing
// is allocated, so a record for every file of a batch costs next to nothing.
class RecordText {
public:
    // The most room a field of so many bytes, or a number, takes.
    static constexpr qsizetype room(qsizetype bytes) { return 1 + 3 * bytes; }
    static constexpr qsizetype kNumberRoom = 1 + 20;
    static constexpr qsizetype kIdentityRoom = 7 * kNumberRoom;

    explicit RecordText(char *at)
        : m_at(at)
    {
    }

    void word(QByteArrayView text)
    {
        std::memcpy(m_at, text.data(), std::size_t(text.size()));
        m_at += text.size();
    }

    void bytes(QByteArrayView bytes)
    {
        static const char kHex[] = "0123456789ABCDEF";
        *m_at++ = ' ';
        for (const char ch : bytes) {
            const auto byte = static_cast<unsigned char>(ch);
            if (byte > 0x20 && byte < 0x7F && byte != '%') {
                *m_at++ = ch;
                continue;
            }
            *m_at++ = '%';
            *m_at++ = kHex[byte >> 4];
            *m_at++ = kHex[byte & 0xF];
        }
    }

    template<typename Integer>
    void number(Integer value)
    {
        *m_at++ = ' ';
        m_at = std::to_chars(m_at, m_at + kNumberRoom, value).ptr;
    }

    // Fields equal to those of before, the identity written before it in
    // the entry (if any), are written as kSame.
    void identity(const FileIdentity &identity, const std::optional<FileIdentity> &before)
    {
        const FileIdentity &earlier = before ? *before : identity;
        const auto field = [&](auto value, auto earlierValue) {
            if (before && value == earlierValue) {
                *m_at++ = ' ';
                word(kSame);
                return;
            }
            number(value);
        };
        field(int(identity.inodesKept), int(earlier.inodesKept));
        field(identity.device, earlier.device);
        field(identity.inode, earlier.inode);
        field(identity.type, earlier.type);
        field(identity.size, earlier.size);
        field(identity.modified, earlier.modified);
        field(identity.born, earlier.born);
    }

    // Ends the record; past its line break.
    char *end()
    {
        *m_at++ = '\n';
        return m_at;
    }

private:
    char *m_at;
};

QByteArray endingWord(Ending::Kind kind)
{
    switch (kind) {
    case Ending::Kind::Done:
        return "done";
    case Ending::Kind::Stopped:
        return "stopped";
    case Ending::Kind::Failed:
        break;
    }
    return "failed";
}

QString entryPath(const QString &journalFolder, qint64 id)
{
    return journalFolder + QString::fromLatin1(kEntryPrefix) + QStringLiteral("%1").arg(id, kIdWidth, 10, QLatin1Char('0'));
}

struct EntryFile {
    qint64 id;
    QString path;
};

// The entries' files in the folder, oldest first; none when it is missing.
std::vector<EntryFile> entryFiles(const QString &journalFolder)
{
    std::vector<EntryFile> files;
    sys::DirHandle dir;
    try {
        dir = sys::openFolder(journalFolder);
    } catch (const Failure &failure) {
        if (failure.errorNumber() == ENOENT)
            return files;
        throw;
    }
    while (const dirent *entry = sys::nextEntry(dir.get())) {
        const QByteArray name(entry->d_name);
        if (!name.startsWith(kEntryPrefix) || name.size() != kEntryPrefix.size() + kIdWidth)
            continue;
        bool isNumber = false;
        const qint64 id = name.mid(kEntryPrefix.size()).toLongLong(&isNumber);
        if (isNumber)
            files.push_back({id, entryPath(journalFolder, id)});
    }
    std::sort(files.begin(), files.end(), [](const EntryFile &a, const EntryFile &b) { return a.id < b.id; });
    return files;
}

// Every folder of path that is missing made, readable by its owner only.
void makeFolders(const QByteArray &path)
{
    for (qsizetype slash = path.indexOf('/', 1); slash >= 0; slash = path.indexOf('/', slash + 1)) {
        const QByteArray folder = path.left(slash);
        if (mkdir(folder.constData(), 0700) != 0 && errno != EEXIST)
            throw Failure::fromErrno(errno);
    }
}

// Whether another program holds the file open for writing its entry.
bool isHeld(int fd)
{
    if (flock(fd, LOCK_SH | LOCK_NB) == 0) {
        flock(fd, LOCK_UN);
        return false;
    }
    return errno == EWOULDBLOCK;
}

// Drops the oldest entries until the newest kKeptEntries are left within
// kKeptBytes, keeping the current one and any that a program still writes.
void dropOldEntries(const QString &journalFolder, qint64 current)
{
    std::vector<EntryFile> files = entryFiles(journalFolder);
    qint64 total = 0;
    std::vector<qint64> sizes;
    for (const EntryFile &file : files) {
        struct stat st {};
        sizes.push_back(stat(systemPath(file.path).constData(), &st) == 0 ? qint64(st.st_size) : 0);
        total += sizes.back();
    }
    qsizetype left = qsizetype(files.size());
    for (std::size_t i = 0; i < files.size() && (left > kKeptEntries || total > kKeptBytes); ++i) {
        if (files[i].id == current)
            continue;
        const QByteArray path = systemPath(files[i].path);
        const int fd = open(path.constData(), O_RDONLY | O_CLOEXEC);
        const bool held = fd >= 0 && isHeld(fd);
        if (!held && unlink(path.constData()) == 0) {
            total -= sizes[i];
            --left;
        }
        if (fd >= 0)
            ::close(fd);
    }
}

// ---- reading

QByteArray unescaped(const QByteArray &text, bool &ok)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            bytes += text[i];
            continue;
        }
        bool isHex = i + 2 < text.size();
        const int byte = isHex ? text.mid(i + 1, 2).toInt(&isHex, 16) : 0;
        if (!isHex) {
            ok = false;
            return {};
        }
        bytes += char(byte);
        i += 2;
    }
    return bytes;
}

// The fields of one record line, and whether each was what it should be.
class Fields {
public:
    explicit Fields(const QByteArray &line)
        : m_fields(line.split(' '))
    {
    }

    qsizetype size() const { return m_fields.size(); }
    const QByteArray &word(qsizetype i) const { return m_fields[i]; }
    bool ok() const { return m_ok; }

    QString text(qsizetype i)
    {
        if (i >= m_fields.size()) {
            m_ok = false;
            return {};
        }
        return decodeName(unescaped(m_fields[i], m_ok));
    }

    qint64 integer(qsizetype i)
    {
        bool isNumber = false;
        const qint64 value = i < m_fields.size() ? m_fields[i].toLongLong(&isNumber) : 0;
        m_ok = m_ok && isNumber;
        return value;
    }

    quint64 unsignedInteger(qsizetype i)
    {
        bool isNumber = false;
        const quint64 value = i < m_fields.size() ? m_fields[i].toULongLong(&isNumber) : 0;
        m_ok = m_ok && isNumber;
        return value;
    }

    // The identity written from field from on, its kSame fields those of
    // before, the identity read before it in the entry; without one, kSame
    // is no number and the record no record.
    FileIdentity identity(qsizetype from, const std::optional<FileIdentity> &before)
    {
        const auto same = [&](qsizetype i) { return before && i < m_fields.size() && m_fields[i] == kSame; };
        FileIdentity identity;
        identity.inodesKept = same(from) ? before->inodesKept : integer(from) != 0;
        identity.device = same(from + 1) ? before->device : unsignedInteger(from + 1);
        identity.inode = same(from + 2) ? before->inode : unsignedInteger(from + 2);
        identity.type = same(from + 3) ? before->type : quint32(integer(from + 3));
        identity.size = same(from + 4) ? before->size : integer(from + 4);
        identity.modified = same(from + 5) ? before->modified : integer(from + 5);
        identity.born = same(from + 6) ? before->born : integer(from + 6);
        return identity;
    }

private:
    QList<QByteArray> m_fields;
    bool m_ok = true;
};

Failure notAnEntry(const QString &path)
{
    return Failure(QStringLiteral("%1 is not a journal entry this program can read").arg(path));
}

// Reads what the entry's file holds: its records up to the first that was cut
// short by a crash (a record ends with its line break; after that the file
// holds the zeros of the room it was given).
bool readEntry(const EntryFile &file, JournalEntry &entry)
{
    const QByteArray path = systemPath(file.path);
    const int fd = open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            return false; // dropped meanwhile
        throw Failure::fromErrno(errno);
    }
    QByteArray content;
    char buffer[65536];
    ssize_t count = 0;
    while ((count = read(fd, buffer, sizeof buffer)) > 0)
        content.append(buffer, count);
    const int readError = count < 0 ? errno : 0;
    entry.beingWritten = isHeld(fd);
    ::close(fd);
    if (readError)
        throw Failure::fromErrno(readError);

    if (const qsizetype zero = content.indexOf('\0'); zero >= 0)
        content.truncate(zero);
    content.truncate(content.lastIndexOf('\n') + 1);
    QList<QByteArray> lines = content.split('\n');
    lines.removeLast(); // after the last line break
    if (lines.isEmpty())
        return false; // killed before its first record was whole
    if (lines.size() < 2 || (lines[0] != kFirstLine && lines[0] != kFirstLineBefore))
        throw notAnEntry(file.path);

    entry.id = file.id;
    std::optional<FileIdentity> lastIdentity;
    for (qsizetype n = 1; n < lines.size(); ++n) {
        Fields fields(lines[n]);
        const QByteArray &kind = fields.word(0);
        if (n == 1 && kind == "begin") {
            entry.header = {fields.integer(1), fields.text(2), fields.text(3), fields.text(4), fields.integer(5)};
        } else if (n > 1 && kind == "rename") {
            RenameRecord record{fields.text(1), fields.text(2), fields.identity(3, lastIdentity), false, std::nullopt};
            lastIdentity = record.identity;
            // The same file again: its rename to the name before was refused,
            // the name being taken, and the next free name is tried.
            if (!entry.renames.empty() && entry.renames.back().oldName == record.oldName)
                entry.renames.back() = std::move(record);
            else
                entry.renames.push_back(std::move(record));
        } else if (n > 1 && kind == "reserving" && !entry.renames.empty()) {
            entry.renames.back().reserving = true;
        } else if (n > 1 && kind == "reserved" && !entry.renames.empty()) {
            entry.renames.back().reservation = lastIdentity = fields.identity(1, lastIdentity);
        } else if (n > 1 && kind == "end") {
            const QByteArray &word = fields.word(1);
            const Ending::Kind ending = word == "done" ? Ending::Kind::Done
                : word == "stopped"                   ? Ending::Kind::Stopped
                                                      : Ending::Kind::Failed;
            entry.ending = Ending{ending, ending == Ending::Kind::Failed ? fields.text(2) : QString()};
        } else {
            throw notAnEntry(file.path);
        }
        if (!fields.ok())
            throw notAnEntry(file.path);
    }
    return true;
}

} // namespace

bool isSameFile(const FileIdentity &recorded, const FileIdentity &found)
{
    if (recorded.inodesKept) {
        const bool bornLater = recorded.born != 0 && found.born > recorded.born;
        return recorded.device == found.device && recorded.inode == found.inode && !bornLater;
    }
    // Such volumes keep times coarser than the kernel shows them at first
    // (FAT to two seconds, sftp to one): a time within the coarsest is the
    // same time.
    constexpr qint64 kCoarsestTime = qint64(2) * 1000000000;
    return recorded.type == found.type && recorded.size == found.size
        && std::abs(recorded.modified - found.modified) <= kCoarsestTime;
}

bool isRenamedFile(const RenameRecord &record, const FileIdentity &found)
{
    if (isSameFile(record.identity, found))
        return true;
    if (record.identity.inodesKept || !record.reservation)
        return false;
    FileIdentity renamedOver = record.identity;
    renamedOver.modified = record.reservation->modified;
    return isSameFile(renamedOver, found);
}

bool isEmptyFile(const FileIdentity &found)
{
    return found.type == S_IFREG && found.size == 0;
}

std::optional<FileIdentity> identityAt(const QString &path)
{
    const QByteArray bytes = systemPath(path);
    // The volume is the folder's: statfs would follow a link to its target's.
    struct statfs volume {};
    if (statfs(bytes.left(std::max<qsizetype>(bytes.lastIndexOf('/'), 1)).constData(), &volume) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return std::nullopt;
        throw Failure::fromErrno(errno);
    }
    return identityIn(AT_FDCWD, bytes.constData(), keepsInodes(volume));
}

FolderIdentities::FolderIdentities(const QString &folder)
    : m_fd(open(systemPath(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    , m_openedAt(now())
{
    if (m_fd < 0)
        throw Failure::fromErrno(errno);
    struct stat st {};
    struct statfs volume {};
    if (fstat(m_fd, &st) != 0 || fstatfs(m_fd, &volume) != 0) {
        const int error = errno;
        ::close(m_fd);
        throw Failure::fromErrno(error);
    }
    m_device = quint64(st.st_dev);
    m_inodesKept = keepsInodes(volume);
}

FolderIdentities::~FolderIdentities()
{
    ::close(m_fd);
}

FileIdentity FolderIdentities::of(QByteArrayView name, quint64 listedInode) const
{
    if (m_inodesKept && listedInode != 0)
        return {true, m_device, listedInode, 0, 0, 0, m_openedAt};
    // A volume that numbers its files afresh, or a file the listing gave no
    // number: asked of the system.
    const std::optional<FileIdentity> identity = identityIn(m_fd, name.toByteArray().constData(), m_inodesKept);
    if (!identity)
        throw Failure::fromErrno(ENOENT);
    return *identity;
}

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
}

void JournalWriter::reserving()
{
    write(10, [](RecordText &text) { text.word("reserving"); });
}

void JournalWriter::reserved(const FileIdentity &reservation)
{
    write(10 + RecordText::kIdentityRoom, [&](RecordText &text) {
        text.word("reserved");
        text.identity(reservation, m_lastIdentity);
    });
    m_lastIdentity = reservation;
}

void JournalWriter::end(const Ending &ending)
{
    if (m_fd < 0)
        return; // nothing was renamed: no entry
    const QByteArray failure = encodePath(ending.failure);
    write(12 + RecordText::room(failure.size()), [&](RecordText &text) {
        text.word("end ");
        text.word(endingWord(ending.kind));
        if (ending.kind == Ending::Kind::Failed)
            text.bytes(failure);
    });
    close();
    dropOldEntries(m_journalFolder, -1);
}

void JournalWriter::abandon()
{
    if (m_path.isEmpty())
        return;
    const QByteArray path = systemPath(m_path);
    close();
    unlink(path.constData());
}

void JournalWriter::begin()
{
    makeFolders(systemPath(m_journalFolder));
    const std::vector<EntryFile> files = entryFiles(m_journalFolder);
    qint64 id = files.empty() ? 1 : files.back().id + 1;
    for (;; ++id) {
        const QString path = entryPath(m_journalFolder, id);
        m_fd = open(systemPath(path).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (m_fd >= 0) {
            m_path = path;
            break;
        }
        if (errno != EEXIST)
            throw Failure::fromErrno(errno);
    }
    // Held while it is written: an undo leaves a running batch alone, and
    // the entry stays when other programs drop old ones.
    m_lockFd = open(systemPath(m_path).constData(), O_RDONLY | O_CLOEXEC);
    flock(m_lockFd, LOCK_EX);
    m_id = id;
    const QByteArray mode = encodePath(m_header.mode);
    const QByteArray folder = encodePath(m_header.folder);
    const QByteArray prefix = encodePath(m_header.prefix);
    write(kFirstLine.size() + 7 + 2 * RecordText::kNumberRoom + RecordText::room(mode.size())
              + RecordText::room(folder.size()) + RecordText::room(prefix.size()),
          [&](RecordText &text) {
              text.word(kFirstLine);
              text.word("\nbegin");
              text.number(m_header.time);
              text.bytes(mode);
              text.bytes(folder);
              text.bytes(prefix);
              text.number(m_header.undoes);
          });
    dropOldEntries(m_journalFolder, m_id);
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
    const qsizetype size = m_mapped + std::max(needed, kGrowth);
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

void JournalWriter::close()
{
    if (m_map)
        munmap(m_map, std::size_t(m_mapped));
    m_map = nullptr;
    m_mapped = 0;
    if (m_fd < 0)
        return;
    // The room not written goes, so the entry's size is what it holds.
    // Should that fail, the zeros after the records read as its end all the same.
    [[maybe_unused]] const int trimmed = ftruncate(m_fd, m_used);
    ::close(m_fd);
    m_fd = -1;
    if (m_lockFd >= 0)
        ::close(m_lockFd);
    m_lockFd = -1;
}

std::vector<JournalEntry> readJournal(const QString &journalFolder)
{
    std::vector<JournalEntry> entries;
    for (const EntryFile &file : entryFiles(journalFolder)) {
        JournalEntry entry;
        if (readEntry(file, entry))
            entries.push_back(std::move(entry));
    }
    return entries;
}

} // namespace zol::fs
