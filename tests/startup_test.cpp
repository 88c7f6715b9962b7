// What the program finds out about itself when it starts: the folder that
// holds it, whatever its bytes, and whether another copy of it runs.
#include "fs/fs.h"
#include "platform/qt_host.h"
#include "tests/support/qt_printers.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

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

struct LockCase {
    const char *name;
    Folder folder;
    const char *leftBehind; // a lock file found there, or null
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
    if (t.leftBehind) {
        QFile lock(path);
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
        lock.write(t.leftBehind);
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
    EXPECT_EQ(claimInstanceLock(lock), t.starts);
    if (t.folder != Folder::Plain)
        umount2(QFile::encodeName(folder).constData(), MNT_DETACH);
}

INSTANTIATE_TEST_SUITE_P(States, InstanceLock, testing::Values(
    LockCase{"NoLock", Folder::Plain, nullptr, false, true},
    LockCase{"LiveCopy", Folder::Plain, nullptr, true, false},
    LockCase{"EmptyLockFile", Folder::Plain, "", false, true},
    LockCase{"GarbageLockFile", Folder::Plain, "garbage\n\x01\x02", false, true},
    LockCase{"ReadOnlyFolder", Folder::ReadOnly, nullptr, false, true},
    LockCase{"FullFolder", Folder::Full, nullptr, false, true}));

} // namespace
} // namespace zol
