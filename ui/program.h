#pragma once

#include <QStringList>

#include <memory>
#include <optional>

class QApplication;

namespace zol {

// Names the program to the desktop, which finds its icon and desktop entry by
// these names.
void nameProgram();

// Runs the program in app with its arguments (see programArguments()):
// names it, starts the window on the desktop's host and returns when the
// event loop ends, or answers the command line on the terminal.
int runProgram(QApplication &app, const QStringList &arguments);

// Answers the journal's commands (--undo, --history) before any window or
// display is asked for: on the terminal, or, started without one, in a
// message box as well; and, without a display, any command line that needs
// no window. Gives the exit status, or none for a start of the window.
std::optional<int> runJournalCommand(int argc, char *argv[]);

// The application for the window. Where no display answers, the process
// ends here: with one line on stderr that says a desktop session is needed,
// and status 1; or, for a command line that needs no window, its answer.
std::unique_ptr<QApplication> startProgram(int &argc, char *argv[]);

} // namespace zol
