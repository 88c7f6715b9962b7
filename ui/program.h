#pragma once

#include <QStringList>

class QApplication;

namespace zol {

// Names the program to the desktop, which finds its icon and desktop entry by
// these names.
void nameProgram();

// Runs the program in app with its arguments (see programArguments()):
// names it, starts the window on the desktop's host and returns when the
// event loop ends, or answers the command line on the terminal.
int runProgram(QApplication &app, const QStringList &arguments);

} // namespace zol
