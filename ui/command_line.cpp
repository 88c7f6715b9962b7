#include "ui/command_line.h"

#include "fs/places.h"
#include "names/encoding.h"
#include "names/failure.h"
#include "names/names.h"
#include "platform/host.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

#include <cerrno>

namespace zol {

namespace {

// QCommandLineParser's own status for a wrong use is 1; a wrong use of a
// command is 2 by the usual convention.
constexpr int kWrongUse = 2;

const QString kHomeByDefault = QStringLiteral("home-by-default");
const QString kUndo = QStringLiteral("undo");
const QString kHistory = QStringLiteral("history");
const QString kDryRun = QStringLiteral("dry-run");

// The text may quote what was typed, as the terminal is to show it.
CommandLine wrongUse(const QString &text)
{
    CommandLine line;
    line.exitStatus = kWrongUse;
    line.output = terminalText(text) + QLatin1Char('\n');
    return line;
}

} // namespace

QStringList programArguments(int argc, char *argv[])
{
    // QCoreApplication::arguments() would turn bytes that are not UTF-8
    // into U+FFFD, naming another folder.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << decodeName(QByteArray(argv[i]));
    return arguments;
}

CommandLine parseCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Renames the files of one folder."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addOption(QCommandLineOption(
        kHomeByDefault, QStringLiteral("Without a folder, open the home folder instead of the program's own.")));
    parser.addOption(QCommandLineOption(
        kUndo, QStringLiteral("Put back the names of the last batch or rename not yet undone (the last made in the "
                              "folder, when one is named), and open no window.")));
    parser.addOption(QCommandLineOption(
        kHistory, QStringLiteral("List the batches and renames that can be undone, and open no window.")));
    parser.addOption(QCommandLineOption(kDryRun, QStringLiteral("With --undo: say what it would do, and change nothing.")));
    parser.addPositionalArgument(QStringLiteral("folder"), QStringLiteral("The folder to open, or to undo in."),
                                 QStringLiteral("[folder]"));

    CommandLine line;
    if (!parser.parse(arguments))
        return wrongUse(parser.errorText());
    if (parser.isSet(help) || parser.isSet(version)) {
        line.exitStatus = 0;
        line.output = parser.isSet(help) ? parser.helpText()
                                         : QCoreApplication::applicationName() + QLatin1Char(' ')
                + QCoreApplication::applicationVersion() + QLatin1Char('\n');
        return line;
    }
    const QStringList folders = parser.positionalArguments();
    if (folders.size() > 1)
        return wrongUse(QStringLiteral("Only one folder can be opened."));
    if (!folders.isEmpty())
        line.folder = folders.front();
    line.homeByDefault = parser.isSet(kHomeByDefault);
    line.dryRun = parser.isSet(kDryRun);
    if (parser.isSet(kUndo) && parser.isSet(kHistory))
        return wrongUse(QStringLiteral("--undo and --history go one at a time."));
    if (parser.isSet(kUndo))
        line.journal = CommandLine::Journal::Undo;
    if (parser.isSet(kHistory))
        line.journal = CommandLine::Journal::History;
    if (line.dryRun && line.journal != CommandLine::Journal::Undo)
        return wrongUse(QStringLiteral("--dry-run goes with --undo."));
    if (line.journal == CommandLine::Journal::History && line.folder)
        return wrongUse(QStringLiteral("--history takes no folder."));
    return line;
}

QString startFolder(const CommandLine &line, const Host &host)
{
    if (!line.folder)
        return line.homeByDefault ? fs::homeFolder() : host.programFolder();
    const QString &folder = *line.folder;
    // As the system takes an empty path: it names no folder, not the current one.
    if (folder.isEmpty())
        throw Failure::fromErrno(ENOENT);
    if (folder.startsWith(QLatin1Char('/')))
        return QDir::cleanPath(folder);
    return QDir::cleanPath(asFolder(fs::currentFolder()) + folder);
}

} // namespace zol
