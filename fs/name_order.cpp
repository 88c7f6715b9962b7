#include "fs/name_order.h"

#include "names/encoding.h"

#include <QString>

#include <algorithm>
#include <cstring>

namespace zol::fs {

namespace {

char foldedAscii(char ch)
{
    return ch >= 'A' && ch <= 'Z' ? char(ch - 'A' + 'a') : ch;
}

constexpr int kPrefixUnits = 8;

// Holds one name in the sort: its first eight folded units as a number that
// orders as they do, so that most comparisons are of two numbers, and where
// its bytes begin, so that the rest of a comparison reads them straight away.
// It takes twelve bytes, so a million names are sorted in twelve megabytes.
#pragma pack(push, 4)
struct SortEntry {
    quint64 prefix;
    quint32 key; // where the bytes of an ASCII name begin, or kBeyondAscii and the slot of its folded text
};
#pragma pack(pop)

constexpr quint32 kBeyondAscii = quint32(kSortableBytes);

// The key the order goes by is the name case-folded. Most names are plain
// ASCII, whose folding is its lower case, taken from the names' own bytes as
// they are compared. Only the other names are folded (see foldedName) and
// held as texts.
class SortKeys {
public:
    explicit SortKeys(const char *bytes)
        : m_bytes(bytes)
    {
    }

    SortEntry entryAt(quint32 start)
    {
        const char *name = m_bytes + start;
        const qsizetype length = qsizetype(std::strlen(name));
        if (isAscii(QByteArrayView(name, length)))
            return {asciiPrefix(name), start};
        m_folded.push_back({foldedName(decodeName(name, length)), start});
        return {foldedPrefix(m_folded.back().text), kBeyondAscii | quint32(m_folded.size() - 1)};
    }

    quint32 startOf(quint32 key) const { return key & kBeyondAscii ? folded(key).start : key; }

    bool less(const SortEntry &a, const SortEntry &b) const
    {
        if (a.prefix != b.prefix)
            return a.prefix < b.prefix;
        if ((a.key | b.key) & kBeyondAscii)
            return foldedLess(a.key, b.key);
        // Equal prefixes of ASCII names are their first units, or the
        // whole of two names as short.
        return asciiLess(m_bytes + a.key, m_bytes + b.key, (a.prefix & 0xFF) != 0 ? kPrefixUnits : 0);
    }

private:
    struct Folded {
        QString text;
        quint32 start;
    };

    static quint64 asciiPrefix(const char *name)
    {
        quint64 prefix = 0;
        int k = 0;
        for (; k < kPrefixUnits && name[k]; ++k)
            prefix = prefix << 8 | static_cast<unsigned char>(foldedAscii(name[k]));
        return prefix << (8 * (kPrefixUnits - k));
    }

    // A unit beyond ASCII ends the prefix as the largest byte, as it orders
    // after every ASCII unit and the units after it are left to the full
    // comparison.
    static quint64 foldedPrefix(const QString &folded)
    {
        quint64 prefix = 0;
        int k = 0;
        while (k < kPrefixUnits && k < folded.size()) {
            const char16_t unit = folded[k++].unicode();
            if (unit >= 0x80) {
                prefix = prefix << 8 | 0xFF;
                break;
            }
            prefix = prefix << 8 | unit;
        }
        return prefix << (8 * (kPrefixUnits - k));
    }

    // Compares ASCII names of equal prefixes from the unit where the prefixes
    // leave off.
    static bool asciiLess(const char *a, const char *b, qsizetype from)
    {
        qsizetype k = from;
        while (a[k] && foldedAscii(a[k]) == foldedAscii(b[k]))
            ++k;
        if (foldedAscii(a[k]) != foldedAscii(b[k]))
            return static_cast<unsigned char>(foldedAscii(a[k])) < static_cast<unsigned char>(foldedAscii(b[k]));
        return std::strcmp(a, b) < 0;
    }

    // Compares names of equal prefixes of which one at least is beyond ASCII.
    bool foldedLess(quint32 a, quint32 b) const
    {
        const qsizetype lengthA = keyLength(a);
        const qsizetype lengthB = keyLength(b);
        for (qsizetype k = 0; k < std::min(lengthA, lengthB); ++k) {
            const char16_t unitA = keyUnit(a, k);
            const char16_t unitB = keyUnit(b, k);
            if (unitA != unitB)
                return unitA < unitB;
        }
        if (lengthA != lengthB)
            return lengthA < lengthB;
        return nameAt(a) < nameAt(b);
    }

    const Folded &folded(quint32 key) const { return m_folded[key & ~kBeyondAscii]; }
    qsizetype keyLength(quint32 key) const
    {
        return key & kBeyondAscii ? folded(key).text.size() : qsizetype(std::strlen(m_bytes + key));
    }
    char16_t keyUnit(quint32 key, qsizetype k) const
    {
        if (key & kBeyondAscii)
            return folded(key).text[k].unicode();
        return char16_t(static_cast<unsigned char>(foldedAscii(m_bytes[key + k])));
    }
    QString nameAt(quint32 key) const
    {
        const char *name = m_bytes + startOf(key);
        return decodeName(name, qsizetype(std::strlen(name)));
    }

    const char *m_bytes;
    std::vector<Folded> m_folded;
};

} // namespace

void sortByName(const char *bytes, std::vector<quint32> &starts)
{
    SortKeys keys(bytes);
    std::vector<SortEntry> order(starts.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = keys.entryAt(starts[i]);
    std::sort(order.begin(), order.end(), [&](const SortEntry &a, const SortEntry &b) { return keys.less(a, b); });
    for (std::size_t i = 0; i < order.size(); ++i)
        starts[i] = keys.startOf(order[i].key);
}

} // namespace zol::fs
