#pragma once

#include "controls/form.h"

#include <QString>

namespace zol {

// What the handlers share between events.
struct State {
    QString CurFolder;  // the folder File1 lists, always ending in "/"
    QString CurFile;    // CurFolder + the selected name
    QString CurExt;     // the selected name's extension
    QString NewName;    // the single rename's target name
    QString LastDrive;  // the last drive that opened without error
    bool StopFlag = false;
};

// Re-reads the file list and shows its count.
void RefreshFiles(const Controls &c);

// The warning label's two looks.
void showWarning(QLabel *lblWarn, bool warn);

} // namespace zol
