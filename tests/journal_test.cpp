#include "fs/file_identity.h"
#include "fs/journal_entry.h"
#include "fs/journal_folder.h"
#include "fs/journal_mark.h"
#include "fs/journal_reader.h"
#include "fs/journal_writer.h"
#include "fs/renaming_folder.h"
#include "names/encoding.h"
#include "names/failure.h"
#include "tests/support/power_cut.h"
#include "tests/support/qt_printers.h"
#include "tests/support/raw_files.h"
#include "tests/support/volume.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <thread>
#include <tuple>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace zol::fs {
namespace {

using test::nativeOf;
using test::writeRaw;

// Every field, for identities that must come back exactly as written.
auto fieldsOf(const FileIdentity &identity)
{
    return std::tuple(identity.inodesKept, identity.device, identity.inode, identity.type, identity.size,
                      identity.modified, identity.born, identity.generation);
}

class JournalTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(temp.isValid()); }
    void TearDown() override { test::removeTree(temp.path()); }

    QString journal() const { return temp.path() + QStringLiteral("/state/zol/"); }
    QString folder() const { return temp.path() + QLatin1Char('/'); }

    EntryHeader header(const QString &mode = kAdd) const { return {1766592000, mode, folder(), QStringLiteral("x_"), 0}; }

    // Writes an entry of one rename and ends it.
    void writeEntry(const QString &name = QStringLiteral("a"))
    {
        JournalWriter writer(journal(), header());
        writer.renaming(encodePath(name), encodePath(QStringLiteral("x_") + name), {});
        writer.end({});
    }

    // The journal's folder made as the program makes it.
    void makeJournal() const
    {
        for (const QString &made : {temp.path() + QStringLiteral("/state"), journal()})
            ASSERT_TRUE(mkdir(nativeOf(made).constData(), 0700) == 0 || errno == EEXIST);
    }

    // The path of the entry file of that name.
    QByteArray entryFile(const char *name = "entry-0000000099") const { return nativeOf(journal()) + name; }

    // An entry's file written by hand, as another program may have left it.
    void writeEntryFile(const QByteArray &content, const char *name = "entry-0000000099")
    {
        makeJournal();
        writeRaw(entryFile(name), content);
    }

    QTemporaryDir temp;
};

TEST_F(JournalTest, GivesBackEveryRecordWithItsNamesByteForByte)
{
    const QString odd = decodeName("caf\xE9 \n (1) .%20 \x01");
    const FileIdentity file{true, 2049, 1234567, S_IFREG, 5, 1766592000123456789, 1766592000000000001, 77};
    // The fields the one before shares are written short, the others whole.
    const FileIdentity next{true, 2049, 1234568, S_IFREG, 5, 1766592000123456789, 1766592000000000001, 78};
    const FileIdentity empty{false, 41, 1234568, S_IFREG, 0, 1766592001000000000, 0, 0};
    {
        JournalWriter writer(journal(), header(kChange));
        writer.renaming(encodePath(odd), encodePath(QStringLiteral("img001.jpg")), file);
        writer.renaming(encodePath(QStringLiteral(" lead")), encodePath(QStringLiteral("img002.")), next);
        // Refused, the name being taken: the next free name is tried.
        writer.unmade();
        writer.renaming(encodePath(QStringLiteral(" lead")), encodePath(QStringLiteral("img002 (1) .")), next);
        writer.reserving();
        writer.reserved(empty);
        // A rename that failed is no rename of the entry.
        writer.renaming(encodePath(QStringLiteral("c")), encodePath(QStringLiteral("img003.")), file);
        writer.unmade();
        writer.end({Ending::Kind::Failed, QStringLiteral("No space left on device")});
    }
    const std::vector<JournalEntry> entries = readJournal(journal());
    ASSERT_EQ(entries.size(), 1u);
    const JournalEntry &entry = entries[0];
    EXPECT_EQ(entry.header.mode, kChange);
    EXPECT_EQ(entry.header.folder, folder());
    EXPECT_EQ(entry.header.prefix, QStringLiteral("x_"));
    EXPECT_EQ(entry.header.time, 1766592000);
    ASSERT_EQ(entry.renames.size(), 2u);
    EXPECT_EQ(encodePath(entry.renames[0].oldName), encodePath(odd));
    EXPECT_EQ(entry.renames[0].newName, QStringLiteral("img001.jpg"));
    EXPECT_EQ(fieldsOf(entry.renames[0].identity), fieldsOf(file));
    EXPECT_FALSE(entry.renames[0].reserving);
    EXPECT_EQ(entry.renames[1].oldName, QStringLiteral(" lead"));
    EXPECT_EQ(entry.renames[1].newName, QStringLiteral("img002 (1) ."));
    EXPECT_EQ(fieldsOf(entry.renames[1].identity), fieldsOf(next));
    EXPECT_TRUE(entry.renames[1].reserving);
    ASSERT_TRUE(entry.renames[1].reservation.has_value());
    EXPECT_EQ(fieldsOf(*entry.renames[1].reservation), fieldsOf(empty));
    ASSERT_TRUE(entry.ending.has_value());
    EXPECT_EQ(entry.ending->kind, Ending::Kind::Failed);
    EXPECT_EQ(entry.ending->failure, QStringLiteral("No space left on device"));
    EXPECT_FALSE(entry.beingWritten);
}

TEST_F(JournalTest, IsReadableByItsOwnerOnly)
{
    writeEntry();
    struct stat st {};
    ASSERT_EQ(stat(nativeOf(journal()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    const std::vector<QByteArray> files = test::rawEntries(nativeOf(journal()));
    EXPECT_EQ(files, (std::vector<QByteArray>{"entry-0000000001", "lock"}));
    for (const QByteArray &file : files) {
        ASSERT_EQ(stat((nativeOf(journal()) + file).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u) << file.toStdString();
    }
}

TEST_F(JournalTest, AnEntryCutShortEndsAtItsLastWholeRecord)
{
    {
        JournalWriter writer(journal(), header());
        writer.renaming(encodePath(QStringLiteral("a")), encodePath(QStringLiteral("x_a")), {});
        writer.renaming(encodePath(QStringLiteral("b")), encodePath(QStringLiteral("x_b")), {});
        // Gone without an end, as a killed program goes.
    }
    const QByteArray path = nativeOf(journal()) + test::rawEntries(nativeOf(journal()))[0];
    const int fd = open(path.constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    const QByteArray torn("rename c x_c 1 2", 16);
    ASSERT_EQ(write(fd, torn.constData(), size_t(torn.size())), torn.size());
    ASSERT_EQ(write(fd, "\0\0\0\0", 4), 4);
    close(fd);

    const std::vector<JournalEntry> entries = readJournal(journal());
    ASSERT_EQ(entries.size(), 1u);
    ASSERT_EQ(entries[0].renames.size(), 2u);
    EXPECT_EQ(entries[0].renames[1].newName, QStringLiteral("x_b"));
    EXPECT_FALSE(entries[0].ending.has_value());
}

TEST_F(JournalTest, AnEntryBeingWrittenIsToldApartAndNothingIsWrittenBeforeTheFirstRecord)
{
    JournalWriter writer(journal(), header());
    EXPECT_TRUE(readJournal(journal()).empty());
    writer.renaming(encodePath(QStringLiteral("a")), encodePath(QStringLiteral("x_a")), {});
    const std::vector<JournalEntry> entries = readJournal(journal());
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_TRUE(entries[0].beingWritten);
    EXPECT_EQ(entries[0].renames.size(), 1u);
}

TEST_F(JournalTest, KeepsTheNewestTwentyEntriesAndNeverOneBeingWritten)
{
    JournalWriter running(journal(), header());
    running.renaming(encodePath(QStringLiteral("first")), encodePath(QStringLiteral("x_first")), {});
    for (int i = 0; i < 25; ++i)
        writeEntry(QString::number(i));
    const std::vector<JournalEntry> entries = readJournal(journal());
    ASSERT_EQ(entries.size(), 20u);
    EXPECT_EQ(entries[0].renames[0].oldName, QStringLiteral("first"));
    EXPECT_EQ(entries[1].renames[0].oldName, QStringLiteral("6"));
    EXPECT_EQ(entries.back().renames[0].oldName, QStringLiteral("24"));
}

TEST_F(JournalTest, DropsTheOldestEntriesOverTwoHundredAndFiftySixMegabytes)
{
    writeEntry(QStringLiteral("big"));
    writeEntry(QStringLiteral("small"));
    // The first entry made large without writing it: its size is what counts.
    const QByteArray big = nativeOf(journal()) + test::rawEntries(nativeOf(journal()))[0];
    ASSERT_EQ(truncate(big.constData(), qint64(255) << 20), 0);
    writeEntry(QStringLiteral("last"));
    const std::vector<JournalEntry> entries = readJournal(journal());
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].renames[0].oldName, QStringLiteral("small"));
}

TEST_F(JournalTest, FailsWhereTheJournalCannotBeWritten)
{
    // A file where the journal's folder would be refuses it also to root.
    writeRaw(nativeOf(temp.path() + QStringLiteral("/state")), "");
    JournalWriter writer(journal(), header());
    try {
        writer.renaming(encodePath(QStringLiteral("a")), encodePath(QStringLiteral("x_a")), {});
        ADD_FAILURE() << "the journal was written";
    } catch (const Failure &failure) {
        EXPECT_EQ(failure.errorNumber(), ENOTDIR);
    }
}


TEST_F(JournalTest, ReadsEntriesWrittenBeforeFieldsCouldBeShort)
{
    writeEntryFile("zol-journal 1\nbegin 1766592000 add /f/ x_ 0\n"
                   "rename a x_a 1 2049 11 0 0 0 5\nrename b x_b 1 2049 12 0 0 0 5\nend done\n");
    const std::vector<JournalEntry> entries = readJournal(journal());
    ASSERT_EQ(entries.size(), 1u);
    ASSERT_EQ(entries[0].renames.size(), 2u);
    EXPECT_EQ(fieldsOf(entries[0].renames[1].identity), fieldsOf({true, 2049, 12, 0, 0, 0, 5, 0}));
}


TEST_F(JournalTest, TheHeldFolderGivesTheIdentityOfEachEntryAsItIsNow)
{
    writeRaw(nativeOf(folder() + QStringLiteral("a")), "a");
    writeRaw(nativeOf(folder() + QStringLiteral("b")), "b");
    ASSERT_EQ(symlink("a", nativeOf(folder() + QStringLiteral("link")).constData()), 0);
    const RenamingFolder held(folder());
    for (const char *name : {"a", "b", "link"}) {
        SCOPED_TRACE(name);
        const std::optional<FileIdentity> found = identityAt(folder() + QString::fromLatin1(name));
        ASSERT_TRUE(found.has_value());
        EXPECT_TRUE(isSameFile(*held.identityOf(name), *found));
    }
    EXPECT_EQ(held.identityOf("link")->type, quint32(S_IFLNK)) << "a link itself, not its target";
    EXPECT_FALSE(isSameFile(*held.identityOf("a"), *identityAt(folder() + QStringLiteral("b"))));
    EXPECT_FALSE(held.identityOf("missing").has_value());
}

TEST_F(JournalTest, AFileBornAfterTheOneRecordedIsAnother)
{
    writeRaw(nativeOf(folder() + QStringLiteral("a")), "a");
    const FileIdentity recorded = *identityAt(folder() + QStringLiteral("a"));
    ASSERT_EQ(unlink(nativeOf(folder() + QStringLiteral("a")).constData()), 0);
    writeRaw(nativeOf(folder() + QStringLiteral("a")), "another a");
    FileIdentity found = *identityAt(folder() + QStringLiteral("a"));
    if (found.born == 0)
        GTEST_SKIP() << "this volume keeps no birth times";
    // The freed inode number may well be given to the new file.
    found.inode = recorded.inode;
    EXPECT_FALSE(isSameFile(recorded, found));
}


TEST_F(JournalTest, AFileOfAnotherGenerationIsAnother)
{
    const FileIdentity recorded{true, 2049, 11, S_IFREG, 5, 1766592000000000000, 0, 77};
    FileIdentity found = recorded;
    EXPECT_TRUE(isSameFile(recorded, found));
    found.generation = 78;
    EXPECT_FALSE(isSameFile(recorded, found)) << "the inode number given anew";
    found.generation = 0;
    EXPECT_TRUE(isSameFile(recorded, found)) << "a generation not known is no other";
}

// ---- Whatever lies in the journal's folder is read as untrusted input

// Runs read on a thread of its own. Where it has not returned within ten
// seconds, blocked opening the FIFO at fifo, the FIFO is opened for writing,
// which lets it go on, and the test fails.
template<typename Read>
auto withoutBlockingOn(const QByteArray &fifo, Read read)
{
    auto result = std::async(std::launch::async, read);
    if (result.wait_for(std::chrono::seconds(10)) == std::future_status::timeout) {
        ADD_FAILURE() << "blocked opening the FIFO " << fifo.toStdString();
        const int fd = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0)
            ::close(fd);
    }
    return result.get();
}

const QByteArray kHeader = "zol-journal 2\nbegin 1766592000 add /f/ x_ 0\n";
const QByteArray kRename = "rename a x_a 1 2049 11 32768 5 1766592000000000000 0\n";

struct BrokenEntry {
    const char *name;
    QByteArray content;
    const char *why; // what the history says of it; none for an entry passed over unseen
};

void PrintTo(const BrokenEntry &c, std::ostream *out)
{
    *out << c.name;
}

class BrokenEntries : public JournalTest, public testing::WithParamInterface<BrokenEntry> {};

TEST_P(BrokenEntries, AreListedAsUnreadableAndEveryOtherEntryIsRead)
{
    writeEntry();
    writeEntryFile(GetParam().content);
    writeEntry(QStringLiteral("after"));
    const std::vector<JournalEntry> entries = readJournal(journal());
    const bool listed = GetParam().why != nullptr;
    ASSERT_EQ(entries.size(), listed ? 3u : 2u);
    EXPECT_EQ(entries.front().renames.at(0).oldName, QStringLiteral("a"));
    EXPECT_EQ(entries.back().renames.at(0).oldName, QStringLiteral("after"));
    if (!listed)
        return;
    const JournalEntry &broken = entries[1];
    EXPECT_EQ(broken.id, 99);
    EXPECT_EQ(broken.unreadable, QString::fromUtf8(GetParam().why));
    EXPECT_TRUE(broken.renames.empty());
    EXPECT_FALSE(broken.ending.has_value());
}

INSTANTIATE_TEST_SUITE_P(Records, BrokenEntries, testing::Values(
    BrokenEntry{"NoEntry", "something else\nbegin\n", "it does not begin as a journal entry"},
    BrokenEntry{"NoEntryOnOneLine", "something else", "it does not begin as a journal entry"},
    BrokenEntry{"CutInsideItsFirstRecord", "zol-journal 2\nbegin 17665", nullptr},
    BrokenEntry{"CutInsideItsFirstLine", "zol-jour", nullptr},
    BrokenEntry{"Empty", "", nullptr},
    BrokenEntry{"GarbageLine", kHeader + kRename + "garbage\n" + kRename, "line 4 is not a record this program writes"},
    BrokenEntry{"EndWithoutAWord", kHeader + kRename + "end\n", "line 4 is not a record this program writes"},
    BrokenEntry{"EndWithAnotherWord", kHeader + kRename + "end maybe\n", "line 4 is not a record this program writes"},
    BrokenEntry{"FailedWithoutWhy", kHeader + kRename + "end failed\n", "line 4 is not a record this program writes"},
    BrokenEntry{"RecordAfterTheEnd", kHeader + "end done\n" + kRename, "line 4 comes after the entry's end"},
    BrokenEntry{"ShortFieldWithNothingBefore", kHeader + "rename a x_a 1 = 11 0 0 0 5\n",
                "line 3 is not a record this program writes"},
    BrokenEntry{"ReservedBeforeAnyRename", kHeader + "reserved 0 41 5 32768 0 1 0\n",
                "line 3 is not a record this program writes"},
    BrokenEntry{"NameOutOfTheFolder", kHeader + "rename ../loot/secret x 1 2049 11 0 0 0 5\n",
                "line 3 names something other than a file of its folder"},
    BrokenEntry{"NewNameOutOfTheFolder", kHeader + "rename a ../../etc/x 1 2049 11 0 0 0 5\n",
                "line 3 names something other than a file of its folder"},
    BrokenEntry{"EscapedSlash", kHeader + "rename a%2Fb x 1 2049 11 0 0 0 5\n",
                "line 3 names something other than a file of its folder"},
    BrokenEntry{"DotDot", kHeader + "rename .. x 1 2049 11 0 0 0 5\n",
                "line 3 names something other than a file of its folder"},
    BrokenEntry{"Dot", kHeader + "rename a . 1 2049 11 0 0 0 5\n",
                "line 3 names something other than a file of its folder"},
    BrokenEntry{"EmptyName", kHeader + "rename  x 1 2049 11 0 0 0 5\n",
                "line 3 names something other than a file of its folder"},
    BrokenEntry{"Nul", kHeader + "rename a%00b x 1 2049 11 0 0 0 5\n",
                "line 3 names something other than a file of its folder"},
    BrokenEntry{"RelativeFolder", "zol-journal 2\nbegin 1766592000 add f/ x_ 0\n" + kRename,
                "line 2 gives no full path of a folder"},
    BrokenEntry{"FolderWithoutItsSlash", "zol-journal 2\nbegin 1766592000 add /f x_ 0\n" + kRename,
                "line 2 gives no full path of a folder"},
    BrokenEntry{"UnknownMode", "zol-journal 2\nbegin 1766592000 move /f/ x_ 0\n" + kRename,
                "line 2 is not a record this program writes"},
    BrokenEntry{"MissingField", "zol-journal 2\nbegin 1766592000 add /f/ x_\n" + kRename,
                "line 2 is not a record this program writes"},
    BrokenEntry{"WordForANumber", kHeader + "rename a x_a 1 2049 eleven 0 0 0 5\n",
                "line 3 is not a record this program writes"},
    BrokenEntry{"SignedNumber", kHeader + "rename a x_a 1 2049 +11 0 0 0 5\n",
                "line 3 is not a record this program writes"},
    BrokenEntry{"NumberTooLarge", kHeader + "rename a x_a 1 2049 99999999999999999999999 0 0 0 5\n",
                "line 3 is not a record this program writes"},
    BrokenEntry{"InodesKeptTwice", kHeader + "rename a x_a 2 2049 11 0 0 0 5\n",
                "line 3 is not a record this program writes"},
    BrokenEntry{"ModeForAType", kHeader + "rename a x_a 1 2049 11 33188 0 0 5\n",
                "line 3 is not a record this program writes"},
    BrokenEntry{"NegativeSize", kHeader + "rename a x_a 1 2049 11 0 -5 0 5\n",
                "line 3 is not a record this program writes"},
    BrokenEntry{"FieldTooMany", kHeader + "rename a x_a 1 2049 11 0 0 0 5 6\n",
                "line 3 is not a record this program writes"},
    BrokenEntry{"BadEscape", kHeader + "rename a%G1 x 1 2049 11 0 0 0 5\n",
                "line 3 is not a record this program writes"},
    BrokenEntry{"EscapeCutShort", kHeader + "rename a%4 x 1 2049 11 0 0 0 5\n",
                "line 3 is not a record this program writes"},
    BrokenEntry{"ByteWrittenEscaped", kHeader + "rename caf\xE9 x 1 2049 11 0 0 0 5\n",
                "line 3 is not a record this program writes"}),
    [](const testing::TestParamInfo<BrokenEntry> &info) { return std::string(info.param.name); });

TEST_F(JournalTest, EntriesThatAreNoFilesAreListedWithoutBeingOpenedForReading)
{
    writeEntry();
    makeJournal();
    test::makeFifo(entryFile("entry-0000000090"));
    test::makeSocket(entryFile("entry-0000000091"));
    test::makeFolder(entryFile("entry-0000000092"));
    test::makeLink(entryFile("entry-0000000093"), "/dev/zero");
    // A link to a good entry is no entry either: what it names may be anything.
    test::makeLink(entryFile("entry-0000000094"), nativeOf(journal()) + test::rawEntries(nativeOf(journal()))[0]);
    const bool root = geteuid() == 0;
    if (root) {
        // /dev/zero's own numbers.
        ASSERT_EQ(mknod(entryFile("entry-0000000095").constData(), S_IFCHR | 0600, makedev(1, 5)), 0);
    }
    const std::vector<JournalEntry> entries =
        withoutBlockingOn(entryFile("entry-0000000090"), [&] { return readJournal(journal()); });
    std::vector<QString> whys;
    for (const JournalEntry &entry : entries)
        whys.push_back(entry.unreadable);
    std::vector<QString> expected{QString(), QStringLiteral("it is a FIFO, not a file"),
                                  QStringLiteral("it is a socket, not a file"), QStringLiteral("it is a folder, not a file"),
                                  QStringLiteral("it is a symbolic link, not a file"),
                                  QStringLiteral("it is a symbolic link, not a file")};
    if (root)
        expected.push_back(QStringLiteral("it is a device, not a file"));
    EXPECT_EQ(whys, expected);
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries[0].renames.size(), 1u);
}

// ---- The mark of a renaming not written down, read as untrusted as entries are

const QByteArray kMark = "zol-unrecorded 1\nmark 1766592000 add /f/ 7 No%20space%20left%20on%20device\n";

struct MarkCase {
    const char *name;
    std::function<void(const QByteArray &mark)> make;
};

void PrintTo(const MarkCase &c, std::ostream *out)
{
    *out << c.name;
}

class UntrustedMark : public JournalTest, public testing::WithParamInterface<MarkCase> {};

TEST_P(UntrustedMark, IsNoMark)
{
    writeEntry();
    const QByteArray mark = nativeOf(journal()) + "unrecorded";
    GetParam().make(mark);
    const std::optional<UnrecordedMark> read = withoutBlockingOn(mark, [&] { return readMark(journal()); });
    EXPECT_FALSE(read.has_value());
}

INSTANTIATE_TEST_SUITE_P(Marks, UntrustedMark, testing::Values(
    MarkCase{"AFifo", [](const QByteArray &mark) { test::makeFifo(mark); }},
    MarkCase{"ALink",
             [](const QByteArray &mark) {
                 writeRaw(mark + ".real", kMark);
                 test::makeLink(mark, mark + ".real");
             }},
    MarkCase{"OthersMayWriteIt",
             [](const QByteArray &mark) {
                 writeRaw(mark, kMark);
                 ASSERT_EQ(chmod(mark.constData(), 0666), 0);
             }},
    MarkCase{"TwoNames",
             [](const QByteArray &mark) {
                 writeRaw(mark, kMark);
                 ASSERT_EQ(link(mark.constData(), (mark + ".2").constData()), 0);
             }},
    MarkCase{"CutShort", [](const QByteArray &mark) { writeRaw(mark, kMark.chopped(1)); }},
    MarkCase{"ARelativeFolder",
             [](const QByteArray &mark) { writeRaw(mark, QByteArray(kMark).replace(" /f/ ", " f/ ")); }}),
    [](const testing::TestParamInfo<MarkCase> &info) { return std::string(info.param.name); });

TEST_F(JournalTest, AMarkIsReadBackAsWritten)
{
    writeEntry();
    // A file named as an entry out of range is no entry the mark follows.
    writeRaw(nativeOf(journal()) + "entry-9223372036854775807", "");
    writeMark(journal(), {1766592000, kAdd, QStringLiteral("/f/\n%/"), QStringLiteral("No space left on device"), 0});
    const std::optional<UnrecordedMark> read = readMark(journal());
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->folder, QStringLiteral("/f/\n%/"));
    EXPECT_EQ(read->why, QStringLiteral("No space left on device"));
    EXPECT_EQ(read->after, readJournal(journal()).front().id) << "it follows the newest entry";
}

// The file the tests' largest entries are written in: in memory, where the
// machine has it.
QString memoryFolder()
{
    return QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm") : QDir::tempPath();
}

TEST_F(JournalTest, AnEntryIsReadNoFurtherThanTheJournalKeeps)
{
    QTemporaryDir memory(memoryFolder() + QStringLiteral("/zol-journal-test-XXXXXX"));
    ASSERT_TRUE(memory.isValid());
    const QString state = memory.path() + QStringLiteral("/zol/");
    ASSERT_EQ(mkdir(nativeOf(state).constData(), 0700), 0);
    const QByteArray folder = nativeOf(state);
    // Six gigabytes of nothing, after an entry and alone.
    writeRaw(folder + "entry-0000000001", kHeader + kRename + "end done\n");
    ASSERT_EQ(truncate((folder + "entry-0000000001").constData(), qint64(6) << 30), 0);
    writeRaw(folder + "entry-0000000002", "");
    ASSERT_EQ(truncate((folder + "entry-0000000002").constData(), qint64(6) << 30), 0);
    // A little more than the journal keeps, and nothing that ends it.
    {
        const int fd = ::open((folder + "entry-0000000003").constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        ASSERT_GE(fd, 0);
        const QByteArray block(1 << 20, 'x');
        for (int i = 0; i < 257; ++i)
            ASSERT_EQ(::write(fd, block.constData(), size_t(block.size())), block.size());
        ::close(fd);
    }
    const std::vector<JournalEntry> entries = readJournal(state);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].renames.size(), 1u);
    EXPECT_EQ(entries[1].id, 3);
    EXPECT_EQ(entries[1].unreadable, QStringLiteral("it is larger than the 256 MB the journal keeps"));
    test::removeTree(memory.path());
}

TEST_F(JournalTest, AnEntryLargerThanTheJournalKeepsIsGivenUp)
{
    QTemporaryDir memory(memoryFolder() + QStringLiteral("/zol-journal-test-XXXXXX"));
    ASSERT_TRUE(memory.isValid());
    const QString state = memory.path() + QStringLiteral("/zol/");
    JournalWriter writer(state, header());
    // Names that take all the room a record may: each byte written as %XX.
    const QByteArray name(255, '\xFF');
    try {
        for (int i = 0; i < 1000000; ++i)
            writer.renaming(name, name, {});
        ADD_FAILURE() << "an entry of more than 256 MB was written";
    } catch (const Failure &failure) {
        EXPECT_EQ(failure.text(), QStringLiteral("an entry of the journal may take at most 256 MB"));
    }
    writer.abandon();
    EXPECT_TRUE(readJournal(state).empty());
}

TEST_F(JournalTest, EntryNumbersOfAnyWidthAreReadBackAndFollowed)
{
    writeEntryFile(kHeader + kRename + "end done\n", "entry-7");
    writeEntryFile(kHeader + kRename + "end done\n", "entry-12345678901");
    writeEntry(QStringLiteral("next"));
    const std::vector<JournalEntry> entries = readJournal(journal());
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].id, 7);
    EXPECT_EQ(entries[1].id, 12345678901);
    EXPECT_EQ(entries[2].id, 12345678902);
    EXPECT_EQ(entries[2].renames.at(0).oldName, QStringLiteral("next"));
}

TEST_F(JournalTest, AnEntryWhoseLockCannotBeTakenIsGivenUpWithWhy)
{
    makeJournal();
    const QByteArray lock = nativeOf(journal()) + "lock";
    for (const auto &[make, why] : {std::pair<void (*)(const QByteArray &), const char *>{test::makeFolder, "Is a directory"},
                                    {test::makeFifo, "the lock in it is not a file"}}) {
        make(lock);
        JournalWriter writer(journal(), header());
        try {
            writer.renaming("a", "x_a", {});
            ADD_FAILURE() << "the entry was written without its lock";
        } catch (const Failure &failure) {
            EXPECT_EQ(failure.text(), QString::fromUtf8(why));
        }
        writer.abandon();
        EXPECT_EQ(test::rawEntries(nativeOf(journal())), std::vector<QByteArray>{"lock"});
        ASSERT_TRUE(rmdir(lock.constData()) == 0 || unlink(lock.constData()) == 0);
    }
}

TEST_F(JournalTest, EntryNumbersOutOfRangeAreNeitherReadNorFollowed)
{
    writeEntryFile(kHeader + kRename + "end done\n", "entry-5");
    for (const char *name : {"entry-1000000000000000000", "entry-9223372036854775807", "entry-0099999999999999999999"})
        writeEntryFile(kHeader + kRename + "end done\n", name);
    writeEntry(QStringLiteral("next"));
    const std::vector<JournalEntry> entries = readJournal(journal());
    std::vector<std::tuple<qint64, QString, QString>> read;
    for (const JournalEntry &entry : entries)
        read.emplace_back(entry.id, entry.outOfRangeNumber, entry.unreadable);
    const QString why = QStringLiteral("its number is out of the range of entries (up to 999999999999999999)");
    EXPECT_EQ(read, (std::vector<std::tuple<qint64, QString, QString>>{
                        {5, {}, {}},
                        {6, {}, {}},
                        {kOutOfRange, QStringLiteral("99999999999999999999"), why},
                        {kOutOfRange, QStringLiteral("1000000000000000000"), why},
                        {kOutOfRange, QStringLiteral("9223372036854775807"), why}}));

    // The last number in range can be followed by none: the file that
    // stands in the way is named.
    writeEntryFile(kHeader + kRename + "end done\n", "entry-999999999999999999");
    try {
        writeEntry(QStringLiteral("after the last"));
        ADD_FAILURE() << "an entry was numbered out of range";
    } catch (const Failure &failure) {
        EXPECT_EQ(failure.text(), QStringLiteral("no entry can be numbered after entry-999999999999999999: move that file away"));
    }
}

TEST_F(JournalTest, TheOldestEntriesGoAlsoWhereTheyCannotBeRead)
{
    makeJournal();
    test::makeFifo(entryFile("entry-0000000001"));
    writeEntryFile("garbage\n", "entry-0000000002");
    test::makeLink(entryFile("entry-0000000003"), "/dev/zero");
    withoutBlockingOn(entryFile("entry-0000000001"), [&] {
        for (int i = 0; i < 20; ++i)
            writeEntry(QString::number(i));
    });
    const std::vector<JournalEntry> entries = readJournal(journal());
    ASSERT_EQ(entries.size(), 20u);
    EXPECT_EQ(entries.front().renames.at(0).oldName, QStringLiteral("0"));
    EXPECT_EQ(test::entryType(entryFile("entry-0000000001")), 0u);
    EXPECT_EQ(test::entryType(entryFile("entry-0000000003")), 0u);
}

// ---- A journal folder that is not the user's own alone

struct FolderCase {
    const char *name;
    std::function<void(const QByteArray &journal, const QByteArray &real)> make; // journal's folder, from the real one
    const char *why;
    bool needsRoot;
};

void PrintTo(const FolderCase &c, std::ostream *out)
{
    *out << c.name;
}

class UntrustedFolder : public JournalTest, public testing::WithParamInterface<FolderCase> {};

TEST_P(UntrustedFolder, IsNeitherReadNorWritten)
{
    if (GetParam().needsRoot && geteuid() != 0)
        GTEST_SKIP() << "giving a folder to another user needs root";
    // A real folder with an entry in it; the journal's folder made from it.
    const QString real = temp.path() + QStringLiteral("/real/");
    {
        JournalWriter writer(real, header());
        writer.renaming("a", "x_a", {});
        writer.end({});
    }
    const QByteArray native = nativeOf(journal());
    ASSERT_EQ(mkdir(nativeOf(temp.path() + QStringLiteral("/state")).constData(), 0700), 0);
    GetParam().make(native.chopped(1), nativeOf(real).chopped(1));
    const auto contents = test::rawContents(nativeOf(real));

    try {
        readJournal(journal());
        ADD_FAILURE() << "the journal was read";
    } catch (const Failure &failure) {
        EXPECT_EQ(failure.text(), QString::fromUtf8(GetParam().why));
    }
    JournalWriter writer(journal(), header());
    try {
        writer.renaming("b", "x_b", {});
        ADD_FAILURE() << "the journal was written";
    } catch (const Failure &failure) {
        EXPECT_EQ(failure.text(), QString::fromUtf8(GetParam().why));
    }
    EXPECT_EQ(test::rawContents(nativeOf(real)), contents);
}

INSTANTIATE_TEST_SUITE_P(Folders, UntrustedFolder, testing::Values(
    FolderCase{"ALink", [](const QByteArray &journal, const QByteArray &real) { test::makeLink(journal, real); },
               "the folder is a symbolic link, not a folder of its own", false},
    FolderCase{"GroupMayWrite",
               [](const QByteArray &journal, const QByteArray &real) {
                   ASSERT_EQ(rename(real.constData(), journal.constData()), 0);
                   ASSERT_EQ(chmod(journal.constData(), 0770), 0);
               },
               "others may write in the folder", false},
    FolderCase{"AnyoneMayWrite",
               [](const QByteArray &journal, const QByteArray &real) {
                   ASSERT_EQ(rename(real.constData(), journal.constData()), 0);
                   ASSERT_EQ(chmod(journal.constData(), 0703), 0);
               },
               "others may write in the folder", false},
    FolderCase{"AnotherUsers",
               [](const QByteArray &journal, const QByteArray &real) {
                   ASSERT_EQ(rename(real.constData(), journal.constData()), 0);
                   ASSERT_EQ(chown(journal.constData(), 65534, 65534), 0);
               },
               "the folder belongs to another user", true}),
    [](const testing::TestParamInfo<FolderCase> &info) { return std::string(info.param.name); });

TEST_F(JournalTest, AFolderPutInPlaceOfTheJournalsOnceAnEntryIsBegunIsNotFollowed)
{
    JournalWriter writer(journal(), header());
    writer.renaming("a", "x_a", {});
    // Another folder in its place, holding entries of its own.
    const QByteArray native = nativeOf(journal()).chopped(1);
    const QByteArray moved = native + "-moved";
    ASSERT_EQ(rename(native.constData(), moved.constData()), 0);
    const QByteArray other = nativeOf(temp.path() + QStringLiteral("/other"));
    test::makeFolder(other);
    for (int i = 1; i <= 25; ++i)
        writeRaw(other + "/entry-" + QByteArray::number(i).rightJustified(10, '0'), kHeader + kRename + "end done\n");
    test::makeLink(native, other);
    const auto contents = test::rawContents(other);

    writer.renaming("b", "x_b", {});
    writer.end({});
    EXPECT_EQ(test::rawContents(other), contents);
    const std::vector<JournalEntry> entries = readJournal(decodeName(moved) + QLatin1Char('/'));
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].renames.size(), 2u);
    EXPECT_TRUE(entries[0].ending.has_value());
}

// ---- What a power cut leaves of the journal

// The journal on an ext4 volume; the volume as a power cut would leave it
// is a copy of its image as the disk holds it, mounted on its own.
class JournalOnDisk : public JournalTest {
protected:
    void SetUp() override
    {
        JournalTest::SetUp();
        volume = std::make_unique<test::Volume>(test::VolumeKind::Ext4, temp.path());
        if (!volume->mounted())
            GTEST_SKIP() << "ext4 cannot be mounted here: " << volume->reason().toStdString();
    }

    void TearDown() override
    {
        volume.reset();
        JournalTest::TearDown();
    }

    QString diskJournal() const { return volume->path() + QStringLiteral("/state/zol/"); }

    // The entries a power cut now would leave.
    std::vector<JournalEntry> afterAPowerCut()
    {
        return test::entriesAfterAPowerCut(*volume, temp.path(), QStringLiteral("/state/zol/"));
    }

    std::unique_ptr<test::Volume> volume;
};

TEST_F(JournalOnDisk, APowerCutLosesAtMostTheRecordsOfTheLastSecond)
{
    JournalWriter writer(diskJournal(), header());
    writer.renaming("a", "x_a", {});
    std::vector<JournalEntry> entries = afterAPowerCut();
    ASSERT_EQ(entries.size(), 1u) << "the first record is on the disk before the first rename";
    EXPECT_EQ(entries[0].renames.size(), 1u);

    // No record follows while the rename waits, slow or behind a message
    // box: within a second the records written reach the disk all the same.
    writer.renaming("b", "x_b", {});
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    entries = afterAPowerCut();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].renames.size(), 2u) << "a record waits no longer than a second to reach the disk";

    writer.renaming("c", "x_c", {});
    writer.sync();
    entries = afterAPowerCut();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].renames.size(), 3u) << "the records reach the disk when asked to, before a wait";

    writer.end({});
    entries = afterAPowerCut();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_TRUE(entries[0].ending.has_value()) << "the end is on the disk once it is written";
}

} // namespace
} // namespace zol::fs
