// A real Change batch in a child process, for the crash and ending tests:
//
//   batch_driver FOLDER PREFIX DIGITS KILL_AT
//
// Starts the window with a scripted host in FOLDER and runs a Change batch
// with PREFIX and DIGITS over it. After every file it writes one byte to its
// standard output, so the parent can follow the batch; with KILL_AT above 0 it
// kills itself with SIGKILL right after its KILL_AT-th file, as a crash would.
// A request to end by signal (SIGTERM, SIGHUP) closes the window, as in the
// program. Exits with 0 when the batch ends without a message, else prints
// the messages to standard error and exits with 2.
#include "platform/termination.h"
#include "tests/support/scripted_host.h"
#include "ui/frmzol.h"

#include <QApplication>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

int main(int argc, char **argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: batch_driver FOLDER PREFIX DIGITS KILL_AT\n");
        return 64;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString prefix = QString::fromLocal8Bit(argv[2]);
    const QString digits = QString::fromLocal8Bit(argv[3]);
    const long killAt = std::strtol(argv[4], nullptr, 10);

    zol::test::ScriptedHost host;
    host.folder = folder;
    long renamed = 0;
    host.onPendingEvents = [&] {
        ++renamed;
        const char progress = '.';
        if (write(STDOUT_FILENO, &progress, 1) != 1)
            std::abort();
        if (renamed == killAt)
            raise(SIGKILL);
        QCoreApplication::processEvents();
    };

    zol::frmZOL window(host);
    const zol::TerminationRequests endRequests([&] { window.close(); });
    window.Form_Load();
    const zol::Controls &c = window.controls();
    c.optChange->setChecked(true);
    c.txtDigits->setText(digits);
    c.txtChange->setText(prefix);
    c.cmdGoChange->click();

    if (host.messages.isEmpty())
        return 0;
    std::fprintf(stderr, "%s\n", qPrintable(host.messages.join(QLatin1Char('\n'))));
    return 2;
}
