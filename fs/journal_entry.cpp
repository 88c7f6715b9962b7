#include "fs/journal_entry.h"

namespace zol::fs {

bool isRenamedFile(const RenameRecord &record, const FileIdentity &found)
{
    if (isSameFile(record.identity, found))
        return true;
    if (record.identity.inodesKept || !record.reservation)
        return false;
    FileIdentity renamedOver = record.identity;
    renamedOver.modified = record.reservation->modified;
    return isSameFile(renamedOver, found);
}

} // namespace zol::fs
