// Every batch mode and the single rename written down and taken back, names
// byte for byte; the files an undo must leave alone; a journal that cannot be
// written.
#include "fs/file_identity.h"
#include "fs/journal_entry.h"
#include "fs/journal_folder.h"
#include "fs/journal_lock.h"
#include "fs/journal_reader.h"
#include "fs/journal_writer.h"
#include "names/encoding.h"
#include "tests/support/power_cut.h"
#include "tests/support/own_journal.h"
#include "tests/support/raw_files.h"
#include "tests/support/stopped_after_call.h"
#include "tests/support/volume.h"
#include "tests/support/window_fixture.h"
#include "undo/undo.h"

#include <QRegularExpression>

#include <functional>

#include <fcntl.h>
#include <sys/syscall.h>

#include <sys/stat.h>
#include <unistd.h>

namespace zol::test {
namespace {

using Contents = std::map<QByteArray, QByteArray>;

// The window in a folder of its own, with a journal of the test's own.
class UndoTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        ASSERT_TRUE(state.isValid());
    }

    void TearDown() override
    {
        window.reset();
        removeTree(temp.path());
        WindowTest::TearDown();
    }

    QByteArray raw() const { return nativeOf(folder); }

    // Files named by their bytes, each holding its own name; then the window.
    void startWith(const std::vector<QByteArray> &names)
    {
        for (const QByteArray &name : names)
            writeRaw(raw() + name, name);
        start();
    }

    // Renames the file listed first, as the user would.
    void renameFirst(const QString &newName)
    {
        c().File1->setListIndex(0);
        c().txtFName->setText(newName);
        c().cmdRename->click();
    }

    std::vector<fs::JournalEntry> entries() const { return fs::readJournal(fs::journalFolder()); }

    OwnJournal state;
};

// ---- Each mode and the single rename, over names of every odd kind

struct UndoCase {
    const char *name;
    const char *mode; // "add", "sub", "change" or "single"
    const char *prefix;
    std::vector<QByteArray> files;
};

void PrintTo(const UndoCase &c, std::ostream *out)
{
    *out << c.name;
}

const std::vector<QByteArray> kOddNames = {"caf\xE9.txt", "two\nlines.txt", "  leading blanks.txt", "x (1) .txt",
                                           "Upper.TXT", "it's $HOME"};

class UndoEachMode : public UndoTest, public testing::WithParamInterface<UndoCase> {};

TEST_P(UndoEachMode, PutsBackEveryNameByteForByte)
{
    const UndoCase &t = GetParam();
    startWith(t.files);
    const Contents before = rawContents(raw());
    if (QByteArray(t.mode) == "single")
        renameFirst(QStringLiteral("renamed.txt"));
    else
        go(t.mode, t.prefix);
    ASSERT_EQ(host.messages, QStringList());
    ASSERT_NE(rawContents(raw()), before);

    const undo::Answer answer = undo::undoLast(std::nullopt, false);
    EXPECT_EQ(answer.exitStatus, 0) << answer.output.toStdString();
    EXPECT_EQ(rawContents(raw()), before);

    // Taken back once: nothing is left to undo, and the history says so.
    EXPECT_EQ(undo::undoLast(std::nullopt, false).exitStatus, 2);
    const QString history = undo::history().output;
    EXPECT_EQ(history.count(QLatin1Char('\n')), 2) << history.toStdString();
    EXPECT_TRUE(history.section(QLatin1Char('\n'), 0, 0).endsWith(QStringLiteral("every file done  undone")))
        << history.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Modes, UndoEachMode, testing::Values(
    UndoCase{"Add", "add", "X_", kOddNames},
    UndoCase{"Change", "change", "img", kOddNames},
    UndoCase{"Subtract", "sub", "x", {"xcaf\xE9.txt", "x\nline.txt", "x  lead.txt", "xa (1) .txt", "xA.txt", "a.txt"}},
    UndoCase{"SingleRename", "single", "", {"a caf\xE9\n (1) .txt", "other"}}),
    [](const testing::TestParamInfo<UndoCase> &info) { return std::string(info.param.name); });

// ---- What an undo leaves alone

TEST_F(UndoTest, LeavesAloneAndListsEveryFileThatIsNoLongerAsTheBatchLeftIt)
{
    startWith({"a", "b", "c", "d"});
    go("add", "x");
    ASSERT_EQ(host.messages, QStringList());
    // xa renamed again, xb replaced by another file, c's old name taken.
    ASSERT_EQ(rename(raw().append("xa").constData(), raw().append("moved").constData()), 0);
    ASSERT_EQ(unlink(raw().append("xb").constData()), 0);
    writeRaw(raw() + "xb", "another file");
    writeRaw(raw() + "c", "a new c");
    const Contents before = rawContents(raw());

    const undo::Answer dry = undo::undoLast(std::nullopt, true);
    EXPECT_EQ(rawContents(raw()), before) << "a dry run changes nothing";
    EXPECT_TRUE(dry.output.contains(QStringLiteral("would rename xd to d"))) << dry.output.toStdString();

    const undo::Answer answer = undo::undoLast(std::nullopt, false);
    EXPECT_EQ(answer.exitStatus, 1);
    EXPECT_EQ(answer.output, QStringLiteral("xc is left as it is: its old name c is taken\n"
                                            "xb is left as it is: another file has this name now\n"
                                            "xa is left as it is: it is gone: renamed again or removed\n"
                                            "1 of 4 files put back in %1.\n").arg(shellQuoted(folder)));
    Contents after = before;
    after.erase("xd");
    after["d"] = "d";
    EXPECT_EQ(rawContents(raw()), after);
}

// An entry written down as a batch renamed its files, though some of them
// kept their names (the batch was killed before their renames) and some are
// gone since: the summary counts each, and the undo's entry keeps how many
// it left.
struct CountedCase {
    const char *name;
    std::vector<QByteArray> renamed; // renamed to "x" and their name
    std::vector<QByteArray> kept;
    std::vector<QByteArray> gone; // renamed, then removed
    bool dryRun;
    const char *summary; // the answer's last line, %1 the folder
    const char *ending = nullptr; // the undo's, as the history lists it
};

void PrintTo(const CountedCase &c, std::ostream *out)
{
    *out << c.name;
}

class CountedSummary : public UndoTest, public testing::WithParamInterface<CountedCase> {};

TEST_P(CountedSummary, CountsTheFilesPutBackAlreadyBackAndLeft)
{
    const CountedCase &t = GetParam();
    std::vector<QByteArray> names = t.renamed;
    names.insert(names.end(), t.kept.begin(), t.kept.end());
    names.insert(names.end(), t.gone.begin(), t.gone.end());
    startWith(names);
    {
        fs::JournalWriter batch(fs::journalFolder(), {1766592000, fs::kAdd, folder, QStringLiteral("x"), 0});
        for (const QByteArray &name : names)
            batch.renaming(name, "x" + name, *fs::identityAt(folder + QString::fromLatin1(name)));
        batch.end({});
    }
    for (const QByteArray &name : t.renamed)
        ASSERT_EQ(rename((raw() + name).constData(), (raw() + "x" + name).constData()), 0);
    for (const QByteArray &name : t.gone)
        ASSERT_EQ(unlink((raw() + name).constData()), 0);

    const undo::Answer answer = undo::undoLast(std::nullopt, t.dryRun);
    EXPECT_TRUE(answer.output.endsWith(QString::fromUtf8(t.summary).arg(shellQuoted(folder))))
        << answer.output.toStdString();
    if (t.ending) {
        const QString history = undo::history().output;
        EXPECT_TRUE(history.contains(QStringLiteral("  failed: %1\n").arg(QString::fromUtf8(t.ending))))
            << history.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, CountedSummary, testing::Values(
    CountedCase{"OneKept", {"a"}, {"b"}, {}, false, "1 of 2 files put back in %1; the other had its old name already.\n"},
    CountedCase{"TwoKept", {"a"}, {"b", "c"}, {}, false,
                "1 of 3 files put back in %1; the other 2 had their old names already.\n"},
    CountedCase{"TwoKeptInADryRun", {"a"}, {"b", "c"}, {}, true,
                "1 of 3 files would be put back in %1; the other 2 had their old names already.\n"},
    CountedCase{"TwoInADryRun", {"a", "b"}, {}, {}, true, "2 of 2 files would be put back in %1.\n"},
    CountedCase{"OneGone", {"a"}, {}, {"b"}, false, "1 of 2 files put back in %1.\n", "1 file left as they were"},
    CountedCase{"TwoGone", {"a"}, {}, {"b", "c"}, false, "1 of 3 files put back in %1.\n",
                "2 files left as they were"}),
    [](const testing::TestParamInfo<CountedCase> &info) { return std::string(info.param.name); });

TEST_F(UndoTest, LeavesEverythingAloneWhenTheFolderIsGone)
{
    startWith({"a"});
    go("add", "x");
    window.reset();
    const QString moved = temp.path() + QStringLiteral("-moved");
    ASSERT_EQ(rename(nativeOf(temp.path()).constData(), nativeOf(moved).constData()), 0);
    const undo::Answer answer = undo::undoLast(std::nullopt, false);
    ASSERT_EQ(rename(nativeOf(moved).constData(), nativeOf(temp.path()).constData()), 0);
    EXPECT_EQ(answer.exitStatus, 1);
    EXPECT_TRUE(answer.output.contains(QStringLiteral("the folder is gone"))) << answer.output.toStdString();
    EXPECT_EQ(rawContents(raw()), (Contents{{"xa", "a"}}));
}

// ---- Which entry an undo takes

TEST_F(UndoTest, EachUndoTakesBackTheEntryBeforeTheLastOneUndone)
{
    startWith({"a"});
    go("add", "x");
    go("add", "y");
    EXPECT_EQ(rawContents(raw()), (Contents{{"yxa", "a"}}));
    EXPECT_EQ(undo::undoLast(std::nullopt, false).exitStatus, 0);
    EXPECT_EQ(rawContents(raw()), (Contents{{"xa", "a"}}));
    EXPECT_EQ(undo::undoLast(std::nullopt, false).exitStatus, 0);
    EXPECT_EQ(rawContents(raw()), (Contents{{"a", "a"}}));
    EXPECT_EQ(undo::undoLast(std::nullopt, false).exitStatus, 2);
}

TEST_F(UndoTest, UndoInAFolderTakesBackTheLastEntryMadeThere)
{
    QTemporaryDir other;
    writeRaw(nativeOf(other.path()) + "/b", "b");
    startWith({"a"});
    go("add", "x");
    Q_EMIT c().Dir1->OpenRequested(other.path());
    go("add", "y");
    ASSERT_EQ(rawContents(nativeOf(other.path())), (Contents{{"yb", "b"}}));

    EXPECT_EQ(undo::undoLast(temp.path(), false).exitStatus, 0);
    EXPECT_EQ(rawContents(raw()), (Contents{{"a", "a"}}));
    EXPECT_EQ(rawContents(nativeOf(other.path())), (Contents{{"yb", "b"}}));
    EXPECT_EQ(undo::undoLast(temp.path(), false).exitStatus, 2);
}

TEST_F(UndoTest, AKilledUndoIsFinishedByTheNext)
{
    startWith({"a", "b", "c"});
    go("add", "x");
    const fs::JournalEntry batch = entries().back();
    {
        // An undo killed after putting back its first name.
        fs::JournalWriter killed(fs::journalFolder(), {0, fs::kUndo, folder, {}, batch.id});
        const fs::RenameRecord &last = batch.renames.back();
        killed.renaming(encodePath(last.newName), encodePath(last.oldName), last.identity);
        ASSERT_EQ(rename(nativeOf(folder + last.newName).constData(), nativeOf(folder + last.oldName).constData()), 0);
    }
    ASSERT_EQ(rawContents(raw()), (Contents{{"c", "c"}, {"xa", "a"}, {"xb", "b"}}));
    const undo::Answer answer = undo::undoLast(std::nullopt, false);
    EXPECT_EQ(answer.exitStatus, 0) << answer.output.toStdString();
    EXPECT_EQ(rawContents(raw()), (Contents{{"a", "a"}, {"b", "b"}, {"c", "c"}}));
    EXPECT_TRUE(undo::history().output.contains(QStringLiteral("cut short"))) << undo::history().output.toStdString();
}

TEST_F(UndoTest, ARenamingStillRunningIsNotTakenBack)
{
    startWith({"a"});
    fs::JournalWriter running(fs::journalFolder(), {0, fs::kAdd, folder, QStringLiteral("x"), 0});
    running.renaming("a", "xa", *fs::identityAt(folder + QStringLiteral("a")));
    const undo::Answer answer = undo::undoLast(std::nullopt, false);
    EXPECT_EQ(answer.exitStatus, 1);
    EXPECT_EQ(answer.output, QStringLiteral("zol: the renaming in %1 is still running; undo it once it has ended\n")
                                 .arg(shellQuoted(folder)));
}

// ---- What the journal writes down: the files renamed, as they were then

// Another program renames a listed file to the name the batch would give it
// while the question is open: the batch stops there, and the undo leaves
// that file alone.
TEST_F(UndoTest, AFileRenamedAwayWhileTheQuestionIsOpenIsNotTakenBack)
{
    startWith({"f1.txt", "f2.txt", "f3.txt"});
    takeNameAfterTheListing(host, folder + QStringLiteral("f2.txt"), [this](const QByteArray &listed) {
        ASSERT_EQ(rename(listed.constData(), (raw() + "xf2.txt").constData()), 0);
    });
    go("add", "x");
    ASSERT_EQ(host.messages, QStringList{QStringLiteral("No such file or directory")});
    ASSERT_EQ(rawContents(raw()), (Contents{{"f3.txt", "f3.txt"}, {"xf1.txt", "f1.txt"}, {"xf2.txt", "f2.txt"}}));

    const undo::Answer answer = undo::undoLast(std::nullopt, false);
    EXPECT_EQ(answer.exitStatus, 0);
    EXPECT_EQ(answer.output, QStringLiteral("The name is put back in %1.\n").arg(shellQuoted(folder)));
    EXPECT_EQ(rawContents(raw()), (Contents{{"f1.txt", "f1.txt"}, {"f3.txt", "f3.txt"}, {"xf2.txt", "f2.txt"}}));
    EXPECT_TRUE(undo::history().output.contains(QStringLiteral("  1 file  failed: No such file or directory")))
        << undo::history().output.toStdString();
}

struct ReplacedCase {
    const char *name;
    // Run while the question is open; the files' new contents then.
    std::function<void(const QString &folder, const QString &aside)> replace;
    Contents after;
};

void PrintTo(const ReplacedCase &c, std::ostream *out)
{
    *out << c.name;
}

class ReplacedWhileAsked : public UndoTest, public testing::WithParamInterface<ReplacedCase> {};

// The batch renames the files that hold the names when it renames them, and
// the undo puts back exactly those.
TEST_P(ReplacedWhileAsked, TheFilesRenamedAreTheOnesPutBack)
{
    startWith({"f1.txt", "f2.txt", "f3.txt"});
    const QString aside = state.path() + QStringLiteral("/aside");
    host.whileBoxIsOpen = [&, done = false]() mutable {
        if (!std::exchange(done, true))
            GetParam().replace(folder, aside);
    };
    go("add", "x");
    ASSERT_EQ(host.messages, QStringList());

    const undo::Answer answer = undo::undoLast(std::nullopt, false);
    EXPECT_EQ(answer.exitStatus, 0);
    EXPECT_EQ(answer.output, QStringLiteral("All 3 names are put back in %1.\n").arg(shellQuoted(folder)));
    EXPECT_EQ(rawContents(raw()), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Replaced, ReplacedWhileAsked, testing::Values(
    ReplacedCase{"AFileByAnotherOfItsName",
                 [](const QString &folder, const QString &aside) {
                     // The listed file is kept elsewhere, so its inode is not
                     // given to the new one.
                     ASSERT_EQ(rename(nativeOf(folder + QStringLiteral("f2.txt")).constData(), nativeOf(aside).constData()), 0);
                     writeRaw(nativeOf(folder + QStringLiteral("f2.txt")), "a new f2");
                 },
                 {{"f1.txt", "f1.txt"}, {"f2.txt", "a new f2"}, {"f3.txt", "f3.txt"}}},
    ReplacedCase{"TheFolderByAnotherWithTheSameNames",
                 [](const QString &folder, const QString &aside) {
                     ASSERT_EQ(rename(nativeOf(folder).chopped(1).constData(), nativeOf(aside).constData()), 0);
                     ASSERT_EQ(mkdir(nativeOf(folder).chopped(1).constData(), 0700), 0);
                     for (const char *name : {"f1.txt", "f2.txt", "f3.txt"})
                         writeRaw(nativeOf(folder) + name, QByteArray("new ") + name);
                 },
                 {{"f1.txt", "new f1.txt"}, {"f2.txt", "new f2.txt"}, {"f3.txt", "new f3.txt"}}}),
    [](const testing::TestParamInfo<ReplacedCase> &info) { return std::string(info.param.name); });

// `zol --undo` as from a console, stopped once it has opened the folder of
// the entry: another program puts another folder with the same names in its
// place. The undo puts back the files of the folder it opened, wherever that
// is now, and touches nothing of the other.
TEST_F(UndoTest, AFolderReplacedOnceTheUndoHasOpenedItHasOnlyItsOwnFilesPutBack)
{
    startWith({"f1.txt", "f2.txt"});
    const Contents before = rawContents(raw());
    go("add", "x");
    ASSERT_EQ(host.messages, QStringList());
    window.reset();
    QTemporaryDir elsewhere;
    const QByteArray aside = nativeOf(elsewhere.path()) + "/moved";
    const Contents other{{"f1.txt", "new f1.txt"}, {"xf1.txt", "new xf1.txt"}, {"xf2.txt", "new xf2.txt"}};
    const StoppedRun run = runStoppedAfterCall(
        QStringLiteral(ZOL_PROGRAM), {QStringLiteral("--undo")}, SYS_openat, 2, O_PATH | O_DIRECTORY | O_CLOEXEC,
        state.path() + QStringLiteral("/undo.out"), [&] {
            ASSERT_EQ(rename(raw().chopped(1).constData(), aside.constData()), 0);
            ASSERT_EQ(mkdir(raw().chopped(1).constData(), 0700), 0);
            for (const auto &[name, content] : other)
                writeRaw(raw() + name, content);
        });
    ASSERT_TRUE(run.failure.isEmpty()) << run.failure.toStdString();
    const QString output = readFile(state.path() + QStringLiteral("/undo.out"));
    ASSERT_TRUE(run.stopped) << output.toStdString();
    EXPECT_EQ(run.exitStatus, 0) << output.toStdString();
    EXPECT_EQ(output, QStringLiteral("All 2 names are put back in %1.\n").arg(shellQuoted(folder)));
    EXPECT_EQ(rawContents(aside), before);
    EXPECT_EQ(rawContents(raw()), other);
}

struct KindCase {
    const char *name;
    std::function<void(const QByteArray &path)> make;
    const char *kind; // as the failure says it
    const char *shown; // as the folder's contents show it
};

void PrintTo(const KindCase &c, std::ostream *out)
{
    *out << c.name;
}

class KindChangedWhileAsked : public UndoTest, public testing::WithParamInterface<KindCase> {};

TEST_P(KindChangedWhileAsked, IsNotRenamedAndEndsTheBatchAsAFailure)
{
    startWith({"f1.txt", "f2.txt", "f3.txt"});
    takeNameAfterTheListing(host, folder + QStringLiteral("f2.txt"), [](const QByteArray &listed) {
        ASSERT_EQ(unlink(listed.constData()), 0);
        GetParam().make(listed);
    });
    go("add", "x");
    EXPECT_EQ(host.messages, QStringList{QStringLiteral("f2.txt is not renamed: another program has put %1 in its place.")
                                             .arg(QLatin1String(GetParam().kind))});
    EXPECT_EQ(rawContents(raw()), (Contents{{"f2.txt", GetParam().shown}, {"f3.txt", "f3.txt"}, {"xf1.txt", "f1.txt"}}));

    const undo::Answer answer = undo::undoLast(std::nullopt, false);
    EXPECT_EQ(answer.exitStatus, 0);
    EXPECT_EQ(answer.output, QStringLiteral("The name is put back in %1.\n").arg(shellQuoted(folder)));
}

INSTANTIATE_TEST_SUITE_P(Kinds, KindChangedWhileAsked, testing::Values(
    KindCase{"Folder", [](const QByteArray &path) { ASSERT_EQ(mkdir(path.constData(), 0755), 0); }, "a folder", "<folder>"},
    KindCase{"Link", [](const QByteArray &path) { makeLink(path, "f3.txt"); }, "a symbolic link", "<link>"},
    KindCase{"Fifo", [](const QByteArray &path) { makeFifo(path); }, "a FIFO", "<fifo>"}),
    [](const testing::TestParamInfo<KindCase> &info) { return std::string(info.param.name); });

TEST_F(UndoTest, ARenameThatFailedIsNeitherTakenBackNorCounted)
{
    const QByteArray longName = "c" + QByteArray(250, 'n');
    startWith({"a", "b", longName});
    go("add", "xxxxxx");
    ASSERT_EQ(host.messages, QStringList{QStringLiteral("File name too long")});

    const undo::Answer answer = undo::undoLast(std::nullopt, false);
    EXPECT_EQ(answer.exitStatus, 0);
    EXPECT_EQ(answer.output, QStringLiteral("All 2 names are put back in %1.\n").arg(shellQuoted(folder)));
    EXPECT_EQ(rawContents(raw()), (Contents{{"a", "a"}, {"b", "b"}, {longName, longName}}));
    EXPECT_TRUE(undo::history().output.contains(QStringLiteral("  2 files  failed: File name too long")))
        << undo::history().output.toStdString();
}

// The journal on an ext4 volume: the renames of a batch are on the disk
// while its failure's message box is open, however long it stays so.
TEST_F(UndoTest, TheRenamesMadeAreOnTheDiskWhileTheFailureIsShown)
{
    const Volume volume(VolumeKind::Ext4, state.path());
    if (!volume.mounted())
        GTEST_SKIP() << "ext4 cannot be mounted here: " << volume.reason().toStdString();
    qputenv("XDG_STATE_HOME", nativeOf(volume.path() + QStringLiteral("/state")));
    startWith({"a", "b", "c"});
    std::vector<fs::JournalEntry> onDisk;
    host.whileBoxIsOpen = [&, boxes = 0]() mutable {
        // The question: c's new name is taken, so the batch fails there.
        if (++boxes == 1) {
            ASSERT_EQ(mkdir((raw() + "xc").constData(), 0755), 0);
        }
        // The failure's message.
        if (boxes == 2)
            onDisk = entriesAfterAPowerCut(volume, state.path(), QStringLiteral("/state/zol/"));
    };
    go("add", "x");
    ASSERT_EQ(host.messages, QStringList{QStringLiteral("File exists")});
    ASSERT_EQ(onDisk.size(), 1u);
    EXPECT_EQ(onDisk[0].renames.size(), 2u) << "the renames of a and b are on the disk";
    window.reset();
}

// ---- A renaming that could not be written down

// The journal on a volume of its own, filled to the brim after the first
// batch: the second one, in another folder, cannot be written down.
TEST_F(UndoTest, AnUndoWithoutAFolderDoesNotTakeBackTheEntryBeforeARenamingNotWrittenDown)
{
    const Volume volume(VolumeKind::Tmpfs, state.path());
    if (!volume.mounted())
        GTEST_SKIP() << "tmpfs cannot be mounted here: " << volume.reason().toStdString();
    qputenv("XDG_STATE_HOME", nativeOf(volume.path()));
    startWith({"a"});
    go("add", "x");
    ASSERT_EQ(host.messages, QStringList());

    // Full, but for a few pages: no room for an entry, but for the mark.
    const QByteArray filler = nativeOf(volume.path()) + "/filler";
    const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    const QByteArray block(1 << 20, 'f');
    while (write(fd, block.constData(), std::size_t(block.size())) > 0) {
    }
    ASSERT_EQ(ftruncate(fd, lseek(fd, 0, SEEK_END) - (256 << 10)), 0);
    ::close(fd);

    QTemporaryDir other;
    writeRaw(nativeOf(other.path()) + "/b", "b");
    Q_EMIT c().Dir1->OpenRequested(other.path());
    go("add", "y");
    EXPECT_EQ(rawContents(nativeOf(other.path())), (Contents{{"yb", "b"}}));
    ASSERT_EQ(host.messages, QStringList{QStringLiteral("This batch cannot be undone: ZOL cannot write its journal in "
                                                        "%1 (No space left on device).")
                                             .arg(fs::journalFolder())});

    const fs::JournalEntry first = entries().back();
    const QString otherFolder = shellQuoted(asFolder(other.path()));
    const QString when = QStringLiteral("[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}");
    const undo::Answer answer = undo::undoLast(std::nullopt, false);
    EXPECT_EQ(answer.exitStatus, 2);
    EXPECT_TRUE(QRegularExpression(QRegularExpression::anchoredPattern(
                                       QRegularExpression::escape(QStringLiteral("zol: the renaming in %1 at ").arg(otherFolder))
                                       + when
                                       + QRegularExpression::escape(QStringLiteral(
                                           " could not be written down (No space left on device) and cannot be undone\n"
                                           "zol: the entry before it is #%1, add x in %2 at ")
                                                                        .arg(first.id)
                                                                        .arg(shellQuoted(folder)))
                                       + when
                                       + QRegularExpression::escape(QStringLiteral(
                                           "; to take it back, name its folder: zol --undo %1\n")
                                                                        .arg(shellQuoted(folder)))))
                    .match(answer.output)
                    .hasMatch())
        << answer.output.toStdString();
    EXPECT_EQ(rawContents(raw()), (Contents{{"xa", "a"}})) << "nothing is taken back";
    const QString history = undo::history().output;
    EXPECT_TRUE(history.contains(QStringLiteral("  %1  add  not written down, cannot be undone: No space left on device\n")
                                     .arg(otherFolder)))
        << history.toStdString();

    EXPECT_EQ(undo::undoLast(temp.path(), false).exitStatus, 0) << "named, its folder is taken back";
    EXPECT_EQ(rawContents(raw()), (Contents{{"a", "a"}}));
    window.reset();
}

// ---- One undo at a time

TEST_F(UndoTest, WhileAnUndoRunsNoOtherUndoRunsAndABatchSaysItCannotBeUndone)
{
    startWith({"a", "b"});
    go("add", "x");
    const std::optional<fs::JournalFolder> journal = fs::JournalFolder::open(fs::journalFolder(), false);
    ASSERT_TRUE(journal.has_value());
    std::optional<fs::JournalLock> undoing = fs::JournalLock::take(*journal, fs::JournalLock::Kind::Alone);
    ASSERT_TRUE(undoing.has_value());
    const std::vector<fs::JournalEntry> before = entries();

    const undo::Answer answer = undo::undoLast(std::nullopt, false);
    EXPECT_EQ(answer.exitStatus, 2);
    EXPECT_EQ(answer.output, QStringLiteral("zol: another undo is running; try again once it has ended\n"));
    go("add", "y");
    EXPECT_EQ(rawContents(raw()), (Contents{{"yxa", "a"}, {"yxb", "b"}}));
    EXPECT_EQ(host.messages, QStringList{QStringLiteral("This batch cannot be undone: ZOL cannot write its journal in "
                                                        "%1 (an undo is running).").arg(fs::journalFolder())});
    EXPECT_EQ(entries().size(), before.size()) << "nothing is written down meanwhile";

    undoing.reset();
    go("add", "z");
    EXPECT_EQ(undo::undoLast(std::nullopt, false).exitStatus, 0);
    EXPECT_EQ(rawContents(raw()), (Contents{{"yxa", "a"}, {"yxb", "b"}}));
}

// A renaming that was killed, or an undo of one, may leave an empty file
// that nothing written down proves to be its reservation: another program
// may have made it, or the renaming found it there and was killed before
// it could write that down.
struct UnprovenReservationCase {
    const char *name;
    bool byUndo; // left by an undo of a batch, at the batch's old name
    const char *emptyFile;
    const char *output; // %1: the folder
    int exitStatus;
};

void PrintTo(const UnprovenReservationCase &c, std::ostream *out)
{
    *out << c.name;
}

class UnprovenReservation : public UndoTest, public testing::WithParamInterface<UnprovenReservationCase> {};

TEST_P(UnprovenReservation, IsLeftAndNamed)
{
    const UnprovenReservationCase &t = GetParam();
    startWith({"a"});
    fs::EntryHeader header{0, fs::kAdd, folder, QStringLiteral("x"), 0};
    QByteArray from = "a";
    QByteArray to = "xa";
    if (t.byUndo) {
        go("add", "x");
        header = {0, fs::kUndo, folder, {}, entries().back().id};
        std::swap(from, to);
    }
    {
        // Killed as it made the empty file, before its identity was written.
        fs::JournalWriter killed(fs::journalFolder(), header);
        killed.renaming(from, to, *fs::identityAt(folder + QString::fromUtf8(from)));
        killed.reserving();
        writeRaw(raw() + to, "");
    }
    const Contents before = rawContents(raw());
    const undo::Answer answer = undo::undoLast(std::nullopt, false);
    EXPECT_EQ(answer.exitStatus, t.exitStatus);
    EXPECT_EQ(answer.output, QString::fromUtf8(t.output).arg(shellQuoted(folder)));
    EXPECT_EQ(rawContents(raw()), before);
    EXPECT_EQ(rawContents(raw())[t.emptyFile], "");
}

INSTANTIATE_TEST_SUITE_P(Entries, UnprovenReservation, testing::Values(
    UnprovenReservationCase{"OfABatch", false, "xa",
                            "xa is left as it is: an empty file, maybe the one that reserved the name when the renaming "
                            "was cut short, but nothing written down proves it\nThe name is back in %1 already.\n", 0},
    UnprovenReservationCase{"OfAnUndo", true, "a",
                            "a is left as it is: an empty file, maybe the one that reserved the name when the renaming "
                            "was cut short, but nothing written down proves it\n"
                            "xa is left as it is: its old name a is taken\n0 of 1 file put back in %1.\n", 1}),
    [](const testing::TestParamInfo<UnprovenReservationCase> &info) { return std::string(info.param.name); });

// ---- A journal that cannot be written

TEST_F(UndoTest, ABatchWhoseJournalCannotBeWrittenRunsAndSaysSoOnce)
{
    // A file where the journal's folder would be refuses it also to root.
    const QString blocked = state.path() + QStringLiteral("/blocked");
    writeRaw(nativeOf(blocked), "");
    qputenv("XDG_STATE_HOME", nativeOf(blocked));
    startWith({"a", "b"});
    go("add", "x");
    EXPECT_EQ(rawContents(raw()), (Contents{{"xa", "a"}, {"xb", "b"}}));
    EXPECT_EQ(host.messages, QStringList{QStringLiteral("This batch cannot be undone: ZOL cannot write its journal in "
                                                        "%1/zol/ (Not a directory).").arg(blocked)});
    host.messages.clear();
    renameFirst(QStringLiteral("c"));
    EXPECT_EQ(rawContents(raw()), (Contents{{"c.xa", "a"}, {"xb", "b"}}));
    EXPECT_EQ(host.messages, QStringList{QStringLiteral("This rename cannot be undone: ZOL cannot write its journal in "
                                                        "%1/zol/ (Not a directory).").arg(blocked)});
    qputenv("XDG_STATE_HOME", nativeOf(state.path()));
    EXPECT_EQ(undo::undoLast(std::nullopt, false).exitStatus, 2) << "no entry to undo";
}

// ---- An entry that renamed nothing

TEST_F(UndoTest, ABatchThatRenamedNothingIsPassedOverForTheOneBefore)
{
    startWith({"a", "b"});
    go("add", "x");
    ASSERT_EQ(host.messages, QStringList());
    // The next batch fails at its first file: another program puts a folder
    // at its name.
    takeNameAfterTheListing(host, folder + QStringLiteral("yxa"),
                            [](const QByteArray &target) { ASSERT_EQ(mkdir(target.constData(), 0755), 0); });
    go("add", "y");
    ASSERT_EQ(host.messages, QStringList{QStringLiteral("File exists")});
    ASSERT_EQ(rawContents(raw()), (Contents{{"xa", "a"}, {"xb", "b"}, {"yxa", "<folder>"}}));

    const undo::Answer answer = undo::undoLast(std::nullopt, false);
    EXPECT_EQ(answer.exitStatus, 0);
    EXPECT_EQ(answer.output, QStringLiteral("All 2 names are put back in %1.\n").arg(shellQuoted(folder)));
    EXPECT_EQ(rawContents(raw()), (Contents{{"a", "a"}, {"b", "b"}, {"yxa", "<folder>"}}));
    const undo::Answer again = undo::undoLast(std::nullopt, false);
    EXPECT_EQ(again.exitStatus, 2);
    EXPECT_FALSE(again.output.contains(QStringLiteral("put back"))) << again.output.toStdString();
}

TEST_F(UndoTest, AnEntryKilledBeforeItsFirstRenameIsPassedOverForTheOneBefore)
{
    startWith({"a", "b"});
    go("add", "x");
    {
        // Killed once its first record was written, before the rename.
        fs::JournalWriter killed(fs::journalFolder(), {0, fs::kAdd, folder, QStringLiteral("y"), 0});
        killed.renaming("xa", "yxa", *fs::identityAt(folder + QStringLiteral("xa")));
    }
    const undo::Answer answer = undo::undoLast(std::nullopt, false);
    EXPECT_EQ(answer.exitStatus, 0);
    EXPECT_EQ(answer.output, QStringLiteral("All 2 names are put back in %1.\n").arg(shellQuoted(folder)));
    EXPECT_EQ(rawContents(raw()), (Contents{{"a", "a"}, {"b", "b"}}));
}

TEST_F(UndoTest, ASingleRenameWhoseStepsUndoEachOtherIsPassedOverForTheOneBefore)
{
    startWith({"a", "b"});
    go("add", "x");
    {
        // A change of letter case alone through a free name whose second
        // step failed, and whose first was taken back.
        fs::JournalWriter failed(fs::journalFolder(), {0, fs::kRename, folder, {}, 0});
        const fs::FileIdentity file = *fs::identityAt(folder + QStringLiteral("xa"));
        failed.renaming("xa", "zol-case-1.tmp", file);
        failed.renaming("zol-case-1.tmp", "Xa", file);
        failed.renaming("zol-case-1.tmp", "xa", file);
        failed.end({fs::Ending::Kind::Failed, QStringLiteral("File exists")});
    }
    const undo::Answer answer = undo::undoLast(std::nullopt, false);
    EXPECT_EQ(answer.exitStatus, 0);
    EXPECT_EQ(answer.output, QStringLiteral("All 2 names are put back in %1.\n").arg(shellQuoted(folder)));
    EXPECT_EQ(rawContents(raw()), (Contents{{"a", "a"}, {"b", "b"}}));
}

// ---- Entries that cannot be read

// An entry's file put in the journal's folder by hand.
void plantEntry(const QString &name, const QByteArray &content)
{
    writeRaw(nativeOf(fs::journalFolder() + name), content);
}

TEST_F(UndoTest, EntriesThatCannotBeReadArePassedOverOnceAndListed)
{
    startWith({"a", "private"});
    go("add", "x");
    ASSERT_EQ(host.messages, QStringList());
    // An entry that would move the private file out of its folder, and one
    // that is no file.
    const fs::FileIdentity privateFile = *fs::identityAt(folder + QStringLiteral("xprivate"));
    plantEntry(QStringLiteral("entry-0000000050"),
               "zol-journal 2\nbegin 1766592000 add " + raw() + " x 0\nrename ../loot/secret xprivate "
                   + QByteArray::number(int(privateFile.inodesKept)) + ' ' + QByteArray::number(privateFile.device) + ' '
                   + QByteArray::number(privateFile.inode) + " 0 0 0 0\nend done\n");
    makeFifo(nativeOf(fs::journalFolder() + QStringLiteral("entry-0000000051")));

    const QString history = undo::history().output;
    EXPECT_TRUE(history.endsWith(QStringLiteral(
        "#50  cannot be read: line 3 names something other than a file of its folder\n"
        "#51  cannot be read: it is a FIFO, not a file\n")))
        << history.toStdString();
    const undo::Answer answer = undo::undoLast(std::nullopt, false);
    EXPECT_EQ(answer.exitStatus, 0);
    EXPECT_EQ(answer.output, QStringLiteral("zol: journal entries #50, #51 are passed over, as they cannot be read "
                                            "(zol --history says why)\n"
                                            "All 2 names are put back in %1.\n").arg(shellQuoted(folder)));
    EXPECT_EQ(rawContents(raw()), (Contents{{"a", "a"}, {"private", "private"}}));
    EXPECT_EQ(rawContents(nativeOf(temp.path() + QStringLiteral("/../loot"))), Contents());

    const undo::Answer nothing = undo::undoLast(std::nullopt, false);
    EXPECT_EQ(nothing.exitStatus, 2);
    EXPECT_EQ(nothing.output, QStringLiteral("zol: journal entries #50, #51 are passed over, as they cannot be read "
                                             "(zol --history says why)\n"
                                             "zol: there is nothing to undo\n"));
}

TEST_F(UndoTest, OneEntryThatCannotBeReadIsToldWithWhy)
{
    startWith({"a"});
    go("add", "x");
    plantEntry(QStringLiteral("entry-0000000050"), "zol-journal 2\nbegin 1766592000 add /f/ x 0\nend\n");
    const undo::Answer answer = undo::undoLast(std::nullopt, false);
    EXPECT_EQ(answer.exitStatus, 0);
    EXPECT_TRUE(answer.output.startsWith(QStringLiteral(
        "zol: journal entry #50 is passed over, as it cannot be read: line 3 is not a record this program writes\n")))
        << answer.output.toStdString();
    EXPECT_EQ(rawContents(raw()), (Contents{{"a", "a"}}));
}

// ---- Entries that are not the user's own alone, or are numbered out of range

struct UntrustedEntryCase {
    const char *name;
    std::function<void(const QByteArray &entry, const QByteArray &stateFolder)> make;
    const char *why;
    bool needsRoot = false;
};

void PrintTo(const UntrustedEntryCase &c, std::ostream *out)
{
    *out << c.name;
}

class UntrustedEntry : public UndoTest, public testing::WithParamInterface<UntrustedEntryCase> {};

TEST_P(UntrustedEntry, IsListedAsNotTrustedAndNeverObeyed)
{
    if (GetParam().needsRoot && geteuid() != 0)
        GTEST_SKIP() << "giving a file to another user needs root";
    startWith({"doc1.txt"});
    // An entry that would hide the file, as another user could write it.
    {
        fs::JournalWriter other(fs::journalFolder(), {1766592000, fs::kRename, folder, {}, 0});
        other.renaming(".hidden-doc1", "doc1.txt", *fs::identityAt(folder + QStringLiteral("doc1.txt")));
        other.end({});
    }
    const qint64 id = entries().back().id;
    GetParam().make(nativeOf(fs::journalFolder()) + fs::JournalFolder::entryName(id), nativeOf(state.path()));

    const QString why = QString::fromUtf8(GetParam().why);
    EXPECT_EQ(undo::history().output, QStringLiteral("#%1  not trusted: %2\n").arg(id).arg(why));
    const undo::Answer answer = undo::undoLast(std::nullopt, false);
    EXPECT_EQ(answer.exitStatus, 2);
    EXPECT_EQ(answer.output, QStringLiteral("zol: journal entry #%1 is passed over, as it cannot be trusted: %2\n"
                                            "zol: there is nothing to undo\n").arg(id).arg(why));
    EXPECT_EQ(rawContents(raw()), (Contents{{"doc1.txt", "doc1.txt"}}));
}

INSTANTIATE_TEST_SUITE_P(Entries, UntrustedEntry, testing::Values(
    UntrustedEntryCase{"OthersMayWriteIt",
                       [](const QByteArray &entry, const QByteArray &) { ASSERT_EQ(chmod(entry.constData(), 0666), 0); },
                       "others may write in it"},
    UntrustedEntryCase{"ItsGroupMayWriteIt",
                       [](const QByteArray &entry, const QByteArray &) { ASSERT_EQ(chmod(entry.constData(), 0620), 0); },
                       "others may write in it"},
    UntrustedEntryCase{"AHardLink",
                       [](const QByteArray &entry, const QByteArray &stateFolder) {
                           ASSERT_EQ(link(entry.constData(), (stateFolder + "/elsewhere").constData()), 0);
                       },
                       "the file has another name too (a hard link)"},
    UntrustedEntryCase{"AnotherUsers",
                       [](const QByteArray &entry, const QByteArray &) { ASSERT_EQ(chown(entry.constData(), 65534, 65534), 0); },
                       "it belongs to another user", true}),
    [](const testing::TestParamInfo<UntrustedEntryCase> &info) { return std::string(info.param.name); });

TEST_F(UndoTest, EntryNumbersOutOfRangeArePassedOverAndNumberingGoesOn)
{
    startWith({"a"});
    go("add", "x");
    for (const char *name : {"entry-9223372036854775807", "entry-99999999999999999999"})
        plantEntry(QString::fromLatin1(name), "zol-journal 2\nbegin 1766592000 add " + raw() + " x 0\nend done\n");
    go("add", "y");
    EXPECT_EQ(host.messages, QStringList());
    const QString history = undo::history().output;
    EXPECT_TRUE(history.startsWith(QStringLiteral("#1  ")));
    EXPECT_TRUE(history.contains(QStringLiteral("\n#2  "))) << history.toStdString();
    EXPECT_TRUE(history.endsWith(QStringLiteral(
        "#9223372036854775807  cannot be read: its number is out of the range of entries (up to 999999999999999999)\n"
        "#99999999999999999999  cannot be read: its number is out of the range of entries (up to 999999999999999999)\n")))
        << history.toStdString();

    const undo::Answer answer = undo::undoLast(std::nullopt, false);
    EXPECT_EQ(answer.exitStatus, 0);
    EXPECT_EQ(answer.output, QStringLiteral("zol: journal entries #9223372036854775807, #99999999999999999999 are passed "
                                            "over, as they cannot be read (zol --history says why)\n"
                                            "The name is put back in %1.\n").arg(shellQuoted(folder)));
    EXPECT_EQ(rawContents(raw()), (Contents{{"xa", "a"}}));
}

// ---- A journal folder that is not the user's own alone

struct JournalFolderCase {
    const char *name;
    std::function<void(const QByteArray &journal, const QByteArray &other)> make;
    const char *why;
};

void PrintTo(const JournalFolderCase &c, std::ostream *out)
{
    *out << c.name;
}

class UntrustedJournal : public UndoTest, public testing::WithParamInterface<JournalFolderCase> {};

TEST_P(UntrustedJournal, IsNeitherReadNorWrittenAndTheBatchSaysSo)
{
    // Another folder holding an entry that would put the files back.
    const QByteArray other = nativeOf(state.path()) + "/other";
    startWith({"a"});
    go("add", "x");
    ASSERT_EQ(rename(nativeOf(fs::journalFolder()).chopped(1).constData(), other.constData()), 0);
    GetParam().make(nativeOf(fs::journalFolder()).chopped(1), other);
    const Contents journalBefore = rawContents(other);

    go("add", "y");
    EXPECT_EQ(rawContents(raw()), (Contents{{"yxa", "a"}}));
    EXPECT_EQ(host.messages, QStringList{QStringLiteral("This batch cannot be undone: ZOL cannot write its journal in "
                                                        "%1 (%2).").arg(fs::journalFolder(), QString::fromUtf8(GetParam().why))});
    const QString refused = QStringLiteral("zol: the journal in %1 cannot be read: %2\n")
                                .arg(shellQuoted(fs::journalFolder()), QString::fromUtf8(GetParam().why));
    for (const undo::Answer &answer : {undo::undoLast(std::nullopt, false), undo::history()}) {
        EXPECT_EQ(answer.exitStatus, 2);
        EXPECT_EQ(answer.output, refused);
    }
    EXPECT_EQ(rawContents(raw()), (Contents{{"yxa", "a"}}));
    EXPECT_EQ(rawContents(other), journalBefore);
}

INSTANTIATE_TEST_SUITE_P(Folders, UntrustedJournal, testing::Values(
    JournalFolderCase{"ALink", [](const QByteArray &journal, const QByteArray &other) { makeLink(journal, other); },
                      "the folder is a symbolic link, not a folder of its own"},
    JournalFolderCase{"OthersMayWrite",
                      [](const QByteArray &journal, const QByteArray &other) {
                          ASSERT_EQ(rename(other.constData(), journal.constData()), 0);
                          ASSERT_EQ(chmod(journal.constData(), 0777), 0);
                      },
                      "others may write in the folder"}),
    [](const testing::TestParamInfo<JournalFolderCase> &info) { return std::string(info.param.name); });

TEST_F(UndoTest, AnEmptyJournalIsListedInOneLineAndLeavesNothingToUndo)
{
    const undo::Answer history = undo::history();
    EXPECT_EQ(history.exitStatus, 0);
    EXPECT_EQ(history.output, QStringLiteral("zol: the journal holds no batch or rename\n"));
    const undo::Answer undo = undo::undoLast(std::nullopt, false);
    EXPECT_EQ(undo.exitStatus, 2);
    EXPECT_EQ(undo.output, QStringLiteral("zol: there is nothing to undo\n"));
}

// ---- Names on the terminal

TEST_F(UndoTest, NamesThatWouldMoveTheCursorOrTurnTheTextAroundAreShownEscaped)
{
    // A terminal's control introducer (U+009B), escape, a direction override
    // and an isolate.
    startWith({"a\xC2\x9B" "2J", "b\x1B[31m", "c\xE2\x80\xAEtxt.exe", "d\xE2\x81\xA6x"});
    go("add", "x");
    ASSERT_EQ(host.messages, QStringList());
    const undo::Answer answer = undo::undoLast(std::nullopt, true);
    EXPECT_EQ(answer.exitStatus, 0);
    for (const char16_t raw : {u'\x9B', u'\x1B', u'\x202E', u'\x2066'})
        EXPECT_FALSE(answer.output.contains(QChar(raw))) << answer.output.toStdString();
    EXPECT_TRUE(answer.output.contains(QStringLiteral("would rename $'xa\\xc2\\x9b2j' to $'a\\xc2\\x9b2J'")))
        << answer.output.toStdString();
    EXPECT_TRUE(answer.output.contains(QStringLiteral("would rename $'xc\\xe2\\x80\\xaetxt.exe' to $'c\\xe2\\x80\\xaetxt.exe'")))
        << answer.output.toStdString();
}

} // namespace
} // namespace zol::test
