#include "names/names.h"

namespace zol {

namespace {

// The leftmost-first rescanning replacement in one pass. The text is consumed
// from the front into a result that never holds an occurrence; when the
// result comes to end in one, that is the leftmost occurrence of the whole
// text, so it is taken off and the replacement is put back in front of the
// rest to be scanned again, exactly as a rescan from the start would see it.
// Every turn shortens the text, because the replacement is shorter.
QString replaceRescanning(const QString &text, const QString &searched, const QString &replacement)
{
    const qsizetype searchedLength = searched.size();
    const QChar lastOfSearched = searched.back();
    QString result;
    result.reserve(text.size());
    QString pending; // replacement characters still to scan, last one first
    qsizetype next = 0;
    while (!pending.isEmpty() || next < text.size()) {
        QChar c;
        if (pending.isEmpty()) {
            c = text[next++];
        } else {
            c = pending.back();
            pending.chop(1);
        }
        result.append(c);
        if (c != lastOfSearched || result.size() < searchedLength
            || !QStringView(result).endsWith(searched))
            continue;
        result.chop(searchedLength);
        for (qsizetype i = replacement.size(); i > 0; --i)
            pending.append(replacement[i - 1]);
    }
    return result;
}

} // namespace

QString asFolder(const QString &path)
{
    // An empty path names no folder; it must never come to name the root.
    if (path.isEmpty() || path.endsWith(QLatin1Char('/')))
        return path;
    return path + QLatin1Char('/');
}

QString BaseName(const QString &name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return name;
    return name.left(dot);
}

QString ExtName(const QString &name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return name.mid(dot + 1);
}

QString ReplaceAll(QString text, const QString &searched, const QString &replacement)
{
    if (searched.isEmpty())
        return text;
    // Rescanning after a replacement that is not shorter could go on forever,
    // so such a replacement is made once per occurrence, left to right.
    if (replacement.size() >= searched.size())
        return text.replace(searched, replacement, Qt::CaseSensitive);
    if (!text.contains(searched, Qt::CaseSensitive))
        return text;
    return replaceRescanning(text, searched, replacement);
}

QString UniqueName(const QString &wanted, const IsTakenFn &isTaken)
{
    if (!isTaken(wanted))
        return wanted;
    const QString base = BaseName(wanted);
    const QString ext = ExtName(wanted);
    for (qint64 n = 1;; ++n) {
        const QString candidate = base + QStringLiteral(" (") + QString::number(n) + QStringLiteral(") .") + ext;
        if (!isTaken(candidate))
            return candidate;
    }
}

} // namespace zol
