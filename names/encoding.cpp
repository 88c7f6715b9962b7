#include "names/encoding.h"

#include <algorithm>

namespace zol {

namespace {

// An undecodable byte b travels as the lone low surrogate U+DC00 + b; only
// bytes from 0x80 up can be undecodable, so the escapes are U+DC80..U+DCFF.
constexpr char16_t kEscapeBase = 0xDC00;
constexpr char16_t kFirstEscape = 0xDC80;
constexpr char16_t kLastEscape = 0xDCFF;

bool isContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// The length of the well-formed UTF-8 sequence at bytes[i] and its code point,
// or 0 when the bytes there are no such sequence (overlong forms, encoded
// surrogates and values above U+10FFFF are not).
int decodeSequence(const QByteArray &bytes, qsizetype i, char32_t &codePoint)
{
    const auto byteAt = [&](qsizetype k) { return static_cast<unsigned char>(bytes[k]); };
    const unsigned char lead = byteAt(i);
    const qsizetype left = bytes.size() - i;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF && left >= 2 && isContinuation(byteAt(i + 1))) {
        codePoint = (char32_t(lead & 0x1F) << 6) | (byteAt(i + 1) & 0x3F);
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF && left >= 3) {
        const unsigned char second = byteAt(i + 1);
        const unsigned char low = lead == 0xE0 ? 0xA0 : 0x80;
        const unsigned char high = lead == 0xED ? 0x9F : 0xBF;
        if (second < low || second > high || !isContinuation(byteAt(i + 2)))
            return 0;
        codePoint = (char32_t(lead & 0x0F) << 12) | (char32_t(second & 0x3F) << 6)
            | (byteAt(i + 2) & 0x3F);
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4 && left >= 4) {
        const unsigned char second = byteAt(i + 1);
        const unsigned char low = lead == 0xF0 ? 0x90 : 0x80;
        const unsigned char high = lead == 0xF4 ? 0x8F : 0xBF;
        if (second < low || second > high || !isContinuation(byteAt(i + 2))
            || !isContinuation(byteAt(i + 3)))
            return 0;
        codePoint = (char32_t(lead & 0x07) << 18) | (char32_t(second & 0x3F) << 12)
            | (char32_t(byteAt(i + 2) & 0x3F) << 6) | (byteAt(i + 3) & 0x3F);
        return 4;
    }
    return 0;
}

bool isEscape(char16_t unit)
{
    return unit >= kFirstEscape && unit <= kLastEscape;
}

// The position of the first surrogate at or after from that is not half of a
// pair (an escaped byte), or the text's size when there is none.
qsizetype nextLoneSurrogate(const QString &text, qsizetype from)
{
    for (qsizetype i = from; i < text.size(); ++i) {
        const QChar unit = text[i];
        if (!unit.isSurrogate())
            continue;
        if (unit.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i;
            continue;
        }
        return i;
    }
    return text.size();
}

} // namespace

QString decodeName(const QByteArray &bytes)
{
    // Most names are ASCII, whose bytes are their characters.
    if (isAscii(bytes))
        return QString::fromLatin1(bytes);
    QString name;
    name.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size();) {
        char32_t codePoint = 0;
        const int length = decodeSequence(bytes, i, codePoint);
        if (length == 0) {
            name.append(QChar(char16_t(kEscapeBase + static_cast<unsigned char>(bytes[i]))));
            ++i;
            continue;
        }
        if (QChar::requiresSurrogates(codePoint)) {
            name.append(QChar(QChar::highSurrogate(codePoint)));
            name.append(QChar(QChar::lowSurrogate(codePoint)));
        } else {
            name.append(QChar(char16_t(codePoint)));
        }
        i += length;
    }
    return name;
}

QString decodeName(const char *bytes, qsizetype length)
{
    return decodeName(QByteArray::fromRawData(bytes, length));
}

QByteArray encodePath(const QString &path)
{
    if (nextLoneSurrogate(path, 0) == path.size())
        return path.toUtf8();
    QByteArray bytes;
    bytes.reserve(path.size());
    // Runs of whole characters go through Qt's encoder in one piece. A lone
    // surrogate that is no escape cannot come from a name read from disk; it
    // becomes U+FFFD rather than Qt's "?", which would be a wildcard here.
    for (qsizetype start = 0;;) {
        const qsizetype lone = nextLoneSurrogate(path, start);
        bytes += QStringView(path).mid(start, lone - start).toUtf8();
        if (lone == path.size())
            return bytes;
        const char16_t unit = path[lone].unicode();
        if (isEscape(unit))
            bytes += char(unit - kEscapeBase);
        else
            bytes += "\xEF\xBF\xBD";
        start = lone + 1;
    }
}

bool isAscii(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar ch) { return ch.unicode() < 0x80; });
}

bool isAscii(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
}

namespace {

// Plain ASCII is lowered without Unicode's tables; a name that is lower case
// already is shared rather than copied.
QString lowerAscii(const QString &name)
{
    QString lowered = name;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t unit = name[i].unicode();
        if (unit >= u'A' && unit <= u'Z')
            lowered[i] = QChar(char16_t(unit - u'A' + u'a'));
    }
    return lowered;
}

// Converts each run of whole characters on its own and keeps every lone
// surrogate as it is: Qt turns each one into U+FFFD once anything before it
// in the text changes case.
template<typename Convert>
QString convertedAroundEscapes(const QString &name, Convert convert)
{
    // Most names hold no escaped byte, and are converted whole.
    if (nextLoneSurrogate(name, 0) == name.size())
        return convert(name);
    QString converted;
    converted.reserve(name.size());
    for (qsizetype start = 0;;) {
        const qsizetype lone = nextLoneSurrogate(name, start);
        converted += convert(QStringView(name).mid(start, lone - start).toString());
        if (lone == name.size())
            return converted;
        converted += name[lone];
        start = lone + 1;
    }
}

} // namespace

QString lowerName(const QString &name)
{
    if (isAscii(name))
        return lowerAscii(name);
    return convertedAroundEscapes(name, [](const QString &run) { return run.toLower(); });
}

void lowerAsciiName(QByteArray &name)
{
    for (char &byte : name) {
        if (byte >= 'A' && byte <= 'Z')
            byte = char(byte - 'A' + 'a');
    }
}

QString foldedName(const QString &name)
{
    return convertedAroundEscapes(name, [](const QString &run) { return run.toCaseFolded(); });
}

namespace {

bool isShellSafe(QChar ch)
{
    return (ch >= QLatin1Char('a') && ch <= QLatin1Char('z')) || (ch >= QLatin1Char('A') && ch <= QLatin1Char('Z'))
        || (ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) || QStringView(u"_@%+=:,./-").contains(ch);
}

// What a terminal acts on rather than shows: the controls of C0 and C1 and
// DEL, and the marks, embeddings, overrides and isolates that reorder the text
// around them, so that a name would read as another.
bool isControlOrDirection(char16_t unit)
{
    return unit < 0x20 || (unit >= 0x7F && unit <= 0x9F) || unit == 0x061C || unit == 0x200E || unit == 0x200F
        || (unit >= 0x202A && unit <= 0x202E) || (unit >= 0x2066 && unit <= 0x2069);
}

bool needsEscape(QChar ch)
{
    return isControlOrDirection(ch.unicode()) || isEscape(ch.unicode());
}

// Gives each character of the text to visit with whether it needs an escape.
// A surrogate pair is one character, none that needs one: its low half may
// fall among the escaped bytes' units, but it is half of a character, not a
// byte that did not decode.
template<typename Visit>
void forEachCharacter(const QString &text, Visit visit)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            visit(QStringView(text).mid(i++, 2), false);
            continue;
        }
        visit(QStringView(text).mid(i, 1), needsEscape(text[i]));
    }
}

bool needsAnyEscape(const QString &text)
{
    bool any = false;
    forEachCharacter(text, [&](QStringView, bool needs) { any = any || needs; });
    return any;
}

QString hexEscape(unsigned byte)
{
    return QStringLiteral("\\x%1").arg(byte, 2, 16, QLatin1Char('0'));
}

// A character that needs an escape, as $'...' takes it: the byte it stands
// for, or its bytes in UTF-8, each as \xHH.
QString escaped(QChar ch)
{
    if (ch == QLatin1Char('\n'))
        return QStringLiteral("\\n");
    if (ch == QLatin1Char('\t'))
        return QStringLiteral("\\t");
    if (ch == QLatin1Char('\r'))
        return QStringLiteral("\\r");
    if (isEscape(ch.unicode()))
        return hexEscape(ch.unicode() - kEscapeBase);
    QString bytes;
    for (const char byte : QString(ch).toUtf8())
        bytes += hexEscape(static_cast<unsigned char>(byte));
    return bytes;
}

} // namespace

QString shellQuoted(const QString &name)
{
    if (!name.isEmpty() && std::all_of(name.begin(), name.end(), isShellSafe))
        return name;
    if (!needsAnyEscape(name))
        return QLatin1Char('\'') + QString(name).replace(QLatin1Char('\''), QStringLiteral("'\\''")) + QLatin1Char('\'');
    QString quoted = QStringLiteral("$'");
    forEachCharacter(name, [&](QStringView ch, bool needs) {
        if (ch == u"'" || ch == u"\\")
            quoted += QLatin1Char('\\');
        if (needs)
            quoted += escaped(ch[0]);
        else
            quoted += ch;
    });
    return quoted + QLatin1Char('\'');
}

QString terminalText(const QString &text)
{
    if (!needsAnyEscape(text))
        return text;
    QString shown;
    forEachCharacter(text, [&](QStringView ch, bool needs) {
        if (needs)
            shown += escaped(ch[0]);
        else
            shown += ch;
    });
    return shown;
}

} // namespace zol
