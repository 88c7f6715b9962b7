#pragma once

#include "fs/folder_listing.h"

#include <QString>

#include <future>

namespace zol::fs {

// Reads a folder's subfolders and files on a thread of its own, so that the
// reading goes on while the program does other work, and hands them over
// once. A reading nobody takes is left to finish on its own: waiting for it
// could keep the program from ending on a share that does not answer.
class FolderReadAhead {
public:
    // Starts reading folder, its files listed as shown says.
    FolderReadAhead(const QString &folder, ListedAttributes shown);

    const QString &folder() const { return m_folder; }
    ListedAttributes shown() const { return m_shown; }

    // Waits for the reading and hands it over; throws zol::Failure where the
    // folder could not be read. Taken again, it reads the folder afresh.
    FolderListing take();

private:
    QString m_folder;
    ListedAttributes m_shown;
    std::future<FolderListing> m_listing; // none where no thread could be had
};

} // namespace zol::fs
