// Feeds arbitrary texts to the numeric value of a text, the rounding and the
// number's text form, against the C library's correctly rounded strtod.
#include "names/names.h"
#include "tests/fuzz/fuzz_check.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The number a text begins with, read by strtod from the same characters:
// blanks, a sign, digits with at most one "." among them.
double expectedValue(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    std::string number;
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        number += char(text[i++].unicode());
    bool seenPoint = false;
    bool seenDigit = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('.') && !seenPoint) {
            seenPoint = true;
            number += '.';
            continue;
        }
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        seenDigit = true;
        number += char(c.unicode());
    }
    if (!seenDigit)
        return 0;
    return std::strtod(number.c_str(), nullptr);
}

void checkRounding(double value)
{
    const double whole = zol::roundHalfEven(value);
    if (!std::isfinite(value)) {
        FUZZ_CHECK(whole == value || (std::isnan(whole) && std::isnan(value)));
        return;
    }
    FUZZ_CHECK(std::floor(whole) == whole);
    const double distance = std::fabs(whole - value);
    FUZZ_CHECK(distance <= 0.5);
    if (distance == 0.5)
        FUZZ_CHECK(std::fmod(whole, 2) == 0);
}

// The text form is plain decimal and reads back as the same number.
void checkText(double value)
{
    const QString text = zol::numberText(value);
    if (!std::isfinite(value)) {
        FUZZ_CHECK(text.isEmpty());
        return;
    }
    FUZZ_CHECK(!text.isEmpty());
    FUZZ_CHECK(!text.contains(QLatin1Char('e')) && !text.contains(QLatin1Char('E')));
    FUZZ_CHECK(zol::numericValue(text) == value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromLatin1(reinterpret_cast<const char *>(data), qsizetype(size));
    const double value = zol::numericValue(text);
    FUZZ_CHECK(!std::isnan(value));
    const double expected = expectedValue(text);
    FUZZ_CHECK(value == expected);
    checkRounding(value);
    checkText(value);

    // The same bytes as a double, for the values no short text reaches.
    if (size >= sizeof(double)) {
        double raw = 0;
        std::memcpy(&raw, data, sizeof raw);
        if (!std::isnan(raw)) {
            checkRounding(raw);
            checkText(raw);
        }
    }
    return 0;
}
