#pragma once

#include "platform/host.h"
#include "controls/form.h"

namespace zol {

// Selecting a file: the single-rename fields, the preview, and delete.
class FileSelection {
public:
    FileSelection(const Controls &controls, State &state, Host &host)
        : c(controls), s(state), host(host) {}

    void File1_Click();
    void cmdDelete_Click();

private:
    void showPreview();

    const Controls &c;
    State &s;
    Host &host;
};

} // namespace zol
