#include "fs/existence_probe.h"

#include "fs/dir_handle.h"
#include "fs/entry_kind.h"
#include "names/encoding.h"
#include "names/failure.h"

#include <string>

#include <dirent.h>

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

// Finds the first counted file of the folder whose decoded name matches
// pattern.
QString findMatch(int folderFd, const QString &pattern)
{
    const DirHandle dir = openFolder(folderFd);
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

} // namespace

bool listsExactName(int folderFd, const QString &name)
{
    const QByteArray wanted = encodePath(name);
    const DirHandle dir = openFolder(folderFd);
    while (const dirent *entry = nextEntry(dir.get())) {
        if (wanted == entry->d_name)
            return true;
    }
    return false;
}

QString existenceProbe(int folderFd, const QString &name)
{
    if (hasWildcard(name))
        return findMatch(folderFd, name);
    return literalProbe(folderFd, name);
}

QString literalProbe(int folderFd, const QString &name)
{
    if (name.isEmpty())
        return findMatch(folderFd, QStringLiteral("*"));
    const QByteArray bytes = encodePath(name);
    if (bytes.contains('\0') || !isCountedAt(folderFd, bytes.constData()))
        return {};
    return name;
}

} // namespace zol::fs
