#include "platform/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace zol {

namespace {

// Installs the translation named name for language from folder, where there
// is one. The application owns a translator it takes, and ends it with itself.
bool install(const QLocale &language, const QString &name, const QString &folder)
{
    auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
    if (!translator->load(language, name, QStringLiteral("_"), folder))
        return false;
    QCoreApplication::installTranslator(translator.release());
    return true;
}

} // namespace

void installTranslations()
{
    // The desktop's languages in the order it prefers them. English is the
    // program's own, with no file of its own: a desktop that asks for English
    // before another language gets English, not the next language on its list.
    for (const QString &name : QLocale::system().uiLanguages()) {
        const QLocale language(name);
        if (language.language() == QLocale::English || language.language() == QLocale::C)
            return;
        if (!install(language, QStringLiteral("zol"), QStringLiteral(":/i18n")))
            continue;
        // Qt's own in the same language, which the standard buttons speak.
        install(language, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        return;
    }
}

} // namespace zol
