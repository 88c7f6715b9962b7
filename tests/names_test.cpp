#include "names/names.h"

#include "fs/renaming_folder.h"
#include "names/failure.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>

#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <clocale>
#include <cstring>
#include <ostream>

#include <locale.h>

namespace zol {
namespace {


// ---------------------------------------------------------------- BaseName, ExtName

struct SplitCase {
    const char *name;
    const char *base;
    const char *ext;
};

class SplitAtLastDot : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitAtLastDot, GivesBaseAndExtension)
{
    const SplitCase c = GetParam();
    EXPECT_EQ(BaseName(QString::fromUtf8(c.name)), QString::fromUtf8(c.base));
    EXPECT_EQ(ExtName(QString::fromUtf8(c.name)), QString::fromUtf8(c.ext));
}

INSTANTIATE_TEST_SUITE_P(Names, SplitAtLastDot, testing::Values(
    SplitCase{"", "", ""},
    SplitCase{"photo.jpg", "photo", "jpg"},
    SplitCase{"archive.tar.gz", "archive.tar", "gz"},
    SplitCase{".profile", "", "profile"},
    SplitCase{"notes.", "notes", ""},
    SplitCase{"README", "README", "README"},
    SplitCase{"..", ".", ""},
    SplitCase{"a b.c d", "a b", "c d"},
    SplitCase{"Ünïcödé.Ä", "Ünïcödé", "Ä"}));

// ---------------------------------------------------------------- ReplaceAll

struct ReplaceCase {
    QString text;
    QString searched;
    QString replacement;
    QString expected;
};

void PrintTo(const ReplaceCase &c, std::ostream *out)
{
    PrintTo(c.text, out);
    *out << " with ";
    PrintTo(c.searched, out);
    *out << " replaced by ";
    PrintTo(c.replacement, out);
}

class ReplaceAllCases : public testing::TestWithParam<ReplaceCase> {};

TEST_P(ReplaceAllCases, Replaces)
{
    const ReplaceCase c = GetParam();
    EXPECT_EQ(ReplaceAll(c.text, c.searched, c.replacement), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, ReplaceAllCases, testing::Values(
    ReplaceCase{"photo.jpg", kLineBreak, "", "photo.jpg"},
    ReplaceCase{"", kLineBreak, "", ""},
    ReplaceCase{"aXbxc", "x", "", "aXbc"},
    ReplaceCase{"one\r\ntwo\r\n", kLineBreak, "", "onetwo"},
    ReplaceCase{"\r\r\n\n", kLineBreak, "", ""},
    ReplaceCase{"a\rb\nc\n\r", kLineBreak, "", "a\rb\nc\n\r"},
    // Occurrences formed by a replacement are replaced too.
    ReplaceCase{"aabb", "ab", "", ""},
    ReplaceCase{"xxxxy", "xy", "y", "y"},
    ReplaceCase{"abcabc", "abc", "ab", "abab"},
    // No searched text: nothing to replace.
    ReplaceCase{"text", "", "", "text"},
    // A replacement that is not shorter is made once per occurrence.
    ReplaceCase{"aa", "a", "aa", "aaaa"},
    ReplaceCase{"abab", "ab", "ba", "baba"},
    ReplaceCase{"a.b", ".", "x.y", "ax.yb"}));

TEST(ReplaceAll, FindsOccurrencesFarIntoTheText)
{
    const QString text = QString(40000, QLatin1Char('a')) + kLineBreak + QStringLiteral("b");
    EXPECT_EQ(ReplaceAll(text, kLineBreak, QString()), QString(40000, QLatin1Char('a')) + "b");
}

TEST(ReplaceAll, NestedPairsCollapseCompletely)
{
    const QString text = QString(100000, QLatin1Char('\r')) + QString(100000, QLatin1Char('\n'));
    EXPECT_EQ(ReplaceAll(text, kLineBreak, QString()), QString());
}

// The rescanning rule spelled out literally, to compare the real one with.
QString rescanningReference(QString text, const QString &searched, const QString &replacement)
{
    for (qsizetype p = text.indexOf(searched); p >= 0; p = text.indexOf(searched))
        text = text.left(p) + replacement + text.mid(p + searched.size());
    return text;
}

QString randomText(QRandomGenerator &random, qsizetype maxLength)
{
    static const QString alphabet = QStringLiteral("ab\r\n");
    QString text;
    const qsizetype length = random.bounded(int(maxLength) + 1);
    for (qsizetype i = 0; i < length; ++i)
        text += alphabet[random.bounded(int(alphabet.size()))];
    return text;
}

TEST(ReplaceAll, AgreesWithRescanningFromTheStart)
{
    QRandomGenerator random(20240501);
    for (int round = 0; round < 20000; ++round) {
        const QString searched = randomText(random, 4);
        if (searched.isEmpty())
            continue;
        QString replacement = randomText(random, searched.size() - 1);
        const QString text = randomText(random, 24);
        SCOPED_TRACE(testing::PrintToString(ReplaceCase{text, searched, replacement, {}}));
        ASSERT_EQ(ReplaceAll(text, searched, replacement),
                  rescanningReference(text, searched, replacement));
    }
}

// ---------------------------------------------------------------- UniqueName

// A folder whose taken names are listed; it records every name asked about.
struct FakeFolder {
    QSet<QString> taken;
    QStringList asked;

    IsTakenFn isTaken()
    {
        return [this](const QString &name) {
            asked << name;
            return taken.contains(name);
        };
    }
};

// The question as the batch asks it of a real folder.
IsTakenFn takenIn(const QString &folder)
{
    return [folder](const QString &name) { return !fs::RenamingFolder(folder).literalProbe(name).isEmpty(); };
}

struct UniqueCase {
    const char *wanted;
    QStringList taken;
    const char *expected;
};

class UniqueNameCases : public testing::TestWithParam<UniqueCase> {};

TEST_P(UniqueNameCases, GivesFirstFreeName)
{
    const UniqueCase c = GetParam();
    FakeFolder folder;
    for (const QString &name : c.taken)
        folder.taken.insert(name);
    EXPECT_EQ(UniqueName(QString::fromUtf8(c.wanted), folder.isTaken()), QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Names, UniqueNameCases, testing::Values(
    UniqueCase{"photo.jpg", {"photo.jpg", "photo (1) .jpg", "photo (2) .jpg"}, "photo (3) .jpg"},
    UniqueCase{"photo.jpg", {"photo (1) .jpg"}, "photo.jpg"},
    UniqueCase{"photo.jpg", {"photo.jpg", "photo (2) .jpg"}, "photo (1) .jpg"},
    UniqueCase{"README", {"README"}, "README (1) .README"},
    UniqueCase{"notes.", {"notes.", "notes (1) ."}, "notes (2) ."},
    UniqueCase{".profile", {".profile"}, " (1) .profile"}));

TEST(UniqueName, AsksOnceAboutAFreeName)
{
    FakeFolder folder;
    folder.taken = {QStringLiteral("other.jpg")};
    EXPECT_EQ(UniqueName("photo.jpg", folder.isTaken()), "photo.jpg");
    EXPECT_EQ(folder.asked, QStringList{"photo.jpg"});
}

TEST(UniqueName, CountsPastNine)
{
    FakeFolder folder;
    folder.taken.insert("a.txt");
    for (int n = 1; n <= 10; ++n)
        folder.taken.insert(QStringLiteral("a (%1) .txt").arg(n));
    EXPECT_EQ(UniqueName("a.txt", folder.isTaken()), "a (11) .txt");
}

TEST(UniqueName, EmptyWantedNameInAFolderWithFilesGivesTheSuffixAlone)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.path() + QLatin1Char('/');
    QFile file(folder + "photo.jpg");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_EQ(UniqueName(QString(), takenIn(folder)), " (1) .");
}

TEST(UniqueName, EmptyWantedNameInAnEmptyFolderStaysEmpty)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_EQ(UniqueName(QString(), takenIn(dir.path() + "/")), QString());
}

TEST(UniqueName, AFailingProbeEndsTheSearchWithItsFailure)
{
    for (int failingCall : {1, 2, 3}) {
        SCOPED_TRACE(failingCall);
        int calls = 0;
        const IsTakenFn isTaken = [&](const QString &) {
            if (++calls == failingCall)
                throw Failure(QStringLiteral("Permission denied"), 13);
            return true;
        };
        try {
            UniqueName("photo.jpg", isTaken);
            ADD_FAILURE() << "a name was given";
        } catch (const Failure &failure) {
            EXPECT_EQ(failure.text(), "Permission denied");
            EXPECT_EQ(failure.errorNumber(), 13);
        }
        EXPECT_EQ(calls, failingCall);
    }
}

// ---------------------------------------------------------------- Failure::fromErrno

// The system's texts that the program translates read in English as the C
// library's own did; any other error keeps strerror's text.
TEST(SystemErrorTexts, AreTheCLibrarysOwnEnglish)
{
    const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(0));
    ASSERT_NE(c, locale_t(0));
    const QList<int> known = Failure::translatedErrorNumbers();
    EXPECT_EQ(QSet<int>(known.begin(), known.end()).size(), known.size());
    for (const int code : known)
        EXPECT_EQ(Failure::fromErrno(code).text(), QString::fromUtf8(strerror_l(code, c))) << "errno " << code;
    freelocale(c);
    EXPECT_FALSE(known.contains(ECHRNG));
    EXPECT_EQ(Failure::fromErrno(ECHRNG).text(), QString::fromLocal8Bit(std::strerror(ECHRNG)));
}

} // namespace
} // namespace zol
