#pragma once

#include <QtGlobal>

#include <vector>

// The order the lists show names in, for names held as the system spells
// them. Used inside fs/ only; NameList and sortNames are its faces.
namespace zol::fs {

// How many bytes the names to be sorted may take together: the sort marks
// the start of a name beyond ASCII with the bit above them.
constexpr qsizetype kSortableBytes = qsizetype(1) << 31;

// Puts starts (where each name of bytes begins, each name ending in a NUL) in
// the order the lists show: without regard to letter case, the exact name
// breaking ties, so the order never depends on the folder.
void sortByName(const char *bytes, std::vector<quint32> &starts);

} // namespace zol::fs
