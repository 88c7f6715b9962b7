// Faults that hold even for root: a read-only mount and an immutable entry.
// A batch, a single rename and a delete there fail with the system's text and
// change nothing. Where the machine cannot make the fault, the case says so
// and is skipped.
#include "tests/support/raw_files.h"
#include "tests/support/window_fixture.h"

#include <QDir>

#include <linux/fs.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>

namespace zol::test {
namespace {

using Contents = std::map<QByteArray, QByteArray>;

// The three commands that write to the folder, each over the file a.txt.
struct Command {
    const char *name;
    void (*run)(const Controls &c);
};

void selectFirst(const Controls &c)
{
    c.File1->setListIndex(0);
}

const Command kCommands[] = {
    {"batch", [](const Controls &c) {
         c.optAdd->setChecked(true);
         c.txtChange->setText(QStringLiteral("x"));
         c.cmdGoChange->click();
     }},
    {"single rename", [](const Controls &c) {
         selectFirst(c);
         c.txtFName->setText(QStringLiteral("c.txt"));
         c.cmdRename->click();
     }},
    {"delete", [](const Controls &c) {
         selectFirst(c);
         c.cmdDelete->click();
     }},
};

class FaultTest : public WindowTest {
protected:
    // Runs every command in the window's folder and expects each to fail
    // with text, leaving the files of source as they were.
    void expectEveryCommandRefused(const QByteArray &source, const QString &text)
    {
        const Contents before = rawContents(source);
        for (const Command &command : kCommands) {
            SCOPED_TRACE(command.name);
            host.messages.clear();
            command.run(c());
            EXPECT_EQ(host.messages, QStringList{text});
            EXPECT_EQ(rawContents(source), before);
        }
    }
};

class ReadOnlyMount : public FaultTest {
protected:
    void SetUp() override
    {
        FaultTest::SetUp();
        if (geteuid() != 0)
            GTEST_SKIP() << "mounting needs root";
        // A mount namespace of the test's own keeps the mount from being seen
        // by, or left behind for, anyone else; without one it is undone in
        // TearDown.
        if (unshare(CLONE_NEWNS) == 0)
            mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr);
        ASSERT_TRUE(QDir(temp.path()).mkdir(QStringLiteral("files")));
        ASSERT_TRUE(QDir(temp.path()).mkdir(QStringLiteral("mounted")));
        writeRaw(files() + "/a.txt", "a");
        writeRaw(files() + "/b.txt", "b");
        if (mount(files().constData(), mounted().constData(), nullptr, MS_BIND, nullptr) != 0)
            GTEST_SKIP() << "cannot bind-mount here: " << std::strerror(errno);
        isMounted = true;
        if (mount(nullptr, mounted().constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
            GTEST_SKIP() << "cannot make the mount read-only: " << std::strerror(errno);
        const int probe = ::open((mounted() + "/probe").constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (probe >= 0) {
            ::close(probe);
            GTEST_SKIP() << "the read-only mount still takes writes";
        }
    }

    void TearDown() override
    {
        if (isMounted) {
            EXPECT_EQ(umount2(mounted().constData(), MNT_DETACH), 0) << std::strerror(errno);
        }
        FaultTest::TearDown();
    }

    QByteArray files() const { return nativeOf(temp.path() + QStringLiteral("/files")); }
    QByteArray mounted() const { return nativeOf(temp.path() + QStringLiteral("/mounted")); }

    bool isMounted = false;
};

TEST_F(ReadOnlyMount, EveryCommandFailsAndChangesNothing)
{
    host.folder = temp.path() + QStringLiteral("/mounted");
    start();
    ASSERT_EQ(listed(), (QStringList{QStringLiteral("a.txt"), QStringLiteral("b.txt")}));
    expectEveryCommandRefused(files(), QStringLiteral("Read-only file system"));
    EXPECT_EQ(rawContents(files()), (Contents{{"a.txt", "a"}, {"b.txt", "b"}}));
}

// The immutable flag on a file, or on the folder itself (which freezes its
// entries). The flag is always taken off again, so the folder can be removed.
class Immutable : public FaultTest, public testing::WithParamInterface<const char *> {
protected:
    void TearDown() override
    {
        if (!frozen.isEmpty()) {
            EXPECT_TRUE(setImmutable(frozen, false)) << std::strerror(errno);
        }
        FaultTest::TearDown();
    }

    static bool setImmutable(const QByteArray &path, bool on)
    {
        const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            return false;
        int flags = 0;
        bool done = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            done = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        const int error = errno;
        ::close(fd);
        errno = error;
        return done;
    }

    QByteArray frozen;
};

TEST_P(Immutable, EveryCommandFailsAndChangesNothing)
{
    const QByteArray dir = nativeOf(temp.path());
    writeRaw(dir + "/a.txt", "a");
    writeRaw(dir + "/b.txt", "b");
    const QByteArray target = QByteArray(GetParam()) == "folder" ? dir : dir + "/a.txt";
    if (!setImmutable(target, true))
        GTEST_SKIP() << "cannot make an entry immutable here: " << std::strerror(errno);
    frozen = target;
    start();
    expectEveryCommandRefused(dir, QStringLiteral("Operation not permitted"));
    EXPECT_EQ(rawContents(dir), (Contents{{"a.txt", "a"}, {"b.txt", "b"}}));
}

INSTANTIATE_TEST_SUITE_P(Entries, Immutable, testing::Values("file", "folder"),
    [](const testing::TestParamInfo<const char *> &info) { return std::string(info.param); });

} // namespace
} // namespace zol::test
