#pragma once

#include "tests/support/marking_translator.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace zol::test {

// What a text shows outside every mark of the marking language, one part for
// each line where anything is left, trimmed: a text a user sees that skipped
// translation, or what a test names as no text (an option's name). A mark
// within a mark counts as the outer one, and a mark may span lines, as a help
// text wrapped by Qt does.
inline QStringList unmarkedParts(const QString &text)
{
    QStringList parts;
    QString part;
    int depth = 0;
    const auto endPart = [&] {
        if (!part.trimmed().isEmpty())
            parts << part.trimmed();
        part.clear();
    };
    for (const QChar c : text) {
        if (c == MarkingTranslator::kOpen) {
            ++depth;
        } else if (c == MarkingTranslator::kClose && depth > 0) {
            --depth;
        } else if (c == QLatin1Char('\n')) {
            endPart();
        } else if (depth == 0) {
            part += c;
        }
    }
    endPart();
    return parts;
}

// Speaks the marking language while it lives.
class InMarkingLanguage {
public:
    InMarkingLanguage() { QCoreApplication::installTranslator(&m_translator); }
    ~InMarkingLanguage() { QCoreApplication::removeTranslator(&m_translator); }
    InMarkingLanguage(const InMarkingLanguage &) = delete;
    InMarkingLanguage &operator=(const InMarkingLanguage &) = delete;

private:
    MarkingTranslator m_translator;
};

} // namespace zol::test
