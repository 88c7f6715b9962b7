// The least a Qt Widgets program does to show a window, ending once it is shown.
#include "bench/shown_exit.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ExitWhenShown exitWhenShown;
    app.installEventFilter(&exitWhenShown);
    QWidget window;
    window.resize(607, 363);
    window.show();
    return app.exec();
}
