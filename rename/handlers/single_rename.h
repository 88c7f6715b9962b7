#pragma once

#include "rename/handlers/file_selection.h"
#include "rename/folder_ahead.h"
#include "rename/handlers/handlers.h"
#include "rename/journal_session.h"

#include <QCoreApplication>
#include <QString>

namespace zol {

// Renaming the selected file by editing its name.
class SingleRename : private Handlers {
    Q_DECLARE_TR_FUNCTIONS(SingleRename)

public:
    SingleRename(const Controls &controls, State &state, Host &host, FileSelection &selection)
        : Handlers(controls, state, host), selection(selection) {}

    void txtFName_Change();
    void txtFName_KeyPress(int keyCode);
    void cmdRename_Click();

private:
    // Whether the rename would give the file a hidden name its user did not
    // type: nothing but blanks or dots before the extension kept.
    bool hidesTheFileUnasked() const;
    // Whether another file of folder holds the new name; a new name that is
    // no name is held by none.
    bool isNewNameTaken(const FolderAhead &folder) const;
    // Whether the new name is the selected file's own name spelled with other
    // letter case, as a volume that matches names without regard to it finds.
    bool isNewNameOwnName(const fs::RenamingFolder &folder) const;
    void renameSelected(const FolderAhead &ahead);
    void changeCaseOnly(const fs::RenamingFolder &folder, JournalSession &journal);
    QString freePassingName(const fs::RenamingFolder &folder) const;

    FileSelection &selection;
};

} // namespace zol
