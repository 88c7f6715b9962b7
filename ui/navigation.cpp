#include "ui/frmzol.h"

#include "fs/failure.h"
#include "fs/folder.h"

namespace zol {

void frmZOL::Drive1_Change()
{
    try {
        c.Dir1->setPath(c.Drive1->Drive());
        c.Dir1->Refresh();
        s.LastDrive = c.Drive1->Drive();
    } catch (const Failure &failure) {
        host.message(failure.text());
        // The drive being restored failed as well: its restore is under way.
        if (!m_restoringDrive)
            restoreLastDrive();
    }
}

void frmZOL::restoreLastDrive()
{
    // Before the first drive opened there is nothing to go back to.
    if (s.LastDrive.isEmpty())
        return;
    // Going back raises the change handler once more, nested; should the
    // last good drive fail as well, nothing tries it again.
    m_restoringDrive = true;
    try {
        c.Drive1->setDrive(s.LastDrive);
        c.Dir1->setPath(c.Drive1->Drive());
        c.Dir1->Refresh();
    } catch (const Failure &failure) {
        host.message(failure.text());
    }
    m_restoringDrive = false;
}

void frmZOL::openFolder(const QString &folder)
{
    c.Dir1->setPath(folder);
}

void frmZOL::Dir1_Change()
{
    showingFailure([&] { c.lblFName->setText(QString()); });
    showingFailure([&] { c.txtFName->setText(QString()); });
    showingFailure([&] { c.txtLongFName->setText(QString()); });
    showingFailure([&] { s.CurFolder = fs::asFolder(c.Dir1->Path()); });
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
