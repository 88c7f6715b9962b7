#pragma once

#include "controls/form.h"
#include "fs/folder_listing.h"
#include "fs/name_list.h"
#include "fs/renaming_folder.h"

#include <QString>

#include <memory>

namespace zol {

// What the handlers share between events.
struct State {
    QString CurFolder;  // the folder File1 lists, always ending in "/"
    QString CurFile;    // CurFolder + the selected name
    QString CurExt;     // the selected name's extension
    QString NewName;    // the single rename's target name
    QString OldName;    // the name the single rename starts from, which lblFName shows
    QString LastDrive;  // the last drive that opened without error
    fs::ListedAttributes Listed; // the files File1 lists besides the plain ones
    // The files File1 shows, from one reading of its folder: a batch renames
    // this same listing, shared and never copied.
    std::shared_ptr<const fs::NameList> Files;
    bool StopFlag = false;
    // While a batch walks CurFolder: the folder it holds open.
    const fs::RenamingFolder *WalkedFolder = nullptr;
};

// Points File1 at folder and shows files, the folder's files as listed a
// moment ago, which Files then holds for a batch to rename.
void showFiles(const Controls &c, State &s, const QString &folder, fs::NameList files);
// Reads File1's folder again and shows its files and their count; on failure
// nothing changes.
void RefreshFiles(const Controls &c, State &s);
// Shows the file list's count.
void showFileCount(const Controls &c);

// Sets OldName and the label that shows it.
void showOldName(const Controls &c, State &s, const QString &name);

} // namespace zol
