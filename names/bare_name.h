#pragma once

#include <QString>

namespace zol {

// Why text cannot stand in a file name: a "/" would make the name a path into
// another folder, and a NUL would cut it short. Empty when it can.
QString whyNotInName(const QString &text);

// Why name cannot be one file's name in its folder, or an empty text when it
// can: on top of what whyNotInName refuses, "." and ".." name folders. An
// empty name is left to the rename, which has its own answer for it.
QString whyNotAName(const QString &name);

} // namespace zol
