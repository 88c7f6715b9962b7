#include "names/bare_name.h"

#include "names/encoding.h"

#include <QCoreApplication>

namespace zol {

bool isDotName(QByteArrayView name)
{
    return name == ".." || name == ".";
}

bool isBareName(QByteArrayView name)
{
    return !name.isEmpty() && !isDotName(name) && !name.contains('/') && !name.contains('\0');
}

QString whyNotInName(const QString &text)
{
    if (text.contains(QLatin1Char('/')))
        return QCoreApplication::translate(
            "Name", "A file name cannot contain \"/\": it would move the file into another folder.");
    if (text.contains(QChar(0)))
        return QCoreApplication::translate("Name", "A file name cannot contain the character NUL (U+0000).");
    return {};
}

QString whyNotAName(const QString &name)
{
    // An escaped byte is never "/" or a NUL, so the bytes tell what the name
    // would do.
    const QByteArray bytes = encodePath(name);
    if (bytes.isEmpty() || isBareName(bytes))
        return {};
    if (isDotName(bytes))
        return QCoreApplication::translate("Name", "A file cannot be named \"%1\": that name stands for a folder.")
            .arg(name);
    return whyNotInName(name);
}

} // namespace zol
