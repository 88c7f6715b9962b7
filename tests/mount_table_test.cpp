// The drive list's volumes, read from a mount table of the test's own.
#include "fs/volumes.h"
#include "names/encoding.h"
#include "tests/support/qt_printers.h"

#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <gtest/gtest.h>

namespace zol::fs {
namespace {

struct TableCase {
    const char *name;
    QByteArray line;
    QStringList mountPoints; // besides the root, which is always there
};

void PrintTo(const TableCase &t, std::ostream *out)
{
    *out << t.name;
}

class MountTable : public testing::TestWithParam<TableCase> {};

TEST_P(MountTable, ListsTheVolumesAUserWorksOn)
{
    const TableCase &t = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile table(dir.path() + QStringLiteral("/mounts"));
    ASSERT_TRUE(table.open(QIODevice::WriteOnly));
    table.write("/dev/sda1 / ext4 rw 0 0\n" + t.line + "\n");
    table.close();
    EXPECT_EQ(readMountPoints(table.fileName()), QStringList{QStringLiteral("/")} + t.mountPoints);
}

INSTANTIATE_TEST_SUITE_P(Lines, MountTable, testing::Values(
    TableCase{"Disk", "/dev/sdb1 /media/stick vfat rw 0 0", {QStringLiteral("/media/stick")}},
    TableCase{"EscapedBlank", "/dev/sdb1 /media/my\\040stick vfat rw 0 0", {QStringLiteral("/media/my stick")}},
    TableCase{"NotUtf8", "tmpfs /mnt/vol\xff tmpfs rw 0 0", {decodeName("/mnt/vol\xff")}},
    TableCase{"FuseShare", "host:/ /mnt/share fuse.sshfs rw 0 0", {QStringLiteral("/mnt/share")}},
    TableCase{"KernelPseudo", "proc /proc proc rw 0 0", {}},
    TableCase{"UnderSys", "none /sys/fs/x tmpfs rw 0 0", {}},
    TableCase{"DevTree", "udev /dev/shm tmpfs rw 0 0", {}},
    TableCase{"Twice", "/dev/sda1 / ext4 rw 0 0", {}},
    TableCase{"ShortLine", "garbage", {}}));

TEST(MountTable, WithoutATableThereIsTheRoot)
{
    EXPECT_EQ(readMountPoints(QStringLiteral("/nonexistent/mounts")), QStringList{QStringLiteral("/")});
}

// The type of a folder's volume is found by its device number, whatever the
// mount point's name, and the optional tags before " - " are passed over.
TEST(MountTable, GivesTheTypeOfTheVolumeThatHoldsAFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct stat st {};
    ASSERT_EQ(stat(QFile::encodeName(dir.path()).constData(), &st), 0);
    const QByteArray device = QByteArray::number(major(st.st_dev)) + ':' + QByteArray::number(minor(st.st_dev));
    QFile table(dir.path() + QStringLiteral("/mountinfo"));
    ASSERT_TRUE(table.open(QIODevice::WriteOnly));
    table.write("21 1 0:999999 / / rw - ext4 /dev/sda1 rw\n"
                "22 21 " + device + " / /elsewhere rw shared:1 master:2 - fuse.sshfs host:/ rw\n");
    table.close();
    EXPECT_EQ(volumeType(dir.path(), table.fileName()), QStringLiteral("fuse.sshfs"));
    EXPECT_EQ(volumeType(dir.path() + QStringLiteral("/missing"), table.fileName()), QString());
    EXPECT_EQ(volumeType(dir.path(), QStringLiteral("/nonexistent/mountinfo")), QString());

    // A changed root's table lists only the mounts under that root.
    QFile rootless(dir.path() + QStringLiteral("/mountinfo-of-a-chroot"));
    ASSERT_TRUE(rootless.open(QIODevice::WriteOnly));
    rootless.write("21 1 0:999999 / /proc rw - proc proc rw\n");
    rootless.close();
    EXPECT_EQ(volumeType(dir.path(), rootless.fileName()), QString());
}

} // namespace
} // namespace zol::fs
