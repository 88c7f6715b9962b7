// A batch killed at any moment leaves every file whole, under its old name or
// under exactly the name the batch gives it, and nothing else in the folder;
// on a volume without the no-replace flag and hard links (FAT), at most one
// more entry: the empty file that reserves the name of the file in flight.
// `zol --undo` then puts back exactly the names the folder had, the empty
// file removed where the journal proves it is the reservation, and named
// where the batch was killed before it could write that down.
#include "tests/safety/driver_process.h"
#include "tests/support/qt_printers.h"
#include "tests/support/raw_files.h"
#include "tests/support/volume.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <map>
#include <random>
#include <set>
#include <sys/wait.h>
#include <thread>
#include <utility>

namespace zol::test {
namespace {

constexpr int kDigits = 5;
const QString kPrefix = QStringLiteral("Shot_");

// One file of the folder before the batch: its name and a content no other
// file has, so a file is recognised by its content wherever it ends up.
struct Original {
    QString name;
    QByteArray content;
    QString batchName; // the name the finished batch gives it
};

// Names of several shapes: upper-case extensions, no dot, several dots, and
// names the batch itself will want, so some files get the numbered names.
QString nameFor(int i, int files, std::mt19937 &random)
{
    switch (random() % 5) {
    case 0:
        return QStringLiteral("IMG_%1.JPG").arg(i);
    case 1:
        return QStringLiteral("notes %1.Txt").arg(i);
    case 2:
        return QStringLiteral("README%1").arg(i);
    case 3:
        return QStringLiteral("backup.%1.tar.GZ").arg(i);
    default:
        return QStringLiteral("shot_%1.jpg").arg(i % files + 1, kDigits, 10, QLatin1Char('0'));
    }
}

std::vector<Original> makeOriginals(int count, std::mt19937 &random)
{
    std::vector<Original> files;
    std::set<QString> taken;
    for (int i = 0; files.size() < std::size_t(count); ++i) {
        const QString name = nameFor(i, count, random);
        if (!taken.insert(name).second)
            continue;
        QByteArray content = "file " + QByteArray::number(i) + '\n';
        content += QByteArray(int(random() % 64), char('a' + i % 26));
        files.push_back({name, content, {}});
    }
    return files;
}

// What the batch does, worked out here on names alone rather than by the
// program's own sort and free-name search, so a fault in those cannot hide:
// the list in its order, letter case ignored and the exact name breaking
// ties (all these names are plain ASCII); then for each file its counted name
// in lower case, "stem (n) .ext" for the first n that is free when the name is
// taken by a file present at its step.
void planBatch(std::vector<Original> &files)
{
    std::vector<Original *> order;
    for (Original &file : files)
        order.push_back(&file);
    std::sort(order.begin(), order.end(), [](const Original *a, const Original *b) {
        return std::pair(a->name.toLower(), a->name) < std::pair(b->name.toLower(), b->name);
    });
    std::set<QString> present;
    for (const Original &file : files)
        present.insert(file.name);
    for (std::size_t p = 0; p < order.size(); ++p) {
        Original &file = *order[p];
        const QString counter = QString::number(p + 1);
        const QString stem = (kPrefix + QString(kDigits - counter.size(), QLatin1Char('0')) + counter).toLower();
        const QString ext = file.name.mid(file.name.lastIndexOf(QLatin1Char('.')) + 1).toLower();
        QString free = stem + QLatin1Char('.') + ext;
        for (int n = 1; present.count(free); ++n)
            free = stem + QStringLiteral(" (%1) .").arg(n) + ext;
        present.erase(file.name);
        present.insert(free);
        file.batchName = free;
    }
}

// How a volume is crashed on: how many files, how long one file's rename may
// take there (the test's kill falls anywhere within it), and whether an empty
// reservation may be left at the batch name of a file still under its old name.
struct CrashVolume {
    int files;
    int microsecondsPerFile;
    bool reservations;
};

// Kills a batch over files in folder (the program's folder, ending in "/")
// and checks what is left; files are the files as they were.
void crashBatch(const QString &folder, unsigned seed, const CrashVolume &volume, std::vector<Original> &files)
{
    std::mt19937 random(seed);
    const QByteArray raw = nativeOf(folder);
    const int count = volume.files;
    files = makeOriginals(count, random);
    planBatch(files);
    for (const Original &file : files)
        writeRaw(raw + nativeOf(file.name), file.content);

    // Even seeds: the driver kills itself right after its N-th file. Odd
    // seeds: the test kills it at a moment of its own, somewhere after the
    // N-th file has been reported.
    const bool selfKill = seed % 2 == 0;
    const long n = long(random() % count) + (selfKill ? 1 : 0);
    const auto extraWait = std::chrono::microseconds(random() % volume.microsecondsPerFile);
    SCOPED_TRACE(testing::Message() << "seed " << seed << (selfKill ? ": kills itself after file " : ": killed after file ")
                                    << n << " + " << extraWait.count() << " us");

    int progress = -1;
    const pid_t child = startDriver(folder, kPrefix, kDigits, selfKill ? n : 0, &progress);
    ASSERT_GT(child, 0);
    if (!selfKill) {
        awaitProgress(progress, n);
        std::this_thread::sleep_for(extraWait);
        kill(child, SIGKILL);
    }
    awaitProgress(progress, count + 1); // to the end of the pipe: the driver is gone
    close(progress);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    if (selfKill || WIFEXITED(status)) {
        // Only the test's own kill may come too late; the batch then ended cleanly.
        ASSERT_EQ(selfKill, WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
        if (WIFEXITED(status)) {
            ASSERT_EQ(WEXITSTATUS(status), 0);
        }
    }

    // Each content exactly once, each under its old or its batch name.
    std::map<QByteArray, const Original *> byContent;
    for (const Original &file : files)
        byContent[file.content] = &file;
    const std::map<QByteArray, QByteArray> after = rawContents(raw);
    std::set<const Original *> seen;
    std::vector<QString> reserved;
    long renamed = 0;
    for (const auto &[name, content] : after) {
        const QString shown = QString::fromUtf8(name);
        if (volume.reservations && content.isEmpty()) {
            reserved.push_back(shown);
            continue;
        }
        const auto found = byContent.find(content);
        if (found == byContent.end()) {
            ADD_FAILURE() << "unknown entry " << name.toStdString() << " holding " << content.left(40).toStdString();
            continue;
        }
        const Original &file = *found->second;
        EXPECT_TRUE(seen.insert(&file).second) << "content of " << file.name.toStdString() << " twice";
        EXPECT_TRUE(shown == file.name || shown == file.batchName)
            << file.name.toStdString() << " is now " << name.toStdString() << ", the batch names it "
            << file.batchName.toStdString();
        if (shown == file.batchName)
            ++renamed;
    }
    EXPECT_EQ(seen.size(), files.size()) << "files were lost";
    EXPECT_LE(reserved.size(), 1u) << "more than one empty file";
    for (const QString &name : reserved) {
        const auto inFlight = std::find_if(files.begin(), files.end(), [&](const Original &file) {
            return file.batchName == name && after.count(nativeOf(file.name));
        });
        EXPECT_NE(inFlight, files.end()) << "the empty file " << name.toStdString() << " reserves no file in flight";
    }
    testing::Test::RecordProperty("renamed", int(renamed));
    testing::Test::RecordProperty("reserved", int(reserved.size()));
    if (selfKill) {
        EXPECT_EQ(renamed, n);
    }
}

// Runs `zol --undo` as from a console: no display, nothing of Qt's set.
void undoFromConsole(const QString &folder, const std::vector<Original> &files)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    QProcess undo;
    undo.setProcessEnvironment(env);
    undo.start(QStringLiteral(ZOL_PROGRAM), {QStringLiteral("--undo")});
    ASSERT_TRUE(undo.waitForFinished(120000));
    const QByteArray output = undo.readAllStandardOutput() + undo.readAllStandardError();
    EXPECT_EQ(undo.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(undo.exitCode(), 0) << output.toStdString();
    std::map<QByteArray, QByteArray> before;
    for (const Original &file : files)
        before[nativeOf(file.name)] = file.content;
    // The empty file left, named as the terminal shows it (these names need
    // at most quotes).
    std::map<QByteArray, QByteArray> after = rawContents(nativeOf(folder));
    const auto isNamedAsLeft = [&](const auto &entry) {
        const QByteArray &name = entry.first;
        return entry.second.isEmpty() && !before.count(name)
            && (output.contains(name + " is left as it is: an empty file")
                || output.contains('\'' + name + "' is left as it is: an empty file"));
    };
    EXPECT_LE(std::erase_if(after, isNamedAsLeft), 1u) << output.toStdString();
    EXPECT_EQ(after, before) << output.toStdString();
}

class CrashedBatch : public testing::TestWithParam<unsigned> {};

TEST_P(CrashedBatch, LeavesEveryFileWholeUnderItsOldOrItsBatchNameAndUndoPutsBackEveryName)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QString folder = temp.path() + QLatin1Char('/');
    std::vector<Original> files;
    ASSERT_NO_FATAL_FAILURE(crashBatch(folder, GetParam(), {2000, 3000, false}, files));
    undoFromConsole(folder, files);
}

INSTANTIATE_TEST_SUITE_P(Seeds, CrashedBatch, testing::Range(1u, 31u));

// FAT through FUSE is slow with many files in one folder: fewer files, fewer seeds.
class CrashedBatchOnFat : public testing::TestWithParam<unsigned> {};

TEST_P(CrashedBatchOnFat, LeavesEveryFileWholeAndAtMostOneReservationAndUndoPutsBackEveryName)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const Volume volume(VolumeKind::Fat, temp.path());
    if (!volume.mounted())
        GTEST_SKIP() << "FAT cannot be mounted here: " << volume.reason().toStdString();
    const QString folder = volume.path() + QLatin1Char('/');
    std::vector<Original> files;
    ASSERT_NO_FATAL_FAILURE(crashBatch(folder, GetParam(), {200, 100000, true}, files));
    undoFromConsole(folder, files);
}

INSTANTIATE_TEST_SUITE_P(Seeds, CrashedBatchOnFat, testing::Range(1u, 7u));

} // namespace
} // namespace zol::test
