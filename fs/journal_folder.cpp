#include "fs/journal_folder.h"

#include "fs/dir_handle.h"
#include "fs/places.h"
#include "fs/system_path.h"
#include "names/failure.h"
#include "names/names.h"

#include <QCoreApplication>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zol::fs {

namespace {

const QByteArray kEntryPrefix = "entry-";
// Entry numbers are written this wide at the least, so that a listing in
// the order of names is one in the order of numbers too.
constexpr int kIdWidth = 10;

// Makes every folder above path that is missing, readable by its owner only.
void makeFoldersAbove(const QByteArray &path)
{
    for (qsizetype slash = path.indexOf('/', 1); slash >= 0; slash = path.indexOf('/', slash + 1)) {
        const QByteArray folder = path.left(slash);
        if (mkdir(folder.constData(), 0700) != 0 && errno != EEXIST)
            throw Failure::fromErrno(errno);
    }
}

// Says why the folder at path, which open() refused as no folder, is not one.
Failure notAFolder(const QByteArray &path)
{
    struct stat st {};
    if (lstat(path.constData(), &st) == 0 && S_ISLNK(st.st_mode))
        return Failure(QCoreApplication::translate("Journal", "the folder is a symbolic link, not a folder of its own"),
                       ELOOP);
    return Failure::fromErrno(ENOTDIR);
}

// Reads the entry's number from its name, which is "entry-" and digits only,
// of any width: kOutOfRange for a number larger than kLastEntryId.
std::optional<qint64> entryId(const char *name)
{
    const QByteArrayView view(name);
    if (!view.startsWith(kEntryPrefix) || view.size() == kEntryPrefix.size())
        return std::nullopt;
    const char *first = view.data() + kEntryPrefix.size();
    const char *last = view.data() + view.size();
    if (!std::all_of(first, last, [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    qint64 id = 0;
    const std::from_chars_result result = std::from_chars(first, last, id);
    if (result.ec != std::errc() || id > kLastEntryId)
        return kOutOfRange;
    return id;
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

std::optional<JournalFolder> JournalFolder::open(const QString &path, bool make)
{
    QByteArray bytes = systemPath(path);
    // A trailing "/" would have a link to a folder followed.
    while (bytes.size() > 1 && bytes.endsWith('/'))
        bytes.chop(1);
    std::optional<QByteArray> madeIn;
    if (make) {
        makeFoldersAbove(bytes);
        if (mkdir(bytes.constData(), 0700) == 0)
            madeIn = bytes.left(std::max<qsizetype>(bytes.lastIndexOf('/'), 1));
        else if (errno != EEXIST)
            throw Failure::fromErrno(errno);
    }
    UniqueFd fd(::open(bytes.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!fd.isOpen()) {
        if (errno == ENOENT && !make)
            return std::nullopt;
        if (errno == ENOTDIR || errno == ELOOP)
            throw notAFolder(bytes);
        throw Failure::fromErrno(errno);
    }
    JournalFolder folder(std::move(fd), std::move(madeIn));
    struct stat st {};
    if (fstat(folder.fd(), &st) != 0)
        throw Failure::fromErrno(errno);
    // Whoever may write in the folder may put there an entry that renames
    // the user's files, or take away one that would put them back.
    if (st.st_uid != geteuid())
        throw Failure(QCoreApplication::translate("Journal", "the folder belongs to another user"), EPERM);
    if (st.st_mode & (S_IWGRP | S_IWOTH))
        throw Failure(QCoreApplication::translate("Journal", "others may write in the folder"), EPERM);
    return folder;
}

JournalFolder::JournalFolder(UniqueFd fd, std::optional<QByteArray> madeIn)
    : m_fd(std::move(fd))
    , m_madeIn(std::move(madeIn))
{
}

std::vector<EntryFile> JournalFolder::entries() const
{
    const DirHandle dir = openFolder(fd());
    std::vector<EntryFile> files;
    while (const dirent *entry = nextEntry(dir.get())) {
        const std::optional<qint64> id = entryId(entry->d_name);
        if (!id)
            continue;
        mode_t type = DTTOIF(entry->d_type);
        if (entry->d_type == DT_UNKNOWN) {
            struct stat st {};
            type = fstatat(fd(), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 ? st.st_mode & S_IFMT : 0;
        }
        files.push_back({*id, QByteArray(entry->d_name), type});
    }
    std::sort(files.begin(), files.end(), [](const EntryFile &a, const EntryFile &b) {
        return a.id != b.id ? a.id < b.id : a.name < b.name;
    });
    return files;
}

UniqueFd JournalFolder::openEntry(const EntryFile &file) const
{
    UniqueFd entry(openat(fd(), file.name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!entry.isOpen())
        throw Failure::fromErrno(errno);
    return entry;
}

bool JournalFolder::isHeld(int fd)
{
    if (flock(fd, LOCK_SH | LOCK_NB) == 0) {
        flock(fd, LOCK_UN);
        return false;
    }
    return errno == EWOULDBLOCK;
}

void JournalFolder::sync()
{
    if (fsync(fd()) != 0)
        throw Failure::fromErrno(errno);
    if (!m_madeIn)
        return;
    const UniqueFd above(::open(m_madeIn->constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!above.isOpen() || fsync(above.get()) != 0)
        throw Failure::fromErrno(errno);
    m_madeIn.reset();
}

qint64 JournalFolder::newestId(const std::vector<EntryFile> &files)
{
    const auto newest = std::find_if(files.rbegin(), files.rend(), [](const EntryFile &file) {
        return file.id != kOutOfRange;
    });
    return newest == files.rend() ? 0 : newest->id;
}

QByteArray JournalFolder::entryName(qint64 id)
{
    return kEntryPrefix + QByteArray::number(id).rightJustified(kIdWidth, '0');
}

QByteArray JournalFolder::numberOf(const EntryFile &file)
{
    QByteArray digits = file.name.mid(kEntryPrefix.size());
    while (digits.size() > 1 && digits.startsWith('0'))
        digits.remove(0, 1);
    return digits;
}

QString JournalFolder::whyNotTrusted(const struct stat &st)
{
    if (st.st_uid != geteuid())
        return QCoreApplication::translate("Journal", "it belongs to another user");
    if (st.st_mode & (S_IWGRP | S_IWOTH))
        return QCoreApplication::translate("Journal", "others may write in it");
    if (st.st_nlink > 1)
        return QCoreApplication::translate("Journal", "the file has another name too (a hard link)");
    return {};
}

} // namespace zol::fs
