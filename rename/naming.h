#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The naming rules of the batch's three modes, as plain text operations: the
// batch asks them for each file's wanted name, before the free-name search
// and the lower-casing.
namespace zol::naming {

// Add: the prefix before the old name.
QString added(const QString &prefix, const QString &old);

// Subtract: the old name without the prefix where it begins with it, letter
// case ignored; no name for a file that does not begin with it.
std::optional<QString> subtracted(const QString &prefix, const QString &old);

// The counter width of Change, from the digits box's text.
struct DigitCount {
    int width = 0;
    bool reset = false; // the text asked for no width above 0: 5 is taken, and shown
};
// Throws zol::Failure (a value too large) for a count beyond the 32-bit range.
DigitCount digitCount(const QString &text);

// Change: prefix, counter (position + 1) padded with zeros to width, "." and
// the old extension. Throws zol::Failure ("File name too long") without
// building the zeros when they alone would be longer than longestName.
QString changed(const QString &prefix, int width, int position, const QString &old, qint64 longestName);

// The rules of Add and Change over names in plain ASCII, with a prefix in
// plain ASCII (see asciiText): the same names, made in their bytes, which
// spares a large batch the decoding and encoding of every name. Each answers
// false for an old name that is not plain ASCII, which the rule over text
// names instead, and leaves out unspecified then.
bool addedAscii(const QByteArray &prefix, const char *old, QByteArray &out);
bool changedAscii(const QByteArray &prefix, int width, int position, const char *old, qint64 longestName,
                  QByteArray &out);
// The text's bytes where it is plain ASCII, for the rules above; none otherwise.
std::optional<QByteArray> asciiText(const QString &text);

// Whether two folders, each as the system resolves it, are one for the
// folder guard: compared whole, ending in "/", letter case ignored.
bool sameGuardedFolder(const QString &resolvedFolder, const QString &resolvedGuard);

} // namespace zol::naming
