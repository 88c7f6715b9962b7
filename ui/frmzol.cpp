/*
 * Builds the program's window, wires its control signals to handlers, runs start-up and switches
 * between the starting height and a tall one. Wired events run through showingFailure, so a
 * Failure thrown in a handler ends in a message box. Form_Load must run before cmdWindow_Click,
 * because it records the heights and the offset that the switch computes with. Sizes are worked
 * out in twips and become whole pixels when applied; both paths call layoutLists and
 * placeAtTopCentre, which read the window's current size.
 */
#include "ui/frmzol.h"

#include "names/failure.h"
#include "names/names.h"
#include "ui/create_controls.h"

#include <QCloseEvent>
#include <QCoreApplication>

#include <utility>

namespace zol {

namespace {

// Between the drive list and the lists below it.
constexpr int kListGap = 60;

} // namespace

frmZOL::frmZOL(Host &host, QWidget *parent)
    : QWidget(parent)
    , host(host)
    , selection(c, s, host)
    , singleRename(c, s, host, selection)
    , batch(c, s, host)
{
    setUpWindow(this);
    host.setOwner(this);
    // Fills the control pointers in c, so it must precede wireEvents, which connects through them.
    // With the wiring last, values set while building, such as the 5 in the digits box, run no
    // handler.
    createControls(this, c);
    wireEvents();
}

// Catches only Failure; other exceptions pass to the caller. Steps that work finished before
// throwing are not undone.
void frmZOL::showingFailure(const std::function<void()> &work)
{
    try {
        work();
    } catch (const Failure &failure) {
        host.message(failure.text());
    }
}

void frmZOL::wireEvents()
{
    // Each event runs its handler at once, nested in whatever raised it.
    const auto on = [this](auto *sender, auto signal, auto *target, auto handler) {
        // The lambda drops the signal's arguments, so handlers read the controls instead. Signals
        // whose argument is needed, OpenRequested and KeyPress, are connected separately below.
        connect(sender, signal, this, [this, target, handler] {
            showingFailure([&] { (target->*handler)(); });
        });
    };
    on(c.cmdWindow, &QPushButton::clicked, this, &frmZOL::cmdWindow_Click);
    on(c.cmdAbout, &QPushButton::clicked, this, &frmZOL::cmdAbout_Click);
    on(c.cmdQuit, &QPushButton::clicked, this, &frmZOL::cmdQuit_Click);
    on(c.Drive1, &DriveList::Change, this, &frmZOL::Drive1_Change);
    on(c.Dir1, &DirList::Change, this, &frmZOL::Dir1_Change);
    on(c.chkSys, &QCheckBox::toggled, this, &frmZOL::chkSys_Click);
    on(c.cmdRefresh, &QPushButton::clicked, this, &frmZOL::cmdRefresh_Click);
    on(c.txtDigits, &TextBox::Change, this, &frmZOL::txtDigits_Change);
    on(c.txtDigits, &TextBox::LostFocus, this, &frmZOL::txtDigits_LostFocus);
    on(c.VSC, &QScrollBar::valueChanged, this, &frmZOL::VSC_Change);
    connect(c.Dir1, &DirList::OpenRequested, this,
            [this](const QString &folder) { showingFailure([&] { openFolder(folder); }); });

    on(c.File1, &FileList::Click, &selection, &FileSelection::File1_Click);
    on(c.cmdDelete, &QPushButton::clicked, &selection, &FileSelection::cmdDelete_Click);
    on(c.txtFName, &MemoBox::Change, &singleRename, &SingleRename::txtFName_Change);
    on(c.cmdRename, &QPushButton::clicked, &singleRename, &SingleRename::cmdRename_Click);
    on(c.cmdGoChange, &QPushButton::clicked, &batch, &BatchRename::cmdGoChange_Click);
    on(c.cmdStop, &QPushButton::clicked, &batch, &BatchRename::cmdStop_Click);
    connect(c.txtFName, &MemoBox::KeyPress, this,
            [this](int code) { showingFailure([&] { singleRename.txtFName_KeyPress(code); }); });
    connect(c.txtChange, &TextBox::KeyPress, this,
            [this](int code) { showingFailure([&] { batch.txtChange_KeyPress(code); }); });
}

void frmZOL::Form_Load()
{
    // The reading ahead serves this start alone, taken or not: the folder
    // may have changed by the time it is opened again.
    std::optional<fs::FolderReadAhead> readAhead = std::exchange(m_startReading, std::nullopt);
    if (!host.claimSingleInstance()) {
        host.message(QCoreApplication::translate("frmZOL", "ZOL is already running!"));
        host.endProgram();
        return;
    }
    // Only finding the start folder and opening it can fail; each failure is
    // shown and start-up goes on.
    showingFailure([&] { s.CurFolder = asFolder(m_startFolder ? m_startFolder() : host.programFolder()); });
    // Without that folder the lists open nothing: any other folder would be
    // one the user never chose.
    if (!s.CurFolder.isEmpty())
        showingFailure([&] { openStartFolder(std::move(readAhead)); });
    // openStartFolder blocks the drive list's signals while it picks the drive, so Drive1_Change
    // has not recorded it. Without this, restoreLastDrive would have nothing to return to.
    s.LastDrive = c.Drive1->Drive();
    StartHeight = outerHeight();
    m_frameAtStart = frameHeight();
    // Nine tenths of the screen: 1080 pixels give 1080 * 15 * 0.9 = 14580 twips, or 972 pixels.
    TallHeight = host.screenSize().height() * kTwipsPerPixel * 0.9;
    layoutLists();
    // The client height not taken by the content box, 5445 - 1035 = 4410 twips at the built sizes.
    // cmdWindow_Click subtracts it to stretch the box with the window.
    TextOffset = clientHeight() - c.txtText->height() * kTwipsPerPixel;
    c.lblWarn->showWarning(false);
    showFileCount(c);
    placeAtTopCentre();
    c.Drive1->setFocus();
    show();
}

void frmZOL::closeEvent(QCloseEvent *event)
{
    event->accept();
    Form_QueryUnload();
}

void frmZOL::Form_QueryUnload()
{
    host.endProgram();
}

void frmZOL::cmdQuit_Click()
{
    // Goes through closeEvent, so Exit ends the program the same way as the title bar's close
    // button.
    close();
}

void frmZOL::cmdAbout_Click()
{
    host.showAbout(QCoreApplication::translate("frmZOL", "ZOL - Tramblet"),
                   QCoreApplication::translate("frmZOL", "Copyright 2026, zol@example.org"), windowIcon());
}

void frmZOL::cmdWindow_Click()
{
    // A window is kept in whole pixels, so one set to the tall height reports
    // it to within a pixel.
    const bool tall = std::abs(outerHeight() - TallHeight) < kTwipsPerPixel;
    // On a 768-pixel screen the tall height is 10368 twips, kept as 691 pixels or 10365 twips; the
    // difference of 3 still counts as tall.
    if (tall)
        setClientHeight(StartHeight - m_frameAtStart);
    else
        setOuterHeight(static_cast<float>(TallHeight));
    // Must follow the resize, as it and the content box below use the new client height.
    layoutLists();
    c.txtText->resize(c.txtText->width(),
                      static_cast<int>((clientHeight() - TextOffset) / kTwipsPerPixel));
    placeAtTopCentre();
}

void frmZOL::layoutLists()
{
    // With a client height of 5445 and a drive list of 21 pixels, 5445 - (315 + 60) = 5070 twips,
    // so both lists become 338 pixels high.
    const float dirHeight = clientHeight() - (c.Drive1->height() * kTwipsPerPixel + kListGap);
    c.Dir1->resize(c.Dir1->width(), static_cast<int>(dirHeight / kTwipsPerPixel));
    c.File1->resize(c.File1->width(), c.Dir1->height());
}

void frmZOL::placeAtTopCentre()
{
    const float screenWidth = host.screenSize().width() * kTwipsPerPixel;
    const float outerWidth = frameGeometry().width() * kTwipsPerPixel;
    const float left = (screenWidth - outerWidth) / 2;
    move(static_cast<int>(left / kTwipsPerPixel), 0);
}

float frmZOL::outerHeight() const
{
    return static_cast<float>(frameGeometry().height() * kTwipsPerPixel);
}

float frmZOL::clientHeight() const
{
    return static_cast<float>(height() * kTwipsPerPixel);
}

float frmZOL::frameHeight() const
{
    return static_cast<float>((frameGeometry().height() - height()) * kTwipsPerPixel);
}

void frmZOL::setOuterHeight(float twips)
{
    setClientHeight(twips - frameHeight());
}

void frmZOL::setClientHeight(float twips)
{
    setFixedSize(width(), qRound(twips / kTwipsPerPixel));
}

} // namespace zol
