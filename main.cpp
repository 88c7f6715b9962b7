#include "ui/command_line.h"
#include "ui/program.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // Answered before Qt looks for a display, so that they work over ssh
    // and in a console.
    if (const std::optional<int> status = zol::runJournalCommand(argc, argv))
        return *status;
    const std::unique_ptr<QApplication> app = zol::startProgram(argc, argv);
    return zol::runProgram(*app, zol::programArguments(argc, argv));
}
