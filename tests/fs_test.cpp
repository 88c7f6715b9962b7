/*
 * Checks the file services that probe, rename, delete, list and preview entries, by running them
 * against real folders on disk and looking at the result through separate raw helpers. The fixture
 * gives a temporary folder, fills it with files, links, FIFOs, sockets and folders by byte name,
 * and clears it afterwards. Most services reach entries through a RenamingFolder opened on that
 * folder, while the listing functions take its path. Expected errors go through one helper that
 * compares both the error number and the system's text; refused names carry their own messages and
 * are compared by hand. Tables of cases drive the classification, matching, refusal and ordering
 * tests.
 */
#include "fs/entry_kind.h"
#include "fs/existence_probe.h"
#include "fs/file_start.h"
#include "fs/folder_listing.h"
#include "fs/folder_read_ahead.h"
#include "fs/name_list.h"
#include "fs/rename_entry.h"
#include "fs/renaming_folder.h"
#include "names/encoding.h"
#include "names/failure.h"
#include "tests/support/qt_printers.h"
#include "tests/support/raw_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <ostream>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zol::fs {
namespace {

// The expected message is taken from the running system, so the comparisons hold whatever language
// strerror answers in.
QString systemText(int errorNumber)
{
    // strerror gives bytes in the locale's encoding, so they are decoded as such and not as UTF-8.
    return QString::fromLocal8Bit(std::strerror(errorNumber));
}

// Runs call, which must fail with the system's text for errorNumber.
template<typename Call>
void expectFailure(int errorNumber, Call call)
{
    try {
        call();
        // Reached when call returns normally. ADD_FAILURE does not end the test, so the checks
        // after this helper still run. An exception of another type is not caught here; googletest
        // reports it as a failure of the test.
        ADD_FAILURE() << "no failure, expected: " << std::strerror(errorNumber);
    } catch (const Failure &failure) {
        EXPECT_EQ(failure.text(), systemText(errorNumber));
        EXPECT_EQ(failure.errorNumber(), errorNumber);
    }
}

// Every test gets a folder of its own, filled with the kinds of entries the
// services must tell apart. Names are bytes, so the helpers take bytes.
class FsTest : public testing::Test {
protected:
    // A fatal failure here makes googletest skip the test body, so no test writes to a folder that
    // was not created.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    // Runs before dir is destroyed, so the tree is gone by the time QTemporaryDir does its own
    // removal.
    void TearDown() override { test::removeTree(dir.path()); }

    // Ends in a slash, so a name can be appended directly, both here and by the tests that build
    // subfolder paths.
    QString folder() const { return dir.path() + QLatin1Char('/'); }
    QByteArray raw(const QByteArray &name) const { return test::nativeOf(folder()) + name; }

    void writeFile(const QByteArray &name, const QByteArray &content = "content")
    {
        test::writeRaw(raw(name), content);
    }
    void makeFifo(const QByteArray &name) { test::makeFifo(raw(name)); }
    void makeFolder(const QByteArray &name) { test::makeFolder(raw(name)); }
    void makeLink(const QByteArray &name, const QByteArray &target) { test::makeLink(raw(name), target); }
    void makeSocket(const QByteArray &name) { test::makeSocket(raw(name)); }

    // A type of 0 stands for no entry. The type is that of the entry itself, not of what a link
    // leads to, so a dangling link still exists.
    bool exists(const QByteArray &name) const { return test::entryType(raw(name)) != 0; }
    mode_t typeOf(const QByteArray &name) const { return test::entryType(raw(name)); }
    // The fallback text keeps a file that could not be read apart from an empty one. No test
    // writes that text as content.
    QByteArray contentOf(const QByteArray &name) const { return test::readRaw(raw(name)).value_or("<missing>"); }
    QByteArray linkTarget(const QByteArray &name) const { return test::linkTarget(raw(name)).value_or("<no link>"); }

    QTemporaryDir dir;
};

// ---------------------------------------------------------------- existence probe

struct ProbeCase {
    const char *name;
    const char *found; // what the probe gives for folder + name
};

class ProbeClassifies : public FsTest, public testing::WithParamInterface<ProbeCase> {
protected:
    // One entry of each kind the probe has to judge. Of the links, only link.txt leads to a
    // regular file under a visible name; the others lead to a folder, to nothing, to themselves,
    // or start with a dot.
    void SetUp() override
    {
        FsTest::SetUp();
        writeFile("plain.txt");
        writeFile(".hidden");
        writeFile("readonly.txt");
        // Without write permission the file is still a regular one, so the probe must count it.
        ASSERT_EQ(chmod(raw("readonly.txt").constData(), 0444), 0);
        makeFifo("fifo");
        makeSocket("socket");
        makeFolder("folder");
        makeLink("link.txt", "plain.txt");
        makeLink("dangling", "missing");
        makeLink("loop", "loop");
        makeLink("linkdir", "folder");
        makeLink(".hiddenlink", "plain.txt");
    }
};

TEST_P(ProbeClassifies, CountsOnlyVisibleRegularFiles)
{
    const ProbeCase c = GetParam();
    // An entry that counts gives its own name back, anything else an empty string. QString treats
    // null and empty as equal, so either form of "nothing found" passes.
    EXPECT_EQ(RenamingFolder(folder()).existenceProbe(c.name), QString::fromUtf8(c.found));
}

// The paths below "missing" and "plain.txt" show that a folder that is absent, or is no folder,
// means nothing found and no failure. The last case needs a file system that tells upper from
// lower case.
INSTANTIATE_TEST_SUITE_P(Entries, ProbeClassifies, testing::Values(
    ProbeCase{"plain.txt", "plain.txt"},
    ProbeCase{"readonly.txt", "readonly.txt"},
    ProbeCase{"link.txt", "link.txt"},
    ProbeCase{".hidden", ""},
    ProbeCase{".hiddenlink", ""},
    ProbeCase{"fifo", ""},
    ProbeCase{"socket", ""},
    ProbeCase{"folder", ""},
    ProbeCase{"linkdir", ""},
    ProbeCase{"dangling", ""},
    ProbeCase{"loop", ""},
    ProbeCase{"missing.txt", ""},
    ProbeCase{"missing/name.txt", ""},
    ProbeCase{"plain.txt/name.txt", ""},
    ProbeCase{"PLAIN.TXT", ""}));

// Here the probe gets patterns. The entries are chosen so that each pattern that finds something
// fits one counted file, which keeps the result independent of the order the folder is read in.
class ProbeMatches : public FsTest, public testing::WithParamInterface<ProbeCase> {
protected:
    void SetUp() override
    {
        FsTest::SetUp();
        writeFile("photo.jpg");
        writeFile("a[1].txt");
        writeFile("x\\y");
        writeFile(".secret.jpg");
        writeFile("bad\xff.bin");
        makeFifo("fifo.pipe");
        makeFolder("dir.d");
        makeLink("dangling.lnk", "missing");
        makeLink("good.lnk", "photo.jpg");
    }
};

TEST_P(ProbeMatches, OnlyStarAndQuestionMarkAreSpecial)
{
    const ProbeCase c = GetParam();
    // The expected name goes through decodeName because one of them holds the byte 0xff. Decoding
    // it as UTF-8 would replace that byte and the comparison would fail.
    EXPECT_EQ(RenamingFolder(folder()).existenceProbe(QString::fromUtf8(c.name)), decodeName(c.found));
}

// Brackets and backslashes stand for themselves. A shell would read "a[1].*" as a1 followed by a
// dot, yet here it finds "a[1].txt", and "x\*" finds "x\y" instead of looking for a literal star.
// A star may match nothing, as in "photo*.jpg", while a question mark needs one character, so
// "photo.jpg?" finds nothing.
INSTANTIATE_TEST_SUITE_P(Patterns, ProbeMatches, testing::Values(
    ProbeCase{"*.jpg", "photo.jpg"},
    ProbeCase{"photo.*", "photo.jpg"},
    ProbeCase{"photo*.jpg", "photo.jpg"},
    ProbeCase{"pho?o.jpg", "photo.jpg"},
    ProbeCase{"photo?jpg", "photo.jpg"},
    ProbeCase{"photo.jpg?", ""},
    ProbeCase{"?photo.jpg", ""},
    ProbeCase{"PHOTO.*", ""},
    ProbeCase{"a[1].*", "a[1].txt"},
    ProbeCase{"a[0-9].*", ""},
    ProbeCase{"a?1?.txt", "a[1].txt"},
    ProbeCase{"x\\*", "x\\y"},
    ProbeCase{"x\\?", "x\\y"},
    ProbeCase{"*secret*", ""},
    ProbeCase{"fifo.*", ""},
    ProbeCase{"dir.*", ""},
    ProbeCase{"dangling.*", ""},
    ProbeCase{"good.*", "good.lnk"},
    ProbeCase{"bad?.bin", "bad\xff.bin"},
    ProbeCase{"missing/*.jpg", ""},
    ProbeCase{"photo.jpg/*", ""}));

TEST_F(FsTest, ProbeOfAFolderPathFindsOnlyCountedFiles)
{
    writeFile(".hidden");
    makeFifo("fifo");
    makeFolder("sub");
    makeLink("dangling", "missing");
    // An empty name asks whether the folder holds any file that counts. The four entries so far do
    // not, and once file.txt is added it is the sole possible answer.
    EXPECT_EQ(RenamingFolder(folder()).existenceProbe(QString()), QString());
    writeFile("file.txt");
    EXPECT_EQ(RenamingFolder(folder()).existenceProbe(QString()), "file.txt");
    EXPECT_EQ(RenamingFolder(folder()).existenceProbe("missing/"), QString());
}

TEST_F(FsTest, ProbeOfANameTooLongFails)
{
    // The limit is in bytes, not characters: 127 letters of two bytes each plus "x" make 255,
    // though the name has 128 characters. One more "x" gives 256, which must be reported and not
    // taken for a missing file.
    const QString longest = QString(127, QChar(0xe9)) + "x"; // 255 bytes
    EXPECT_EQ(RenamingFolder(folder()).existenceProbe(longest), QString());
    expectFailure(ENAMETOOLONG, [&] { RenamingFolder(folder()).existenceProbe(longest + "x"); });
}

// ---------------------------------------------------------------- rename

struct TargetCase {
    // What is put at the target name before the rename. Source puts nothing there, because the
    // target is the source file itself.
    enum Kind { File, Folder, DanglingLink, Source };
    const char *what;
    const char *name;
    Kind kind;
};

// googletest finds this by argument-dependent lookup and prints the case by it; otherwise it would
// print the raw bytes of the struct.
void PrintTo(const TargetCase &c, std::ostream *out)
{
    *out << c.what;
}

class RenameRefuses : public FsTest, public testing::WithParamInterface<TargetCase> {};

TEST_P(RenameRefuses, AnExistingTargetAndChangesNothing)
{
    const TargetCase c = GetParam();
    writeFile("source.txt", "source bytes");
    switch (c.kind) {
    case TargetCase::File: writeFile(c.name, "target bytes"); break;
    case TargetCase::Folder: makeFolder(c.name); break;
    case TargetCase::DanglingLink: makeLink(c.name, "missing"); break;
    case TargetCase::Source: break;
    }
    // The target's state is recorded after it is made and compared after the refused rename,
    // through type, content and link target together, as no single one of them describes all the
    // kinds.
    const mode_t targetType = typeOf(c.name);
    const QByteArray targetContent = contentOf(c.name);
    const QByteArray targetLink = linkTarget(c.name);

    // A plain rename(2) would silently replace a file or a dangling link, and would report success
    // for two equal names. All of these must end in EEXIST instead.
    expectFailure(EEXIST, [&] { renameEntry(RenamingFolder(folder()), "source.txt", c.name); });

    EXPECT_EQ(contentOf("source.txt"), "source bytes");
    EXPECT_EQ(typeOf(c.name), targetType);
    EXPECT_EQ(contentOf(c.name), targetContent);
    EXPECT_EQ(linkTarget(c.name), targetLink);
}

INSTANTIATE_TEST_SUITE_P(Targets, RenameRefuses, testing::Values(
    TargetCase{"regular file", "target", TargetCase::File},
    TargetCase{"hidden file", ".target", TargetCase::File},
    TargetCase{"folder", "target", TargetCase::Folder},
    TargetCase{"dangling link", "target", TargetCase::DanglingLink},
    TargetCase{"the same name", "source.txt", TargetCase::Source}));

TEST_F(FsTest, RenameOfAMissingFileFails)
{
    expectFailure(ENOENT, [&] { renameEntry(RenamingFolder(folder()), "missing.txt", "new.txt"); });
    EXPECT_FALSE(exists("new.txt"));
}

TEST_F(FsTest, RenameRefusesANameTooLong)
{
    writeFile("source.txt", "source bytes");
    // 256 one-byte letters, one more than a name may have.
    expectFailure(ENAMETOOLONG, [&] { renameEntry(RenamingFolder(folder()), "source.txt", QString(256, 'n')); });
    EXPECT_EQ(contentOf("source.txt"), "source bytes");
}

// Whoever asks, a rename names one entry of its folder and nothing outside it.
struct NotANameCase {
    // The names are QStrings because one of them holds a NUL, which would end a C string early.
    const char *what;
    QString oldName;
    QString newName;
    const char *why;
};

void PrintTo(const NotANameCase &c, std::ostream *out)
{
    *out << c.what;
}

class RenameRefusesNotAName : public FsTest, public testing::WithParamInterface<NotANameCase> {};

TEST_P(RenameRefusesNotAName, AndChangesNothing)
{
    const NotANameCase c = GetParam();
    // The folder worked in lies one level below the temporary one, so a file moved to "../moved"
    // lands where the comparison sees it.
    makeFolder("work");
    makeFolder("work/sub");
    writeFile("work/source.txt", "source bytes");
    writeFile("work/sub/inner.txt", "inner bytes");
    // Takes in the parent, the folder itself and its subfolder, so a file that left one of them or
    // turned up in another changes the result.
    const auto tree = [&] {
        return std::vector{test::rawContents(raw("")), test::rawContents(raw("work")), test::rawContents(raw("work/sub"))};
    };
    const auto before = tree();
    const QString work = folder() + "work/";
    // Both ways to rename must refuse alike. They take the old name differently, one as text and
    // the other as encoded bytes; std::function gives the two lambdas the common type the list
    // needs.
    for (const auto &rename : {std::function<void()>([&] { renameEntry(RenamingFolder(work), c.oldName, c.newName); }),
                               std::function<void()>([&] {
                                   renameIfFree(RenamingFolder(work), encodePath(c.oldName).constData(), c.newName);
                               })}) {
        // expectFailure does not fit here: the error number is EINVAL, but the text is the
        // program's own and not the system's.
        try {
            rename();
            ADD_FAILURE() << "renamed";
        } catch (const Failure &failure) {
            EXPECT_EQ(failure.text(), QString::fromUtf8(c.why));
            EXPECT_EQ(failure.errorNumber(), EINVAL);
        }
        // Compared after each way of renaming, so a change made by the first is noticed before the
        // second runs.
        EXPECT_EQ(tree(), before);
    }
}

const char *const kSlash = "A file name cannot contain \"/\": it would move the file into another folder.";

INSTANTIATE_TEST_SUITE_P(Names, RenameRefusesNotAName, testing::Values(
    NotANameCase{"into the parent", "source.txt", "../moved", kSlash},
    NotANameCase{"into a subfolder", "source.txt", "sub/moved", kSlash},
    NotANameCase{"a full path", "source.txt", "/tmp/moved", kSlash},
    NotANameCase{"from a subfolder", "sub/inner.txt", "moved", kSlash},
    NotANameCase{"a NUL", "source.txt", QStringLiteral("new") + QChar(0) + "x",
                 "A file name cannot contain the character NUL (U+0000)."},
    NotANameCase{"dot", "source.txt", ".", "A file cannot be named \".\": that name stands for a folder."},
    NotANameCase{"dot dot", "source.txt", "..", "A file cannot be named \"..\": that name stands for a folder."},
    NotANameCase{"from dot dot", "..", "moved", "A file cannot be named \"..\": that name stands for a folder."}),
    [](const testing::TestParamInfo<NotANameCase> &info) {
        // googletest allows letters, digits and underscores in these names, so "dot dot" becomes
        // "dot_dot". The names must also differ from one another.
        std::string name = info.param.what;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

// The folder held open is known by what it is, not by the path it was
// opened by.
TEST_F(FsTest, AHeldFolderIsKnownByWhatItIs)
{
    makeFolder("work");
    makeFolder("other");
    makeLink("link", "work");
    // Opened before the folder is moved; the same object answers every question below.
    const RenamingFolder held(folder() + "work/");
    EXPECT_TRUE(held.isFolder(folder() + "work/"));
    EXPECT_TRUE(held.isFolder(folder() + "link/"));
    EXPECT_FALSE(held.isFolder(folder() + "other/"));
    EXPECT_FALSE(held.isFolder(folder() + "missing/"));
    // The path "work" now passes to a new folder while the held one lives on as "moved". A
    // comparison of paths would get both of the last two answers wrong.
    ASSERT_EQ(rename(raw("work").constData(), raw("moved").constData()), 0);
    makeFolder("work");
    EXPECT_FALSE(held.isFolder(folder() + "work/"));
    EXPECT_TRUE(held.isFolder(folder() + "moved/"));
}

TEST_F(FsTest, RenameMovesTheFile)
{
    writeFile("old.txt", "old bytes");
    renameEntry(RenamingFolder(folder()), "old.txt", "new.txt");
    EXPECT_FALSE(exists("old.txt"));
    EXPECT_EQ(contentOf("new.txt"), "old bytes");
}

TEST_F(FsTest, RenameMovesALinkNotItsTarget)
{
    writeFile("target.txt", "target bytes");
    makeLink("link", "target.txt");
    renameEntry(RenamingFolder(folder()), "link", "moved");
    EXPECT_FALSE(exists("link"));
    // The moved entry must still be a link with the same target text. Following it would have
    // moved target.txt and left the link dangling.
    EXPECT_EQ(typeOf("moved"), mode_t(S_IFLNK));
    EXPECT_EQ(linkTarget("moved"), "target.txt");
    EXPECT_EQ(contentOf("target.txt"), "target bytes");
}

TEST_F(FsTest, ANameThatIsNotUtf8KeepsItsBytes)
{
    // Neither 0xe9 before a space nor 0xff is valid UTF-8, so the name cannot be decoded in the
    // ordinary way.
    const QByteArray rawName = "caf\xe9 \xff.txt";
    writeFile(rawName, "latin-1 bytes");

    QString listed;
    DIR *folderHandle = opendir(QFile::encodeName(folder()).constData());
    ASSERT_NE(folderHandle, nullptr);
    // The name is read back from the folder as a listing would get it. Skipping names that start
    // with a dot leaves out "." and "..", so the one file written is what remains.
    while (const dirent *entry = readdir(folderHandle)) {
        if (entry->d_name[0] != '.')
            listed = decodeName(entry->d_name);
    }
    closedir(folderHandle);
    ASSERT_FALSE(listed.isEmpty());
    // First the name is shown not to decode cleanly, then its text must still encode to the very
    // bytes on disk and be found by the probe.
    EXPECT_FALSE(test::decodesCleanly(listed));
    EXPECT_EQ(encodePath(folder() + listed), raw(rawName));
    EXPECT_EQ(RenamingFolder(folder()).existenceProbe(listed), listed);

    renameEntry(RenamingFolder(folder()), listed, "clean.txt");
    EXPECT_FALSE(exists(rawName));
    EXPECT_EQ(contentOf("clean.txt"), "latin-1 bytes");

    // Renames back, so the undecodable name is tried as the new name too, having been the old one
    // above.
    renameEntry(RenamingFolder(folder()), "clean.txt", listed);
    EXPECT_FALSE(exists("clean.txt"));
    EXPECT_EQ(contentOf(rawName), "latin-1 bytes");
}

// ---------------------------------------------------------------- delete, length

TEST_F(FsTest, DeleteRemovesExactlyTheFileNamedStar)
{
    writeFile("*");
    writeFile("a.txt");
    writeFile("b.txt");
    // The probe treats a star as a wildcard, but remove must take it literally: read as a pattern
    // it would fit all three files.
    RenamingFolder(folder()).remove("*");
    EXPECT_FALSE(exists("*"));
    EXPECT_TRUE(exists("a.txt"));
    EXPECT_TRUE(exists("b.txt"));
}

TEST_F(FsTest, DeleteOfAMissingFileFails)
{
    writeFile("other.txt");
    expectFailure(ENOENT, [&] { RenamingFolder(folder()).remove("missing.txt"); });
    EXPECT_TRUE(exists("other.txt"));
}

TEST_F(FsTest, DeleteRefusesAFolder)
{
    makeFolder("sub");
    // EISDIR is what Linux gives for unlink on a folder; POSIX names EPERM for that case.
    expectFailure(EISDIR, [&] { RenamingFolder(folder()).remove("sub"); });
    EXPECT_EQ(typeOf("sub"), mode_t(S_IFDIR));
}

TEST_F(FsTest, DeleteRemovesALinkNotItsTarget)
{
    writeFile("target.txt", "target bytes");
    makeLink("link", "target.txt");
    RenamingFolder(folder()).remove("link");
    EXPECT_FALSE(exists("link"));
    EXPECT_EQ(contentOf("target.txt"), "target bytes");
}

// ---------------------------------------------------------------- the lists' order

struct OrderCase {
    const char *name;
    std::vector<const char *> sorted; // as bytes; given in reverse
};

void PrintTo(const OrderCase &t, std::ostream *out)
{
    *out << t.name;
}

class ListOrder : public testing::TestWithParam<OrderCase> {};

TEST_P(ListOrder, FoldedNamesThenTheExactName)
{
    std::vector<QString> names;
    // Handing the names over in reverse means a sort that does nothing fails, and so does one that
    // leaves names equal but for case in the order given.
    for (auto name = GetParam().sorted.rbegin(); name != GetParam().sorted.rend(); ++name)
        names.push_back(decodeName(*name));
    sortNames(names);
    std::vector<QString> expected;
    for (const char *name : GetParam().sorted)
        expected.push_back(decodeName(name));
    EXPECT_EQ(names, expected);
}

// The folded name decides and the exact name breaks ties. The photo names agree in their first
// eleven folded characters, so a short prefix cannot settle them, and "PHOTO" precedes "photo"
// because capitals have lower codes. Lowering matters for "_" (0x5f): it comes before "b" (0x62)
// but after "B" (0x42), so raised names would put "aB" first. The Kelvin sign U+212A folds to "k",
// ties with "kA", and then comes second by its higher code.
INSTANTIATE_TEST_SUITE_P(Cases, ListOrder, testing::Values(
    OrderCase{"LetterCaseIgnored", {"A", "a2", "b", "C"}},
    OrderCase{"BeyondTheFirstEightLetters", {"PHOTO 000001.JPG", "photo 000001.jpg", "Photo 000002.JPG"}},
    OrderCase{"ShortNamesTiedByTheirBytes", {"Ab", "aB", "ab"}},
    OrderCase{"AShorterNameFirst", {"ab", "abc", "ab\u00e9"}},
    OrderCase{"UnitsBeyondAsciiAfterAscii", {"e z", "\u00e9 b", "\u00fc a"}},
    OrderCase{"BeyondAsciiPastThePrefix", {"abcdefgh\u00e9 b", "abcdefgh\u00fc a", "abcdefgi"}},
    OrderCase{"FoldedToAscii", {"kA", "\u212aa", "kb"}},
    OrderCase{"LongSFoldedToS", {"\u017fa", "sb"}},
    // The key is the name lowered, not raised: "_" sorts before the letters.
    OrderCase{"PunctuationBeforeLetters", {"a_b", "aB"}},
    OrderCase{"CaseIgnoredBeyondAscii", {"\u00e4a", "\u00c4b"}},
    OrderCase{"TiedBeyondAsciiByTheExactName", {"\u00c9", "\u00e9"}},
    // A byte that does not decode sorts by its escape, after every letter.
    OrderCase{"UndecodableBytesLast", {"z", "\xf0\x9f\x98\x80", "\xff"}},
    // Also after a letter whose case folds: the byte, not U+FFFD, is compared.
    OrderCase{"EscapesKeptWhereCaseFolds", {"A\xfe", "a\xff"}}),
    [](const testing::TestParamInfo<OrderCase> &info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- the preview's read

int openDescriptors()
{
    // Linux shows one entry here for each open descriptor. Reading the folder needs a descriptor
    // too, so a single count means little; the tests compare two counts taken the same way.
    return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size());
}

QByteArray patternBytes(int size)
{
    QByteArray bytes;
    // As 7 and 256 share no factor, each run of 256 bytes holds every value once. Adding i / 256
    // shifts the next run: byte 0 is 0 and byte 256 is 1, so data read from a wrong offset does
    // not look right by chance.
    for (int i = 0; i < size; ++i)
        bytes += char(i * 7 + i / 256); // every byte value, zero included
    return bytes;
}

class ReadStart : public FsTest, public testing::WithParamInterface<int> {};

TEST_P(ReadStart, ReadsUpToTheLimit)
{
    const QByteArray content = patternBytes(GetParam());
    writeFile("file", content);
    makeLink("link", "file");
    // left(500) gives the whole content when it is shorter, so sizes 0 and 1 must come back
    // complete and 501 must lose its last byte.
    EXPECT_EQ(readStart(RenamingFolder(folder()), "file", 500), content.left(500));
    // Unlike rename and remove, which act on the link itself, reading follows it to the file.
    EXPECT_EQ(readStart(RenamingFolder(folder()), "link", 500), content.left(500));
}

// Empty, shorter than the limit, exactly at it, one past it and far past it.
INSTANTIATE_TEST_SUITE_P(Sizes, ReadStart, testing::Values(0, 1, 500, 501, 10000));

TEST_F(FsTest, ReadStartFailsForFoldersAndMissingNamesAndClosesItsFile)
{
    writeFile("file", "abc");
    makeFolder("sub");
    const int before = openDescriptors();
    expectFailure(EISDIR, [&] { readStart(RenamingFolder(folder()), "sub", 500); });
    expectFailure(ENOENT, [&] { readStart(RenamingFolder(folder()), "missing", 500); });
    EXPECT_EQ(readStart(RenamingFolder(folder()), "file", 500), "abc");
    // Covers the two failures as well as the successful read, so a descriptor left open on any of
    // these paths raises the count.
    EXPECT_EQ(openDescriptors(), before);
}

TEST_F(FsTest, ReadStartOfAFifoReadsNothingAndLeavesItsData)
{
    // On Linux, opening a FIFO for both reading and writing does not wait for another end, so the
    // test needs no second thread.
    makeFifo("fifo");
    // Held open for writing, so a blocking read would wait forever.
    const int writer = ::open(raw("fifo").constData(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(writer, 0);
    ASSERT_EQ(::write(writer, "data", 4), 4);
    EXPECT_EQ(readStart(RenamingFolder(folder()), "fifo", 500), QByteArray());
    char buffer[8] = {};
    // The four bytes must still be waiting. Had readStart consumed them, this non-blocking read
    // would return -1 at once and the test would fail instead of hanging.
    EXPECT_EQ(::read(writer, buffer, sizeof buffer), 4);
    ::close(writer);
}

// ---------------------------------------------------------------- reading ahead

QStringList namesOf(const NameList &names)
{
    // Copied into a QStringList so that whole listings can be compared and searched by their
    // texts.
    QStringList texts;
    for (qsizetype i = 0; i < names.size(); ++i)
        texts << names[i];
    return texts;
}

struct ReadAheadCase {
    const char *name;
    ListedAttributes shown;
};

void PrintTo(const ReadAheadCase &t, std::ostream *out)
{
    *out << t.name;
}

class ReadAhead : public FsTest, public testing::WithParamInterface<ReadAheadCase> {};

// Read on a thread of its own, a folder gives the lists that reading it at
// once gives, and nothing of the reading stays open once it is taken.
TEST_P(ReadAhead, ListsWhatReadingAtOnceLists)
{
    // Covers the kinds that the attributes separate, on the folder side as well as the file side,
    // and a name that does not decode.
    writeFile("plain.txt");
    writeFile("B.txt");
    writeFile(".hidden");
    writeFile("readonly.txt");
    ASSERT_EQ(chmod(raw("readonly.txt").constData(), 0444), 0);
    writeFile("bad\xff.txt");
    makeFifo("fifo");
    makeLink("dangling", "missing");
    makeFolder("sub");
    makeFolder(".hidden-sub");
    makeLink("linkdir", "sub");
    const ListedAttributes shown = GetParam().shown;
    // Counted before the reading starts, so whatever it opens has to be closed again by the last
    // check.
    const int before = openDescriptors();

    FolderReadAhead reading(folder(), shown);
    EXPECT_EQ(reading.folder(), folder());
    const FolderListing listing = reading.take();
    EXPECT_EQ(listing.folders, listFolders(folder()));
    // The direct functions serve as the reference, given the same attributes.
    EXPECT_EQ(namesOf(listing.files), namesOf(listFiles(folder(), shown)));
    // Two empty lists would also be equal, so one file that each case must show proves that
    // something was read.
    EXPECT_TRUE(namesOf(listing.files).contains(QStringLiteral("plain.txt")));
    // reading still exists here, so its descriptors must be closed by take and not left to its
    // destructor.
    EXPECT_EQ(openDescriptors(), before);
}

INSTANTIATE_TEST_SUITE_P(Shown, ReadAhead, testing::Values(
    ReadAheadCase{"PlainFiles", {}},
    ReadAheadCase{"Hidden", {.hidden = true}},
    ReadAheadCase{"ReadOnly", {.readOnly = true}},
    ReadAheadCase{"Everything", {.system = true, .hidden = true, .readOnly = true}}));

// A link that leads to nothing the user can reach is a system entry, listed
// with them; it is no failure of the folder's listing. Any other error of a
// look at an entry is one, never an entry taken for missing.
TEST_F(FsTest, LinksThatLeadNowhereAreListedAsSystemEntriesAndOtherErrorsFail)
{
    // DT_UNKNOWN says the folder gave no type, so the entry has to be looked up. With -1 as the
    // folder's descriptor and a relative name, that lookup fails with EBADF.
    expectFailure(EBADF, [] { kindOf(-1, "plain.txt", DT_UNKNOWN, false); });

    writeFile("plain.txt");
    // Each link fails in its own way when followed: no such file, a loop, a file used as a folder,
    // and a name of 300 bytes where 255 are allowed. All four count as leading nowhere.
    makeLink("dangling", "missing");
    makeLink("loop", "loop");
    makeLink("through-a-file", "plain.txt/missing");
    makeLink("too-long", QByteArray(300, 'n'));
    // Without the system attribute the four links are left out, and the listing still succeeds.
    EXPECT_EQ(namesOf(listFiles(folder(), {})), QStringList{QStringLiteral("plain.txt")});
    EXPECT_EQ(namesOf(listFiles(folder(), {.system = true, .readOnly = true})),
              (QStringList{QStringLiteral("dangling"), QStringLiteral("loop"), QStringLiteral("plain.txt"),
                           QStringLiteral("through-a-file"), QStringLiteral("too-long")}));
}

TEST_F(FsTest, ReadAheadFailsAsReadingAtOnceFails)
{
    writeFile("file");
    // The reading happens on another thread, where an uncaught exception would end the program.
    // The failure has to be carried over and thrown to the caller, with its error number intact.
    expectFailure(ENOENT, [&] { FolderReadAhead(folder() + "missing/", {}).take(); });
    // The path ends in a slash but names a regular file, so the error differs from that of a
    // missing folder.
    expectFailure(ENOTDIR, [&] { FolderReadAhead(folder() + "file/", {}).take(); });
}

} // namespace
} // namespace zol::fs
