#pragma once

#include <QString>
#include <QTranslator>

namespace zol::test {

// The text as the marking language gives it.
inline QString marked(const QString &text);

// A language in which every text that goes through translation comes back
// marked, "⟦…⟧" around the whole sentence: a text a user sees without the
// marks never went through translation. The arguments are put in after the
// translation, so a name inside a sentence is inside its marks.
class MarkingTranslator : public QTranslator {
public:
    static constexpr char16_t kOpen = u'⟦';
    static constexpr char16_t kClose = u'⟧';

    QString translate(const char *context, const char *sourceText, const char * = nullptr, int = -1) const override
    {
        Q_UNUSED(context);
        if (sourceText == nullptr || *sourceText == '\0')
            return {};
        return marked(QString::fromUtf8(sourceText));
    }

    bool isEmpty() const override { return false; }
};

inline QString marked(const QString &text)
{
    return QString(QChar(MarkingTranslator::kOpen)) + text + QChar(MarkingTranslator::kClose);
}

} // namespace zol::test
