#include "rename/folder_ahead.h"

#include <cerrno>

namespace zol {

FolderAhead::FolderAhead(const QString &folder)
{
    try {
        m_folder.emplace(folder);
    } catch (const Failure &failure) {
        m_failure = failure;
    }
}

const fs::RenamingFolder &FolderAhead::held() const
{
    if (m_failure)
        throw *m_failure;
    return *m_folder;
}

bool FolderAhead::isMissing() const
{
    return m_failure && (m_failure->errorNumber() == ENOENT || m_failure->errorNumber() == ENOTDIR);
}

} // namespace zol
