#pragma once

#include <QByteArrayView>
#include <QString>

namespace zol {

// Tells whether a name is "." or "..", which every folder holds for itself
// and the one above it.
bool isDotName(QByteArrayView name);

// Tells whether the bytes, as the system takes a name, are one name in a
// folder: not empty, no "/" that would lead out of it, no NUL that would cut
// it short into the name of another file, and neither "." nor "..".
bool isBareName(QByteArrayView name);

// Why text cannot stand in a file name: a "/" would make the name a path into
// another folder, and a NUL would cut it short. Empty when it can.
QString whyNotInName(const QString &text);

// Why name cannot be one file's name in its folder (see isBareName), or an
// empty text when it can. An empty name is left to the rename, which has its
// own answer for it.
QString whyNotAName(const QString &name);

} // namespace zol
