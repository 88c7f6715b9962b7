// What the program finds out about itself when it starts: the folder that
// holds it, whatever its bytes, and whether another copy of it runs.
#include "platform/qt_host.h"
#include "tests/support/qt_printers.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <future>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zol {
namespace {

TEST(ProgramFolder, KeepsTheBytesOfAFolderThatIsNotUtf8)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QByteArray odd = QFile::encodeName(temp.path()) + "/bad\xff" "dir";
    ASSERT_EQ(mkdir(odd.constData(), 0755), 0);
    const QByteArray copy = odd + "/program_folder";
    std::filesystem::copy_file(ZOL_PROGRAM_FOLDER_TOOL, copy.constData());
    std::filesystem::permissions(copy.constData(), std::filesystem::perms::owner_all);
    // Qt cannot name such a path to start it; the shell takes its bytes.
    FILE *tool = popen(("'" + copy + "'").constData(), "r");
    ASSERT_NE(tool, nullptr);
    QByteArray printed;
    char buffer[4096];
    while (const std::size_t count = std::fread(buffer, 1, sizeof buffer, tool))
        printed.append(buffer, qsizetype(count));
    EXPECT_EQ(pclose(tool), 0);
    EXPECT_EQ(printed, odd);
    std::filesystem::remove_all(odd.constData());
}

// The runtime folder the lock is made in, in each state a desktop may leave it.
enum class Folder { Plain, ReadOnly, Full };

// What is found where the lock is made, left by a crash or a meddling user.
enum class Left { Nothing, LockFile, Fifo, Folder, DanglingLink };

struct LockCase {
    const char *name;
    Folder folder;
    Left left;
    const char *content; // of the lock file left
    bool heldByThisLiveProcess;
    bool starts;
};

void PrintTo(const LockCase &t, std::ostream *out)
{
    *out << t.name;
}

class InstanceLock : public testing::TestWithParam<LockCase> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(temp.isValid());
        folder = temp.path() + QStringLiteral("/runtime");
        ASSERT_TRUE(QDir().mkdir(folder));
    }

    // A small volume of the test's own at the folder, in a mount namespace
    // of its own so that nobody else sees it; false where that cannot be.
    bool mountVolume(const char *options)
    {
        if (geteuid() != 0 || unshare(CLONE_NEWNS) != 0)
            return false;
        mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr);
        return mount("zol-test", QFile::encodeName(folder).constData(), "tmpfs", 0, options) == 0;
    }

    void fillFolder()
    {
        QFile filler(folder + QStringLiteral("/filler"));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }

    QTemporaryDir temp;
    QString folder;
};

TEST_P(InstanceLock, OnlyALiveCopyRefusesTheStart)
{
    const LockCase &t = GetParam();
    const QString path = folder + QStringLiteral("/zol.lock");
    const QByteArray nativePath = QFile::encodeName(path);
    switch (t.left) {
    case Left::Nothing:
        break;
    case Left::LockFile: {
        QFile lock(path);
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
        lock.write(t.content);
        break;
    }
    case Left::Fifo:
        ASSERT_EQ(mkfifo(nativePath.constData(), 0600), 0);
        break;
    case Left::Folder:
        ASSERT_EQ(mkdir(nativePath.constData(), 0700), 0);
        break;
    case Left::DanglingLink:
        ASSERT_EQ(symlink("no-such-lock", nativePath.constData()), 0);
        break;
    }
    QLockFile otherCopy(path);
    if (t.heldByThisLiveProcess) {
        ASSERT_TRUE(otherCopy.tryLock(0));
    }
    switch (t.folder) {
    case Folder::Plain:
        break;
    case Folder::ReadOnly:
        if (geteuid() != 0) {
            ASSERT_EQ(chmod(QFile::encodeName(folder).constData(), 0555), 0);
            break;
        }
        if (!mountVolume("ro"))
            GTEST_SKIP() << "no read-only volume can be mounted here (needs root and mount namespaces)";
        break;
    case Folder::Full:
        if (!mountVolume("size=64k"))
            GTEST_SKIP() << "no small volume can be mounted here to fill (needs root and mount namespaces)";
        fillFolder();
        break;
    }
    QLockFile lock(path);
    auto claim = std::async(std::launch::async, [&] { return claimInstanceLock(lock); });
    if (claim.wait_for(std::chrono::seconds(10)) == std::future_status::timeout) {
        // A reader or a writer stuck opening a FIFO goes on once the other
        // end has been opened; the test ends so.
        do {
            for (const int end : {O_RDONLY, O_WRONLY}) {
                if (const int fd = open(nativePath.constData(), end | O_NONBLOCK); fd >= 0)
                    close(fd);
            }
        } while (claim.wait_for(std::chrono::milliseconds(100)) == std::future_status::timeout);
        FAIL() << "the start hangs on the lock";
    }
    EXPECT_EQ(claim.get(), t.starts);
    if (t.folder != Folder::Plain)
        umount2(QFile::encodeName(folder).constData(), MNT_DETACH);
}

INSTANTIATE_TEST_SUITE_P(States, InstanceLock, testing::Values(
    LockCase{"NoLock", Folder::Plain, Left::Nothing, "", false, true},
    LockCase{"LiveCopy", Folder::Plain, Left::Nothing, "", true, false},
    LockCase{"EmptyLockFile", Folder::Plain, Left::LockFile, "", false, true},
    LockCase{"GarbageLockFile", Folder::Plain, Left::LockFile, "garbage\n\x01\x02", false, true},
    LockCase{"Fifo", Folder::Plain, Left::Fifo, "", false, true},
    LockCase{"Folder", Folder::Plain, Left::Folder, "", false, true},
    LockCase{"DanglingLink", Folder::Plain, Left::DanglingLink, "", false, true},
    LockCase{"ReadOnlyFolder", Folder::ReadOnly, Left::Nothing, "", false, true},
    LockCase{"FullFolder", Folder::Full, Left::Nothing, "", false, true}));

} // namespace
} // namespace zol
