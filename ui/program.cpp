#include "ui/program.h"

#include "platform/qt_host.h"
#include "ui/frmzol.h"

#include <QApplication>

namespace zol {

void nameProgram()
{
    QApplication::setApplicationName(QStringLiteral("zol"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.zol"));
}

int runProgram(QApplication &app)
{
    nameProgram();

    QtHost host;
    frmZOL window(host);
    window.Form_Load();
    return app.exec();
}

} // namespace zol
