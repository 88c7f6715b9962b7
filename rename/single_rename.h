#pragma once

#include "rename/file_selection.h"
#include "rename/handlers.h"

namespace zol {

// Renaming the selected file by editing its name.
class SingleRename : private Handlers {
public:
    SingleRename(const Controls &controls, State &state, Host &host, FileSelection &selection)
        : Handlers(controls, state, host), selection(selection) {}

    void txtFName_Change();
    void txtFName_KeyPress(int keyCode);
    void cmdRename_Click();

private:
    void renameSelected();

    FileSelection &selection;
};

} // namespace zol
