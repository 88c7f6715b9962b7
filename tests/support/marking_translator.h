#pragma once

#include <QString>
#include <QTranslator>

namespace zol::testing {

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
        return QString(QChar(kOpen)) + QString::fromUtf8(sourceText) + QChar(kClose);
    }

    bool isEmpty() const override { return false; }
};

} // namespace zol::testing
