#pragma once

// The one form in which fs/ names a path to the system.
#include <QByteArray>
#include <QString>

#include <optional>

namespace zol::fs {

// Gives the system's form of a full path, or none for a path holding a NUL
// (which would silently cut it short and name another file) or for an empty
// or relative one (which would name a file of whatever folder the process is
// in).
std::optional<QByteArray> trySystemPath(const QString &path);
// Gives the same, or fails as the system would for a path it cannot have.
QByteArray systemPath(const QString &path);

} // namespace zol::fs
