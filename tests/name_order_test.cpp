// The lists' order, held against a plain sort written from its rule on a few
// thousand generated names: names compare by their case folding, unit by
// unit in UTF-16, a byte that is no UTF-8 keeping its escape; names that fold
// alike compare by their exact text. Both ways into the order are checked:
// names sorted as texts, and a folder of them listed.
#include "fs/folder_listing.h"
#include "names/encoding.h"
#include "tests/support/qt_printers.h"
#include "tests/support/raw_files.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace zol::fs {
namespace {

// Gives the key of the plain sort: every character is folded on its own, and
// an escaped byte (a lone surrogate) is kept as it is.
std::u16string plainFold(const QString &name)
{
    std::u16string folded;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar unit = name[i];
        if (unit.isHighSurrogate() && i + 1 < name.size() && name[i + 1].isLowSurrogate()) {
            const char32_t character = QChar::toCaseFolded(QChar::surrogateToUcs4(unit, name[++i]));
            folded.push_back(QChar::highSurrogate(character));
            folded.push_back(QChar::lowSurrogate(character));
            continue;
        }
        folded.push_back(unit.isSurrogate() ? unit.unicode() : QChar::toCaseFolded(unit.unicode()));
    }
    return folded;
}

std::u16string unitsOf(const QString &text)
{
    return std::u16string(reinterpret_cast<const char16_t *>(text.utf16()), std::size_t(text.size()));
}

std::vector<QByteArray> plainlySorted(std::vector<QByteArray> names)
{
    struct Keyed {
        std::u16string folded;
        std::u16string exact;
        QByteArray bytes;
    };
    std::vector<Keyed> keyed;
    for (const QByteArray &bytes : names) {
        const QString name = decodeName(bytes);
        keyed.push_back({plainFold(name), unitsOf(name), bytes});
    }
    std::sort(keyed.begin(), keyed.end(), [](const Keyed &a, const Keyed &b) {
        return std::tie(a.folded, a.exact) < std::tie(b.folded, b.exact);
    });
    names.clear();
    for (const Keyed &k : keyed)
        names.push_back(k.bytes);
    return names;
}

// A fold class holds the spellings of one letter that fold alike; most have
// one.
using FoldClass = std::vector<QByteArray>;

const std::vector<FoldClass> kBeyondAscii = {
    {"\xc3\xa9", "\xc3\x89"},                 // é É
    {"\xc3\xbc", "\xc3\x9c"},                 // ü Ü
    {"\xc3\xbf", "\xc5\xb8"},                 // ÿ Ÿ, the last unit of one byte
    {"\xc3\x9f", "\xe1\xba\x9e"},             // ß, capital sharp s
    {"k", "K", "\xe2\x84\xaa"},               // and the Kelvin sign
    {"s", "S", "\xc5\xbf"},                   // and the long s
    {"\xcf\x83", "\xce\xa3", "\xcf\x82"},     // σ Σ, final sigma
    {"\xd0\xb4", "\xd0\x94"},                 // д Д
    {"\xef\xbd\x81", "\xef\xbc\xa1"},         // fullwidth a A
    {"\xf0\x90\x90\xa8", "\xf0\x90\x90\x80"}, // Deseret, beyond the first plane
    {"\xc4\xb0"},                             // İ, which folds to itself
    {"\xc4\xb1"},                             // ı
    {"\xe6\xbc\xa2"},                         // a CJK ideograph
    {"\xef\xbf\xbd"},                         // the replacement character itself
    {"\xee\x80\x80"},                         // a private use character, above the surrogates
    {"\xf0\x9f\x98\x80"},                     // an emoji
    // Bytes that are no UTF-8: stray, cut short, an encoded surrogate.
    {"\x80"}, {"\xfe"}, {"\xff"}, {"\xc3"}, {"\xe2\x84"}, {"\xed\xa0\x80"},
};

// The stems are longer than the eight units the sort packs into a number, and
// each name spells the case of their letters anew.
const char *const kStems[] = {"photo 2023-07-", "img_000", "abcdefgh", "abcdefg", "Report (final) "};

FoldClass asciiClass(char ch)
{
    if (ch >= 'a' && ch <= 'z')
        return {QByteArray(1, ch), QByteArray(1, char(ch - 'a' + 'A'))};
    return {QByteArray(1, ch)};
}

class NameMaker {
public:
    explicit NameMaker(unsigned seed)
        : m_random(seed)
    {
    }

    // Draws a name's letters: often a long stem, sometimes one letter alone,
    // and sometimes nearly as many as a name may hold.
    std::vector<FoldClass> shape()
    {
        std::vector<FoldClass> letters;
        if (chance(3))
            for (const char *ch = kStems[below(std::size(kStems))]; *ch; ++ch)
                letters.push_back(asciiClass(*ch));
        const int length = chance(8) ? 1 : chance(8) ? 80 + int(below(80)) : 1 + int(below(12));
        for (int i = 0; i < length; ++i)
            letters.push_back(letter());
        return letters;
    }

    QByteArray spell(const std::vector<FoldClass> &letters)
    {
        QByteArray name;
        for (const FoldClass &spellings : letters)
            name += spellings[below(spellings.size())];
        return name;
    }

private:
    FoldClass letter()
    {
        if (chance(3))
            return kBeyondAscii[below(kBeyondAscii.size())];
        static const char kAscii[] = "abkszAKSZ09 _-.~(\x7f";
        return asciiClass(kAscii[below(sizeof kAscii - 1)]);
    }

    std::size_t below(std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(m_random); }
    bool chance(std::size_t oneIn) { return below(oneIn) == 0; }

    std::mt19937 m_random;
};

// Makes a few thousand names a folder can hold, each spelled once or twice in
// letters that fold alike.
std::vector<QByteArray> generatedNames()
{
    constexpr std::size_t kNames = 4000;
    NameMaker maker(27);
    std::set<QByteArray> names;
    while (names.size() < kNames) {
        const std::vector<FoldClass> shape = maker.shape();
        for (int spelling = 0; spelling < 2; ++spelling) {
            const QByteArray name = maker.spell(shape);
            if (name.size() <= NAME_MAX && name != "." && name != "..")
                names.insert(name);
        }
    }
    std::vector<QByteArray> shuffled(names.begin(), names.end());
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(8));
    return shuffled;
}

// Tells where the order got first parts from the plain sort's, with the names
// there.
testing::AssertionResult samePlainOrder(const std::vector<QByteArray> &got, const std::vector<QByteArray> &names)
{
    const std::vector<QByteArray> expected = plainlySorted(names);
    if (got == expected)
        return testing::AssertionSuccess();
    if (got.size() != expected.size())
        return testing::AssertionFailure() << got.size() << " names for " << expected.size();
    const std::size_t at = std::size_t(std::mismatch(got.begin(), got.end(), expected.begin()).first - got.begin());
    return testing::AssertionFailure() << "at " << at << " of " << got.size() << ": "
                                       << testing::PrintToString(got[at]) << " where the plain sort has "
                                       << testing::PrintToString(expected[at]) << (at > 0 ? ", after " : "")
                                       << (at > 0 ? testing::PrintToString(got[at - 1]) : std::string());
}

TEST(NameOrder, SortedTextsAgreeWithAPlainSort)
{
    const std::vector<QByteArray> names = generatedNames();
    std::vector<QString> texts;
    for (const QByteArray &name : names)
        texts.push_back(decodeName(name));
    sortNames(texts);
    std::vector<QByteArray> sorted;
    for (const QString &text : texts)
        sorted.push_back(encodePath(text));
    EXPECT_TRUE(samePlainOrder(sorted, names));
}

TEST(NameOrder, AListedFolderAgreesWithAPlainSort)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.path() + QLatin1Char('/');
    const std::vector<QByteArray> names = generatedNames();
    for (const QByteArray &name : names)
        test::writeRaw(test::nativeOf(folder) + name, {});
    const NameList listed = listFiles(folder, {.system = true, .hidden = true, .readOnly = true});
    std::vector<QByteArray> sorted;
    for (qsizetype i = 0; i < listed.size(); ++i)
        sorted.push_back(QByteArray(listed.bytesAt(i), listed.lengthAt(i)));
    EXPECT_TRUE(samePlainOrder(sorted, names));
    test::removeTree(dir.path());
}

} // namespace
} // namespace zol::fs
