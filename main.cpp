#include "platform/qt_host.h"
#include "ui/frmzol.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zol"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.zol"));

    zol::QtHost host;
    zol::frmZOL window(host);
    window.Form_Load();
    return app.exec();
}
