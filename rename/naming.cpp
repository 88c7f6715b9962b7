#include "rename/naming.h"

#include "names/encoding.h"
#include "names/failure.h"
#include "names/names.h"

#include <algorithm>
#include <cerrno>
#include <climits>

namespace zol::naming {

namespace {

constexpr int kDefaultDigits = 5;

} // namespace

QString added(const QString &prefix, const QString &old)
{
    return prefix + old;
}

std::optional<QString> subtracted(const QString &prefix, const QString &old)
{
    // Upper-casing can make a shorter name as long as the prefix (ß is SS).
    if (old.size() < prefix.size() || old.left(prefix.size()).toUpper() != prefix.toUpper())
        return std::nullopt;
    return old.mid(prefix.size());
}

DigitCount digitCount(const QString &text)
{
    const double digits = roundHalfEven(numericValue(text));
    if (digits <= 0)
        return {kDefaultDigits, true};
    if (digits > INT_MAX)
        throw Failure::fromErrno(EOVERFLOW);
    return {static_cast<int>(digits), false};
}

QString changed(const QString &prefix, int width, int position, const QString &old, qint64 longestName)
{
    const QString counter = QString::number(position + 1);
    const qint64 zeros = qint64(width) - counter.size();
    // More zeros than a name can hold: fail as the system would, without
    // building a text that could never be a name.
    if (zeros > longestName)
        throw Failure::fromErrno(ENAMETOOLONG);
    return prefix + QString(std::max<qint64>(zeros, 0), QLatin1Char('0')) + counter + QLatin1Char('.')
        + ExtName(old);
}

bool sameGuardedFolder(const QString &resolvedFolder, const QString &resolvedGuard)
{
    return lowerName(asFolder(resolvedFolder)) == lowerName(asFolder(resolvedGuard));
}

} // namespace zol::naming
