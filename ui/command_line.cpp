#include "ui/command_line.h"

#include "fs/places.h"
#include "names/encoding.h"
#include "names/failure.h"
#include "names/names.h"
#include "platform/application_start.h"
#include "platform/host.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace zol {

namespace {

// QCommandLineParser's own status for a wrong use is 1; a wrong use of a
// command is 2 by the usual convention.
constexpr int kWrongUse = 2;

const QString kHelp = QStringLiteral("help");
const QString kHelpAll = QStringLiteral("help-all");
const QString kVersion = QStringLiteral("version");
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

void describeOptions(QCommandLineParser &parser)
{
    parser.setApplicationDescription(QCoreApplication::translate("CommandLine", "Renames the files of one folder."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(QCommandLineOption(
        kHomeByDefault, QCoreApplication::translate(
                            "CommandLine", "Without a folder, open the home folder instead of the program's own.")));
    parser.addOption(QCommandLineOption(
        kUndo, QCoreApplication::translate("CommandLine",
                                           "Put back the names of the last batch or rename not yet undone (the last "
                                           "made in the folder, when one is named), and open no window.")));
    parser.addOption(QCommandLineOption(
        kHistory, QCoreApplication::translate(
                      "CommandLine", "List the batches and renames that can be undone, and open no window.")));
    parser.addOption(QCommandLineOption(
        kDryRun, QCoreApplication::translate("CommandLine", "With --undo: say what it would do, and change nothing.")));
    parser.addPositionalArgument(
        QCoreApplication::translate("CommandLine", "folder", "the argument's name in the help"),
        QCoreApplication::translate("CommandLine", "The folder to open, or to undo in."),
        QCoreApplication::translate("CommandLine", "[folder]", "the argument in the help's usage line"));
}

// Qt's help names the program by the path it was started by, or by a
// placeholder before the application is made; it is named as it is typed.
// The usage line is Qt's, in Qt's words for the user's language: the program
// is named where that line puts it.
QString helpNamingTheProgram(const QCommandLineParser &parser)
{
    // Qt's own text, translated by Qt's translations: held in a constant, so
    // that the program's translation files do not take it in.
    static constexpr char kQtUsage[] = "Usage: %1";
    const QString qtUsage = QCoreApplication::translate("QCommandLineParser", kQtUsage);
    const QString usage = qtUsage.left(qtUsage.indexOf(QLatin1String("%1")));
    const QString namedByQt = usage
        + (QCoreApplication::instance() ? QCoreApplication::arguments().constFirst()
                                        : QStringLiteral("<executable_name>"));
    QString text = parser.helpText();
    if (text.startsWith(namedByQt))
        text.replace(0, namedByQt.size(), usage + QCoreApplication::applicationName());
    return text;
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
    describeOptions(parser);
    CommandLine line;
    if (!parser.parse(arguments))
        return wrongUse(parser.errorText());
    if (parser.isSet(kHelp) || parser.isSet(kHelpAll)) {
        line.exitStatus = 0;
        line.output = helpNamingTheProgram(parser);
        line.withQtOptions = parser.isSet(kHelpAll);
        return line;
    }
    if (parser.isSet(kVersion)) {
        line.exitStatus = 0;
        line.output = QCoreApplication::applicationName() + QLatin1Char(' ') + QCoreApplication::applicationVersion()
            + QLatin1Char('\n');
        return line;
    }
    const QStringList folders = parser.positionalArguments();
    if (folders.size() > 1)
        return wrongUse(QCoreApplication::translate("CommandLine", "Only one folder can be opened."));
    if (!folders.isEmpty())
        line.folder = folders.front();
    line.homeByDefault = parser.isSet(kHomeByDefault);
    line.dryRun = parser.isSet(kDryRun);
    if (parser.isSet(kUndo) && parser.isSet(kHistory))
        return wrongUse(QCoreApplication::translate("CommandLine", "--undo and --history go one at a time."));
    if (parser.isSet(kUndo))
        line.journal = CommandLine::Journal::Undo;
    if (parser.isSet(kHistory))
        line.journal = CommandLine::Journal::History;
    if (line.dryRun && line.journal != CommandLine::Journal::Undo)
        return wrongUse(QCoreApplication::translate("CommandLine", "--dry-run goes with --undo."));
    if (line.journal == CommandLine::Journal::History && line.folder)
        return wrongUse(QCoreApplication::translate("CommandLine", "--history takes no folder."));
    return line;
}

void printHelpWithQtOptions(const CommandLine &line)
{
    // Qt lists its own options only in the help it prints itself, and only
    // where an application of its GUI is made: without one, it is made on the
    // offscreen platform, which needs no display and shows no window. Where
    // even that cannot start, the help without them is printed.
    static QByteArray name = QCoreApplication::applicationName().toLocal8Bit();
    static char platform[] = "-platform";
    static char offscreen[] = "offscreen";
    static char *argv[] = {name.data(), platform, offscreen, nullptr};
    static int argc = 3;
    std::unique_ptr<QApplication> app;
    if (!QCoreApplication::instance()) {
        app = startApplication(argc, argv, [&] {
            std::fputs(line.output.toLocal8Bit().constData(), stdout);
            return 0;
        });
    }
    QCommandLineParser parser;
    describeOptions(parser);
    // It prints the help and ends the program.
    parser.process(QStringList{QCoreApplication::applicationName(), QStringLiteral("--") + kHelpAll});
    std::abort();
}

Failure startFolderFailure(const QString &folder, const Failure &reason)
{
    const QString named = shellQuoted(QDir::cleanPath(folder));
    return Failure(
        QCoreApplication::translate("CommandLine", "The folder %1 cannot be opened: %2").arg(named, reason.text()),
        reason.errorNumber());
}

QString startFolder(const CommandLine &line, const Host &host)
{
    if (!line.folder)
        return line.homeByDefault ? fs::homeFolder() : host.programFolder();
    const QString &folder = *line.folder;
    // As the system takes an empty path: it names no folder, not the current one.
    if (folder.isEmpty())
        throw startFolderFailure(folder, Failure::fromErrno(ENOENT));
    if (folder.startsWith(QLatin1Char('/')))
        return QDir::cleanPath(folder);
    return QDir::cleanPath(asFolder(fs::currentFolder()) + folder);
}

} // namespace zol
