// Each language the program is translated into: its translation is whole
// (every text, every plural form, the arguments and access keys kept), and in
// a real window every caption is drawn whole with an access key of its own,
// and the boxes' access keys are unique too.
#include "platform/qt_host.h"
#include "tests/support/caption_check.h"
#include "tests/support/shown_box.h"
#include "tests/support/translation_file.h"
#include "tests/support/window_fixture.h"

#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>

#include <map>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace zol::test {
namespace {

// The languages of data/translations, as the build names them: "de,fr,...".
std::vector<std::string> languages()
{
    std::vector<std::string> list;
    std::stringstream named(ZOL_LANGUAGES);
    for (std::string language; std::getline(named, language, ',');)
        list.push_back(language);
    return list;
}

// How many plural forms each language has, as Qt's lupdate and lrelease count them.
const std::map<std::string, int> kPluralForms = {{"de", 2}, {"fr", 2}, {"es", 2}, {"it", 2},
                                                 {"pt_BR", 2}, {"pl", 3}, {"ru", 3}, {"zh_CN", 1}};

// The numbered arguments of a text, "%1" and "%n" alike, sorted.
QStringList argumentsOf(const QString &text)
{
    static const QRegularExpression argument(QStringLiteral("%(?:L?n|[1-9])"));
    QStringList found;
    for (const QRegularExpressionMatch &match : argument.globalMatch(text))
        found << match.captured().remove(QLatin1Char('L'));
    found.sort();
    return found;
}

// A caption's access key, lower case; none for a caption without one.
QString accessKeyOf(const QString &caption)
{
    QString shown = caption;
    shown.replace(QStringLiteral("&&"), QString());
    const qsizetype mark = shown.indexOf(QLatin1Char('&'));
    return mark < 0 || mark + 1 >= shown.size() ? QString() : shown.mid(mark + 1, 1).toLower();
}

class TranslationFileTest : public ::testing::TestWithParam<std::string> {};

TEST_P(TranslationFileTest, EveryTextIsTranslatedWholeWithEveryPluralForm)
{
    const QString language = QString::fromStdString(GetParam());
    const TranslationFile ts =
        readTranslations(QStringLiteral(ZOL_TRANSLATIONS_DIR "/zol_") + language + QStringLiteral(".ts"));
    EXPECT_EQ(ts.language, language);
    ASSERT_TRUE(kPluralForms.count(GetParam())) << "the number of plural forms of " << GetParam();
    const int pluralForms = kPluralForms.at(GetParam());
    QStringList faults;
    for (const Message &m : ts.messages) {
        if (!m.isCurrent())
            continue;
        const QString named = m.context + QStringLiteral(" \"") + m.source + QStringLiteral("\": ");
        if (m.type == QLatin1String("unfinished") || m.forms.contains(QString()) || m.forms.isEmpty()) {
            faults << named + QStringLiteral("not translated");
            continue;
        }
        if (m.numerus && m.forms.size() != pluralForms)
            faults << named + QStringLiteral("%1 plural forms, not %2").arg(m.forms.size()).arg(pluralForms);
        for (const QString &form : m.forms) {
            if (argumentsOf(form) != argumentsOf(m.source))
                faults << named + QStringLiteral("\"%1\" changes the arguments").arg(form);
            if (accessKeyOf(m.source).isEmpty() != accessKeyOf(form).isEmpty())
                faults << named + QStringLiteral("\"%1\" has no access key, or one where there is none").arg(form);
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << faults.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(TranslationFiles, TranslationFileTest, ::testing::ValuesIn(languages()),
                         [](const auto &info) { return info.param; });

// ---- The real window in each language ------------------------------------

// The language's translations installed as the program installs them, from
// the program's resources and Qt's own folder, for as long as it lives.
class Language {
public:
    explicit Language(const QString &language)
    {
        EXPECT_TRUE(m_own.load(QStringLiteral(":/i18n/zol_") + language)) << language.toStdString();
        QCoreApplication::installTranslator(&m_own);
        // Qt's own come from qt6-translations-l10n; without them the buttons stay English.
        if (m_qt.load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(&m_qt);
    }
    ~Language()
    {
        QCoreApplication::removeTranslator(&m_qt);
        QCoreApplication::removeTranslator(&m_own);
    }

private:
    QTranslator m_own;
    QTranslator m_qt;
};

// The access keys that appear more than once among captions, each with its captions.
QStringList sharedAccessKeys(const QStringList &captions)
{
    std::map<QString, QStringList> byKey;
    for (const QString &caption : captions) {
        if (const QString key = accessKeyOf(caption); !key.isEmpty())
            byKey[key] << caption;
    }
    QStringList shared;
    for (const auto &[key, holders] : byKey) {
        if (holders.size() > 1)
            shared << key + QStringLiteral(": ") + holders.join(QStringLiteral(", "));
    }
    return shared;
}

// The captions of the buttons of the box that opens while show runs.
QStringList buttonsOf(const std::function<void()> &show)
{
    return readShownBox(show).buttons;
}

class LanguageWindowTest : public WindowTest,
                           public ::testing::WithParamInterface<std::tuple<std::string, FontCase>> {
protected:
    void TearDown() override
    {
        window.reset();
        QApplication::setFont(savedFont);
    }

    const QFont savedFont = QApplication::font();
};

TEST_P(LanguageWindowTest, EveryCaptionIsWholeWithAnAccessKeyOfItsOwn)
{
    const auto &[language, font] = GetParam();
    if (!useDesktopFont(font))
        GTEST_SKIP() << font.family << " is not installed (bash tools/install-deps.sh installs it)";
    const Language installed(QString::fromStdString(language));
    start({QStringLiteral("a.txt"), QStringLiteral("b.txt")});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    expectCaptionsWhole(*window, font);

    QStringList captions;
    for (const char *name : kCaptioned) {
        const auto *button = window->findChild<QAbstractButton *>(QLatin1String(name));
        if (!button)
            continue;
        captions << button->text();
        EXPECT_FALSE(accessKeyOf(button->text()).isEmpty()) << name << " \"" << button->text().toStdString() << "\"";
    }
    EXPECT_EQ(sharedAccessKeys(captions), QStringList()) << "in the window";
}

class LanguageBoxesTest : public ::testing::TestWithParam<std::string> {};

TEST_P(LanguageBoxesTest, TheButtonsOfEachBoxHaveAccessKeysOfTheirOwn)
{
    const Language installed(QString::fromStdString(GetParam()));
    QtHost host;
    const QStringList question = buttonsOf([&] { host.ask(QStringLiteral("x")); });
    EXPECT_EQ(question.size(), 3);
    EXPECT_EQ(sharedAccessKeys(question), QStringList()) << "in the question";
    // Qt's own translations give the buttons the language's words, some of
    // which English shares ("No" in Italian).
    QStringList words = question;
    words.sort();
    EXPECT_NE(words, (QStringList{QStringLiteral("&Cancel"), QStringLiteral("&No"), QStringLiteral("&Yes")}));
    EXPECT_EQ(buttonsOf([&] { host.message(QStringLiteral("x")); }).size(), 1);
    EXPECT_EQ(buttonsOf([&] { host.showAbout(QStringLiteral("x"), QStringLiteral("y"), QIcon()); }).size(), 1);
}

INSTANTIATE_TEST_SUITE_P(LanguageBoxes, LanguageBoxesTest, ::testing::ValuesIn(languages()),
                         [](const auto &info) { return info.param; });

// The faces a desktop of the language draws its captions in. For Chinese, the
// desktop's sans-serif is the Chinese face fontconfig picks for the language,
// Latin letters and all (`fc-match sans-serif:lang=zh-cn`), never a Latin face
// with the Chinese borrowed from another.
const FontCase kChineseDesktopFonts[] = {
    {"WenQuanYi Micro Hei", 9}, {"WenQuanYi Micro Hei", 10}, {"", 9}, {"", 10}, {"", 16}};

std::vector<std::tuple<std::string, FontCase>> languageFonts()
{
    std::vector<std::tuple<std::string, FontCase>> cases;
    for (const std::string &language : languages()) {
        const bool chinese = language.rfind("zh", 0) == 0;
        for (const FontCase &font : chinese ? std::span<const FontCase>(kChineseDesktopFonts)
                                            : std::span<const FontCase>(kDesktopFonts))
            cases.emplace_back(language, font);
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(LanguageWindows, LanguageWindowTest, ::testing::ValuesIn(languageFonts()),
                         [](const auto &info) {
                             return std::get<0>(info.param) + "_" + fontCaseName(std::get<1>(info.param));
                         });

} // namespace
} // namespace zol::test
