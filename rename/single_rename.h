#pragma once

#include "rename/file_selection.h"
#include "rename/handlers.h"

#include <QString>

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
    // The target whose probe failed at the last change of the name box.
    QString m_refusedTarget;
};

} // namespace zol
