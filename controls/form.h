#pragma once

#include "controls/display_delay.h"
#include "controls/file_list.h"
#include "controls/folder_lists.h"
#include "controls/text_boxes.h"
#include "controls/warning_label.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace zol {

// The window's controls, by the names the handlers use. The window owns them.
struct Controls {
    QCheckBox *chkSys = nullptr;
    MemoBox *txtText = nullptr;
    QGroupBox *Frame3 = nullptr;
    QPushButton *cmdDelete = nullptr;
    QPushButton *cmdWindow = nullptr;
    QPushButton *cmdStop = nullptr;
    QPushButton *cmdRefresh = nullptr;
    QPushButton *cmdQuit = nullptr;
    QPushButton *cmdAbout = nullptr;
    QGroupBox *Frame2 = nullptr;
    QCheckBox *chkConfirm = nullptr;
    QCheckBox *chkExt = nullptr;
    QCheckBox *chkTxt = nullptr;
    MemoBox *txtLongFName = nullptr;
    MemoBox *txtFName = nullptr;
    QPushButton *cmdRename = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label1 = nullptr;
    WarningLabel *lblWarn = nullptr;
    QLabel *lblFName = nullptr;
    QGroupBox *Frame1 = nullptr;
    QScrollBar *VSC = nullptr;
    QRadioButton *optSub = nullptr;
    QRadioButton *optAdd = nullptr;
    QRadioButton *optChange = nullptr;
    QPushButton *cmdGoChange = nullptr;
    TextBox *txtChange = nullptr;
    TextBox *txtDigits = nullptr;
    QLabel *Label6 = nullptr;
    FileList *File1 = nullptr;
    DriveList *Drive1 = nullptr;
    DirList *Dir1 = nullptr;
    QLabel *lblFCount = nullptr;
    QLabel *Label5 = nullptr;
    DisplayDelay *display = nullptr; // how the controls draw what changes
};

} // namespace zol
