#pragma once

#include "controls/form.h"
#include "fs/renaming_folder.h"

#include <QString>

namespace zol {

// What the handlers share between events.
struct State {
    QString CurFolder;  // the folder File1 lists, always ending in "/"
    QString CurFile;    // CurFolder + the selected name
    QString CurExt;     // the selected name's extension
    QString NewName;    // the single rename's target name
    QString OldName;    // the name the single rename starts from, which lblFName shows
    QString LastDrive;  // the last drive that opened without error
    bool StopFlag = false;
    // While a batch walks CurFolder: the folder it holds open.
    const fs::RenamingFolder *WalkedFolder = nullptr;
};

// Re-reads the file list and shows its count.
void RefreshFiles(const Controls &c);
// Shows the file list's count.
void showFileCount(const Controls &c);

// Sets OldName and the label that shows it.
void showOldName(const Controls &c, State &s, const QString &name);

} // namespace zol
