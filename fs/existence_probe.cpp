#include "fs/existence_probe.h"

#include "fs/dir_handle.h"
#include "fs/entry_kind.h"
#include "fs/system_path.h"
#include "names/encoding.h"
#include "names/failure.h"

#include <cerrno>
#include <optional>
#include <string>

#include <dirent.h>
#include <fcntl.h>

namespace zol::fs {

namespace {

// Reads one character of a name and moves i past it: a surrogate pair counts
// once, and a lone surrogate (an escaped byte) stands for itself.
char32_t codePointAt(const QString &text, qsizetype &i)
{
    const QChar unit = text[i++];
    if (unit.isHighSurrogate() && i < text.size() && text[i].isLowSurrogate())
        return QChar::surrogateToUcs4(unit, text[i++]);
    return unit.unicode();
}

std::u32string codePoints(const QString &text)
{
    std::u32string result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size();)
        result.push_back(codePointAt(text, i));
    return result;
}

// Tells whether name matches pattern by the host's wildcard rules: "*" is any
// run of characters, also an empty one, and "?" is exactly one character;
// every other character stands for itself, letter case included.
bool matchesPattern(const std::u32string &name, const std::u32string &pattern)
{
    size_t n = 0;
    size_t p = 0;
    size_t starPattern = std::u32string::npos;
    size_t starName = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == U'?' || pattern[p] == name[n])) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == U'*') {
            starPattern = p++;
            starName = n;
        } else if (starPattern != std::u32string::npos) {
            p = starPattern + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == U'*')
        ++p;
    return p == pattern.size();
}

bool hasWildcard(const QString &name)
{
    return name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?'));
}

// Finds the first counted file of folder whose decoded name matches pattern.
QString findMatch(const QString &folder, const QString &pattern)
{
    // A missing folder, or one that is no full path, holds no file.
    if (!trySystemPath(folder))
        return {};
    DirHandle dir;
    try {
        dir = openFolder(folder);
    } catch (const Failure &failure) {
        if (failure.errorNumber() == ENOENT || failure.errorNumber() == ENOTDIR)
            return {};
        throw;
    }
    const std::u32string wanted = codePoints(pattern);
    while (const dirent *entry = nextEntry(dir.get())) {
        if (isHiddenName(entry->d_name))
            continue;
        const QString name = decodeName(QByteArray(entry->d_name));
        if (!matchesPattern(codePoints(name), wanted))
            continue;
        if (isCountedFile(entry->d_name, kindOf(dirfd(dir.get()), entry->d_name, entry->d_type, false)))
            return name;
    }
    return {};
}

// Gives name when the counted file is at exactly this path.
QString probeName(const QString &path, const QString &name)
{
    const std::optional<QByteArray> bytes = trySystemPath(path);
    if (!bytes || !isCountedAt(AT_FDCWD, bytes->constData()))
        return {};
    return name;
}

struct SplitPath {
    QString folder; // up to and with the last "/"
    QString name;
};

SplitPath splitPath(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return {path.left(slash + 1), path.mid(slash + 1)};
}

} // namespace

bool listsExactName(const QString &path)
{
    const SplitPath split = splitPath(path);
    const QByteArray wanted = encodePath(split.name);
    const DirHandle dir = openFolder(split.folder);
    while (const dirent *entry = nextEntry(dir.get())) {
        if (wanted == entry->d_name)
            return true;
    }
    return false;
}

QString existenceProbe(const QString &path)
{
    const SplitPath split = splitPath(path);
    if (hasWildcard(split.name))
        return findMatch(split.folder, split.name);
    return literalProbe(path);
}

QString literalProbe(const QString &path)
{
    const SplitPath split = splitPath(path);
    if (split.name.isEmpty())
        return findMatch(split.folder, QStringLiteral("*"));
    return probeName(path, split.name);
}

} // namespace zol::fs
