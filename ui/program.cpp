#include "ui/program.h"

#include "platform/qt_host.h"
#include "ui/command_line.h"
#include "ui/frmzol.h"

#include <QApplication>

#include <cstdio>

namespace zol {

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
    if (line.exitStatus) {
        std::fputs(line.output.toLocal8Bit().constData(), *line.exitStatus == 0 ? stdout : stderr);
        return *line.exitStatus;
    }

    QtHost host;
    frmZOL window(host);
    window.setStartFolder([&] { return startFolder(line, host); });
    window.Form_Load();
    return app.exec();
}

} // namespace zol
