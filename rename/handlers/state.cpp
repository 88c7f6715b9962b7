#include "rename/handlers/state.h"

#include <utility>

namespace zol {

void showFiles(const Controls &c, State &s, const QString &folder, fs::NameList files)
{
    s.Files = std::make_shared<const fs::NameList>(std::move(files));
    c.File1->setPath(folder, s.Files);
}

void RefreshFiles(const Controls &c, State &s)
{
    showFiles(c, s, c.File1->Path(), fs::listFiles(c.File1->Path(), s.Listed));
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
