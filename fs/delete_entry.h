#pragma once

#include <QString>

namespace zol::fs {

// Removes exactly the one entry at path (a full path; it is no pattern), or
// throws zol::Failure with the system's text.
void deleteEntry(const QString &path);

} // namespace zol::fs
