#include "names/names.h"

#include <QRandomGenerator>

#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <ostream>

namespace zol {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct NumberCase {
    const char *text;
    double value;
    double rounded;
    const char *shown; // numberText of the value
};

void PrintTo(const NumberCase &c, std::ostream *out)
{
    *out << '"' << c.text << '"';
}

class NumberOfText : public testing::TestWithParam<NumberCase> {};

TEST_P(NumberOfText, ReadsRoundsAndWrites)
{
    const NumberCase c = GetParam();
    const double value = numericValue(QString::fromUtf8(c.text));
    EXPECT_EQ(value, c.value);
    EXPECT_EQ(roundHalfEven(value), c.rounded);
    EXPECT_EQ(numberText(value), QString::fromUtf8(c.shown));
}

INSTANTIATE_TEST_SUITE_P(Texts, NumberOfText, testing::Values(
    NumberCase{"7", 7, 7, "7"},
    NumberCase{"07", 7, 7, "7"},
    NumberCase{"3x", 3, 3, "3"},
    NumberCase{"2.5", 2.5, 2, "2.5"},
    NumberCase{"3.5", 3.5, 4, "3.5"},
    NumberCase{"8.6", 8.6, 9, "8.6"},
    NumberCase{"2.50", 2.5, 2, "2.5"},
    NumberCase{"", 0, 0, "0"},
    NumberCase{"x7", 0, 0, "0"},
    NumberCase{"-2", -2, -2, "-2"},
    NumberCase{"-2.5", -2.5, -2, "-2.5"},
    NumberCase{"+3", 3, 3, "3"},
    NumberCase{"-", 0, 0, "0"},
    NumberCase{"+", 0, 0, "0"},
    NumberCase{".", 0, 0, "0"},
    NumberCase{"  4", 4, 4, "4"},
    NumberCase{"\t 4 5", 4, 4, "4"},
    NumberCase{".5", 0.5, 0, "0.5"},
    NumberCase{"5.", 5, 5, "5"},
    NumberCase{"1.2.3", 1.2, 1, "1.2"},
    NumberCase{"+-3", 0, 0, "0"},
    NumberCase{"1e5", 1, 1, "1"},
    NumberCase{"0x10", 0, 0, "0"},
    NumberCase{"٣", 0, 0, "0"}, // a digit, but not an ASCII one
    NumberCase{"0.000001", 0.000001, 0, "0.000001"},
    NumberCase{"100000000000000000000", 1e20, 1e20, "100000000000000000000"},
    NumberCase{"9007199254740993", 9007199254740992.0, 9007199254740992.0, "9007199254740992"}));

TEST(NumericValue, AHugeNumberIsLargeOrInfinite)
{
    EXPECT_EQ(numericValue(QString(308, QLatin1Char('9'))), 1e308);
    EXPECT_EQ(numericValue(QString(309, QLatin1Char('9'))), kInfinity);
    EXPECT_EQ(numericValue(QStringLiteral("-") + QString(400, QLatin1Char('9'))), -kInfinity);
}

TEST(NumericValue, AMillionDigitsAreRead)
{
    const QString million(1000000, QLatin1Char('0'));
    EXPECT_EQ(numericValue(QStringLiteral("1") + million), kInfinity);
    EXPECT_EQ(numericValue(million + QStringLiteral("7")), 7);
    EXPECT_EQ(numericValue(QStringLiteral("0.") + million + QStringLiteral("1")), 0);
    EXPECT_EQ(numericValue(QStringLiteral("3.") + million + QStringLiteral("1")), 3);
}

TEST(NumericValue, DigitsBeyondThoseKeptStillDecideTheRounding)
{
    // 2^53 + 1 lies halfway between two doubles; any later non-zero digit
    // puts it above the half, and it must round up.
    const QString half = QStringLiteral("9007199254740993");
    EXPECT_EQ(numericValue(half + "." + QString(2000, QLatin1Char('0')) + "1"), 9007199254740994.0);
    EXPECT_EQ(numericValue(half + "." + QString(2000, QLatin1Char('0'))), 9007199254740992.0);
}

TEST(NumericValue, JunkNeverGivesNaN)
{
    static const QString pieces = QStringLiteral("0123456789.+- \teE\r\nx\u00e9\u0663");
    QRandomGenerator random(77);
    for (int round = 0; round < 20000; ++round) {
        QString text;
        const int length = random.bounded(30);
        for (int i = 0; i < length; ++i) {
            if (random.bounded(8) == 0)
                text += QChar(char16_t(random.bounded(0x10000)));
            else
                text += pieces[random.bounded(int(pieces.size()))];
        }
        const double value = numericValue(text);
        ASSERT_FALSE(std::isnan(value)) << text.toStdString();
        ASSERT_FALSE(std::isnan(roundHalfEven(value)));
    }
}

struct RoundCase {
    double value;
    double rounded;
};

class RoundHalfEvenCases : public testing::TestWithParam<RoundCase> {};

TEST_P(RoundHalfEvenCases, Rounds)
{
    EXPECT_EQ(roundHalfEven(GetParam().value), GetParam().rounded);
}

INSTANTIATE_TEST_SUITE_P(Values, RoundHalfEvenCases, testing::Values(
    RoundCase{2.5, 2},
    RoundCase{3.5, 4},
    RoundCase{8.6, 9},
    RoundCase{-2.5, -2},
    RoundCase{-3.5, -4},
    RoundCase{0.5, 0},
    RoundCase{1.5, 2},
    RoundCase{2.4999999999999996, 2},
    RoundCase{0.49999999999999994, 0},
    RoundCase{-0.7, -1},
    RoundCase{4503599627370497.0, 4503599627370497.0},
    RoundCase{1e300, 1e300},
    RoundCase{kInfinity, kInfinity},
    RoundCase{-kInfinity, -kInfinity}));

TEST(NumberText, WritesWithoutExponent)
{
    EXPECT_EQ(numberText(1e300), QStringLiteral("1") + QString(300, QLatin1Char('0')));
    EXPECT_EQ(numberText(1e-7), "0.0000001");
    EXPECT_EQ(numberText(-0.0), "0");
    EXPECT_EQ(numberText(123.25), "123.25");
    EXPECT_EQ(numberText(-1234567.5), "-1234567.5");
    EXPECT_EQ(numberText(0.1), "0.1");
}

TEST(NumberText, NonFiniteValuesHaveNoText)
{
    EXPECT_EQ(numberText(kInfinity), QString());
    EXPECT_EQ(numberText(-kInfinity), QString());
    EXPECT_EQ(numberText(std::numeric_limits<double>::quiet_NaN()), QString());
}

TEST(NumberText, ReadsBackAsTheSameValue)
{
    QRandomGenerator random(4242);
    for (int round = 0; round < 20000; ++round) {
        quint64 bits = random.generate64();
        double value;
        std::memcpy(&value, &bits, sizeof value);
        if (!std::isfinite(value))
            continue;
        const QString text = numberText(value);
        ASSERT_FALSE(text.contains(QLatin1Char('e'))) << text.toStdString();
        ASSERT_EQ(numericValue(text), value) << text.toStdString();
    }
}

} // namespace
} // namespace zol
