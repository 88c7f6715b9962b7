#pragma once

#include <QString>
#include <QStringList>

namespace zol::fs {

// The mount points of the mount table that hold files a user works on (no
// kernel pseudo file systems, nothing under /proc, /sys or /dev), sorted,
// the root first. Read from the table alone: no volume is asked, so a dead
// network or FUSE volume cannot hold it up. A mount point keeps its bytes
// (see decodeName).
QStringList readMountPoints(const QString &mountTable = QStringLiteral("/proc/self/mounts"));

// The type the mount table gives the volume that holds the folder ("ext4",
// "fuse.sshfs", "fuseblk"), found by the volume's device number, so a bind
// mount or a folder named by a link is still found; empty when the table
// does not say.
QString volumeType(const QString &folder, const QString &mountInfo = QStringLiteral("/proc/self/mountinfo"));

// The longest name the folder's file system takes.
qint64 longestName(const QString &folder);

} // namespace zol::fs
