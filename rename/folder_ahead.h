#pragma once

#include "fs/renaming_folder.h"
#include "names/failure.h"

#include <QString>

#include <optional>

namespace zol {

// The folder a handler acts in, opened before the handler asks the user, so
// that what it asks about and what it then does are of one folder, whatever
// the folder's path leads to meanwhile. A folder that cannot be opened is no
// failure yet: the handler asks as it would, and says why where it first needs
// the folder.
class FolderAhead {
public:
    // The folder ends in "/".
    explicit FolderAhead(const QString &folder);

    // The folder held open; throws the failure of its opening.
    const fs::RenamingFolder &held() const;
    // Whether it could not be opened as nothing is at its path, where a
    // lookup would find no file either.
    bool isMissing() const;

private:
    std::optional<fs::RenamingFolder> m_folder;
    std::optional<Failure> m_failure;
};

} // namespace zol
