// While a batch waits on a slow rename (a network share, a failing disk),
// what its journal has written down reaches the disk all the same, at least
// once a second: a power cut then loses no more than the undo of the last
// second's renames. The slow rename is staged from outside the program, by
// strace delaying one renameat2 of the batch, and strace tells which thread
// synced the journal while it waited.
#include "tests/safety/driver_process.h"
#include "tests/support/raw_files.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/wait.h>

namespace zol::test {
namespace {

// The second rename takes this long, in microseconds.
constexpr int kSlowRename = 3000000;

TEST(WaitingBatch, ItsRecordsReachTheDiskWhileARenameIsSlow)
{
    const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
    if (strace.isEmpty())
        GTEST_SKIP() << "strace is not installed";
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QString folder = temp.path() + QStringLiteral("/photos/");
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const char *name : {"a.jpg", "b.jpg", "c.jpg"})
        writeRaw(nativeOf(folder) + name, name);
    const QString log = temp.path() + QStringLiteral("/strace.log");

    QProcess driver;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_STATE_HOME"), temp.path() + QStringLiteral("/state"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // LeakSanitizer cannot look at a process that strace traces, and ends it
    // with a failure; the other tests' batches look for leaks.
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       environment.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
    driver.setProcessEnvironment(environment);
    driver.start(strace, {QStringLiteral("-f"), QStringLiteral("-qq"), QStringLiteral("-o"), log,
                          QStringLiteral("-e"), QStringLiteral("trace=renameat2,fdatasync"),
                          QStringLiteral("-e"), QStringLiteral("inject=renameat2:delay_enter=%1:when=2").arg(kSlowRename),
                          QStringLiteral(ZOL_BATCH_DRIVER), folder, QStringLiteral("img"), QStringLiteral("3"),
                          QStringLiteral("0")});
    ASSERT_TRUE(driver.waitForFinished(60000)) << "the batch did not end";
    ASSERT_EQ(driver.exitCode(), 0) << driver.readAllStandardError().toStdString();
    ASSERT_EQ(rawContents(nativeOf(folder)).count("img002.jpg"), 1u);

    // The batch's thread waits in its second rename; another of its threads
    // syncs the journal meanwhile.
    QFile traced(log);
    ASSERT_TRUE(traced.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = traced.readAll().split('\n');
    QByteArray batchThread;
    bool waiting = false;
    bool syncedWhileWaiting = false;
    for (const QByteArray &line : lines) {
        const QByteArray thread = line.left(line.indexOf(' '));
        if (line.contains("renameat2(") && line.contains("\"b.jpg\"") && line.contains("<unfinished")) {
            batchThread = thread;
            waiting = true;
        } else if (waiting && thread == batchThread && line.contains("renameat2 resumed")) {
            waiting = false;
        } else if (waiting && thread != batchThread && line.contains("fdatasync(") && line.contains("= 0")) {
            syncedWhileWaiting = true;
        }
    }
    EXPECT_FALSE(batchThread.isEmpty()) << "no slow rename of b.jpg was traced:\n" << lines.join('\n').toStdString();
    EXPECT_TRUE(syncedWhileWaiting) << lines.join('\n').toStdString();
}

} // namespace
} // namespace zol::test
