// zol's own start (see main.cpp), ending once the window is shown.
#include "bench/shown_exit.h"
#include "platform/qt_host.h"
#include "ui/frmzol.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ExitWhenShown exitWhenShown;
    app.installEventFilter(&exitWhenShown);
    QApplication::setApplicationName(QStringLiteral("zol"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.zol"));

    zol::QtHost host;
    zol::frmZOL window(host);
    window.Form_Load();
    return app.exec();
}
