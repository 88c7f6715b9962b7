// Every text of the window that a user sees or hears goes through translation:
// in a language that marks each text it translates, the window, its questions,
// its messages and its boxes show no text outside the marks. The window's
// language marks only the texts the .ts files hold, in their contexts, so a
// text lupdate cannot find, or one asked in another context, stays unmarked,
// as it would stay English in every language.
#include "platform/qt_host.h"
#include "tests/support/shown_box.h"
#include "tests/support/unmarked_parts.h"
#include "tests/support/translation_file.h"
#include "tests/support/window_fixture.h"
#include "ui/caption_fit.h"

#include <QAccessible>

#include <set>
#include <utility>

namespace zol::test {
namespace {

// Whether text is one translated whole: it opens with a mark that closes at
// its very end. Arguments put into it may carry marks of their own.
bool isWhollyMarked(const QString &text)
{
    if (!text.startsWith(QChar(MarkingTranslator::kOpen)) || !text.endsWith(QChar(MarkingTranslator::kClose)))
        return false;
    int depth = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QChar(MarkingTranslator::kOpen))
            ++depth;
        if (text[i] == QChar(MarkingTranslator::kClose) && --depth == 0 && i + 1 < text.size())
            return false;
    }
    return depth == 0;
}

class ExtractedMarking : public MarkingTranslator {
public:
    ExtractedMarking()
    {
        for (const Message &m : readTranslations(QStringLiteral(ZOL_TRANSLATIONS_DIR "/zol_de.ts")).messages) {
            if (m.isCurrent())
                m_extracted.emplace(m.context, m.source);
        }
    }

    QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
                      int n = -1) const override
    {
        if (!m_extracted.count({QString::fromUtf8(context), QString::fromUtf8(sourceText)}))
            return {};
        return MarkingTranslator::translate(context, sourceText, disambiguation, n);
    }

private:
    std::set<std::pair<QString, QString>> m_extracted;
};

// The texts found outside the marks, each named by where it was shown.
class Unmarked {
public:
    void check(const QString &where, const QString &text)
    {
        if (!text.isEmpty() && !isWhollyMarked(text))
            m_found << where + QStringLiteral(": \"") + text + QLatin1Char('"');
    }
    void check(const QString &where, const QStringList &texts)
    {
        for (const QString &text : texts)
            check(where, text);
    }
    QString named() const
    {
        return m_found.join(QLatin1Char('\n'))
            + QStringLiteral("\n(a text of the program's missing from data/translations: "
                             "cmake --build build --target update_translations)");
    }
    bool none() const { return m_found.isEmpty(); }

private:
    QStringList m_found;
};

// The controls whose text is the user's data or a count, never a text of the program.
const char *const kValueControls[] = {"lblFCount", "lblFName", "txtDigits", "txtChange", "txtFName",
                                      "txtLongFName", "txtText"};

bool showsValue(const QWidget *widget)
{
    return std::any_of(std::begin(kValueControls), std::end(kValueControls),
                       [widget](const char *name) { return widget->objectName() == QLatin1String(name); });
}

// What each widget shows and tells: its caption or title, its tool tip, and
// its name and description as a screen reader hears them.
void checkWidgets(Unmarked &unmarked, const QList<QWidget *> &widgets)
{
    for (const QWidget *widget : widgets) {
        const QString where = widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                                             : widget->objectName();
        unmarked.check(where + QStringLiteral(" tool tip"), widget->toolTip());
        if (showsValue(widget))
            continue;
        unmarked.check(where + QStringLiteral(" caption"), captionOf(widget));
        unmarked.check(where + QStringLiteral(" title"), widget->windowTitle());
        QAccessibleInterface *heard = QAccessible::queryAccessibleInterface(const_cast<QWidget *>(widget));
        unmarked.check(where + QStringLiteral(" accessible name"), heard->text(QAccessible::Name));
        unmarked.check(where + QStringLiteral(" accessible description"), heard->text(QAccessible::Description));
    }
}

class PseudoLanguageTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        QCoreApplication::installTranslator(&marking);
    }
    void TearDown() override
    {
        window.reset();
        QCoreApplication::removeTranslator(&marking);
    }

    QList<QWidget *> everyWidget() const
    {
        QList<QWidget *> widgets = window->findChildren<QWidget *>();
        widgets.prepend(window.get());
        return widgets;
    }

    ExtractedMarking marking;
    Unmarked unmarked;
};

TEST_F(PseudoLanguageTest, EveryControlShowsAndTellsOnlyTranslatedTexts)
{
    start({QStringLiteral("a.txt"), QStringLiteral("b.txt")});
    // The warning on, as typing a name that is taken turns it on.
    select(QStringLiteral("a.txt"));
    c().txtFName->setText(QStringLiteral("b.txt"));
    ASSERT_FALSE(c().lblWarn->text().isEmpty());
    checkWidgets(unmarked, everyWidget());
    unmarked.check(QStringLiteral("the warning told"), c().lblWarn->told());
    EXPECT_TRUE(unmarked.none()) << unmarked.named().toStdString();
}

TEST_F(PseudoLanguageTest, EveryQuestionAndMessageIsTranslated)
{
    start({QStringLiteral("a.txt"), QStringLiteral("b.txt")});
    host.answers = {Host::Answer::No, Host::Answer::No, Host::Answer::No};
    go("add", "x");
    go("change", "y");
    go("sub", "a");
    go("add", "");
    host.guardedWindows = folder;
    go("add", "x");
    host.guardedWindows = QStringLiteral("/etc/");
    host.guardedSystem = folder;
    go("add", "x");
    host.guardedSystem = QStringLiteral("/usr/bin/");

    // The single rename's question, and its failure for a name that would hide the file.
    select(QStringLiteral("a.txt"));
    c().txtFName->setText(QStringLiteral("c.txt"));
    host.answers = {Host::Answer::No};
    c().cmdRename->click();
    c().txtFName->setText(QStringLiteral(" "));
    c().cmdRename->click();

    host.answers = {Host::Answer::No};
    c().cmdDelete->click();
    c().cmdAbout->click();

    // A batch whose journal cannot be written: the state folder is a file.
    const QByteArray stateHome = qgetenv("XDG_STATE_HOME");
    writeFile(temp.path() + QStringLiteral("/state"));
    qputenv("XDG_STATE_HOME", QFile::encodeName(temp.path() + QStringLiteral("/state")));
    go("add", "p");
    qputenv("XDG_STATE_HOME", stateHome);

    // The Stop button, as a running batch shows it.
    host.onPendingEvents = [this] {
        checkWidgets(unmarked, {c().cmdStop});
        host.onPendingEvents = nullptr;
    };
    go("add", "q");

    host.anotherCopy = true;
    frmZOL second(host);
    second.Form_Load();

    EXPECT_EQ(host.questions.size(), 7) << host.questions.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(host.messages.size(), 6) << host.messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(host.aboutTexts.size(), 2);
    unmarked.check(QStringLiteral("question"), host.questions);
    unmarked.check(QStringLiteral("message"), host.messages);
    unmarked.check(QStringLiteral("About box"), host.aboutTexts);
    EXPECT_TRUE(unmarked.none()) << unmarked.named().toStdString();
}

// The boxes of the desktop's host: their titles, and the buttons, which speak
// Qt's own translations.
TEST(PseudoLanguageBoxes, TitlesAndButtonsAreTranslated)
{
    const InMarkingLanguage language;
    Unmarked unmarked;
    const auto check = [&unmarked](const QString &what, const ShownBox &box) {
        EXPECT_TRUE(box.shown) << what.toStdString();
        unmarked.check(what + QStringLiteral(" title"), box.title);
        unmarked.check(what + QStringLiteral(" button"), box.buttons);
    };
    QtHost host;
    check(QStringLiteral("message"), readShownBox([&] { host.message(QStringLiteral("x")); }));
    check(QStringLiteral("question"), readShownBox([&] { host.ask(QStringLiteral("x")); }));
    check(QStringLiteral("About box"),
          readShownBox([&] { host.showAbout(QStringLiteral("x"), QStringLiteral("y"), QIcon()); }));
    EXPECT_TRUE(unmarked.none()) << unmarked.named().toStdString();
}

} // namespace
} // namespace zol::test
