#pragma once

#include "platform/host.h"
#include "ui/controls/form.h"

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

// The first bytes of a file as the content box shows them: valid UTF-8 as
// such, control characters other than tab, CR and LF as a visible mark.
QString previewText(const QByteArray &bytes);

} // namespace zol
