#include "ui/program.h"

#include "fs/folder_read_ahead.h"
#include "names/failure.h"
#include "names/names.h"
#include "platform/application_start.h"
#include "platform/qt_host.h"
#include "platform/termination.h"
#include "platform/translations.h"
#include "ui/command_line.h"
#include "ui/frmzol.h"
#include "undo/undo.h"

#include <QApplication>
#include <QCoreApplication>

#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

#include <unistd.h>

namespace zol {

namespace {

// The lines of an answer a message box shows; the terminal shows them all.
constexpr qsizetype kBoxLines = 30;

bool hasTerminal()
{
    return isatty(STDIN_FILENO) || isatty(STDOUT_FILENO) || isatty(STDERR_FILENO);
}

bool hasDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// Prints the command line's answer on the terminal, and gives its status.
int answerOnTerminal(const CommandLine &line)
{
    if (line.withQtOptions)
        printHelpWithQtOptions(line);
    std::fputs(line.output.toLocal8Bit().constData(), *line.exitStatus == 0 ? stdout : stderr);
    return *line.exitStatus;
}

// The summary of an undo, also in a message box for a start from the desktop,
// which shows no terminal. Without a display the terminal's answer stands.
void showInBox(int argc, char *argv[], const undo::Answer &answer)
{
    const std::unique_ptr<QApplication> app = startApplication(argc, argv, [&] { return answer.exitStatus; });
    nameProgram();
    QStringList lines = answer.output.trimmed().split(QLatin1Char('\n'));
    if (lines.size() > kBoxLines) {
        // The first lines and the summary, the last one; the count of the
        // lines between.
        const QString summary = lines.last();
        const qsizetype shown = kBoxLines - 2;
        const qsizetype leftOut = lines.size() - 1 - shown;
        const QString more = QCoreApplication::translate("Undo", "... and %n more", nullptr, int(leftOut));
        lines = lines.mid(0, shown) + QStringList{more, summary};
    }
    QtHost host;
    host.message(lines.join(QLatin1Char('\n')));
}

// Starts reading the start folder, to go on while the window is built. Only
// a copy that may run reads it: one that finds another running says so and
// ends, and a share that does not answer must not keep it from ending.
std::optional<fs::FolderReadAhead> readStartFolderAhead(const CommandLine &line, Host &host)
{
    if (!host.claimSingleInstance())
        return std::nullopt;
    try {
        // The file list starts with the plain files only.
        return fs::FolderReadAhead(asFolder(startFolder(line, host)), fs::ListedAttributes{});
    } catch (const Failure &) {
        // The window finds the start folder again and tells why it failed.
        return std::nullopt;
    }
}

} // namespace

void nameProgram()
{
    QApplication::setApplicationName(QStringLiteral("zol"));
    QApplication::setApplicationVersion(QStringLiteral(ZOL_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.zol"));
}

int runProgram(QApplication &app, const QStringList &arguments)
{
    nameProgram();
    const CommandLine line = parseCommandLine(arguments);
    if (line.exitStatus)
        return answerOnTerminal(line);

    QtHost host;
    std::optional<frmZOL> window;
    // A desktop's request to end closes the window, as Exit does. It is
    // taken from the event loop, so one that comes while the instance lock
    // is taken and the window built is answered once the window is there.
    const TerminationRequests endRequests([&] {
        if (window)
            window->close();
    });
    std::optional<fs::FolderReadAhead> startReading = readStartFolderAhead(line, host);
    window.emplace(host);
    window->setStartFolder([&] { return startFolder(line, host); });
    window->setStartReading(std::move(startReading));
    window->Form_Load();
    return app.exec();
}

namespace {

// Whether the command line is answered without a window: the help and the
// version; a wrong use where no window can open (where there is a display,
// Qt first takes its own arguments and the command line is read again); and
// the journal's commands.
bool answeredWithoutWindow(const CommandLine &line)
{
    if (line.exitStatus)
        return *line.exitStatus == 0 || !hasDisplay();
    return line.journal != CommandLine::Journal::None;
}

// What the command line answered without a window: its status, and what is
// left to show once its application has ended, as each makes one of its own:
// the help, the version or a wrong use (Qt's help with Qt's options among
// them), or the undo's answer in a message box.
struct TerminalAnswer {
    int exitStatus = 0;
    std::optional<CommandLine> line;
    std::optional<undo::Answer> forBox;
};

TerminalAnswer answerWithoutWindow(int argc, char *argv[])
{
    const CommandLine line = parseCommandLine(programArguments(argc, argv));
    if (line.exitStatus)
        return {*line.exitStatus, line, std::nullopt};
    undo::Answer answer = line.journal == CommandLine::Journal::Undo ? undo::undoLast(line.folder, line.dryRun)
                                                                     : undo::history();
    std::fputs(answer.output.toLocal8Bit().constData(), answer.exitStatus == 2 ? stderr : stdout);
    const int status = answer.exitStatus;
    if (line.journal == CommandLine::Journal::Undo && !hasTerminal() && hasDisplay())
        return {status, std::nullopt, std::move(answer)};
    return {status, std::nullopt, std::nullopt};
}

} // namespace

std::optional<int> runJournalCommand(int argc, char *argv[])
{
    // The version names the program without a window too.
    nameProgram();
    // The window's start makes no application before its own: the command
    // line is read once as it stands to tell, and again to answer in the
    // user's language.
    if (!answeredWithoutWindow(parseCommandLine(programArguments(argc, argv))))
        return std::nullopt;
    TerminalAnswer answer;
    {
        // Translations need an application; this one looks for no display,
        // and ends before any other is made. It gets a copy of the
        // arguments, which an application may change.
        int coreArgc = argc;
        std::vector<char *> coreArgv(argv, argv + argc + 1);
        const QCoreApplication core(coreArgc, coreArgv.data());
        installTranslations();
        answer = answerWithoutWindow(argc, argv);
    }
    if (answer.line)
        return answerOnTerminal(*answer.line);
    if (answer.forBox)
        showInBox(argc, argv, *answer.forBox);
    return answer.exitStatus;
}

std::unique_ptr<QApplication> startProgram(int &argc, char *argv[])
{
    return startApplication(argc, argv, [&] {
        // A command line that needs no window is answered all the same.
        const CommandLine line = parseCommandLine(programArguments(argc, argv));
        if (line.exitStatus)
            return answerOnTerminal(line);
        std::fputs(qPrintable(noDisplayMessage() + QLatin1Char('\n')), stderr);
        return 1;
    });
}

} // namespace zol
