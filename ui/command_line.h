#pragma once

#include "names/failure.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace zol {

class Host;

// What the command line asks of this start. An option is added here and in
// parseCommandLine(), and nowhere else: none changes the window.
struct CommandLine {
    // The folder named on the command line, as given (it may be relative).
    std::optional<QString> folder;
    // Without a folder named, the home folder rather than the program's own:
    // the desktop's menu starts the program so, as it names no folder.
    bool homeByDefault = false;

    // The journal's commands, answered on the terminal without a window:
    // --undo (in the folder named, when one is), --history, and --dry-run
    // with --undo.
    enum class Journal { None, Undo, History };
    Journal journal = Journal::None;
    bool dryRun = false;

    // Set when the command line is answered on the terminal instead (help,
    // the version, or a wrong use): print output, then end with this status.
    std::optional<int> exitStatus;
    QString output;
    // The help asked for with Qt's own options (--help-all), which only Qt
    // prints: see printHelpWithQtOptions(). output holds the help without them.
    bool withQtOptions = false;
};

// The arguments left once Qt has taken its own, their bytes kept (see
// decodeName).
QStringList programArguments(int argc, char *argv[]);

// Reads the program's arguments, its own name first.
CommandLine parseCommandLine(const QStringList &arguments);

// Prints the help with Qt's own options on stdout and ends the program with
// status 0, opening no window, with or without a display.
[[noreturn]] void printHelpWithQtOptions(const CommandLine &line);

// The failure to open the start folder: it names the folder as a shell would
// have it typed, and the system's reason.
Failure startFolderFailure(const QString &folder, const Failure &reason);

// The folder the window opens at start: the folder named, joined to the
// current folder when relative; else the home folder when asked for; else
// the program's own. Throws zol::Failure when that folder cannot be found.
QString startFolder(const CommandLine &line, const Host &host);

} // namespace zol
