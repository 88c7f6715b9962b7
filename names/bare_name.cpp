#include "names/bare_name.h"

namespace zol {

QString whyNotInName(const QString &text)
{
    if (text.contains(QLatin1Char('/')))
        return QStringLiteral("A file name cannot contain \"/\": it would move the file into another folder.");
    if (text.contains(QChar(0)))
        return QStringLiteral("A file name cannot contain the character NUL (U+0000).");
    return {};
}

QString whyNotAName(const QString &name)
{
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return QStringLiteral("A file cannot be named \"%1\": that name stands for a folder.").arg(name);
    return whyNotInName(name);
}

} // namespace zol
