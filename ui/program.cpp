#include "ui/program.h"

#include "platform/qt_host.h"
#include "ui/frmzol.h"

#include <QApplication>

namespace zol {

int runProgram(QApplication &app)
{
    QApplication::setApplicationName(QStringLiteral("zol"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.zol"));

    QtHost host;
    frmZOL window(host);
    window.Form_Load();
    return app.exec();
}

} // namespace zol
