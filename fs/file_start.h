#pragma once

#include <QByteArray>

namespace zol::fs {

class RenamingFolder;

// Reads the first bytes of the file of folder named name (its bytes as read;
// an empty name is the folder itself; links are followed), at most limit of
// them, with one open, one look at the open file and one read. It fails as
// the system does for a missing name or a file it may not read, and with
// EISDIR for a folder. Only regular files are read, so a FIFO or device gives
// no bytes and never blocks; the file is closed on every path.
QByteArray readStart(const RenamingFolder &folder, const char *name, qint64 limit);

} // namespace zol::fs
