#pragma once

// Folder helpers that work on names as bytes, so the checks see exactly what
// is on disk, also names that are not UTF-8 (which QDir skips).
#include "names/encoding.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace zol::test {

inline QByteArray nativeOf(const QString &path)
{
    return QFile::encodeName(path);
}

// Every entry of folder but "." and "..", sorted by bytes.
inline std::vector<QByteArray> rawEntries(const QByteArray &folder)
{
    std::vector<QByteArray> names;
    DIR *dir = opendir(folder.constData());
    if (!dir)
        return names;
    while (const dirent *entry = readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names.push_back(name);
    }
    closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

// What a non-regular entry is, as the content checks show it.
inline QByteArray kindOf(const struct stat &st)
{
    if (S_ISDIR(st.st_mode))
        return "<folder>";
    if (S_ISFIFO(st.st_mode))
        return "<fifo>";
    if (S_ISCHR(st.st_mode))
        return "<char device " + QByteArray::number(quint64(st.st_rdev)) + ">";
    if (S_ISLNK(st.st_mode))
        return "<link>";
    return "<other>";
}

// The content of the file at path; none when it cannot be opened.
inline std::optional<QByteArray> readRaw(const QByteArray &path)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    QByteArray data;
    char buffer[4096];
    for (ssize_t count; (count = ::read(fd, buffer, sizeof buffer)) > 0;)
        data.append(buffer, count);
    ::close(fd);
    return data;
}

// The content of every entry, by name; a non-regular entry shows as its kind.
inline std::map<QByteArray, QByteArray> rawContents(const QByteArray &folder)
{
    std::map<QByteArray, QByteArray> contents;
    for (const QByteArray &name : rawEntries(folder)) {
        const QByteArray path = folder + '/' + name;
        struct stat st {};
        if (lstat(path.constData(), &st) != 0) {
            contents[name] = "<vanished>";
            continue;
        }
        contents[name] = S_ISREG(st.st_mode) ? readRaw(path).value_or(QByteArray()) : kindOf(st);
    }
    return contents;
}

inline void writeRaw(const QByteArray &path, const QByteArray &content)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0) << path.toStdString() << ": " << std::strerror(errno);
    ASSERT_EQ(::write(fd, content.constData(), size_t(content.size())), content.size());
    ::close(fd);
}

inline void makeFolder(const QByteArray &path)
{
    ASSERT_EQ(mkdir(path.constData(), 0755), 0) << path.toStdString() << ": " << std::strerror(errno);
}

inline void makeFifo(const QByteArray &path)
{
    ASSERT_EQ(mkfifo(path.constData(), 0644), 0) << path.toStdString() << ": " << std::strerror(errno);
}

inline void makeLink(const QByteArray &path, const QByteArray &target)
{
    ASSERT_EQ(symlink(target.constData(), path.constData()), 0) << path.toStdString() << ": " << std::strerror(errno);
}

// A socket bound at path, left behind once closed.
inline void makeSocket(const QByteArray &path)
{
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    ASSERT_LT(size_t(path.size()), sizeof address.sun_path);
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    ::close(fd);
}

// The type bits of the entry at path itself (S_IFREG, S_IFLNK, ...); 0 when there is none.
inline mode_t entryType(const QByteArray &path)
{
    struct stat st {};
    return lstat(path.constData(), &st) == 0 ? (st.st_mode & S_IFMT) : 0;
}

// The target of the link at path; none when it is no link.
inline std::optional<QByteArray> linkTarget(const QByteArray &path)
{
    char buffer[4096];
    const ssize_t length = readlink(path.constData(), buffer, sizeof buffer);
    if (length < 0)
        return std::nullopt;
    return QByteArray(buffer, length);
}

// True when the name holds no escaped byte: its bytes are UTF-8 and decode
// back to it.
inline bool decodesCleanly(const QString &name)
{
    return QString::fromUtf8(encodePath(name)) == name;
}

// QTemporaryDir cannot remove names that are not UTF-8; this can.
inline void removeTree(const QString &folder)
{
    std::error_code ignored;
    std::filesystem::remove_all(std::string(nativeOf(folder).constData()), ignored);
}

} // namespace zol::test
