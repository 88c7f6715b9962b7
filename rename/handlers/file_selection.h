#pragma once

#include "rename/handlers/handlers.h"

#include <QCoreApplication>

namespace zol {

// Selecting a file: the single-rename fields, the preview, and delete.
class FileSelection : private Handlers {
    Q_DECLARE_TR_FUNCTIONS(FileSelection)

public:
    using Handlers::Handlers;

    void File1_Click();
    void cmdDelete_Click();

private:
    void showPreview();
};

} // namespace zol
