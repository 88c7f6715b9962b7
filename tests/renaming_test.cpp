// The renaming without a window: the batch's engine driven over a folder of
// the test's own, file after file of the listing as fs/ read it, the way the
// batch rename drives it, with nothing but Qt Core linked.
#include "fs/folder_listing.h"
#include "fs/journal_folder.h"
#include "fs/journal_reader.h"
#include "fs/renaming_folder.h"
#include "names/encoding.h"
#include "names/failure.h"
#include "rename/batch_engine.h"
#include "rename/journal_session.h"
#include "rename/naming.h"
#include "tests/support/own_journal.h"
#include "tests/support/raw_files.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <utility>

namespace zol {
namespace {

using Contents = std::map<QByteArray, QByteArray>;

const QString kPrefix = QStringLiteral("x");

// Add's rule with the prefix "x"; with ascii, also its rule over names in
// plain ASCII, which the engine takes first where a name is one.
WantedName addingX(bool ascii)
{
    WantedName wanted{[](int, const QString &old) -> std::optional<QString> { return naming::added(kPrefix, old); },
                      {}};
    if (ascii) {
        wanted.ascii = [](int, const char *old, QByteArray &out) {
            return naming::addedAscii(kPrefix.toLatin1(), old, out);
        };
    }
    return wanted;
}

// A folder of the test's own, its journal kept apart too. Each file holds
// its first name, so that a file is known wherever it is renamed to.
class FolderTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(journal.isValid());
    }

    void TearDown() override { test::removeTree(dir.path()); }

    QString folder() const { return dir.path() + QLatin1Char('/'); }
    QByteArray pathOf(const QByteArray &name) const { return test::nativeOf(folder()) + name; }
    void write(const QByteArray &name) { test::writeRaw(pathOf(name), name); }
    Contents contents() const { return test::rawContents(test::nativeOf(dir.path())); }

    std::shared_ptr<const fs::NameList> listing() const
    {
        return std::make_shared<const fs::NameList>(fs::listFiles(folder(), {}));
    }

    // Renames every file of files, ending the journal's entry as the batch
    // does; a failure ends the batch, and is thrown on.
    void renameAll(std::shared_ptr<const fs::NameList> files, bool ascii)
    {
        const fs::RenamingFolder held(folder());
        JournalSession session(JournalSession::Scope::Batch, {0, fs::kAdd, folder(), kPrefix, 0});
        BatchEngine engine(std::move(files), held, addingX(ascii), session);
        try {
            for (int position = 0; position < engine.count(); ++position)
                engine.renameAt(position);
        } catch (const Failure &failure) {
            session.ended({fs::Ending::Kind::Failed, failure.text()});
            throw;
        }
        session.ended({fs::Ending::Kind::Done, {}});
    }

    QTemporaryDir dir;
    test::OwnJournal journal;
};

// Each test runs with Add's rule over text alone, and with its rule over
// plain ASCII too: the engine's two ways to a name.
class EngineTest : public FolderTest, public testing::WithParamInterface<bool> {};

TEST_P(EngineTest, RenamesEveryListedFileAndWritesEachRenameDownFirst)
{
    // A name that is no UTF-8 is renamed by its bytes.
    for (const char *name : {"a.txt", "B.TXT", "c", "\xff.bin"})
        write(name);
    renameAll(listing(), GetParam());
    const Contents renamed{{"xa.txt", "a.txt"}, {"xb.txt", "B.TXT"}, {"xc", "c"}, {"x\xff.bin", "\xff.bin"}};
    EXPECT_EQ(contents(), renamed);

    const std::vector<fs::JournalEntry> entries = fs::readJournal(fs::journalFolder());
    ASSERT_EQ(entries.size(), 1u);
    ASSERT_TRUE(entries[0].ending);
    EXPECT_EQ(entries[0].ending->kind, fs::Ending::Kind::Done);
    std::set<std::pair<QByteArray, QByteArray>> written;
    for (const fs::RenameRecord &record : entries[0].renames)
        written.emplace(encodePath(record.oldName), encodePath(record.newName));
    std::set<std::pair<QByteArray, QByteArray>> made;
    for (const auto &[name, old] : renamed)
        made.emplace(old, name);
    EXPECT_EQ(written, made);
}

TEST_P(EngineTest, ATakenNameGivesTheFirstFreeNumberedNameAndReplacesNothing)
{
    write("a.txt");
    const std::shared_ptr<const fs::NameList> files = listing();
    // Another program takes the wanted name, and the first numbered one,
    // after the listing was read.
    write("xa.txt");
    write("xa (1) .txt");
    renameAll(files, GetParam());
    EXPECT_EQ(contents(), (Contents{{"xa.txt", "xa.txt"}, {"xa (1) .txt", "xa (1) .txt"}, {"xa (2) .txt", "a.txt"}}));
}

INSTANTIATE_TEST_SUITE_P(Rules, EngineTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool> &info) { return info.param ? "Ascii" : "Text"; });

// What another program does to the first listed file between the listing
// and the batch.
struct ChangeCase {
    const char *name;
    void (*change)(const QByteArray &path);
    QByteArray shown; // what stands at its name afterwards, as rawContents shows it
};

class ListedEntryChangedTest : public FolderTest, public testing::WithParamInterface<ChangeCase> {};

TEST_P(ListedEntryChangedTest, EndsTheBatchAndChangesNothing)
{
    write("a");
    write("b");
    const std::shared_ptr<const fs::NameList> files = listing();
    GetParam().change(pathOf("a"));
    Contents changed{{"b", "b"}};
    if (!GetParam().shown.isEmpty())
        changed["a"] = GetParam().shown;
    ASSERT_EQ(contents(), changed);
    EXPECT_THROW(renameAll(files, true), Failure);
    EXPECT_EQ(contents(), changed);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ListedEntryChangedTest,
    testing::Values(ChangeCase{"Removed", [](const QByteArray &path) { ASSERT_EQ(::unlink(path.constData()), 0); }, {}},
                    ChangeCase{"ReplacedByAFolder",
                               [](const QByteArray &path) {
                                   ASSERT_EQ(::unlink(path.constData()), 0);
                                   test::makeFolder(path);
                               },
                               "<folder>"},
                    ChangeCase{"ReplacedByALink",
                               [](const QByteArray &path) {
                                   ASSERT_EQ(::unlink(path.constData()), 0);
                                   test::makeLink(path, "b");
                               },
                               "<link>"}),
    [](const testing::TestParamInfo<ChangeCase> &info) { return std::string(info.param.name); });

} // namespace
} // namespace zol
