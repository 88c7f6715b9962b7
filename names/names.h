#pragma once

#include <QString>

#include <functional>

// Name helpers: plain text operations on file names and the folders they are
// joined to.
namespace zol {

// The line break of the texts the handlers work with: CR LF.
inline const QString kLineBreak = QStringLiteral("\r\n");

// The path as a folder is written where names are joined to it: ending in
// exactly the "/" it needs ("/" stays "/", an empty path stays empty).
QString asFolder(const QString &path);

// The text before the last dot; a name without a dot is its own base name.
QString BaseName(const QString &name);

// The text after the last dot; a name without a dot is its own extension.
QString ExtName(const QString &name);

// Replaces every occurrence of searched by replacement, searching again from
// the start after each replacement, so occurrences formed by a replacement are
// replaced too. Callers pass a non-empty searched text and a shorter
// replacement, which keeps the loop finite.
QString ReplaceAll(QString text, const QString &searched, const QString &replacement);

// The question that UniqueName asks: whether a file holds the bare name. It
// may throw zol::Failure.
using IsTakenFn = std::function<bool(const QString &name)>;

// A free name: wanted itself when free, else the first of
// base + " (" + n + ") ." + ext for n = 1, 2, ... that isTaken reports free.
// A failure of isTaken ends the search and is thrown on as it is.
QString UniqueName(const QString &wanted, const IsTakenFn &isTaken);

// The number a text begins with: leading blanks, an optional sign, digits with
// at most one "." as the decimal point. 0 when it begins with no number; a
// number too large for a double is infinity.
double numericValue(const QString &text);

// Nearest whole number, a half going to the even neighbour.
double roundHalfEven(double value);

// The text form of a number: a whole value without a decimal point, a fraction
// with "." and no trailing zeros, never an exponent. Infinity has no such form:
// for a value that is not finite the text is empty, and the caller keeps its own.
QString numberText(double value);

} // namespace zol
