#pragma once

#include <QString>

class QWidget;

namespace zol {

// The caption a control shows, access-key marks included; empty for a
// control without one.
QString captionOf(const QWidget *control);

// Where the control's caption does not fit its place at its font, gives the
// control alone the largest smaller font in which it does: a narrower face of
// the family first, then smaller sizes, not below 7 pt. The place stays as
// laid out.
void shrinkFontToFitCaption(QWidget *control);

} // namespace zol
