// The window on every kind of volume a desktop mounts: the kernel's own file
// systems, NTFS, FAT and exFAT through FUSE, FUSE pass-throughs and unions,
// a network share, encrypted vaults, a cloud mount and archives. First what
// each volume answers and how a file is renamed there; then each batch mode,
// the single rename, the delete, a race and the undo of each run with the
// program's folder on the volume: no file is ever lost, doubled or replaced,
// every name comes back, and a volume that ignores letter case is obeyed;
// last, two undos at once. A volume the machine cannot mount is skipped
// with its reason.
#include "fs/file_identity.h"
#include "fs/journal_entry.h"
#include "fs/journal_folder.h"
#include "fs/journal_reader.h"
#include "fs/journal_writer.h"
#include "fs/rename_entry.h"
#include "fs/volumes.h"
#include "names/encoding.h"
#include "names/failure.h"
#include "tests/safety/driver_process.h"
#include "tests/support/held_call.h"
#include "tests/support/own_journal.h"
#include "tests/support/raw_files.h"
#include "tests/support/volume.h"
#include "tests/support/window_fixture.h"
#include "undo/undo.h"

#include <QTest>

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

namespace zol::test {
namespace {

using Contents = std::map<QByteArray, QByteArray>;

// A FUSE volume whose library hides a file replaced while open (the
// reservation, renamed over) as .fuse_hidden* and removes it only once the
// kernel has released it, a moment after the close. The folder's contents
// once that has happened, or as they stand after ten seconds.
Contents volumeContents(const QByteArray &folder)
{
    const auto isHidden = [](const auto &entry) { return entry.first.startsWith(".fuse_hidden"); };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (;;) {
        Contents contents = rawContents(folder);
        if (std::none_of(contents.begin(), contents.end(), isHidden) || std::chrono::steady_clock::now() > deadline)
            return contents;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

const VolumeType &typeOf(VolumeKind kind)
{
    return *std::find_if(std::begin(kVolumeTypes), std::end(kVolumeTypes),
                         [kind](const VolumeType &type) { return type.kind == kind; });
}

// The window, started on a volume mounted for the test.
class VolumeWindowTest : public WindowTest {
protected:
    void mountVolume(const VolumeType &type)
    {
        volume = std::make_unique<Volume>(type.kind, temp.path());
        if (!volume->mounted())
            GTEST_SKIP() << type.name << " cannot be mounted here: " << volume->reason().toStdString();
        folder = volume->path() + QLatin1Char('/');
        host.folder = volume->path();
    }

    void TearDown() override
    {
        // The window lets go of the volume before it is unmounted.
        window.reset();
        volume.reset();
        WindowTest::TearDown();
    }

    QByteArray raw() const { return nativeOf(volume->path()); }

    QByteArray raw(const char *name) const { return raw() + '/' + name; }

    // Empties the volume, of lost+found too.
    void empty()
    {
        for (const QByteArray &name : rawEntries(raw())) {
            const QByteArray path = raw() + '/' + name;
            ASSERT_TRUE(unlink(path.constData()) == 0 || rmdir(path.constData()) == 0) << name.toStdString();
        }
    }

    // Starts the window on an empty volume with files that hold their own names.
    void startOn(const std::vector<const char *> &names)
    {
        window.reset();
        empty();
        QStringList files;
        for (const char *name : names)
            files << QString::fromUtf8(name);
        start(files);
    }

    std::unique_ptr<Volume> volume;
};

// ---- What each volume answers, and the way a file is renamed there

struct WayCase {
    VolumeKind kind;
    const char *mountType; // as the mount table names it
    int flagAnswer;        // renameat2 with the no-replace flag: 0 or the error
    int linkAnswer;        // link() where the flag is refused: 0 or the error
    bool ownInode;         // where link() works: the new name is numbered on its own
    const char *refusal;   // what Rename says where it renames nothing
};

void PrintTo(const WayCase &c, std::ostream *out)
{
    *out << typeOf(c.kind).name;
}

// As measured on each. The flag where it is taken; else a hard link proved
// to be the file; else the new name reserved, and the file renamed over it;
// else nothing renamed.
const WayCase kWays[] = {
    {VolumeKind::Tmpfs, "tmpfs", 0, 0, false, nullptr},
    {VolumeKind::Ext4, "ext4", 0, 0, false, nullptr},
    {VolumeKind::Xfs, "xfs", 0, 0, false, nullptr},
    {VolumeKind::Gocryptfs, "fuse.gocryptfs", 0, 0, false, nullptr},
    {VolumeKind::Ntfs, "fuse", EINVAL, 0, false, nullptr},
    {VolumeKind::Bindfs, "fuse", EINVAL, 0, false, nullptr},
    {VolumeKind::Encfs, "fuse.encfs", EINVAL, 0, false, nullptr},
    {VolumeKind::Sshfs, "fuse.sshfs", EINVAL, 0, true, nullptr},
    {VolumeKind::Mergerfs, "fuse.mergerfs", EINVAL, 0, true, nullptr},
    {VolumeKind::Fat, "fuse.fusefat", EINVAL, EPERM, false, nullptr},
    {VolumeKind::Exfat, "fuseblk", EINVAL, EPERM, false, nullptr},
    {VolumeKind::FuseZip, "fuse.fuse-zip", EINVAL, EPERM, false, nullptr},
    {VolumeKind::Cryfs, "fuse.cryfs", EINVAL, ERANGE, false, nullptr},
    {VolumeKind::Archivemount, "fuse.archivemount", EINVAL, ENOENT, false, nullptr},
    {VolumeKind::Rclone, "fuse.rclone", EINVAL, EIO, false,
     "Not renamed: the volume (fuse.rclone) offers no rename that is sure not to replace a file."},
};

// The volumes the window suite runs on: those that rename, but for one whose
// every mount takes seconds, which its row above covers.
std::vector<VolumeType> windowVolumes()
{
    std::vector<VolumeType> types;
    std::copy_if(std::begin(kVolumeTypes), std::end(kVolumeTypes), std::back_inserter(types), [](const VolumeType &type) {
        return !type.slowToMount && std::any_of(std::begin(kWays), std::end(kWays), [&](const WayCase &c) {
            return c.kind == type.kind && !c.refusal;
        });
    });
    return types;
}

int answerOf(int result)
{
    return result == 0 ? 0 : errno;
}

class VolumeWays : public VolumeWindowTest, public testing::WithParamInterface<WayCase> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        mountVolume(typeOf(GetParam().kind));
    }
};

TEST_P(VolumeWays, AnswerAsMeasuredAndRenameTheirWay)
{
    const WayCase &c = GetParam();
    EXPECT_EQ(fs::volumeType(volume->path()), QLatin1String(c.mountType));
    empty();
    writeRaw(raw("probe.txt"), "probe");
    const QByteArray probe = raw("probe.txt");
    const QByteArray other = raw("other.txt");
    const int flag = answerOf(renameat2(AT_FDCWD, probe.constData(), AT_FDCWD, other.constData(), RENAME_NOREPLACE));
    EXPECT_EQ(flag, c.flagAnswer) << std::strerror(flag);
    if (flag == 0) {
        ASSERT_EQ(renameat2(AT_FDCWD, other.constData(), AT_FDCWD, probe.constData(), RENAME_NOREPLACE), 0);
    } else {
        const int linked = answerOf(link(probe.constData(), other.constData()));
        EXPECT_EQ(linked, c.linkAnswer) << std::strerror(linked);
        struct stat probeStat {};
        struct stat otherStat {};
        if (linked == 0) {
            ASSERT_EQ(lstat(probe.constData(), &probeStat), 0);
            ASSERT_EQ(lstat(other.constData(), &otherStat), 0);
            EXPECT_EQ(probeStat.st_ino != otherStat.st_ino, c.ownInode);
            ASSERT_EQ(unlink(other.constData()), 0);
        }
    }

    // The single rename's way and the batch's, each on a file of its own.
    writeRaw(raw("single.txt"), "single bytes");
    writeRaw(raw("batch.txt"), "batch bytes");
    const auto said = [](const std::function<void()> &rename) {
        try {
            rename();
        } catch (const Failure &failure) {
            return failure.text();
        }
        return QStringLiteral("renamed");
    };
    const QString expected = QString::fromUtf8(c.refusal ? c.refusal : "renamed");
    EXPECT_EQ(said([&] { fs::renameEntry(fs::RenamingFolder(folder), QStringLiteral("single.txt"), QStringLiteral("single2.txt")); }),
              expected);
    EXPECT_EQ(said([&] { EXPECT_TRUE(fs::renameIfFree(fs::RenamingFolder(folder), "batch.txt", QStringLiteral("batch2.txt"))); }),
              expected);
    const Contents renamed{{"batch2.txt", "batch bytes"}, {"probe.txt", "probe"}, {"single2.txt", "single bytes"}};
    const Contents unchanged{{"batch.txt", "batch bytes"}, {"probe.txt", "probe"}, {"single.txt", "single bytes"}};
    EXPECT_EQ(volumeContents(raw()), c.refusal ? unchanged : renamed);
}

INSTANTIATE_TEST_SUITE_P(Volumes, VolumeWays, testing::ValuesIn(kWays),
    [](const testing::TestParamInfo<WayCase> &info) { return std::string(typeOf(info.param.kind).name); });

// ---- The window on each volume that renames

class VolumeTest : public VolumeWindowTest, public testing::WithParamInterface<VolumeType> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        mountVolume(GetParam());
    }
};

// ---- Each batch mode over files with clashes, exact and in letter case only

struct BatchCase {
    const char *name;
    const char *mode;
    const char *prefix;
    std::vector<const char *> files; // each holds its own name
    Contents after;                  // where letter case counts
    Contents afterIgnoringCase;      // where it does not
};

const BatchCase kBatches[] = {
    {"Add", "add", "x", {"A.txt", "B.TXT", "xa.txt", "XB.txt"},
     {{"xa (1) .txt", "A.txt"}, {"xb.txt", "B.TXT"}, {"xxa.txt", "xa.txt"}, {"xxb.txt", "XB.txt"}},
     {{"xa (1) .txt", "A.txt"}, {"xb (1) .txt", "B.TXT"}, {"xxa.txt", "xa.txt"}, {"xxb.txt", "XB.txt"}}},
    {"Subtract", "sub", "x", {"XA.txt", "a.txt", "xB.txt", "b.TXT"},
     {{"a (1) .txt", "XA.txt"}, {"a.txt", "a.txt"}, {"b.txt", "xB.txt"}, {"b.TXT", "b.TXT"}},
     {{"a (1) .txt", "XA.txt"}, {"a.txt", "a.txt"}, {"b (1) .txt", "xB.txt"}, {"b.TXT", "b.TXT"}}},
    {"Change", "change", "N", {"a.JPG", "b.jpg", "N001.jpg", "n002.jpg"},
     {{"n001.jpg", "a.JPG"}, {"n002 (1) .jpg", "b.jpg"}, {"n003.jpg", "N001.jpg"}, {"n004.jpg", "n002.jpg"}},
     {{"n001 (1) .jpg", "a.JPG"}, {"n002 (1) .jpg", "b.jpg"}, {"n003.jpg", "N001.jpg"}, {"n004.jpg", "n002.jpg"}}},
};

TEST_P(VolumeTest, EveryBatchModeRenamesEveryFileWithoutReplacingOne)
{
    for (const BatchCase &batch : kBatches) {
        SCOPED_TRACE(batch.name);
        startOn(batch.files);
        host.messages.clear();
        go(batch.mode, batch.prefix);
        EXPECT_EQ(host.messages, QStringList());
        EXPECT_EQ(volumeContents(raw()), GetParam().ignoresCase ? batch.afterIgnoringCase : batch.after);
    }
}

// ---- Each batch and the single rename taken back

TEST_P(VolumeTest, UndoPutsBackEveryNameOfEachBatchAndOfTheSingleRename)
{
    const auto undoesExactly = [&](const Contents &before) {
        const undo::Answer answer = undo::undoLast(std::nullopt, false);
        EXPECT_EQ(answer.exitStatus, 0) << answer.output.toStdString();
        EXPECT_EQ(volumeContents(raw()), before);
    };
    for (const BatchCase &batch : kBatches) {
        SCOPED_TRACE(batch.name);
        startOn(batch.files);
        const Contents before = volumeContents(raw());
        go(batch.mode, batch.prefix);
        ASSERT_NE(volumeContents(raw()), before);
        undoesExactly(before);
    }
    startOn({"one.txt", "two.txt"});
    const Contents before = volumeContents(raw());
    select(QStringLiteral("one.txt"));
    c().txtFName->setText(QStringLiteral("three.txt"));
    c().cmdRename->click();
    ASSERT_NE(volumeContents(raw()), before);
    undoesExactly(before);
    EXPECT_EQ(host.messages, QStringList());
}

// ---- The single rename and the delete

TEST_P(VolumeTest, SingleRenameObeysTheVolumeAndDeleteRemovesOneFile)
{
    startOn({"a.txt", "b.txt"});
    select(QStringLiteral("a.txt"));
    c().txtFName->setText(QStringLiteral("c.txt"));
    c().cmdRename->click();
    EXPECT_EQ(volumeContents(raw()), (Contents{{"b.txt", "b.txt"}, {"c.txt", "a.txt"}}));

    // A name another file holds is refused with a beep.
    select(QStringLiteral("b.txt"));
    c().txtFName->setText(QStringLiteral("c.txt"));
    c().cmdRename->click();
    EXPECT_EQ(host.beeps, 1);

    // A new spelling of the file's own name is held by the file itself where
    // the volume ignores letter case: no warning, and the file is renamed,
    // on every volume, and can be put back.
    const Contents before = volumeContents(raw());
    c().txtFName->setText(QStringLiteral("B.txt"));
    EXPECT_TRUE(c().lblWarn->text().isEmpty());
    c().cmdRename->click();
    const Contents renamed{{"B.txt", "b.txt"}, {"c.txt", "a.txt"}};
    EXPECT_EQ(host.beeps, 1);
    EXPECT_EQ(volumeContents(raw()), renamed);
    const undo::Answer answer = undo::undoLast(std::nullopt, false);
    EXPECT_EQ(answer.exitStatus, 0) << answer.output.toStdString();
    EXPECT_EQ(volumeContents(raw()), before);
    c().cmdRefresh->click();

    select(QStringLiteral("c.txt"));
    c().cmdDelete->click();
    Contents left = before;
    left.erase("c.txt");
    EXPECT_EQ(volumeContents(raw()), left);
    EXPECT_EQ(host.messages, QStringList());
}

// ---- Another program takes names between the listing and the renames

TEST_P(VolumeTest, ANameTakenAfterTheListingIsNeverReplaced)
{
    startOn({"a.txt", "b.txt", "c.txt"});
    takeNameAfterTheListing(host, folder + QStringLiteral("xb.txt"), [&](const QByteArray &target) {
        writeRaw(target, "intruder");
        EXPECT_EQ(mkdir(QFile::encodeName(folder + QStringLiteral("xc.txt")).constData(), 0755), 0);
    });
    go("add", "x");
    EXPECT_EQ(host.messages, QStringList{QStringLiteral("File exists")});
    EXPECT_EQ(volumeContents(raw()), (Contents{{"c.txt", "c.txt"}, {"xa.txt", "a.txt"}, {"xb (1) .txt", "b.txt"},
                                              {"xb.txt", "intruder"}, {"xc.txt", "<folder>"}}));
}

INSTANTIATE_TEST_SUITE_P(Volumes, VolumeTest, testing::ValuesIn(windowVolumes()),
    [](const testing::TestParamInfo<VolumeType> &info) { return std::string(info.param.name); });

// ---- A file changed on the server of a share whose attributes are cached

class ShareTest : public VolumeWindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        mountVolume(typeOf(VolumeKind::Sshfs));
    }

    QByteArray onServer(const char *name) const { return nativeOf(volume->backing()) + '/' + name; }

    void appendOnServer(const char *name, const QByteArray &bytes) const
    {
        const int fd = ::open(onServer(name).constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
        ASSERT_GE(fd, 0) << std::strerror(errno);
        ASSERT_EQ(::write(fd, bytes.constData(), size_t(bytes.size())), bytes.size());
        ::close(fd);
    }

    void touchOnServer(const char *name) const
    {
        const timespec later[2] = {{1000000000, 0}, {1000000000, 0}};
        ASSERT_EQ(utimensat(AT_FDCWD, onServer(name).constData(), later, 0), 0) << std::strerror(errno);
    }
};

TEST_F(ShareTest, AFileChangedOnTheServerIsRenamedWhole)
{
    startOn({"a.txt", "b.txt"});
    appendOnServer("a.txt", " and more");
    touchOnServer("b.txt");
    // As over a network, the share still shows what it last saw.
    struct stat cached {};
    ASSERT_EQ(lstat(raw("a.txt").constData(), &cached), 0);
    EXPECT_EQ(cached.st_size, 5);
    go("add", "x");
    EXPECT_EQ(host.messages, QStringList());
    EXPECT_EQ(volumeContents(raw()), (Contents{{"xa.txt", "a.txt and more"}, {"xb.txt", "b.txt"}}));

    appendOnServer("xa.txt", " again");
    select(QStringLiteral("xa.txt"));
    c().txtFName->setText(QStringLiteral("c.txt"));
    c().cmdRename->click();
    EXPECT_EQ(host.messages, QStringList());
    EXPECT_EQ(listed(), (QStringList{QStringLiteral("c.txt"), QStringLiteral("xb.txt")}));
    EXPECT_EQ(volumeContents(raw()), (Contents{{"c.txt", "a.txt and more again"}, {"xb.txt", "b.txt"}}));
}

// ---- What FAT and exFAT refuse

class StickTest : public VolumeWindowTest, public testing::WithParamInterface<VolumeType> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        mountVolume(GetParam());
    }
};

// The names are refused as names, not as files that went missing.
TEST_P(StickTest, ANameTheVolumeDoesNotAllowIsSaidToBeSo)
{
    startOn({"a.txt"});
    for (const char *name : {"a?b.txt", "a:b.txt", "a<b.txt"}) {
        SCOPED_TRACE(name);
        host.messages.clear();
        select(QStringLiteral("a.txt"));
        c().txtFName->setText(QString::fromUtf8(name));
        c().cmdRename->click();
        EXPECT_EQ(host.messages, QStringList{QStringLiteral("The volume does not allow the name \"%1\".").arg(QString::fromUtf8(name))});
        EXPECT_EQ(volumeContents(raw()), (Contents{{"a.txt", "a.txt"}}));
    }
}

// fusefat answers a name it cannot hold as it answers a full folder, in a
// folder of two files; exFAT takes the name beyond ASCII, and refuses the one
// too long in words of its own.
TEST_P(StickTest, ANameTheVolumeCannotHoldIsNoFullFolder)
{
    const bool fusefat = GetParam().kind == VolumeKind::Fat;
    const std::string longest = std::string(251, 'a') + ".txt"; // 255 characters
    startOn({"b.txt", longest.c_str()});
    select(QStringLiteral("b.txt"));
    c().txtFName->setText(QStringLiteral("\u00e9.txt"));
    c().cmdRename->click();
    EXPECT_EQ(host.messages, fusefat ? QStringList{QStringLiteral("The volume does not allow the name \"\u00e9.txt\": it "
                                                                  "holds names of ASCII characters only.")}
                                     : QStringList());
    host.messages.clear();
    go("add", "x");
    const QString tooLong = QStringLiteral("x") + QString::fromStdString(longest);
    EXPECT_EQ(host.messages, QStringList{fusefat ? QStringLiteral("The volume does not allow the name \"%1\": it is longer "
                                                                  "than the 255 characters a name there may have.").arg(tooLong)
                                                 : QStringLiteral("File name too long")});
    const QByteArray renamed = fusefat ? QByteArray("b.txt") : QByteArray("\xc3\xa9.txt");
    EXPECT_EQ(volumeContents(raw()), (Contents{{QByteArray::fromStdString(longest), QByteArray::fromStdString(longest)},
                                              {renamed, "b.txt"}}));
}

// A name typed key by key grows too long for the stick halfway: no box opens
// while it is typed, so none takes the keys that follow; the rename says why.
TEST_P(StickTest, ANameTooLongForTheVolumeIsToldOnlyByTheRename)
{
    startOn({"a.txt"});
    select(QStringLiteral("a.txt"));
    c().txtFName->setFocus();
    c().txtFName->selectAll();
    const QString typed(260, QLatin1Char('t'));
    QTest::keyClicks(c().txtFName, typed);
    EXPECT_EQ(host.messages, QStringList());
    EXPECT_EQ(c().txtFName->Text(), typed);
    c().cmdRename->click();
    EXPECT_EQ(host.messages.size(), 1) << host.messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(volumeContents(raw()), (Contents{{"a.txt", "a.txt"}}));
}

INSTANTIATE_TEST_SUITE_P(Volumes, StickTest, testing::Values(typeOf(VolumeKind::Fat), typeOf(VolumeKind::Exfat)),
    [](const testing::TestParamInfo<VolumeType> &info) { return std::string(info.param.name); });

// exFAT through FUSE answers a name it does not allow as if the folder were
// missing; whether it is missing is asked of the folder held open, which
// another program may have moved away from its path.
class ExfatFolderTest : public VolumeWindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        mountVolume(typeOf(VolumeKind::Exfat));
    }
};

TEST_F(ExfatFolderTest, ANameRefusedInAFolderMovedAwayIsStillSaidToBeRefused)
{
    empty();
    makeFolder(raw("sub"));
    folder = volume->path() + QStringLiteral("/sub/");
    host.folder = volume->path() + QStringLiteral("/sub");
    start({QStringLiteral("a.txt")});
    host.whileBoxIsOpen = [&, done = false]() mutable {
        if (!std::exchange(done, true)) {
            ASSERT_EQ(rename(raw("sub").constData(), raw("moved").constData()), 0);
        }
    };
    select(QStringLiteral("a.txt"));
    c().chkConfirm->setChecked(true);
    c().txtFName->setText(QStringLiteral("a:b.txt"));
    c().cmdRename->click();
    EXPECT_EQ(host.messages, QStringList{QStringLiteral("The volume does not allow the name \"a:b.txt\".")});
    EXPECT_EQ(rawContents(raw()), (Contents{{"moved", "<folder>"}}));
    EXPECT_EQ(rawContents(raw("moved")), (Contents{{"a.txt", "a.txt"}}));
}

// ---- A new file like the one renamed, where the volume keeps no lasting identity

class LookAlikeTest : public VolumeWindowTest, public testing::WithParamInterface<VolumeType> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        mountVolume(GetParam());
    }
};

// Which of the two is the renamed file cannot be told, so neither is touched.
TEST_P(LookAlikeTest, AFileLikeTheRenamedOneAtItsOldNameIsLeftAndListed)
{
    startOn({"a.txt", "b.txt"});
    go("add", "x");
    ASSERT_EQ(host.messages, QStringList());
    writeRaw(raw("a.txt"), "A.TXT");
    struct stat renamed {};
    ASSERT_EQ(lstat(raw("xa.txt").constData(), &renamed), 0);
    const timespec sameTimes[2] = {renamed.st_atim, renamed.st_mtim};
    ASSERT_EQ(utimensat(AT_FDCWD, raw("a.txt").constData(), sameTimes, 0), 0) << std::strerror(errno);

    const undo::Answer answer = undo::undoLast(std::nullopt, false);
    EXPECT_EQ(answer.exitStatus, 1);
    EXPECT_EQ(answer.output, QStringLiteral("xa.txt is left as it is: its old name a.txt is taken by a file that looks "
                                            "the same\n1 of 2 files put back in %1.\n").arg(shellQuoted(folder)));
    EXPECT_EQ(volumeContents(raw()), (Contents{{"a.txt", "A.TXT"}, {"b.txt", "b.txt"}, {"xa.txt", "a.txt"}}));
}

INSTANTIATE_TEST_SUITE_P(Volumes, LookAlikeTest, testing::Values(typeOf(VolumeKind::Fat), typeOf(VolumeKind::Exfat)),
    [](const testing::TestParamInfo<VolumeType> &info) { return std::string(info.param.name); });

// Without birth times, a new file given the inode number of a renamed one
// that was removed is told apart by the inode's generation.
TEST_F(VolumeWindowTest, ANewFileReusingARenamedFilesInodeIsNotPutBack)
{
    mountVolume({VolumeKind::Ext4NoBirthTimes, "ext4 -I 128", false});
    if (IsSkipped())
        return;
    startOn({"a.txt", "b.txt"});
    go("add", "x");
    ASSERT_EQ(host.messages, QStringList());
    struct stat renamed {};
    ASSERT_EQ(lstat(raw("xa.txt").constData(), &renamed), 0);
    ASSERT_EQ(unlink(raw("xa.txt").constData()), 0);
    writeRaw(raw("xa.txt"), "a new file");
    struct stat added {};
    ASSERT_EQ(lstat(raw("xa.txt").constData(), &added), 0);
    ASSERT_EQ(added.st_ino, renamed.st_ino) << "ext4 gives the freed inode to the next file";

    const undo::Answer answer = undo::undoLast(std::nullopt, false);
    EXPECT_EQ(answer.exitStatus, 1);
    EXPECT_EQ(answer.output, QStringLiteral("xa.txt is left as it is: another file has this name now\n"
                                            "1 of 2 files put back in %1.\n").arg(shellQuoted(folder)));
    EXPECT_EQ(volumeContents(raw()), (Contents{{"b.txt", "b.txt"}, {"xa.txt", "a new file"}}));
}

// A FAT16 root folder holds a fixed number of entries (512 as a rule), and
// the reservation needs one more.
TEST_F(VolumeWindowTest, AFullFatRootFolderIsSaidToBeFull)
{
    mountVolume(typeOf(VolumeKind::Fat16));
    if (IsSkipped())
        return;
    Contents files;
    for (int i = 0;; ++i) {
        const QByteArray name = "x" + QByteArray::number(i).rightJustified(3, '0') + ".txt";
        const int fd = ::open(raw(name.constData()).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0)
            break;
        ::close(fd);
        files[name] = "";
        ASSERT_LT(i, 1000) << "the root folder takes any number of files";
    }
    start();
    go("sub", "x");
    EXPECT_EQ(host.messages, QStringList{QStringLiteral("The folder is full: the volume has no room for another name in it.")});
    EXPECT_EQ(volumeContents(raw()), files);
}

// ---- A change of letter case alone where the volume ignores it, taken back

// The window on the volume a case is given.
class MountedVolumeTest : public VolumeWindowTest, public testing::WithParamInterface<VolumeType> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        mountVolume(GetParam());
    }
};

class CaseOnlyUndoTest : public MountedVolumeTest {};

// The rename passes through a free name, and so does its undo, whose own
// reservation gives the file a time of its own there.
TEST_P(CaseOnlyUndoTest, PutsTheFileBackUnderItsOldNameLongNamesIncluded)
{
    for (const std::string &name : {std::string("b.txt"), std::string(251, 'b') + ".txt"}) {
        SCOPED_TRACE(name.size());
        startOn({"a.txt", name.c_str()});
        const Contents before = volumeContents(raw());
        QString newName = QString::fromStdString(name);
        select(newName);
        newName[0] = QLatin1Char('B');
        c().txtFName->setText(newName);
        c().cmdRename->click();
        ASSERT_EQ(host.messages, QStringList());
        ASSERT_EQ(volumeContents(raw()), (Contents{{"a.txt", "a.txt"}, {newName.toUtf8(), QByteArray::fromStdString(name)}}));
        // One file, however many steps it took.
        EXPECT_TRUE(undo::history().output.contains(QStringLiteral("  rename  1 file  every file done")))
            << undo::history().output.toStdString();
        // Later than the coarsest time a volume keeps.
        std::this_thread::sleep_for(std::chrono::seconds(4));
        EXPECT_EQ(undo::undoLast(std::nullopt, true).output,
                  QStringLiteral("would rename %1 to zol-case-1.tmp\nwould rename zol-case-1.tmp to %2\n"
                                 "1 of 1 file would be put back in %3.\n")
                      .arg(shellQuoted(newName), shellQuoted(QString::fromStdString(name)), shellQuoted(folder)));
        const undo::Answer answer = undo::undoLast(std::nullopt, false);
        EXPECT_EQ(answer.exitStatus, 0);
        EXPECT_EQ(answer.output, QStringLiteral("The name is put back in %1.\n").arg(shellQuoted(folder)));
        EXPECT_EQ(volumeContents(raw()), before);
    }
}

INSTANTIATE_TEST_SUITE_P(Volumes, CaseOnlyUndoTest,
    testing::Values(typeOf(VolumeKind::Fat), typeOf(VolumeKind::Fat16), typeOf(VolumeKind::Exfat)),
    [](const testing::TestParamInfo<VolumeType> &info) { return std::string(info.param.name); });

// ---- Another name of the file, spelled as the new name, where letter case counts

class OtherSpellingTest : public MountedVolumeTest {};

// A hard link (on a share, a file that only looks the same) under the new
// spelling is a name taken like any other; the undo then takes back the
// rename before.
TEST_P(OtherSpellingTest, IsATakenName)
{
    startOn({"a.txt", "b.txt"});
    select(QStringLiteral("a.txt"));
    c().txtFName->setText(QStringLiteral("c.txt"));
    c().cmdRename->click();
    ASSERT_EQ(link(raw("b.txt").constData(), raw("B.txt").constData()), 0) << std::strerror(errno);
    c().cmdRefresh->click();
    const Contents linked = volumeContents(raw());
    select(QStringLiteral("b.txt"));
    c().txtFName->setText(QStringLiteral("B.txt"));
    expectWarning(true);
    c().cmdRename->click();
    EXPECT_EQ(host.beeps, 1);
    EXPECT_EQ(host.messages, QStringList());
    EXPECT_EQ(volumeContents(raw()), linked);
    const undo::Answer answer = undo::undoLast(std::nullopt, false);
    EXPECT_EQ(answer.output, QStringLiteral("The name is put back in %1.\n").arg(shellQuoted(folder)));
    EXPECT_EQ(volumeContents(raw()), (Contents{{"B.txt", "b.txt"}, {"a.txt", "a.txt"}, {"b.txt", "b.txt"}}));
}

INSTANTIATE_TEST_SUITE_P(Volumes, OtherSpellingTest, testing::Values(typeOf(VolumeKind::Tmpfs), typeOf(VolumeKind::Sshfs)),
    [](const testing::TestParamInfo<VolumeType> &info) { return std::string(info.param.name); });

// ---- A rename by hard link killed between the link and the old name's removal

class CutLinkTest : public MountedVolumeTest {};

// Both names hold the file; the undo takes the second away, and leaves the
// older entry of another folder alone.
TEST_P(CutLinkTest, IsFinishedByTheUndo)
{
    QTemporaryDir other;
    ASSERT_TRUE(other.isValid());
    writeRaw(nativeOf(other.path()) + "/o.txt", "o.txt");
    startOn({});
    Q_EMIT c().Dir1->OpenRequested(other.path());
    go("add", "x");
    ASSERT_EQ(rawContents(nativeOf(other.path())), (Contents{{"xo.txt", "o.txt"}}));
    window.reset();
    writeRaw(raw("a.txt"), "a.txt");
    writeRaw(raw("b.txt"), "b.txt");

    const QString killed = runDriverKilledAfterALink(folder, QStringLiteral("n"), 1);
    if (!killed.isEmpty())
        GTEST_SKIP() << "cannot kill the rename after its link here: " << killed.toStdString();
    ASSERT_EQ(volumeContents(raw()), (Contents{{"a.txt", "a.txt"}, {"b.txt", "b.txt"}, {"n1.txt", "a.txt"}}));
    const undo::Answer answer = undo::undoLast(std::nullopt, false);
    EXPECT_EQ(answer.exitStatus, 0);
    EXPECT_EQ(answer.output, QStringLiteral("removed n1.txt, a second name that a rename cut short left to the file "
                                            "a.txt\nThe name is put back in %1.\n").arg(shellQuoted(folder)));
    EXPECT_EQ(volumeContents(raw()), (Contents{{"a.txt", "a.txt"}, {"b.txt", "b.txt"}}));
    EXPECT_EQ(rawContents(nativeOf(other.path())), (Contents{{"xo.txt", "o.txt"}}));
}

INSTANTIATE_TEST_SUITE_P(Volumes, CutLinkTest,
    testing::Values(typeOf(VolumeKind::Bindfs), typeOf(VolumeKind::Ntfs), typeOf(VolumeKind::Encfs)),
    [](const testing::TestParamInfo<VolumeType> &info) { return std::string(info.param.name); });

// ---- An undo killed on FAT, finished by the next

// On FAT through fusefat a file renamed over an empty file shows the time of
// then: once the undo's own reservation has been renamed over, the file shows
// neither the time the batch found nor the one the batch's reservation gave it.
struct KilledUndoCase {
    const char *name;
    bool renamedBack; // killed after its rename, or with its reservation left
};

void PrintTo(const KilledUndoCase &c, std::ostream *out)
{
    *out << c.name;
}

class KilledUndoOnFat : public VolumeWindowTest, public testing::WithParamInterface<KilledUndoCase> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        mountVolume(typeOf(VolumeKind::Fat));
    }

    // Files last changed long ago, so that no time given later is theirs.
    void setLongAgo(const char *name)
    {
        const timespec longAgo[2] = {{1000000000, 0}, {1000000000, 0}};
        ASSERT_EQ(utimensat(AT_FDCWD, raw(name).constData(), longAgo, 0), 0) << std::strerror(errno);
    }
};

TEST_P(KilledUndoOnFat, IsFinishedByTheNextThatRemovesItsReservation)
{
    startOn({"a.txt", "b.txt"});
    setLongAgo("a.txt");
    setLongAgo("b.txt");
    const Contents before = volumeContents(raw());
    go("add", "x");
    ASSERT_EQ(host.messages, QStringList());
    const fs::JournalEntry batch = fs::readJournal(fs::journalFolder()).back();
    const fs::RenameRecord &last = batch.renames.back();
    // The undo comes later than the coarsest time a volume keeps.
    std::this_thread::sleep_for(std::chrono::seconds(4));
    {
        // As the undo renames back on FAT, its reservation made at another time.
        fs::JournalWriter killed(fs::journalFolder(), {0, fs::kUndo, folder, {}, batch.id});
        killed.renaming(encodePath(last.newName), encodePath(last.oldName), *fs::identityAt(folder + last.newName));
        killed.reserving();
        const QByteArray reservation = nativeOf(folder + last.oldName);
        const int fd = ::open(reservation.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        ASSERT_GE(fd, 0) << std::strerror(errno);
        killed.reserved(*fs::identityAt(folder + last.oldName));
        if (GetParam().renamedBack) {
            ASSERT_EQ(rename(nativeOf(folder + last.newName).constData(), reservation.constData()), 0);
        }
        ::close(fd);
    }
    const undo::Answer answer = undo::undoLast(std::nullopt, false);
    EXPECT_EQ(answer.exitStatus, 0) << answer.output.toStdString();
    EXPECT_EQ(volumeContents(raw()), before) << answer.output.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Volumes, KilledUndoOnFat, testing::Values(
    KilledUndoCase{"AfterItsRenameBack", true}, KilledUndoCase{"WithItsReservationLeft", false}),
    [](const testing::TestParamInfo<KilledUndoCase> &info) { return std::string(info.param.name); });

// ---- Two undos at once

// Two `zol --undo` run as from a console, with a journal of the test's own:
// the first is held at a system call of its own while the second runs, so
// that the second always comes in the middle of the first.
class TwoUndos : public VolumeWindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        ASSERT_TRUE(state.isValid());
    }

    // `zol --undo`, held at its first call numbered call.
    std::unique_ptr<HeldCall> undoHeldAt(long call, const char *name) const
    {
        return std::make_unique<HeldCall>(QStringLiteral(ZOL_PROGRAM), QStringList{QStringLiteral("--undo")}, call,
                                          state.path() + QLatin1Char('/') + QLatin1String(name));
    }

    // Runs the two undos, the first held at firstCall; the second may make
    // secondCall only once the first has let go.
    void runTwoUndos(long firstCall, long secondCall)
    {
        first = undoHeldAt(firstCall, "first.out");
        if (!first->reason().isEmpty())
            GTEST_SKIP() << first->reason().toStdString();
        ASSERT_TRUE(first->waitForCall()) << first->output().toStdString();
        second = undoHeldAt(secondCall, "second.out");
        const bool secondMadeItsCall = second->waitForCall();
        // The first has done all it does before the second goes on.
        firstStatus = first->finish();
        secondStatus = second->finish();
        EXPECT_FALSE(secondMadeItsCall) << second->output().toStdString();
    }

    void expectSecondToldOfTheFirst() const
    {
        EXPECT_EQ(secondStatus, 2);
        EXPECT_EQ(second->output(), QStringLiteral("zol: another undo is running; try again once it has ended\n"));
    }

    OwnJournal state;
    std::unique_ptr<HeldCall> first;
    std::unique_ptr<HeldCall> second;
    int firstStatus = -1;
    int secondStatus = -1;
};

class TwoUndosOnSticks : public TwoUndos, public testing::WithParamInterface<VolumeType> {
protected:
    void SetUp() override
    {
        TwoUndos::SetUp();
        mountVolume(GetParam());
    }
};

// The first undo is held where it renames the file back over the empty file
// that reserves its old name; the second, where it would remove a file.
TEST_P(TwoUndosOnSticks, TheSecondLeavesTheFirstAloneAndNoFileIsLost)
{
    for (int round = 1; round <= 20; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        startOn({"a.txt", "b.txt"});
        const Contents before = volumeContents(raw());
        select(QStringLiteral("a.txt"));
        c().txtFName->setText(QStringLiteral("c.txt"));
        c().cmdRename->click();
        ASSERT_EQ(host.messages, QStringList());

        runTwoUndos(SYS_renameat, SYS_unlink);
        if (IsSkipped() || HasFatalFailure())
            return;
        EXPECT_EQ(volumeContents(raw()), before) << first->output().toStdString() << second->output().toStdString();
        EXPECT_EQ(firstStatus, 0) << first->output().toStdString();
        expectSecondToldOfTheFirst();
        if (HasFailure())
            return;
    }
}

INSTANTIATE_TEST_SUITE_P(Volumes, TwoUndosOnSticks, testing::Values(typeOf(VolumeKind::Fat), typeOf(VolumeKind::Exfat)),
    [](const testing::TestParamInfo<VolumeType> &info) { return std::string(info.param.name); });

// Held at its first rename back, of a batch of many files.
TEST_F(TwoUndos, OfABatchOneUndoPutsBackEveryNameAndTheOtherSaysItIsRunning)
{
    mountVolume(typeOf(VolumeKind::Tmpfs));
    if (IsSkipped())
        return;
    constexpr int kFiles = 10000;
    Contents before;
    for (int i = 0; i < kFiles; ++i) {
        const QByteArray name = "f" + QByteArray::number(i) + ".txt";
        writeRaw(raw(name.constData()), name);
        before[name] = name;
    }
    start();
    go("add", "x");
    ASSERT_EQ(host.messages, QStringList());
    window.reset();

    runTwoUndos(SYS_renameat2, SYS_renameat2);
    if (IsSkipped() || HasFatalFailure())
        return;
    EXPECT_EQ(firstStatus, 0);
    EXPECT_EQ(first->output(), QStringLiteral("All %1 names are put back in %2.\n").arg(kFiles).arg(shellQuoted(folder)));
    expectSecondToldOfTheFirst();
    EXPECT_EQ(rawContents(raw()), before);
    const QStringList undos = undo::history().output.split(QLatin1Char('\n')).filter(QStringLiteral("undo of #"));
    ASSERT_EQ(undos.size(), 1) << undos.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(undos[0].endsWith(QStringLiteral("every file done"))) << undos[0].toStdString();
}

} // namespace
} // namespace zol::test
