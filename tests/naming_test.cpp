// The batch's naming rules, one short case per edge, without a window.
#include "names/failure.h"
#include "rename/naming.h"
#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>

#include <optional>

namespace zol::naming {
namespace {

TEST(Added, PutsThePrefixBeforeTheWholeName)
{
    EXPECT_EQ(added("X_", "Photo.JPG"), "X_Photo.JPG");
    EXPECT_EQ(added(" ", "a"), " a");
    EXPECT_EQ(added("*", "a.txt"), "*a.txt");
}

struct SubtractCase {
    const char *prefix;
    const char *old;
    std::optional<QString> wanted;
};

class Subtracted : public testing::TestWithParam<SubtractCase> {};

TEST_P(Subtracted, RemovesALeadingPrefixIgnoringCase)
{
    const SubtractCase &t = GetParam();
    EXPECT_EQ(subtracted(QString::fromUtf8(t.prefix), QString::fromUtf8(t.old)), t.wanted);
}

INSTANTIATE_TEST_SUITE_P(Cases, Subtracted, testing::Values(
    SubtractCase{"ab", "ABcd.txt", QStringLiteral("cd.txt")},
    SubtractCase{"ab", "xyab.txt", std::nullopt},
    SubtractCase{"ab", "a", std::nullopt},
    SubtractCase{"ab", "AB", QString()},
    SubtractCase{"SS", "\u00DF", std::nullopt}, // shorter, though upper-cased it is as long
    SubtractCase{"\u00E9", "\u00C9t\u00E9", QStringLiteral("t\u00E9")}));

struct DigitCase {
    const char *text;
    int width;
    bool reset;
};

class Digits : public testing::TestWithParam<DigitCase> {};

TEST_P(Digits, TheWidthTheBoxAsksFor)
{
    const DigitCase &t = GetParam();
    const DigitCount count = digitCount(QString::fromUtf8(t.text));
    EXPECT_EQ(count.width, t.width);
    EXPECT_EQ(count.reset, t.reset);
}

INSTANTIATE_TEST_SUITE_P(Cases, Digits, testing::Values(
    DigitCase{"3", 3, false}, DigitCase{"2.5", 2, false}, DigitCase{"3.5", 4, false},
    DigitCase{"07x", 7, false}, DigitCase{"12", 12, false}, DigitCase{"0", 5, true},
    DigitCase{"-2", 5, true}, DigitCase{"abc", 5, true}, DigitCase{"", 5, true},
    DigitCase{"0.4", 5, true}, DigitCase{"2147483647", 2147483647, false}));

TEST(Digits, ACountBeyondThe32BitRangeFails)
{
    try {
        digitCount("2147483648");
        FAIL() << "no failure";
    } catch (const Failure &failure) {
        EXPECT_EQ(failure.errorNumber(), EOVERFLOW);
    }
}

struct ChangeCase {
    const char *prefix;
    int width;
    int position;
    const char *old;
    const char *wanted;
};

class Changed : public testing::TestWithParam<ChangeCase> {};

TEST_P(Changed, PrefixPaddedCounterAndTheOldExtension)
{
    const ChangeCase &t = GetParam();
    EXPECT_EQ(changed(QString::fromUtf8(t.prefix), t.width, t.position, QString::fromUtf8(t.old), 255),
              QString::fromUtf8(t.wanted));
}

INSTANTIATE_TEST_SUITE_P(Cases, Changed, testing::Values(
    ChangeCase{"img", 3, 0, "f.JPG", "img001.JPG"},
    ChangeCase{"img", 3, 998, "f.JPG", "img999.JPG"},
    ChangeCase{"img", 3, 999, "f.JPG", "img1000.JPG"},  // never cut
    ChangeCase{"pre", 5, 0, "README", "pre00001.README"},
    ChangeCase{"n", 1, 9, "a.tar.gz", "n10.gz"},
    ChangeCase{"n", 2, 0, "notes.", "n01."}));

TEST(Changed, MoreZerosThanANameHoldsFailAtOnce)
{
    try {
        changed("p", 2147483647, 0, "a.txt", 255);
        FAIL() << "no failure";
    } catch (const Failure &failure) {
        EXPECT_EQ(failure.errorNumber(), ENAMETOOLONG);
    }
    EXPECT_EQ(changed("", 255, 0, "a", 255).size(), 255 + 2);
}

// The rules over ASCII bytes name every file as the rules over text do, and
// leave every other name to them.
TEST(AsciiRules, NameAsTheRulesOverTextDo)
{
    const char *const olds[] = {"Photo.JPG", "README", "a.tar.gz", "notes.", ".hidden", "..x", "a b.c d",
                                "UPPER.TXT", "0", "x\x7f.y"};
    const int positions[] = {0, 8, 9, 99999};
    QByteArray out;
    for (const char *prefix : {"x", "Img_", " "}) {
        const QByteArray asciiPrefix = *asciiText(QString::fromLatin1(prefix));
        for (const char *old : olds) {
            const QString text = QString::fromLatin1(old);
            ASSERT_TRUE(addedAscii(asciiPrefix, old, out));
            EXPECT_EQ(QString::fromLatin1(out), added(QString::fromLatin1(prefix), text)) << old;
            for (int position : positions) {
                for (int width : {1, 3, 7}) {
                    ASSERT_TRUE(changedAscii(asciiPrefix, width, position, old, 255, out));
                    EXPECT_EQ(QString::fromLatin1(out), changed(QString::fromLatin1(prefix), width, position, text, 255))
                        << old << " " << position << " " << width;
                }
            }
        }
    }
}

TEST(AsciiRules, LeaveEveryOtherNameToTheRulesOverText)
{
    QByteArray out;
    for (const char *old : {"caf\xc3\xa9.txt", "\xff.bin", "\xe2\x80\xae.txt"}) {
        EXPECT_FALSE(addedAscii("x", old, out)) << old;
        EXPECT_FALSE(changedAscii("x", 3, 0, old, 255, out)) << old;
    }
    // Not even the "?" that Latin-1 would make of a letter beyond it.
    for (const QString &text : {QStringLiteral("\u00e9-"), QStringLiteral("\u0101-"), QString(QChar(0xdcff))})
        EXPECT_EQ(asciiText(text), std::nullopt) << qPrintable(text);
    EXPECT_EQ(asciiText(QStringLiteral("x-")), QByteArray("x-"));
    try {
        changedAscii("p", 2147483647, 0, "a.txt", 255, out);
        FAIL() << "no failure";
    } catch (const Failure &failure) {
        EXPECT_EQ(failure.errorNumber(), ENAMETOOLONG);
    }
}

TEST(Guard, ComparesWholeFoldersIgnoringCase)
{
    EXPECT_TRUE(sameGuardedFolder("/ETC", "/etc/"));
    EXPECT_TRUE(sameGuardedFolder("/usr/bin/", "/usr/bin"));
    EXPECT_FALSE(sameGuardedFolder("/etc/sub", "/etc"));
    EXPECT_FALSE(sameGuardedFolder("/et", "/etc"));
    EXPECT_TRUE(sameGuardedFolder("/", "/"));
}

} // namespace
} // namespace zol::naming
