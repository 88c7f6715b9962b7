// Feeds arbitrary bytes to the name helpers: none may crash, hang or break a
// relation the renaming relies on. The input is a name as the system hands it
// over (any bytes), a separator byte, and names that count as taken.
#include "names/encoding.h"
#include "names/names.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/support/raw_files.h"

#include <QSet>

#include <cstddef>
#include <cstdint>

namespace {

const QChar kReplacement(0xFFFD);

void checkBaseAndExtension(const QString &name)
{
    const QString base = zol::BaseName(name);
    const QString ext = zol::ExtName(name);
    if (name.contains(QLatin1Char('.'))) {
        FUZZ_CHECK(base + QLatin1Char('.') + ext == name);
        FUZZ_CHECK(!ext.contains(QLatin1Char('.')));
        return;
    }
    FUZZ_CHECK(base == name && ext == name);
}

void checkReplaceAll(const QString &text)
{
    const QString crlf = zol::kLineBreak;
    const QString cleaned = zol::ReplaceAll(text, crlf, QString());
    FUZZ_CHECK(!cleaned.contains(crlf));
    FUZZ_CHECK(cleaned.size() <= text.size());
    // A shorter replacement is rescanned until no occurrence is left.
    const QString shortened = zol::ReplaceAll(text, QStringLiteral("ab"), QStringLiteral("a"));
    FUZZ_CHECK(!shortened.contains(QStringLiteral("ab")));
    // One as long as the searched text is made once per occurrence and ends.
    const QString swapped = zol::ReplaceAll(text, QStringLiteral("ab"), QStringLiteral("ba"));
    FUZZ_CHECK(swapped.size() == text.size());
}

// The name UniqueName picks is free and is the wanted name or its first free
// numbered form. The question is the probe's, over a folder holding the
// taken names: an empty name matches any of its files.
void checkUniqueName(const QString &wanted, const QSet<QString> &taken)
{
    const auto isTaken = [&](const QString &name) { return name.isEmpty() ? !taken.isEmpty() : taken.contains(name); };
    const QString free = zol::UniqueName(wanted, isTaken);
    FUZZ_CHECK(!isTaken(free));
    if (!isTaken(wanted)) {
        FUZZ_CHECK(free == wanted);
        return;
    }
    const QString base = zol::BaseName(wanted);
    const QString ext = zol::ExtName(wanted);
    for (int n = 1;; ++n) {
        const QString candidate = base + QStringLiteral(" (") + QString::number(n) + QStringLiteral(") .") + ext;
        if (!isTaken(candidate)) {
            FUZZ_CHECK(free == candidate);
            return;
        }
    }
}

// Bytes travel through the program as text and come back unchanged; lower
// case and case folding keep the bytes that are no UTF-8.
void checkBytes(const QByteArray &bytes)
{
    const QString name = zol::decodeName(bytes);
    FUZZ_CHECK(zol::encodePath(name) == bytes);
    FUZZ_CHECK(zol::test::decodesCleanly(name) == (QString::fromUtf8(bytes).toUtf8() == bytes));
    const QString lowered = zol::lowerName(name);
    FUZZ_CHECK(zol::test::decodesCleanly(lowered) == zol::test::decodesCleanly(name));
    FUZZ_CHECK(lowered.count(kReplacement) == name.count(kReplacement));
    FUZZ_CHECK(zol::decodeName(zol::encodePath(lowered)) == lowered);
    FUZZ_CHECK(zol::lowerName(lowered) == lowered);
    const QString folded = zol::foldedName(name);
    FUZZ_CHECK(zol::test::decodesCleanly(folded) == zol::test::decodesCleanly(name));
    FUZZ_CHECK(folded.count(kReplacement) == name.count(kReplacement));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    // The first NUL ends the name; what follows are taken names, one per NUL.
    QList<QByteArray> parts = input.split('\0');
    const QByteArray nameBytes = parts.takeFirst();
    const QString name = zol::decodeName(nameBytes);

    checkBytes(input);
    checkBytes(nameBytes);
    checkBaseAndExtension(name);
    checkReplaceAll(name);

    QSet<QString> taken;
    for (const QByteArray &part : parts) {
        if (!part.isEmpty()) // no file has an empty name
            taken.insert(zol::decodeName(part));
    }
    if (taken.size() <= 64)
        checkUniqueName(name, taken);
    return 0;
}
