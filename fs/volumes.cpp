#include "fs/volumes.h"

#include "fs/system_path.h"
#include "names/encoding.h"

#include <QFile>
#include <QSet>

#include <climits>
#include <optional>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace zol::fs {

namespace {

// Mount table fields escape blanks and a few other bytes as octal.
QByteArray unescapeMountField(const QByteArray &field)
{
    QByteArray out;
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size()) {
            bool ok = false;
            const int code = field.mid(i + 1, 3).toInt(&ok, 8);
            if (ok) {
                out.append(static_cast<char>(code));
                i += 3;
                continue;
            }
        }
        out.append(field[i]);
    }
    return out;
}

bool isUserVolume(const QByteArray &type, const QString &mountPoint)
{
    static const QSet<QByteArray> virtualTypes = {
        "proc", "sysfs", "cgroup", "cgroup2", "devpts", "devtmpfs", "mqueue", "debugfs",
        "tracefs", "securityfs", "pstore", "bpf", "configfs", "fusectl", "hugetlbfs",
        "autofs", "binfmt_misc", "rpc_pipefs", "nsfs", "efivarfs", "selinuxfs"};
    if (virtualTypes.contains(type))
        return false;
    for (const char *system : {"/proc", "/sys", "/dev"}) {
        const QString prefix = QLatin1String(system);
        if (mountPoint == prefix || mountPoint.startsWith(prefix + QLatin1Char('/')))
            return false;
    }
    return true;
}

} // namespace

QStringList readMountPoints(const QString &mountTable)
{
    QStringList points{QStringLiteral("/")};
    QFile table(mountTable);
    if (!table.open(QIODevice::ReadOnly))
        return points;
    // The table is a small file the kernel makes on demand: reading it never
    // waits on a volume, unlike asking each volume for its size.
    for (const QByteArray &line : table.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() < 3)
            continue;
        const QString mountPoint = decodeName(unescapeMountField(fields[1]));
        if (isUserVolume(fields[2], mountPoint) && !points.contains(mountPoint))
            points.append(mountPoint);
    }
    points.sort();
    return points;
}

QString volumeType(const QString &folder, const QString &mountInfo)
{
    const std::optional<QByteArray> path = trySystemPath(folder);
    struct stat st {};
    if (!path || stat(path->constData(), &st) != 0)
        return {};
    QFile table(mountInfo);
    if (!table.open(QIODevice::ReadOnly))
        return {};
    // "36 35 98:0 /root /mnt/point options [tags...] - type source options"
    const QByteArray device = QByteArray::number(major(st.st_dev)) + ':' + QByteArray::number(minor(st.st_dev));
    for (const QByteArray &line : table.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() < 3 || fields[2] != device)
            continue;
        const qsizetype separator = fields.indexOf("-");
        if (separator > 0 && separator + 1 < fields.size())
            return QString::fromUtf8(fields[separator + 1]);
    }
    return {};
}

qint64 longestName(const QString &folder)
{
    const std::optional<QByteArray> path = trySystemPath(folder);
    const long longest = path ? pathconf(path->constData(), _PC_NAME_MAX) : -1;
    return longest > 0 ? longest : NAME_MAX;
}

} // namespace zol::fs
