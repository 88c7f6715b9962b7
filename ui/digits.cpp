#include "ui/frmzol.h"

#include "names/names.h"

namespace zol {

void frmZOL::txtDigits_Change()
{
    const double value = numericValue(c.txtDigits->Text());
    if (value > 9) {
        host.beep();
        c.txtDigits->setFocus();
        return;
    }
    const double whole = roundHalfEven(value);
    if (whole >= 1 && whole <= 9)
        c.VSC->setValue(static_cast<int>(whole));
}

void frmZOL::txtDigits_LostFocus()
{
    // A value with no text form (too large for a number) keeps the text typed.
    if (const QString text = numberText(numericValue(c.txtDigits->Text())); !text.isEmpty())
        c.txtDigits->setText(text);
    const double value = numericValue(c.txtDigits->Text());
    if (value > 0 && value <= 9)
        return;
    host.beep();
    c.txtDigits->setFocus();
}

void frmZOL::VSC_Change()
{
    c.txtDigits->setText(QString::number(c.VSC->value()));
}

} // namespace zol
