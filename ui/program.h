#pragma once

class QApplication;

namespace zol {

// Names the program to the desktop, which finds its icon and desktop entry by
// these names.
void nameProgram();

// Runs the program in app: names it, starts the window on the desktop's host
// and returns when the event loop ends.
int runProgram(QApplication &app);

} // namespace zol
