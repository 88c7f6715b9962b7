#include "ui/command_line.h"
#include "ui/program.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    return zol::runProgram(app, zol::programArguments(argc, argv));
}
