#pragma once

#include <QString>
#include <QStringList>

namespace zol::fs {

// Gives the mount points of the mount table that hold files a user works on
// (no kernel pseudo file systems, nothing under /proc, /sys or /dev), sorted,
// the root first. They are read from the table alone: no volume is asked, so a
// dead network or FUSE volume cannot hold it up. A mount point keeps its bytes
// (see decodeName).
QStringList readMountPoints(const QString &mountTable = QStringLiteral("/proc/self/mounts"));

// Gives the type the mount table gives the volume that holds the folder
// ("ext4", "fuse.sshfs", "fuseblk"). It is found by the volume's device
// number, so a bind mount or a folder named by a link is still found, and it
// is empty when the table does not say.
QString volumeType(const QString &folder, const QString &mountInfo = QStringLiteral("/proc/self/mountinfo"));

// Gives the length of the longest name the folder's file system takes.
qint64 longestName(const QString &folder);

} // namespace zol::fs
