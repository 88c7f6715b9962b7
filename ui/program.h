#pragma once

class QApplication;

namespace zol {

// Runs the program in app: names it, starts the window on the desktop's host
// and returns when the event loop ends.
int runProgram(QApplication &app);

} // namespace zol
