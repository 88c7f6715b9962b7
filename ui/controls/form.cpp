/*
 * Two helpers: one rereads the file list before showing its count, the other sets a label's
 * warning colour and text together.
 */
#include "ui/controls/form.h"

namespace zol {

void RefreshFiles(const Controls &c)
{
    c.File1->Refresh();
    c.lblFCount->setText(QString::number(c.File1->ListCount()));
}

void showWarning(QLabel *lblWarn, bool warn)
{
    QPalette palette = lblWarn->palette();
    palette.setColor(QPalette::Window, warn ? QColor(255, 255, 0) : QColor(192, 192, 192));
    lblWarn->setPalette(palette);
    lblWarn->setText(warn ? QStringLiteral("WARN!") : QString());
}

} // namespace zol
