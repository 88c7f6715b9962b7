#pragma once

#include "platform/host.h"
#include "rename/file_selection.h"
#include "controls/form.h"

namespace zol {

// Renaming the selected file by editing its name.
class SingleRename {
public:
    SingleRename(const Controls &controls, State &state, Host &host, FileSelection &selection)
        : c(controls), s(state), host(host), selection(selection) {}

    void txtFName_Change();
    void txtFName_KeyPress(int keyCode);
    void cmdRename_Click();

private:
    void renameSelected();

    const Controls &c;
    State &s;
    Host &host;
    FileSelection &selection;
};

} // namespace zol
