#include "fs/system_path.h"

#include "names/encoding.h"
#include "names/failure.h"

#include <cerrno>

namespace zol::fs {

std::optional<QByteArray> trySystemPath(const QString &path)
{
    QByteArray bytes = encodePath(path);
    if (bytes.contains('\0') || !bytes.startsWith('/'))
        return std::nullopt;
    return bytes;
}

QByteArray systemPath(const QString &path)
{
    std::optional<QByteArray> bytes = trySystemPath(path);
    if (bytes)
        return std::move(*bytes);
    throw Failure::fromErrno(path.contains(QChar(0)) ? EINVAL : ENOENT);
}

} // namespace zol::fs
