#pragma once

#include <QtGlobal>

#include <vector>

// This is the order the lists show names in, for names held as the system
// spells them. It is used inside fs/ only: NameList and sortNames are its
// faces.
namespace zol::fs {

// The names to be sorted may take fewer bytes together than this: the sort
// marks the start of a name beyond ASCII with this bit.
constexpr qsizetype kSortableBytes = qsizetype(1) << 31;

// Puts starts (where each name of bytes begins, each name ending in a NUL) in
// the order the lists show: without regard to letter case, the exact name
// breaking ties, so the order never depends on the folder.
void sortByName(const char *bytes, std::vector<quint32> &starts);

} // namespace zol::fs
