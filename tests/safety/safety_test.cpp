// What happens around a batch that the batch does not control: another
// program taking a name or a file away, names that are not UTF-8, folders that
// vanish, and entries that are not files. None of it may cost a file.
#include "names/encoding.h"
#include "tests/support/raw_files.h"
#include "tests/support/window_fixture.h"

#include <QDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace zol::test {
namespace {

using Contents = std::map<QByteArray, QByteArray>;

class SafetyTest : public WindowTest {
protected:
    void TearDown() override { removeTree(temp.path()); }

    QByteArray raw() const { return nativeOf(temp.path()); }

    QString messages() const { return host.messages.join(QLatin1Char('|')); }
};

// ---- A name taken between the listing and the rename ----

// What another program puts at a name the batch will want.
enum class Intruder { File, Folder, DanglingLink };

struct RaceCase {
    const char *name;
    const char *mode; // "add", "change" or "sub"
    const char *prefix;
    std::vector<const char *> files;
    const char *takenName; // the name the intruder takes once the folder is listed
    Intruder intruder;
    const char *message;   // what the batch says, or nothing
    Contents after;        // the whole folder afterwards
};

void PrintTo(const RaceCase &t, std::ostream *out)
{
    *out << t.name;
}

class RaceTest : public SafetyTest, public testing::WithParamInterface<RaceCase> {};

// A file at the name is one more taken name, which the next numbered name
// makes room for; any other entry ends the batch there. Nothing is replaced.
TEST_P(RaceTest, ANameTakenAfterTheListingIsNeverReplaced)
{
    const RaceCase &t = GetParam();
    QStringList files;
    for (const char *name : t.files)
        files << QString::fromUtf8(name);
    start(files);
    takeNameAfterTheListing(host, folder + QString::fromUtf8(t.takenName), [&](const QByteArray &target) {
        switch (t.intruder) {
        case Intruder::File:
            writeRaw(target, "intruder");
            break;
        case Intruder::Folder:
            EXPECT_EQ(mkdir(target.constData(), 0755), 0);
            break;
        case Intruder::DanglingLink:
            EXPECT_EQ(symlink("nowhere", target.constData()), 0);
            break;
        }
    });
    go(t.mode, t.prefix);
    EXPECT_EQ(host.messages, t.message ? QStringList{QString::fromUtf8(t.message)} : QStringList());
    EXPECT_EQ(rawContents(raw()), t.after);
    if (t.message) {
        EXPECT_EQ(listed(), files) << "the list is not re-read after a failure";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RaceTest, testing::Values(
    RaceCase{"FirstFileFile", "add", "x", {"a", "b"}, "xa", Intruder::File, nullptr,
             {{"xa (1) .xa", "a"}, {"xb", "b"}, {"xa", "intruder"}}},
    RaceCase{"MiddleFileFolder", "add", "x", {"a", "b", "c"}, "xb", Intruder::Folder, "File exists",
             {{"xa", "a"}, {"b", "b"}, {"c", "c"}, {"xb", "<folder>"}}},
    RaceCase{"DanglingLink", "change", "N", {"p.JPG", "q.JPG"}, "n002.jpg", Intruder::DanglingLink, "File exists",
             {{"n001.jpg", "p.JPG"}, {"q.JPG", "q.JPG"}, {"n002.jpg", "<link>"}}},
    RaceCase{"NumberedName", "add", "x", {"a.txt", "xa.txt"}, "xa (1) .txt", Intruder::File, nullptr,
             {{"xa (2) .txt", "a.txt"}, {"xxa.txt", "xa.txt"}, {"xa (1) .txt", "intruder"}}},
    RaceCase{"Subtract", "sub", "ab", {"abc", "abd"}, "d", Intruder::File, nullptr,
             {{"c", "abc"}, {"d (1) .d", "abd"}, {"d", "intruder"}}}),
    [](const testing::TestParamInfo<RaceCase> &info) { return std::string(info.param.name); });

// ---- Names that are not UTF-8 ----

struct ByteNameCase {
    const char *name;
    const char *mode;
    const char *prefix;
    std::vector<QByteArray> files; // each file holds its own name
    std::vector<QByteArray> after; // the names afterwards
};

void PrintTo(const ByteNameCase &t, std::ostream *out)
{
    *out << t.name;
}

class ByteNameTest : public SafetyTest, public testing::WithParamInterface<ByteNameCase> {};

TEST_P(ByteNameTest, ABatchKeepsTheBytesOfEveryName)
{
    const ByteNameCase &t = GetParam();
    for (const QByteArray &name : t.files)
        writeRaw(raw() + '/' + name, name);
    start();
    ASSERT_EQ(listed().size(), qsizetype(t.files.size())) << "every name is listed";
    go(t.mode, t.prefix);
    EXPECT_TRUE(host.messages.isEmpty()) << messages().toStdString();
    EXPECT_EQ(rawEntries(raw()), t.after);
    // No file lost or changed: the same contents, each once.
    std::vector<QByteArray> contents;
    for (const auto &entry : rawContents(raw()))
        contents.push_back(entry.second);
    std::sort(contents.begin(), contents.end());
    std::vector<QByteArray> expected = t.files;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(contents, expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ByteNameTest, testing::Values(
    ByteNameCase{"AddLatin1", "add", "X", {"caf\xe9.TXT", "plain.txt"}, {"xcaf\xe9.txt", "xplain.txt"}},
    ByteNameCase{"ChangeKeepsARawExtension", "change", "N", {"a.\xe9", "\xff\xfe"},
                 {"n001.\xe9", "n002.\xff\xfe"}},
    ByteNameCase{"SubtractBeforeARawByte", "sub", "ab", {"AB\xe9.txt", "ABc\x80", "ABQ\xfe", "\xc3\x28"},
                 {"c\x80", "q\xfe", "\xc3\x28", "\xe9.txt"}}),
    [](const testing::TestParamInfo<ByteNameCase> &info) { return std::string(info.param.name); });

TEST_F(SafetyTest, AFileWithARawNameCanBePreviewedRenamedAndDeleted)
{
    const QByteArray odd = "r\xe9sum\xe9.TXT";
    writeRaw(raw() + '/' + odd, "odd content");
    writeRaw(raw() + "/other.txt", "other");
    start();
    const QString shown = decodeName(odd);
    c().chkTxt->setChecked(true);
    select(shown);
    EXPECT_EQ(c().txtText->Text(), QStringLiteral("odd content"));

    c().txtFName->setText(QStringLiteral("clean.TXT"));
    c().cmdRename->click();
    EXPECT_EQ(rawContents(raw()), (Contents{{"clean.TXT", "odd content"}, {"other.txt", "other"}}));

    // And back to the very bytes it had, typed as the list shows them.
    select(QStringLiteral("clean.TXT"));
    c().txtFName->setText(shown);
    c().cmdRename->click();
    EXPECT_EQ(rawContents(raw()), (Contents{{odd, "odd content"}, {"other.txt", "other"}}));

    select(shown);
    c().cmdDelete->click();
    EXPECT_EQ(rawContents(raw()), (Contents{{"other.txt", "other"}}));
    EXPECT_TRUE(host.messages.isEmpty()) << messages().toStdString();
}

// ---- Files and folders that go away ----

class VanishingFile : public SafetyTest, public testing::WithParamInterface<bool> {};

TEST_P(VanishingFile, ABatchEndsAtAFileRemovedByAnotherProgram)
{
    const bool preview = GetParam();
    start({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")});
    c().chkTxt->setChecked(preview);
    host.onPendingEvents = [&] {
        if (host.pendingEventRuns == 1) {
            ASSERT_EQ(unlink((raw() + "/c").constData()), 0);
        }
    };
    go(c().optAdd, QStringLiteral("x"));
    // The preview of the vanished file says so too, then the rename fails.
    QStringList expected{QStringLiteral("No such file or directory")};
    if (preview)
        expected.prepend(QStringLiteral("No such file or directory"));
    EXPECT_EQ(host.messages, expected);
    EXPECT_EQ(rawContents(raw()), (Contents{{"xa", "a"}, {"xb", "b"}, {"d", "d"}}));
}

INSTANTIATE_TEST_SUITE_P(Preview, VanishingFile, testing::Bool(),
    [](const testing::TestParamInfo<bool> &info) { return info.param ? "On" : "Off"; });

// Another program moves the open folder away during a batch, and may put
// another folder in its place: the batch goes on with the files of the folder
// the user chose, wherever it went, and never touches the other folder's.
TEST_F(SafetyTest, AFolderMovedAwayDuringABatchHasOnlyItsOwnFilesRenamed)
{
    for (const bool replaced : {false, true}) {
        SCOPED_TRACE(replaced ? "replaced" : "moved away");
        const QByteArray open = raw() + "/open" + (replaced ? "2" : "1");
        const QByteArray moved = open + "-moved";
        ASSERT_EQ(mkdir(open.constData(), 0755), 0);
        for (const char *name : {"a", "b", "c"})
            writeRaw(open + "/" + name, name);
        host.folder = QFile::decodeName(open);
        host.messages.clear();
        start();
        host.onPendingEvents = [&] {
            if (host.pendingEventRuns != 1)
                return;
            ASSERT_EQ(renameat2(AT_FDCWD, open.constData(), AT_FDCWD, moved.constData(), RENAME_NOREPLACE), 0);
            if (replaced) {
                ASSERT_EQ(mkdir(open.constData(), 0755), 0);
                writeRaw(open + "/b", "another b");
            }
        };
        go(c().optAdd, QStringLiteral("x"));
        EXPECT_EQ(rawContents(moved), (Contents{{"xa", "a"}, {"xb", "b"}, {"xc", "c"}}));
        if (replaced) {
            EXPECT_EQ(host.messages, QStringList());
            EXPECT_EQ(rawContents(open), (Contents{{"b", "another b"}}));
        } else {
            // The list is read again from where the folder was.
            EXPECT_EQ(host.messages, QStringList{QStringLiteral("No such file or directory")});
            EXPECT_FALSE(QFileInfo::exists(QFile::decodeName(open))) << "nothing was made in its place";
        }
        host.onPendingEvents = nullptr;
        host.pendingEventRuns = 0;
    }
}

TEST_F(SafetyTest, EveryCommandInARemovedFolderFailsWithAMessage)
{
    ASSERT_TRUE(QDir(temp.path()).mkdir(QStringLiteral("open")));
    writeRaw(raw() + "/open/a.txt", "a");
    host.folder = folder + QStringLiteral("open");
    start();
    ASSERT_EQ(unlink((raw() + "/open/a.txt").constData()), 0);
    ASSERT_EQ(rmdir((raw() + "/open").constData()), 0);

    struct Command {
        const char *name;
        std::function<void()> run;
    };
    const Command commands[] = {
        {"select with preview", [&] { c().chkTxt->setChecked(true); select(QStringLiteral("a.txt")); }},
        {"single rename", [&] { c().txtFName->setText(QStringLiteral("b.txt")); c().cmdRename->click(); }},
        {"delete", [&] { c().cmdDelete->click(); }},
        {"batch", [&] { go(c().optAdd, QStringLiteral("x")); }},
        {"refresh", [&] { c().cmdRefresh->click(); }},
        {"show all", [&] { c().chkSys->click(); }},
    };
    for (const Command &command : commands) {
        SCOPED_TRACE(command.name);
        host.messages.clear();
        command.run();
        EXPECT_FALSE(host.messages.isEmpty());
        for (const QString &message : host.messages)
            EXPECT_EQ(message, QStringLiteral("No such file or directory"));
        EXPECT_TRUE(rawEntries(raw()).empty()) << "nothing was made";
    }
}

// ---- Entries that are not files ----

// A FIFO and devices in the folder, listed with "Show S&HR" and previewed:
// nothing may wait on them or read them, and the batch moves them like files.
struct SpecialCase {
    const char *name;
    mode_t mode;
    dev_t device;
};

class SpecialEntry : public SafetyTest, public testing::WithParamInterface<SpecialCase> {};

TEST_P(SpecialEntry, IsListedPreviewedAndRenamedWithoutHangOrLoss)
{
    const SpecialCase &t = GetParam();
    const QByteArray special = raw() + "/special";
    if (mknod(special.constData(), t.mode | 0644, t.device) != 0) {
        GTEST_SKIP() << "cannot make a " << t.name << " here: " << std::strerror(errno);
    }
    struct stat made {};
    ASSERT_EQ(lstat(special.constData(), &made), 0);
    const QByteArray kind = kindOf(made);
    writeRaw(raw() + "/a.txt", "a");
    start();
    c().chkSys->click();
    c().chkTxt->setChecked(true);
    ASSERT_EQ(listed(), (QStringList{QStringLiteral("a.txt"), QStringLiteral("special")}));

    c().txtText->setText(QStringLiteral("previous"));
    select(QStringLiteral("special"));
    EXPECT_EQ(c().txtText->Text(), QString()) << "nothing is read from it";
    EXPECT_TRUE(host.messages.isEmpty()) << messages().toStdString();

    go(c().optAdd, QStringLiteral("x"));
    EXPECT_TRUE(host.messages.isEmpty()) << messages().toStdString();
    EXPECT_EQ(rawContents(raw()), (Contents{{"xa.txt", "a"}, {"xspecial", kind}}));
}

INSTANTIATE_TEST_SUITE_P(Kinds, SpecialEntry, testing::Values(
    SpecialCase{"fifo", S_IFIFO, 0},
    SpecialCase{"null device", S_IFCHR, makedev(1, 3)},
    SpecialCase{"zero device", S_IFCHR, makedev(1, 5)}),
    [](const testing::TestParamInfo<SpecialCase> &info) {
        return info.param.mode == S_IFIFO ? std::string("Fifo")
            : info.param.device == makedev(1, 3) ? std::string("NullDevice") : std::string("ZeroDevice");
    });

} // namespace
} // namespace zol::test
