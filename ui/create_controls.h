#pragma once

#include "controls/form.h"

class QWidget;

namespace zol {

// The window as it is built before anything is read or wired: its frame, title,
// icon and size.
void setUpWindow(QWidget *window);

// Builds the controls on window into c: their places, fonts, colours, fitted
// captions, names for screen readers and tab order.
void createControls(QWidget *window, Controls &c);

} // namespace zol
