// What the toolkit needs to show zol's window: the same window and controls,
// built by the window's own code, shown as zol shows them, with no folder read
// and no handler wired. zol's start-up is timed against it.
#include "bench/shown_exit.h"
#include "controls/form.h"
#include "ui/create_controls.h"
#include "ui/program.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ExitWhenShown exitWhenShown;
    app.installEventFilter(&exitWhenShown);
    zol::nameProgram();
    QWidget window;
    zol::setUpWindow(&window);
    zol::Controls c;
    zol::createControls(&window, c);
    // The controls as the window shows them once it has started.
    c.lblWarn->showWarning(false);
    c.Drive1->setFocus();
    window.show();
    return app.exec();
}
