// A desktop asks the program to end with SIGTERM at logout, a terminal with
// SIGHUP when it goes: a running batch then ends as Exit ends it, between two
// files, and leaves nothing behind, not even on FAT, where the new name is
// reserved as an empty file before the file is renamed onto it.
#include "tests/safety/driver_process.h"
#include "tests/support/raw_files.h"
#include "tests/support/volume.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <map>
#include <thread>

#include <sys/wait.h>

namespace zol::test {
namespace {

// Enough files that the batch is still running when the signal comes.
constexpr int kFiles = 100;
constexpr int kDoneBeforeTheSignal = 10;

struct EndingCase {
    const char *name;
    int signal;
};

void PrintTo(const EndingCase &t, std::ostream *out)
{
    *out << t.name;
}

class EndedBatch : public testing::TestWithParam<EndingCase> {};

TEST_P(EndedBatch, EndsBetweenTwoFilesAndLeavesNothingBehind)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const Volume volume(VolumeKind::Fat, temp.path());
    if (!volume.mounted())
        GTEST_SKIP() << "FAT cannot be mounted here: " << volume.reason().toStdString();
    // A folder of its own: the root folder of a small FAT holds few entries.
    const QByteArray folder = nativeOf(volume.path()) + "/photos/";
    ASSERT_EQ(mkdir(folder.constData(), 0755), 0);
    std::map<QByteArray, QByteArray> contentOf; // by the name the batch gives
    for (int i = 0; i < kFiles; ++i) {
        const QByteArray content = "photo " + QByteArray::number(i);
        writeRaw(folder + QString::asprintf("f%04d.jpg", i).toUtf8(), content);
        contentOf[QString::asprintf("n%05d.jpg", i + 1).toUtf8()] = content;
    }

    int progress = -1;
    const pid_t child = startDriver(QString::fromUtf8(folder), QStringLiteral("n"), 5, 0, &progress);
    ASSERT_GT(child, 0);
    awaitProgress(progress, kDoneBeforeTheSignal);
    // Into the next file's rename rather than between two files.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    kill(child, GetParam().signal);
    awaitProgress(progress, kFiles + 1); // to the end of the pipe: the driver is gone
    close(progress);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "ended with status " << status;

    const std::map<QByteArray, QByteArray> after = rawContents(folder);
    EXPECT_EQ(after.size(), std::size_t(kFiles)) << "an entry was lost or left behind";
    int renamed = 0;
    for (int i = 0; i < kFiles; ++i) {
        const QByteArray old = QString::asprintf("f%04d.jpg", i).toUtf8();
        const QByteArray batchName = QString::asprintf("n%05d.jpg", i + 1).toUtf8();
        const bool isRenamed = after.count(batchName) != 0;
        renamed += isRenamed;
        // The files renamed are the first ones, each once and whole.
        EXPECT_EQ(isRenamed, !after.count(old)) << old.toStdString();
        EXPECT_EQ(after.count(isRenamed ? batchName : old) ? after.at(isRenamed ? batchName : old) : QByteArray(),
                  contentOf[batchName])
            << old.toStdString();
    }
    testing::Test::RecordProperty("renamed", renamed);
    EXPECT_GE(renamed, kDoneBeforeTheSignal);
    EXPECT_LT(renamed, kFiles) << "the batch did not end";
}

INSTANTIATE_TEST_SUITE_P(Signals, EndedBatch, testing::Values(
    EndingCase{"Logout", SIGTERM},
    EndingCase{"TerminalGone", SIGHUP}));

} // namespace
} // namespace zol::test
