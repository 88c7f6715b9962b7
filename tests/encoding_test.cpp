// Names as bytes: every byte string travels through the program as a text
// and back unchanged, lower-casing keeps the bytes that do not decode, and
// messages write names as a shell takes them.
#include "names/encoding.h"
#include "tests/support/qt_printers.h"
#include "tests/support/raw_files.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <algorithm>

namespace zol {
namespace {

TEST(Names, DecodeAndEncodeRoundTripEveryByteString)
{
    for (int first = 1; first < 256; ++first) {
        for (int second = 1; second < 256; ++second) {
            const QByteArray bytes{char(first), char(second)};
            ASSERT_EQ(encodePath(decodeName(bytes)), bytes);
        }
    }
    QRandomGenerator random(1234);
    for (int round = 0; round < 50000; ++round) {
        QByteArray bytes;
        const int length = random.bounded(1, 9);
        for (int i = 0; i < length; ++i) {
            // Mostly the bytes that start or continue multi-byte sequences.
            const int byte = random.bounded(3) == 0 ? random.bounded(1, 256) : random.bounded(0x80, 0x100);
            bytes += char(byte);
        }
        ASSERT_EQ(encodePath(decodeName(bytes)), bytes);
    }
}

struct NameCase {
    QByteArray bytes;
    QString decoded;
    bool clean;
};

class DecodedNames : public testing::TestWithParam<NameCase> {};

TEST_P(DecodedNames, DecodeAsUtf8OrEscapeEachByte)
{
    const NameCase c = GetParam();
    EXPECT_EQ(decodeName(c.bytes), c.decoded);
    EXPECT_EQ(test::decodesCleanly(decodeName(c.bytes)), c.clean);
    EXPECT_EQ(encodePath(c.decoded), c.bytes);
}

QString escaped(std::initializer_list<int> bytes)
{
    QString text;
    for (int byte : bytes)
        text += QChar(char16_t(0xDC00 + byte));
    return text;
}

INSTANTIATE_TEST_SUITE_P(Bytes, DecodedNames, testing::Values(
    NameCase{"photo.jpg", "photo.jpg", true},
    NameCase{"caf\xc3\xa9", QStringLiteral("caf\u00e9"), true},
    NameCase{"\xf0\x9f\x98\x80.png", QString::fromUcs4(U"\U0001F600.png"), true},
    NameCase{"caf\xe9", "caf" + escaped({0xe9}), false},
    NameCase{"\xc3", escaped({0xc3}), false},                   // cut short
    NameCase{"\xc0\xaf", escaped({0xc0, 0xaf}), false},         // overlong "/"
    NameCase{"\xed\xa0\x80", escaped({0xed, 0xa0, 0x80}), false}, // an encoded surrogate
    NameCase{"\xf4\x90\x80\x80", escaped({0xf4, 0x90, 0x80, 0x80}), false}, // above U+10FFFF
    NameCase{"\xf0\x9f\x98\x80\xff", QString::fromUcs4(U"\U0001F600") + escaped({0xff}), false}));

TEST(Names, ALoneSurrogateThatIsNoEscapeBecomesTheReplacementCharacter)
{
    const QString typed = QString(QChar(0xD800)) + QStringLiteral("a");
    EXPECT_FALSE(test::decodesCleanly(typed));
    EXPECT_EQ(encodePath(typed), QByteArray("\xEF\xBF\xBD" "a"));
}

struct LowerCase {
    const char *name;
    QByteArray bytes;
    QByteArray lowered;
    QByteArray folded;
};

class LoweredNames : public testing::TestWithParam<LowerCase> {};

TEST_P(LoweredNames, LowerAndFoldTheLettersAndKeepEveryEscapedByte)
{
    const LowerCase c = GetParam();
    EXPECT_EQ(encodePath(lowerName(decodeName(c.bytes))), c.lowered);
    EXPECT_EQ(encodePath(foldedName(decodeName(c.bytes))), c.folded);
    if (std::all_of(c.bytes.begin(), c.bytes.end(), [](char byte) { return static_cast<unsigned char>(byte) < 0x80; })) {
        QByteArray ascii = c.bytes;
        lowerAsciiName(ascii);
        EXPECT_EQ(ascii, c.lowered);
    }
}

INSTANTIATE_TEST_SUITE_P(Names, LoweredNames, testing::Values(
    LowerCase{"Ascii", "IMG_01.JPG", "img_01.jpg", "img_01.jpg"},
    LowerCase{"AsciiLowerAlready", "img_01.jpg", "img_01.jpg", "img_01.jpg"},
    LowerCase{"AsciiAroundTheLetters", "@AZ[`az{\x7f", "@az[`az{\x7f", "@az[`az{\x7f"},
    LowerCase{"Utf8", "\xc3\x84RGER.Txt", "\xc3\xa4rger.txt", "\xc3\xa4rger.txt"},
    LowerCase{"EscapedBytesAmongLetters", "CAF\xc9.TXT", "caf\xc9.txt", "caf\xc9.txt"},
    LowerCase{"OnlyEscapedBytes", "\xff\xfe", "\xff\xfe", "\xff\xfe"},
    LowerCase{"EscapeAfterAPair", "\xf0\x9f\x98\x80\xff" "A", "\xf0\x9f\x98\x80\xff" "a", "\xf0\x9f\x98\x80\xff" "a"},
    // Final sigma and the Kelvin sign: folding is not lowering.
    LowerCase{"FoldedRatherThanLowered", "\xcf\x82\xe2\x84\xaa", "\xcf\x82k", "\xcf\x83k"}),
    [](const testing::TestParamInfo<LowerCase> &info) { return std::string(info.param.name); });

struct QuoteCase {
    QByteArray name;
    const char *quoted;
};

void PrintTo(const QuoteCase &c, std::ostream *out)
{
    *out << c.quoted;
}

class ShellQuoted : public testing::TestWithParam<QuoteCase> {};

TEST_P(ShellQuoted, WritesTheNameAsTheShellTakesIt)
{
    EXPECT_EQ(shellQuoted(decodeName(GetParam().name)), QString::fromUtf8(GetParam().quoted));
}

INSTANTIATE_TEST_SUITE_P(Names, ShellQuoted, testing::Values(
    QuoteCase{"photo.jpg", "photo.jpg"},
    QuoteCase{"/home/u/My-Photos_2,1%/", "/home/u/My-Photos_2,1%/"},
    QuoteCase{"", "''"},
    QuoteCase{"img001 (1) .jpg", "'img001 (1) .jpg'"},
    QuoteCase{" leading blank", "' leading blank'"},
    QuoteCase{"$HOME*?;|&`\\", "'$HOME*?;|&`\\'"},
    QuoteCase{"it's", "'it'\\''s'"},
    QuoteCase{"caf\xC3\xA9.txt", "'caf\xC3\xA9.txt'"},
    QuoteCase{"caf\xE9.txt", "$'caf\\xe9.txt'"},
    QuoteCase{"two\nlines\tand\r", "$'two\\nlines\\tand\\r'"},
    QuoteCase{"it's\x01\\", "$'it\\'s\\x01\\\\'"},
    // What a terminal acts on: escape and DEL, the control introducer of
    // C1, a next line, direction marks, overrides and isolates.
    QuoteCase{"\x1B[2J\x7F", "$'\\x1b[2J\\x7f'"},
    QuoteCase{"csi\xC2\x9B" "2J", "$'csi\\xc2\\x9b2J'"},
    QuoteCase{"next\xC2\x85line", "$'next\\xc2\\x85line'"},
    QuoteCase{"txt.\xE2\x80\xAEgpj.exe", "$'txt.\\xe2\\x80\\xaegpj.exe'"},
    QuoteCase{"a\xE2\x80\xAA" "b\xE2\x80\xAC" "c", "$'a\\xe2\\x80\\xaab\\xe2\\x80\\xacc'"},
    QuoteCase{"iso\xE2\x81\xA6late\xE2\x81\xA9", "$'iso\\xe2\\x81\\xa6late\\xe2\\x81\\xa9'"},
    QuoteCase{"mark\xE2\x80\x8F\xD8\x9C", "$'mark\\xe2\\x80\\x8f\\xd8\\x9c'"},
    QuoteCase{"\xE2\x80\xAE\xFF", "$'\\xe2\\x80\\xae\\xff'"},
    // A character beyond the first plane whose low half is among the escaped
    // bytes' units (U+1F480 is D83D DC80), beside a byte that did not decode.
    QuoteCase{"\xF0\x9F\x92\x80\xFF", "$'\xF0\x9F\x92\x80\\xff'"}));

// Every such character is one character, as it stands, however it is printed.
TEST(ShellQuotedNames, KeepEveryCharacterWhoseLowHalfLooksLikeAnEscapedByte)
{
    for (char16_t high = 0xD800; high <= 0xDBFF; ++high) {
        for (char16_t low = 0xDC80; low <= 0xDCFF; ++low) {
            const QString name = QStringLiteral("a ") + QChar(high) + QChar(low);
            const QString quoted = shellQuoted(name);
            ASSERT_EQ(quoted, QLatin1Char('\'') + name + QLatin1Char('\'')) << std::hex << int(high) << ' ' << int(low);
            ASSERT_EQ(terminalText(name), name) << std::hex << int(high) << ' ' << int(low);
        }
    }
}

// What bash reads back from the quoted form is the name's exact bytes.
TEST(ShellQuotedNames, AreReadBackByBashAsTheNamesThemselves)
{
    if (QStandardPaths::findExecutable(QStringLiteral("bash")).isEmpty())
        GTEST_SKIP() << "bash is not installed";
    const QByteArray names[] = {"photo.jpg", "img001 (1) .jpg", "it's $HOME*?", "caf\xE9\n\t\r.txt", "\x1B[2J\x7F",
                                "csi\xC2\x9B" "2J", "txt.\xE2\x80\xAEgpj.exe", "iso\xE2\x81\xA6late",
                                "mark\xE2\x80\x8F\\\xD8\x9C'", "\xE2\x80\xAE\xFF",
                                "\xF0\x9F\x92\x80\xF0\x9F\x92\xA9\xF0\x9F\x93\x81\xF0\x90\x82\x80\n"};
    for (const QByteArray &name : names) {
        SCOPED_TRACE(name.toPercentEncoding().toStdString());
        QProcess bash;
        bash.start(QStringLiteral("bash"), {QStringLiteral("-c"), QStringLiteral("printf %s ") + shellQuoted(decodeName(name))});
        ASSERT_TRUE(bash.waitForFinished(10000));
        EXPECT_EQ(bash.readAllStandardOutput(), name);
    }
}

} // namespace
} // namespace zol
