#include "ui/frmzol.h"

#include "fs/folder_listing.h"
#include "names/failure.h"
#include "names/names.h"
#include "ui/command_line.h"

#include <QScopeGuard>

#include <utility>

namespace zol {

void frmZOL::Drive1_Change()
{
    try {
        // The folder list's re-read is the reading that opening the drive
        // has just made.
        openFolder(c.Drive1->Drive());
        s.LastDrive = c.Drive1->Drive();
    } catch (const Failure &failure) {
        // The drive being restored failed as well: the user has been told
        // that the chosen drive could not be opened, and nothing tries again.
        if (m_restoringDrive) {
            m_restoreFailed = true;
            return;
        }
        host.message(failure.text());
        restoreLastDrive();
    }
}

void frmZOL::restoreLastDrive()
{
    // Before the first drive opened there is nothing to go back to.
    if (s.LastDrive.isEmpty())
        return;
    // Going back raises the change handler once more, nested.
    m_restoringDrive = true;
    m_restoreFailed = false;
    c.Drive1->setDrive(s.LastDrive);
    m_restoringDrive = false;
    if (m_restoreFailed)
        return;
    openFolder(c.Drive1->Drive());
}

void frmZOL::openStartFolder(std::optional<fs::FolderReadAhead> readAhead)
{
    const QString folder = s.CurFolder;
    {
        // The drive is chosen without opening its root first: the root of a
        // network mount lists every share on it, and one share that does not
        // answer would keep the window from ever coming up on another.
        const QSignalBlocker quiet(c.Drive1);
        c.Drive1->setDrive(c.Drive1->driveOf(folder));
    }
    const bool readAheadServes =
        readAhead && readAhead->folder() == folder && readAhead->shown() == s.Listed;
    try {
        if (readAheadServes)
            openListed(folder, readAhead->take());
        else
            openFolder(folder);
    } catch (const Failure &failure) {
        // Nothing is open, and the working folder names what the file list
        // shows: nothing either.
        s.CurFolder = c.File1->Path();
        throw startFolderFailure(folder, failure);
    }
}

void frmZOL::openFolder(const QString &folder)
{
    openListed(folder, fs::listFolder(folder, s.Listed));
}

void frmZOL::openListed(const QString &folder, fs::FolderListing listing)
{
    m_openedFiles = &listing.files;
    const auto handedOver = qScopeGuard([this] { m_openedFiles = nullptr; });
    c.Dir1->setPath(folder, listing.folders);
}

void frmZOL::listWorkingFolder()
{
    if (fs::NameList *files = std::exchange(m_openedFiles, nullptr)) {
        showFiles(c, s, s.CurFolder, std::move(*files));
        return;
    }
    showFiles(c, s, s.CurFolder, fs::listFiles(s.CurFolder, s.Listed));
}

void frmZOL::Dir1_Change()
{
    showingFailure([&] { showOldName(c, s, QString()); });
    showingFailure([&] { c.txtFName->setText(QString()); });
    showingFailure([&] { c.txtLongFName->setText(QString()); });
    showingFailure([&] { s.CurFolder = asFolder(c.Dir1->Path()); });
    showingFailure([&] {
        try {
            listWorkingFolder();
        } catch (const Failure &) {
            // The file list still shows the folder it had; the working folder
            // must go on naming that one.
            if (!c.File1->Path().isEmpty())
                s.CurFolder = c.File1->Path();
            throw;
        }
    });
    // The list has just been read, from the reading that opened the
    // folder: showing its count is all that is left of re-reading it.
    showingFailure([&] { showFileCount(c); });
}

void frmZOL::chkSys_Click()
{
    const bool on = c.chkSys->isChecked();
    s.Listed = {on, on, on};
    RefreshFiles(c, s);
}

void frmZOL::cmdRefresh_Click()
{
    RefreshFiles(c, s);
}

} // namespace zol
