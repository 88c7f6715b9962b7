// Feeds arbitrary texts to the name helpers: none may crash, hang or break
// the relations the renaming relies on.
#include "names/names.h"

#include <cstdint>
#include <cstdlib>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));

    const QString base = zol::BaseName(text);
    const QString ext = zol::ExtName(text);
    check(base.size() <= text.size() && ext.size() <= text.size());
    if (text.contains(QLatin1Char('.')))
        check(base + QLatin1Char('.') + ext == text);
    else
        check(ext == text);

    const QString cleaned = zol::ReplaceAll(text, QStringLiteral("\r\n"), QString());
    check(!cleaned.contains(QStringLiteral("\r\n")));
    // A replacement as long as the searched text must still end.
    zol::ReplaceAll(text, QStringLiteral("ab"), QStringLiteral("ba"));

    const double value = zol::NumericValue(text);
    check(value == value); // never NaN
    const double whole = zol::RoundHalfEven(value);
    check(whole == whole);
    const QString written = zol::NumberText(value);
    check(!written.contains(QLatin1Char('e')));
    return 0;
}
