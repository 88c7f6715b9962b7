// zol's own start (as main.cpp), ending once the window is shown.
#include "bench/shown_exit.h"
#include "platform/translations.h"
#include "ui/command_line.h"
#include "ui/program.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    zol::installTranslations();
    ExitWhenShown exitWhenShown;
    app.installEventFilter(&exitWhenShown);
    return zol::runProgram(app, zol::programArguments(argc, argv));
}
