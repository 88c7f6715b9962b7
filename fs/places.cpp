#include "fs/places.h"

#include "fs/system_path.h"
#include "names/encoding.h"
#include "names/failure.h"

#include <QByteArray>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>
#include <optional>

#include <pwd.h>
#include <unistd.h>

namespace zol::fs {

QString programFolder()
{
    // Qt's own answer is empty for a path that is not valid UTF-8.
    QByteArray path(PATH_MAX, '\0');
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
    if (length < 0)
        throw Failure::fromErrno(errno);
    if (length == path.size())
        throw Failure::fromErrno(ENAMETOOLONG);
    path.truncate(length);
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        throw Failure::fromErrno(ENOENT);
    return decodeName(path.left(std::max<qsizetype>(slash, 1)));
}

QString currentFolder()
{
    // Qt's own answer is empty for a path that is not valid UTF-8.
    std::unique_ptr<char, decltype(&std::free)> folder(getcwd(nullptr, 0), &std::free);
    if (!folder)
        throw Failure::fromErrno(errno);
    return decodeName(QByteArray(folder.get()));
}

QString homeFolder()
{
    // Qt's answer falls back on the root when HOME is unset, and a folder
    // the user never chose must not be opened.
    const QByteArray home = qgetenv("HOME");
    if (home.startsWith('/'))
        return decodeName(home);
    const passwd *user = getpwuid(getuid());
    if (!user || !user->pw_dir || user->pw_dir[0] != '/')
        throw Failure::fromErrno(ENOENT);
    return decodeName(QByteArray(user->pw_dir));
}

QString resolvedFolder(const QString &folder)
{
    const std::optional<QByteArray> path = trySystemPath(folder);
    char *resolved = path ? realpath(path->constData(), nullptr) : nullptr;
    if (!resolved)
        return folder;
    const QString decoded = decodeName(QByteArray(resolved));
    std::free(resolved);
    return decoded;
}

} // namespace zol::fs
