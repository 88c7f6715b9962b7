#include "names/failure.h"
#include "fs/folder_listing.h"
#include "fs/journal.h"
#include "names/encoding.h"
#include "tests/support/qt_printers.h"
#include "tests/support/raw_files.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <tuple>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zol::fs {
namespace {

using test::nativeOf;
using test::writeRaw;

// Every field, for identities that must come back exactly as written.
auto fieldsOf(const FileIdentity &identity)
{
    return std::tuple(identity.inodesKept, identity.device, identity.inode, identity.type, identity.size,
                      identity.modified, identity.born);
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

    // An entry's file written by hand, as another program may have left it.
    void writeEntryFile(const QByteArray &content)
    {
        for (const QString &made : {temp.path() + QStringLiteral("/state"), journal()})
            ASSERT_TRUE(mkdir(nativeOf(made).constData(), 0700) == 0 || errno == EEXIST);
        writeRaw(nativeOf(journal() + QStringLiteral("entry-0000000099")), content);
    }

    QTemporaryDir temp;
};

TEST_F(JournalTest, GivesBackEveryRecordWithItsNamesByteForByte)
{
    const QString odd = decodeName("caf\xE9 \n (1) .%20 \x01");
    const FileIdentity file{true, 2049, 1234567, S_IFREG, 5, 1766592000123456789, 1766592000000000001};
    // The fields the one before shares are written short, the others whole.
    const FileIdentity next{true, 2049, 1234568, S_IFREG, 5, 1766592000123456789, 1766592000000000001};
    const FileIdentity empty{false, 41, 1234568, S_IFREG, 0, 1766592001000000000, 0};
    {
        JournalWriter writer(journal(), header(kChange));
        writer.renaming(encodePath(odd), encodePath(QStringLiteral("img001.jpg")), file);
        writer.renaming(encodePath(QStringLiteral(" lead")), encodePath(QStringLiteral("img002.")), next);
        // Refused, the name being taken: the next free name is tried.
        writer.renaming(encodePath(QStringLiteral(" lead")), encodePath(QStringLiteral("img002 (1) .")), next);
        writer.reserving();
        writer.reserved(empty);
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
    ASSERT_EQ(files.size(), 1u);
    ASSERT_EQ(stat((nativeOf(journal()) + files[0]).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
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

TEST_F(JournalTest, AFileThatIsNoEntryMakesTheJournalUnreadable)
{
    writeEntry();
    writeEntryFile("something else\nbegin\n");
    EXPECT_THROW(readJournal(journal()), Failure);
}

TEST_F(JournalTest, ReadsEntriesWrittenBeforeFieldsCouldBeShort)
{
    writeEntryFile("zol-journal 1\nbegin 1766592000 add /f/ x_ 0\n"
                   "rename a x_a 1 2049 11 0 0 0 5\nrename b x_b 1 2049 12 0 0 0 5\nend done\n");
    const std::vector<JournalEntry> entries = readJournal(journal());
    ASSERT_EQ(entries.size(), 1u);
    ASSERT_EQ(entries[0].renames.size(), 2u);
    EXPECT_EQ(fieldsOf(entries[0].renames[1].identity), fieldsOf({true, 2049, 12, 0, 0, 0, 5}));
}

TEST_F(JournalTest, AShortFieldWithNothingBeforeItIsNoEntry)
{
    writeEntryFile("zol-journal 2\nbegin 1766592000 add /f/ x_ 0\nrename a x_a 1 = 11 0 0 0 5\n");
    EXPECT_THROW(readJournal(journal()), Failure);
}

TEST_F(JournalTest, IdentitiesFromTheListingAreThoseOfEachFile)
{
    writeRaw(nativeOf(folder() + QStringLiteral("a")), "a");
    writeRaw(nativeOf(folder() + QStringLiteral("b")), "b");
    const NameList listed = listFiles(folder(), {});
    const FolderIdentities identities(folder());
    ASSERT_EQ(listed.size(), 2);
    for (qsizetype i = 0; i < listed.size(); ++i) {
        const QString name = listed[i];
        SCOPED_TRACE(name.toStdString());
        const std::optional<FileIdentity> found = identityAt(folder() + name);
        ASSERT_TRUE(found.has_value());
        EXPECT_TRUE(isSameFile(identities.of(listed.bytesAt(i), listed.inodeAt(i)), *found));
        EXPECT_TRUE(isSameFile(identities.of(listed.bytesAt(i), 0), *found)) << "asked of the system";
    }
    EXPECT_FALSE(isSameFile(identities.of("a", 0), *identityAt(folder() + QStringLiteral("b"))));
    EXPECT_FALSE(identityAt(folder() + QStringLiteral("missing")).has_value());
    EXPECT_THROW(identities.of("missing", 0), Failure);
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

} // namespace
} // namespace zol::fs
