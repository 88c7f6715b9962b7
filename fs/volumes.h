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

} // namespace zol::fs
