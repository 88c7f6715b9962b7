#include "rename/handlers/state.h"

namespace zol {

void RefreshFiles(const Controls &c)
{
    c.File1->Refresh();
    showFileCount(c);
}

void showFileCount(const Controls &c)
{
    c.lblFCount->setText(QString::number(c.File1->ListCount()));
}

void showOldName(const Controls &c, State &s, const QString &name)
{
    s.OldName = name;
    c.display->draw(c.lblFName, [&c, &s] { c.lblFName->setText(s.OldName); });
}

} // namespace zol
