#include "rename/naming.h"

#include "names/encoding.h"
#include "names/failure.h"
#include "names/names.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

namespace zol::naming {

namespace {

constexpr int kDefaultDigits = 5;

// The zeros that pad counter to width; none where it is as wide already.
qint64 paddingZeros(int width, qsizetype counterLength, qint64 longestName)
{
    const qint64 zeros = qint64(width) - counterLength;
    // More zeros than a name can hold: fail as the system would, without
    // building a text that could never be a name.
    if (zeros > longestName)
        throw Failure::fromErrno(ENAMETOOLONG);
    return std::max<qint64>(zeros, 0);
}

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
    const qint64 zeros = paddingZeros(width, counter.size(), longestName);
    return prefix + QString(zeros, QLatin1Char('0')) + counter + QLatin1Char('.') + ExtName(old);
}

bool addedAscii(const QByteArray &prefix, const char *old, QByteArray &out)
{
    const qsizetype length = qsizetype(std::strlen(old));
    if (!isAscii(QByteArrayView(old, length)))
        return false;
    out.resize(0);
    out.append(prefix).append(old, length);
    return true;
}

bool changedAscii(const QByteArray &prefix, int width, int position, const char *old, qint64 longestName,
                  QByteArray &out)
{
    const qsizetype length = qsizetype(std::strlen(old));
    if (!isAscii(QByteArrayView(old, length)))
        return false;
    char counter[16];
    const int counterLength = std::snprintf(counter, sizeof counter, "%d", position + 1);
    const qint64 zeros = paddingZeros(width, counterLength, longestName);
    // The extension is what follows the last dot, or the whole name where it
    // has none, as ExtName() takes it.
    const char *dot = std::strrchr(old, '.');
    const char *extension = dot ? dot + 1 : old;
    out.resize(0);
    out.append(prefix).append(qsizetype(zeros), '0').append(counter, counterLength).append('.').append(extension);
    return true;
}

std::optional<QByteArray> asciiText(const QString &text)
{
    if (!isAscii(text))
        return std::nullopt;
    return text.toLatin1();
}

bool sameGuardedFolder(const QString &resolvedFolder, const QString &resolvedGuard)
{
    return lowerName(asFolder(resolvedFolder)) == lowerName(asFolder(resolvedGuard));
}

} // namespace zol::naming
