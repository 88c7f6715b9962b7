#include "ui/frmzol.h"

#include "fs/folder.h"
#include "names/failure.h"
#include "names/names.h"

namespace zol {

void frmZOL::Drive1_Change()
{
    try {
        c.Dir1->setPath(c.Drive1->Drive());
        c.Dir1->Refresh();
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
    c.Dir1->setPath(c.Drive1->Drive());
    c.Dir1->Refresh();
}

void frmZOL::openStartFolder()
{
    const QString folder = s.CurFolder;
    {
        // The drive is chosen without opening its root first: the root of a
        // network mount lists every share on it, and one share that does not
        // answer would keep the window from ever coming up on another.
        const QSignalBlocker quiet(c.Drive1);
        c.Drive1->setDrive(c.Drive1->driveOf(folder));
    }
    try {
        c.Dir1->setPath(folder);
    } catch (const Failure &) {
        // Nothing is open, and the working folder names what the file list
        // shows: nothing either.
        s.CurFolder = c.File1->Path();
        throw;
    }
}

void frmZOL::openFolder(const QString &folder)
{
    c.Dir1->setPath(folder);
}

void frmZOL::Dir1_Change()
{
    showingFailure([&] { showOldName(c, s, QString()); });
    showingFailure([&] { c.txtFName->setText(QString()); });
    showingFailure([&] { c.txtLongFName->setText(QString()); });
    showingFailure([&] { s.CurFolder = asFolder(c.Dir1->Path()); });
    showingFailure([&] {
        try {
            c.File1->setPath(s.CurFolder);
        } catch (const Failure &) {
            // The file list still shows the folder it had; the working folder
            // must go on naming that one.
            if (!c.File1->Path().isEmpty())
                s.CurFolder = c.File1->Path();
            throw;
        }
    });
    showingFailure([&] { RefreshFiles(c); });
}

void frmZOL::chkSys_Click()
{
    const bool on = c.chkSys->isChecked();
    c.File1->setListed({on, on, on});
    c.lblFCount->setText(QString::number(c.File1->ListCount()));
}

void frmZOL::cmdRefresh_Click()
{
    RefreshFiles(c);
}

} // namespace zol
