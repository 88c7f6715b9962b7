#include "rename/state.h"

#include <QCoreApplication>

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

void showWarning(QLabel *lblWarn, bool warn)
{
    const QColor background = warn ? QColor(255, 255, 0) : QColor(192, 192, 192);
    const QString text = warn ? QCoreApplication::translate("SingleRename", "WARN!") : QString();
    // Every change of the name box clears the warning; one that is already
    // clear is left alone rather than given a new palette.
    if (lblWarn->palette().color(QPalette::Window) == background && lblWarn->text() == text)
        return;
    QPalette palette = lblWarn->palette();
    palette.setColor(QPalette::Window, background);
    lblWarn->setPalette(palette);
    lblWarn->setText(text);
}

} // namespace zol
