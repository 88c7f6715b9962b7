// The window as users see and hear it: captions drawn whole at the fonts a
// desktop is likely to have, names for screen readers, colours that read on
// a dark palette, and file names shown for what they are.
#include "tests/support/window_fixture.h"

#include <QAccessible>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStyle>
#include <QStyleOptionButton>

#include <sys/stat.h>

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
    c().Dir1->Refresh();
    const auto matches = c().Dir1->findItems(QStringLiteral("rtl<U+202E>bus"), Qt::MatchEndsWith);
    ASSERT_EQ(matches.size(), 1);
    Q_EMIT c().Dir1->itemActivated(matches.first());
    EXPECT_EQ(s().CurFolder, folder + folderName + QLatin1Char('/'));
    EXPECT_FALSE(c().Dir1->findItems(QStringLiteral("rtl<U+202E>bus"), Qt::MatchEndsWith).isEmpty())
        << "the open folder's own row is marked too";
}

} // namespace
} // namespace zol::test
