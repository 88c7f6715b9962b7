#pragma once

#include "controls/form.h"
#include "fs/folder_read_ahead.h"
#include "platform/host.h"
#include "rename/handlers/batch_rename.h"
#include "rename/handlers/file_selection.h"
#include "rename/handlers/single_rename.h"
#include "rename/handlers/state.h"

#include <QWidget>

#include <functional>
#include <optional>

namespace zol {

// Layout values are in twips; a logical pixel is 15 of them.
constexpr int kTwipsPerPixel = 15;

// The program's one window. It builds the controls, wires their events to the
// handlers, and holds the handlers of start-up, the window's own commands,
// navigation and the digit count; the renaming lives in rename/.
class frmZOL : public QWidget {
    Q_OBJECT
public:
    explicit frmZOL(Host &host, QWidget *parent = nullptr);

    // Where start-up opens: the program's own folder unless the command line
    // names another. find may throw zol::Failure, as that lookup can fail.
    void setStartFolder(std::function<QString()> find) { m_startFolder = std::move(find); }
    // The start folder's reading, begun before the window was built. Start-up
    // takes it where it read the folder that start-up opens, its files listed
    // as the file list lists them; otherwise it reads the folder itself.
    void setStartReading(std::optional<fs::FolderReadAhead> reading) { m_startReading = std::move(reading); }

    void Form_Load();

    const Controls &controls() const { return c; }
    const State &state() const { return s; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void wireEvents();
    // Runs work; a failure is shown in an OK box and the caller goes on. It is
    // the trap of the handlers that resume after a failing step, and it keeps
    // a failure in a handler without a trap from ending the program.
    void showingFailure(const std::function<void()> &work);

    void Form_QueryUnload();
    void cmdWindow_Click();
    void cmdAbout_Click();
    void cmdQuit_Click();

    void Drive1_Change();
    void Dir1_Change();
    void chkSys_Click();
    void cmdRefresh_Click();
    // Opens folder in both lists from one reading of it: the folder list
    // shows its subfolders, and its change points the file list there, which
    // shows the files of the same reading. Throws zol::Failure, changing
    // nothing, when the folder cannot be read.
    void openFolder(const QString &folder);
    // Opens folder in both lists as openFolder() does, from a listing read
    // already (ahead, at start-up).
    void openListed(const QString &folder, fs::FolderListing listing);
    // The file list pointed at the working folder.
    void listWorkingFolder();
    void openStartFolder(std::optional<fs::FolderReadAhead> readAhead);
    void restoreLastDrive();

    void txtDigits_Change();
    void txtDigits_LostFocus();
    void VSC_Change();

    void layoutLists();
    void placeAtTopCentre();
    float outerHeight() const;
    float clientHeight() const;
    void setOuterHeight(float twips);
    void setClientHeight(float twips);
    float frameHeight() const;

    // Window-size state, in twips.
    float StartHeight = 0;
    double TallHeight = 0;
    float TextOffset = 0;
    // The frame's height when StartHeight was taken. A window manager may
    // decorate the window only once it is shown, so going back to the start
    // height restores the client area the window started with.
    float m_frameAtStart = 0;
    std::function<QString()> m_startFolder;
    std::optional<fs::FolderReadAhead> m_startReading;
    bool m_restoringDrive = false;
    bool m_restoreFailed = false; // the last good drive failed while going back to it
    fs::NameList *m_openedFiles = nullptr; // the files openListed() hands to the file list

    Host &host;
    Controls c;
    State s;
    FileSelection selection;
    SingleRename singleRename;
    BatchRename batch;
};

} // namespace zol
