#pragma once

#include "fs/renaming_folder.h"
#include "names/failure.h"

#include <QString>

#include <optional>

namespace zol {

// The folder a handler or an undo acts in, opened before the handler asks
// the user or the undo judges what it would do, so that what is asked about
// and what is then done are of one folder, whatever the folder's path leads
// to meanwhile. A folder that cannot be opened is no failure yet: the
// question is asked as it would be, and why is told where the folder is
// first needed.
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
