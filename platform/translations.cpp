#include "platform/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace zol {

namespace {

// The application owns a translator it takes, and ends it with itself.
void install(const QLocale &locale, const QString &name, const QString &folder)
{
    auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
    if (!translator->load(locale, name, QStringLiteral("_"), folder))
        return;
    QCoreApplication::installTranslator(translator.release());
}

} // namespace

void installTranslations()
{
    const QLocale language = QLocale::system();
    install(language, QStringLiteral("zol"), QStringLiteral(":/i18n"));
    install(language, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

} // namespace zol
