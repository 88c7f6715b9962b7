#include "names/names.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace zol {

namespace {

// More significant digits than any double needs for correct rounding (767);
// the digits past them only decide, as one sticky digit, on which side of
// the kept ones the value lies.
constexpr qsizetype kKeptDigits = 800;

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The decimal digits of value's shortest exact-round-trip form and the power
// of ten of its first digit: 2.5 gives "25" and 0, 0.001 gives "1" and -3.
void shortestDigits(double value, std::string &digits, int &exponent)
{
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value,
                                            std::chars_format::scientific);
    (void)error; // a finite double always fits the buffer
    const std::string text(buffer, end);
    const size_t e = text.find('e');
    digits.clear();
    for (size_t i = 0; i < e; ++i) {
        if (text[i] != '.')
            digits.push_back(text[i]);
    }
    exponent = std::atoi(text.c_str() + e + 1);
}

} // namespace

double numericValue(const QString &text)
{
    qsizetype i = 0;
    const qsizetype size = text.size();
    while (i < size && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    bool negative = false;
    if (i < size && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }

    // value = mantissa * 10^exponent, leading zeros dropped from the mantissa.
    std::string mantissa;
    qint64 exponent = 0;
    bool sticky = false;
    bool seenPoint = false;
    for (; i < size; ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('.') && !seenPoint) {
            seenPoint = true;
            continue;
        }
        if (!isDigit(c))
            break;
        const bool leadingZero = mantissa.empty() && c == QLatin1Char('0');
        if (!leadingZero && qsizetype(mantissa.size()) < kKeptDigits) {
            mantissa.push_back(char(c.unicode()));
            if (seenPoint)
                --exponent;
            continue;
        }
        if (leadingZero) {
            if (seenPoint)
                --exponent;
            continue;
        }
        if (c != QLatin1Char('0'))
            sticky = true;
        if (!seenPoint)
            ++exponent;
    }
    if (mantissa.empty())
        return 0;
    if (sticky) {
        mantissa.push_back('1');
        --exponent;
    }

    // Only digits and an exponent reach strtod, so no locale can change them;
    // it rounds correctly and gives infinity for a value beyond a double.
    const std::string number = mantissa + 'e' + std::to_string(exponent);
    const double value = std::strtod(number.c_str(), nullptr);
    return negative ? -value : value;
}

double roundHalfEven(double value)
{
    if (!std::isfinite(value))
        return value;
    const double below = std::floor(value);
    const double fraction = value - below;
    if (fraction < 0.5)
        return below;
    if (fraction > 0.5)
        return below + 1;
    return std::fmod(below, 2) == 0 ? below : below + 1;
}

QString numberText(double value)
{
    if (!std::isfinite(value))
        return {};
    if (value == 0)
        return QStringLiteral("0"); // also for -0

    std::string digits;
    int exponent = 0;
    shortestDigits(std::fabs(value), digits, exponent);
    const int wholeDigits = exponent + 1; // digits before the decimal point
    std::string text = value < 0 ? "-" : "";
    if (wholeDigits <= 0) {
        text += "0.";
        text.append(size_t(-wholeDigits), '0');
        text += digits;
    } else if (size_t(wholeDigits) >= digits.size()) {
        text += digits;
        text.append(size_t(wholeDigits) - digits.size(), '0');
    } else {
        text += digits.substr(0, size_t(wholeDigits));
        text += '.';
        text += digits.substr(size_t(wholeDigits));
    }
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

} // namespace zol
