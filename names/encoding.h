#pragma once

#include <QByteArray>
#include <QString>

// Names are bytes on Linux. A name that is not valid UTF-8 still travels through
// the program as a QString: each byte that does not decode becomes the lone
// surrogate U+DC80 + byte, and encodePath() turns those back into the same
// bytes, so no name is ever mangled on its way back to the system.
namespace zol {

QString decodeName(const QByteArray &bytes);
// The same of a name as read from a folder; plain ASCII needs no decoding of
// its own.
QString decodeName(const char *bytes, qsizetype length);
QByteArray encodePath(const QString &path);

// Whether every character, or every byte, is plain ASCII.
bool isAscii(QStringView text);
bool isAscii(QByteArrayView bytes);

// The name in lower case, its escaped bytes kept as they are:
// QString::toLower() turns every lone surrogate into U+FFFD once anything in
// the text changes case, which would write a mangled name.
QString lowerName(const QString &name);
// Lowers a name in plain ASCII in place, as lowerName() lowers its text.
void lowerAsciiName(QByteArray &name);
// Case-folds the name and keeps its escaped bytes as they are: toCaseFolded()
// mangles them the same way, which would put a name in the lists' order as
// if it held U+FFFD rather than its bytes.
QString foldedName(const QString &name);

// The name as a shell would have it typed, for messages on a terminal: as it
// stands when it holds only characters no shell treats specially, else in
// single quotes, and in $'...' with escapes where it holds control
// characters (C0, DEL and C1), marks, embeddings, overrides or isolates of
// direction, or bytes that are not UTF-8: each such byte as \xHH, so that the
// shell reads back exactly the name's bytes and the terminal shows them plainly.
QString shellQuoted(const QString &name);

// A text for a terminal that may hold names (a failure's text, what the
// journal kept): the characters shellQuoted escapes escaped the same way,
// the rest as it stands.
QString terminalText(const QString &text);

} // namespace zol
