// The window as users see and hear it: captions drawn whole at the fonts a
// desktop is likely to have, names for screen readers, colours that read on
// a dark palette, and file names shown for what they are.
#include "tests/support/caption_check.h"
#include "tests/support/window_fixture.h"

#include <QAccessible>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <cmath>
#include <functional>
#include <iostream>

namespace zol::test {
namespace {

// Restores what a test changes of the application as a whole.
class AppearanceTest : public WindowTest {
protected:
    void TearDown() override
    {
        window.reset();
        QApplication::setFont(savedFont);
        QApplication::setPalette(savedPalette);
    }

    const QFont savedFont = QApplication::font();
    const QPalette savedPalette = QApplication::palette();
};

// ---- Captions ---------------------------------------------------------------

class CaptionsTest : public AppearanceTest, public ::testing::WithParamInterface<FontCase> {};

TEST_P(CaptionsTest, EveryCaptionIsDrawnWholeInItsPlace)
{
    const FontCase &t = GetParam();
    if (!useDesktopFont(t))
        GTEST_SKIP() << t.family << " is not installed (bash tools/install-deps.sh installs it)";
    start({QStringLiteral("a.txt"), QStringLiteral("b.txt")});
    expectCaptionsWhole(*window, t);
}

INSTANTIATE_TEST_SUITE_P(Fonts, CaptionsTest, ::testing::ValuesIn(kDesktopFonts), fontTestName);

// ---- Screen readers -----------------------------------------------------------

struct AccessibleRow {
    const char *control;
    QAccessible::Role role;
    const char *name;
    const char *description;
};

const AccessibleRow kAccessible[] = {
    {"chkSys", QAccessible::CheckBox, "Show SHR", "Show system, hidden, read-only files"},
    {"txtText", QAccessible::EditableText, "Content", ""},
    {"Frame3", QAccessible::Grouping, "", ""},
    {"cmdDelete", QAccessible::Button, "Delete", ""},
    {"cmdWindow", QAccessible::Button, "Window", ""},
    {"cmdStop", QAccessible::Button, "Stop", ""},
    {"cmdRefresh", QAccessible::Button, "Refresh", ""},
    {"cmdQuit", QAccessible::Button, "Exit", ""},
    {"cmdAbout", QAccessible::Button, "About", ""},
    {"Frame2", QAccessible::Grouping, "Single Rename", ""},
    {"chkConfirm", QAccessible::CheckBox, "Confirm", ""},
    {"chkExt", QAccessible::CheckBox, "Chek Extension", "Keep old ext. to renamed files"},
    {"chkTxt", QAccessible::CheckBox, "View Content", ""},
    {"txtLongFName", QAccessible::EditableText, "New full name", ""},
    {"txtFName", QAccessible::EditableText, "New name", ""},
    {"cmdRename", QAccessible::Button, "Rename", ""},
    {"Label2", QAccessible::StaticText, "Old name", ""},
    {"Label1", QAccessible::StaticText, "New full name", ""},
    {"lblWarn", QAccessible::Notification, "Warning", ""},
    {"lblFName", QAccessible::StaticText, "Old name", ""},
    {"Frame1", QAccessible::Grouping, "Multiple Rename", ""},
    {"VSC", QAccessible::ScrollBar, "Digits:", ""},
    {"optSub", QAccessible::RadioButton, "Subtract", ""},
    {"optAdd", QAccessible::RadioButton, "Add", ""},
    {"optChange", QAccessible::RadioButton, "Change", ""},
    {"cmdGoChange", QAccessible::Button, "Go!", ""},
    {"txtChange", QAccessible::EditableText, "Prefix", ""},
    {"txtDigits", QAccessible::EditableText, "Digits:", ""},
    {"Label6", QAccessible::StaticText, "Digits:", ""},
    {"File1", QAccessible::List, "Files", ""},
    {"Drive1", QAccessible::ComboBox, "Drive", ""},
    {"Dir1", QAccessible::List, "Folders", ""},
    {"lblFCount", QAccessible::StaticText, "2", ""},
    {"Label5", QAccessible::StaticText, "Files:", ""},
};

QAccessibleInterface *accessible(const QWidget *window, const char *name)
{
    auto *control = window->findChild<QWidget *>(QLatin1String(name));
    return control ? QAccessible::queryAccessibleInterface(control) : nullptr;
}

TEST_F(AppearanceTest, EveryControlHasItsOwnAccessibleNameAndDescription)
{
    start({QStringLiteral("a.txt"), QStringLiteral("b.txt")});
    const QStringList frameTitles = {c().Frame1->title(), c().Frame2->title()};
    QStringList rows;
    for (const AccessibleRow &row : kAccessible) {
        SCOPED_TRACE(row.control);
        rows << QLatin1String(row.control);
        QAccessibleInterface *control = accessible(window.get(), row.control);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->role(), row.role);
        const QString name = control->text(QAccessible::Name);
        EXPECT_EQ(name, QString::fromUtf8(row.name));
        EXPECT_EQ(control->text(QAccessible::Description), QString::fromUtf8(row.description));
        if (!qobject_cast<QGroupBox *>(control->object())) {
            EXPECT_FALSE(frameTitles.contains(name)) << "announced by its frame's title";
        }
    }
    rows.sort();
    EXPECT_EQ(rows, controlNames()) << "a row for every control";
}

TEST_F(AppearanceTest, LabelsThatShowAValueKeepItBesideTheirName)
{
    start({QStringLiteral("a.txt"), QStringLiteral("b.txt")});
    c().File1->setListIndex(1);
    EXPECT_EQ(accessible(window.get(), "lblFName")->text(QAccessible::Name), QStringLiteral("b.txt"));
}

// Only the control that has the focus reports it, down to the entries of the
// lists: the chosen file and the open folder keep their place, not the focus.
TEST_F(AppearanceTest, OnlyTheFocusedControlReportsTheFocus)
{
    start({QStringLiteral("a.txt"), QStringLiteral("b.txt")});
    window->show();
    select(QStringLiteral("b.txt"));
    const auto focusedEntries = [this] {
        QStringList focused;
        for (const char *list : {"File1", "Dir1"}) {
            QAccessibleInterface *entries = accessible(window.get(), list);
            for (int i = 0; i < entries->childCount(); ++i) {
                if (entries->child(i)->state().focused)
                    focused << QLatin1String(list) + QLatin1Char(':') + entries->child(i)->text(QAccessible::Name);
            }
        }
        return focused;
    };
    struct Focus {
        QWidget *control;
        QStringList entries;
    };
    const Focus cases[] = {
        {c().txtChange, {}},
        {c().File1, {QStringLiteral("File1:b.txt")}},
        {c().Dir1, {QStringLiteral("Dir1:") + c().Dir1->currentItem()->text()}},
        {c().cmdRefresh, {}},
    };
    for (const Focus &focus : cases) {
        SCOPED_TRACE(focus.control->objectName().toStdString());
        focus.control->setFocus();
        ASSERT_TRUE(focus.control->hasFocus());
        EXPECT_EQ(focusedEntries(), focus.entries);
        for (const AccessibleRow &row : kAccessible) {
            const bool focused = accessible(window.get(), row.control)->state().focused;
            EXPECT_EQ(focused, QLatin1String(row.control) == focus.control->objectName()) << row.control;
        }
    }
    EXPECT_EQ(accessible(window.get(), "File1")->childCount(), 2);
    EXPECT_EQ(accessible(window.get(), "File1")->child(1)->role(), QAccessible::ListItem);
    EXPECT_TRUE(accessible(window.get(), "File1")->child(1)->state().selected);
}

// Screen readers speak a notification as it shows: the warning shows to them
// only while it is on, and its look is the label's own.
TEST_F(AppearanceTest, TheWarningIsToldAsANotificationWhileItIsOn)
{
    start({QStringLiteral("report.txt"), QStringLiteral("other.txt")});
    select(QStringLiteral("report.txt"));
    QAccessibleInterface *warning = accessible(window.get(), "lblWarn");
    const QString heard = QStringLiteral("WARN! the name is taken");
    struct Step {
        const char *what;
        std::function<void()> keys;
        QString told;
    };
    const Step steps[] = {
        {"a name still free", [this] {
             QTest::keyClick(c().txtFName, Qt::Key_A, Qt::ControlModifier);
             QTest::keyClicks(c().txtFName, QStringLiteral("othe"));
         }, QString()},
        {"a taken name", [this] { QTest::keyClicks(c().txtFName, QStringLiteral("r")); }, heard},
        {"Enter, which only beeps", [this] { QTest::keyClick(c().txtFName, Qt::Key_Return); }, heard},
        {"one more letter, a free name", [this] { QTest::keyClicks(c().txtFName, QStringLiteral("x")); }, QString()},
        {"taking it back", [this] { QTest::keyClick(c().txtFName, Qt::Key_Backspace); }, heard},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        step.keys();
        EXPECT_EQ(warning->text(QAccessible::Description), step.told);
        EXPECT_EQ(warning->state().invisible, step.told.isEmpty());
        expectWarning(!step.told.isEmpty());
    }
    EXPECT_EQ(host.beeps, 1);
    EXPECT_EQ(c().txtFName->Text(), QStringLiteral("other"));
    EXPECT_EQ(warning->text(QAccessible::Name), QStringLiteral("Warning"));
}

// ---- Dark palette ---------------------------------------------------------------

double luminance(const QColor &colour)
{
    const auto channel = [](double value) {
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF())
           + 0.0722 * channel(colour.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double lighter = std::max(luminance(a), luminance(b));
    const double darker = std::min(luminance(a), luminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

QPalette darkPalette()
{
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
    dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    dark.setColor(QPalette::Text, QColor(0xf0, 0xf0, 0xf0));
    dark.setColor(QPalette::Button, QColor(0x3a, 0x3a, 0x3a));
    dark.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
    return dark;
}

TEST_F(AppearanceTest, FixedBackColoursComeWithReadableTextColoursOnADarkPalette)
{
    QApplication::setPalette(darkPalette());
    start({QStringLiteral("a.txt")});
    c().lblWarn->showWarning(true); // its grey look shows no text
    const std::pair<QPalette::ColorRole, QPalette::ColorRole> pairs[] = {
        {QPalette::Window, QPalette::WindowText},
        {QPalette::Base, QPalette::Text},
        {QPalette::Button, QPalette::ButtonText}};
    int fixed = 0;
    for (const AccessibleRow &row : kAccessible) {
        SCOPED_TRACE(row.control);
        const QWidget *control = window->findChild<QWidget *>(QLatin1String(row.control));
        const QPalette palette = control->palette();
        for (const auto &[back, text] : pairs) {
            if (!palette.isBrushSet(QPalette::Active, back))
                continue;
            ++fixed;
            EXPECT_TRUE(palette.isBrushSet(QPalette::Active, text)) << "back role " << back;
            // The warning label keeps the red on yellow it is specified with.
            const double needed = control == c().lblWarn ? 3.0 : 4.5;
            EXPECT_GE(contrast(palette.color(back), palette.color(text)), needed) << "back role " << back;
        }
    }
    EXPECT_EQ(fixed, 13);
    EXPECT_EQ(c().Label1->palette().color(QPalette::WindowText), darkPalette().color(QPalette::WindowText))
        << "a control without colours of its own follows the palette";
    EXPECT_EQ(window->palette().color(QPalette::Window), darkPalette().color(QPalette::Window));
}

// ---- Names shown for what they are --------------------------------------------------

struct ShownName {
    const char *name;
    const char *shown;
};

const ShownName kShownNames[] = {
    {"n\nl.txt", "n\u21B5l.txt"},
    {"cr\rname", "cr\u23CEname"},
    {"a\tb.txt", "a\u2192b.txt"},
    {"rtl\u202Egnp.exe", "rtl<U+202E>gnp.exe"},
    {"x\u2067y\u2069.txt", "x<U+2067>y<U+2069>.txt"},
    {"bell\x07.txt", "bell\u00B7.txt"},
    {"plain \u00E9t\u00E9.txt", "plain \u00E9t\u00E9.txt"},
};

TEST(ShownNameTest, MarksWhatWouldCutOrDisguiseAName)
{
    for (const ShownName &t : kShownNames)
        EXPECT_EQ(shownName(QString::fromUtf8(t.name)), QString::fromUtf8(t.shown)) << t.shown;
}

TEST_F(AppearanceTest, TheListsDrawMarksAndTheHandlersGetTheNames)
{
    QStringList names;
    for (const ShownName &t : kShownNames)
        names << QString::fromUtf8(t.name);
    start(names);
    ASSERT_EQ(c().File1->ListCount(), static_cast<int>(std::size(kShownNames)));
    for (int row = 0; row < c().File1->ListCount(); ++row) {
        c().File1->setListIndex(row);
        const QString name = c().File1->FileName();
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(names.contains(name));
        EXPECT_EQ(c().File1->model()->index(row, 0).data().toString(), shownName(name));
        EXPECT_EQ(s().CurFile, folder + name) << "the selection uses the name itself";
    }

    const QString folderName = QStringLiteral("rtl\u202Ebus");
    ASSERT_TRUE(QDir(temp.path()).mkdir(folderName));
    Q_EMIT c().Dir1->OpenRequested(c().Dir1->Path());
    const auto matches = c().Dir1->findItems(QStringLiteral("rtl<U+202E>bus"), Qt::MatchEndsWith);
    ASSERT_EQ(matches.size(), 1);
    Q_EMIT c().Dir1->itemActivated(matches.first());
    EXPECT_EQ(s().CurFolder, folder + folderName + QLatin1Char('/'));
    EXPECT_FALSE(c().Dir1->findItems(QStringLiteral("rtl<U+202E>bus"), Qt::MatchEndsWith).isEmpty())
        << "the open folder's own row is marked too";
}

} // namespace
} // namespace zol::test
