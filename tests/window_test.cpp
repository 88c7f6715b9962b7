#include "tests/support/window_fixture.h"
#include "ui/caption_fit.h"

#include <QTest>

#include <optional>
#include <ostream>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zol::test {
namespace {

struct ControlRow {
    const char *name;
    const char *kind;      // Qt class the control is, or derives from
    const char *container; // object name of the parent
    const char *caption;   // text, caption or title; nullptr where it has none
    int left, top, width, height; // twips
};

// The window's controls as the user sees them right after start; the lists'
// and the content box's heights are those start-up gives them.
const ControlRow kControls[] = {
    {"chkSys", "QCheckBox", "frmZOL", "Show S&HR", 3420, 120, 1140, 225},
    {"txtText", "QPlainTextEdit", "frmZOL", "", 4740, 4380, 4335, 1035},
    {"Frame3", "QGroupBox", "frmZOL", "", 4740, 0, 4335, 675},
    {"cmdDelete", "QPushButton", "Frame3", "&Delete", 900, 180, 750, 360},
    {"cmdWindow", "QPushButton", "Frame3", "&Window", 1860, 180, 750, 360},
    {"cmdStop", "QPushButton", "Frame3", "Sto&p", 1320, 300, 900, 360},
    {"cmdRefresh", "QPushButton", "Frame3", "Re&fresh", 120, 180, 750, 360},
    {"cmdQuit", "QPushButton", "Frame3", "E&xit", 3420, 180, 750, 360},
    {"cmdAbout", "QPushButton", "Frame3", "Ab&out", 2640, 180, 750, 360},
    {"Frame2", "QGroupBox", "frmZOL", "Single Rename", 4740, 1920, 4335, 2415},
    {"chkConfirm", "QCheckBox", "Frame2", "Conf&irm", 180, 300, 855, 195},
    {"chkExt", "QCheckBox", "Frame2", "Chek &Extension", 2760, 300, 1440, 225},
    {"chkTxt", "QCheckBox", "Frame2", "&View Content", 1260, 300, 1320, 195},
    {"txtLongFName", "QPlainTextEdit", "Frame2", "", 120, 1320, 3100, 555},
    {"txtFName", "QPlainTextEdit", "Frame2", "", 120, 660, 3100, 600},
    {"cmdRename", "QPushButton", "Frame2", "Re&name", 3300, 660, 900, 360},
    {"Label2", "QLabel", "Frame2", "Old name", 3300, 1980, 795, 255},
    {"Label1", "QLabel", "Frame2", "New full name", 3300, 1380, 795, 495},
    {"lblWarn", "QLabel", "Frame2", "", 3300, 1020, 900, 300},
    {"lblFName", "QLabel", "Frame2", "", 120, 1920, 3105, 360},
    {"Frame1", "QGroupBox", "frmZOL", "Multiple Rename", 4740, 720, 4335, 1155},
    {"VSC", "QScrollBar", "Frame1", nullptr, 3930, 300, 255, 300},
    {"optSub", "QRadioButton", "Frame1", "S&ubtract", 120, 300, 945, 300},
    {"optAdd", "QRadioButton", "Frame1", "&Add", 1260, 300, 600, 300},
    {"optChange", "QRadioButton", "Frame1", "&Change", 2040, 300, 885, 300},
    {"cmdGoChange", "QPushButton", "Frame1", "&Go!", 3300, 660, 900, 360},
    {"txtChange", "QLineEdit", "Frame1", "", 120, 660, 3100, 360},
    {"txtDigits", "QLineEdit", "Frame1", "5", 3540, 300, 375, 300},
    {"Label6", "QLabel", "Frame1", "Digits:", 3060, 345, 420, 240},
    {"File1", "QListView", "frmZOL", nullptr, 2010, 420, 2700, 5070},
    {"Drive1", "QComboBox", "frmZOL", nullptr, 0, 60, 2000, 315},
    {"Dir1", "QListWidget", "frmZOL", nullptr, 0, 420, 1995, 5070},
    {"lblFCount", "QLabel", "frmZOL", "2", 2520, 60, 750, 300},
    {"Label5", "QLabel", "frmZOL", "Files:", 2100, 120, 420, 300},
};

// What a control shows: its caption, or the text of a text box.
QString shownText(const QWidget *widget)
{
    if (auto *line = qobject_cast<const QLineEdit *>(widget))
        return line->text();
    if (auto *memo = qobject_cast<const QPlainTextEdit *>(widget))
        return memo->toPlainText();
    return captionOf(widget);
}

TEST_F(WindowTest, ControlsMatchTheLayoutTable)
{
    start({QStringLiteral("a.txt"), QStringLiteral("b.txt")});
    const QStringList controls = controlNames();
    QStringList tableNames;
    for (const ControlRow &row : kControls) {
        SCOPED_TRACE(row.name);
        tableNames << QLatin1String(row.name);
        auto *widget = window->findChild<QWidget *>(QLatin1String(row.name));
        ASSERT_NE(widget, nullptr);
        EXPECT_TRUE(widget->inherits(row.kind));
        EXPECT_EQ(widget->parentWidget()->objectName(), QLatin1String(row.container));
        if (row.caption) {
            EXPECT_EQ(shownText(widget), QString::fromUtf8(row.caption));
        }
        EXPECT_EQ(widget->geometry(), QRect(row.left / 15, row.top / 15, row.width / 15, row.height / 15));
    }
    EXPECT_EQ(controls.size(), 34);
    tableNames.sort();
    EXPECT_EQ(controls, tableNames);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("ZOL"));
    EXPECT_EQ(window->size(), QSize(607, 363));
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "the user cannot resize the window";
    EXPECT_FALSE(window->windowIcon().isNull());
    EXPECT_EQ(c().chkSys->toolTip(), QStringLiteral("Show system, hidden, read-only files"));
    EXPECT_EQ(c().chkExt->toolTip(), QStringLiteral("Keep old ext. to renamed files"));
}

TEST_F(WindowTest, TabVisitsTheControlsInTheirOrder)
{
    start();
    const QStringList expected = {
        QStringLiteral("Drive1"), QStringLiteral("Dir1"), QStringLiteral("chkSys"),
        QStringLiteral("File1"), QStringLiteral("cmdRefresh"), QStringLiteral("cmdDelete"),
        QStringLiteral("cmdWindow"), QStringLiteral("cmdAbout"), QStringLiteral("cmdQuit"),
        QStringLiteral("optChange"), QStringLiteral("txtDigits"), QStringLiteral("VSC"),
        QStringLiteral("txtChange"), QStringLiteral("cmdGoChange"), QStringLiteral("chkConfirm"),
        QStringLiteral("chkTxt"), QStringLiteral("chkExt"), QStringLiteral("txtFName"),
        QStringLiteral("cmdRename"), QStringLiteral("txtLongFName"), QStringLiteral("txtText"),
        QStringLiteral("Drive1")};
    c().Drive1->setFocus();
    QStringList visited{QApplication::focusWidget()->objectName()};
    for (qsizetype i = 1; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(visited, expected);
}

TEST_F(WindowTest, StartsInTheProgramFolderWithItsInitialValues)
{
    ASSERT_EQ(mkdir(QFile::encodeName(folder + QStringLiteral(".hidden-folder")).constData(), 0700), 0);
    writeFile(folder + QStringLiteral(".profile"));
    start({QStringLiteral("one.txt"), QStringLiteral("Two.txt"), QStringLiteral("three")});

    EXPECT_EQ(s().CurFolder, folder);
    EXPECT_EQ(s().LastDrive, c().Drive1->Drive());
    EXPECT_EQ(c().Dir1->Path(), temp.path());
    EXPECT_EQ(listed(), (QStringList{QStringLiteral("one.txt"), QStringLiteral("three"), QStringLiteral("Two.txt")}));
    EXPECT_EQ(c().lblFCount->text(), QStringLiteral("3"));
    expectWarning(false);
    EXPECT_TRUE(c().chkExt->isChecked());
    EXPECT_TRUE(c().chkConfirm->isChecked());
    EXPECT_FALSE(c().chkTxt->isChecked());
    EXPECT_FALSE(c().chkSys->isChecked());
    EXPECT_TRUE(c().optChange->isChecked());
    EXPECT_EQ(c().txtDigits->Text(), QStringLiteral("5"));
    EXPECT_EQ(c().VSC->value(), 5);
    EXPECT_FALSE(c().cmdStop->isVisible());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->focusWidget(), c().Drive1);
    EXPECT_EQ(window->pos().y(), 0);
    // Centred on the 1280 pixel screen, to within the frame the platform adds
    // once the window is shown.
    const QRect frame = window->frameGeometry();
    EXPECT_LE(std::abs(2 * frame.left() + frame.width() - 1280), frame.width() - window->width());
    // The content box ends 30 twips above the bottom of the client area.
    EXPECT_EQ(window->height() - c().txtText->height(), 4410 / 15);
    EXPECT_TRUE(host.messages.isEmpty()) << host.messages.join(QLatin1Char('|')).toStdString();
}

TEST_F(WindowTest, StartedInTheRootTheWorkingFolderIsTheRoot)
{
    host.folder = QStringLiteral("/");
    start();
    EXPECT_EQ(s().CurFolder, QStringLiteral("/"));
    EXPECT_EQ(c().Dir1->Path(), QStringLiteral("/"));
}

TEST_F(WindowTest, StartsInTheFolderTheCommandLineNames)
{
    const QString named = temp.path() + QStringLiteral("/named");
    ASSERT_TRUE(QDir().mkdir(named));
    writeFile(named + QStringLiteral("/only-here.txt"));
    window = std::make_unique<frmZOL>(host);
    window->setStartFolder([&] { return named; });
    window->Form_Load();
    EXPECT_EQ(s().CurFolder, named + QLatin1Char('/'));
    EXPECT_EQ(c().Dir1->Path(), named);
    EXPECT_EQ(listed(), QStringList{QStringLiteral("only-here.txt")});
    EXPECT_EQ(c().lblFCount->text(), QStringLiteral("1"));
    EXPECT_TRUE(host.messages.isEmpty()) << host.messages.join(QLatin1Char('|')).toStdString();
}

struct UnopenableCase {
    const char *name;
    const char *folder; // below the test's folder
    const char *message; // "%1" stands for the test's folder
};

void PrintTo(const UnopenableCase &t, std::ostream *out)
{
    *out << t.name;
}

class UnopenableStartFolder : public WindowTest, public testing::WithParamInterface<UnopenableCase> {};

// Another folder nearby, the drive's root included, would be one the user
// never chose: nothing is opened.
TEST_P(UnopenableStartFolder, IsToldAndNothingIsOpened)
{
    const UnopenableCase &t = GetParam();
    writeFile(folder + QStringLiteral("a-file"));
    window = std::make_unique<frmZOL>(host);
    // The drive changes as the folder is opened, as it would on another volume.
    c().Drive1->setVolumes({QStringLiteral("/"), temp.path()});
    window->setStartFolder([&] { return folder + QString::fromUtf8(t.folder); });
    window->Form_Load();
    EXPECT_EQ(host.messages, QStringList{QString::fromUtf8(t.message).arg(temp.path())});
    EXPECT_EQ(s().CurFolder, QString());
    EXPECT_EQ(c().Dir1->Path(), QString());
    EXPECT_EQ(c().File1->ListCount(), 0);
    EXPECT_EQ(c().lblFCount->text(), QStringLiteral("0"));
    EXPECT_TRUE(window->isVisible());
    // As the window then says, another drive opens.
    c().Drive1->setDrive(QStringLiteral("/"));
    EXPECT_EQ(c().Dir1->Path(), QStringLiteral("/"));
    EXPECT_EQ(s().CurFolder, QStringLiteral("/"));
    EXPECT_EQ(host.messages.size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Folders, UnopenableStartFolder, testing::Values(
    UnopenableCase{"Missing", "no-such-folder", "The folder %1/no-such-folder cannot be opened: No such file or directory"},
    UnopenableCase{"AFile", "a-file", "The folder %1/a-file cannot be opened: Not a directory"},
    UnopenableCase{"ABlankAndAQuote", "it's gone",
                   "The folder '%1/it'\\''s gone' cannot be opened: No such file or directory"},
    UnopenableCase{"AnEscape", "gone\x1b[2J", "The folder $'%1/gone\\x1b[2J' cannot be opened: No such file or directory"}));

// What start-up leaves the user looking at, and what it told them.
struct StartView {
    QStringList messages;
    QString curFolder;
    QString drive;
    QStringList folderRows;
    QStringList fileRows;
    QString count;

    bool operator==(const StartView &) const = default;
};

void PrintTo(const StartView &v, std::ostream *out)
{
    *out << "messages " << v.messages.join(QLatin1Char('|')).toStdString() << ", folder " << v.curFolder.toStdString()
         << ", drive " << v.drive.toStdString() << ", folders " << v.folderRows.join(QLatin1Char('|')).toStdString()
         << ", files " << v.fileRows.join(QLatin1Char('|')).toStdString() << ", count " << v.count.toStdString();
}

struct ReadAheadCase {
    const char *name;
    const char *folder; // below the test's folder
};

void PrintTo(const ReadAheadCase &t, std::ostream *out)
{
    *out << t.name;
}

class StartReadAhead : public WindowTest, public testing::WithParamInterface<ReadAheadCase> {
protected:
    // Starts a window of its own on start, handed reading as the program
    // hands it the reading it began before building the window.
    StartView startOn(const QString &start, std::optional<fs::FolderReadAhead> reading)
    {
        ScriptedHost ownHost;
        ownHost.folder = host.folder;
        frmZOL started(ownHost);
        const Controls &sc = started.controls();
        sc.Drive1->setVolumes({QStringLiteral("/"), temp.path()});
        started.setStartFolder([&] { return start; });
        started.setStartReading(std::move(reading));
        started.Form_Load();
        StartView view{ownHost.messages, started.state().CurFolder, sc.Drive1->Drive(), {}, {}, sc.lblFCount->text()};
        for (int row = 0; row < sc.Dir1->count(); ++row)
            view.folderRows << sc.Dir1->item(row)->text();
        for (int row = 0; row < sc.File1->ListCount(); ++row)
            view.fileRows << sc.File1->model()->index(row, 0).data().toString();
        return view;
    }
};

// The reading begun before the window was built shows what the window's own
// reading shows, and its failure is told as that one's is.
TEST_P(StartReadAhead, ShowsWhatReadingAtStartShows)
{
    const ReadAheadCase &t = GetParam();
    const QString named = folder + QStringLiteral("named/");
    ASSERT_TRUE(QDir().mkpath(named + QStringLiteral("sub")));
    ASSERT_TRUE(QDir().mkpath(named + QStringLiteral(".hidden-sub")));
    for (const char *name : {"b.txt", "A.txt", ".hidden", "locked.txt"})
        writeFile(named + QString::fromUtf8(name));
    ASSERT_EQ(chmod(QFile::encodeName(named + QStringLiteral("locked.txt")).constData(), 0444), 0);
    writeFile(folder + QStringLiteral("a-file"));
    const QString start = folder + QString::fromUtf8(t.folder);

    const StartView readAtStart = startOn(start, std::nullopt);
    const StartView readAhead = startOn(start, fs::FolderReadAhead(asFolder(start), {}));
    EXPECT_EQ(readAhead, readAtStart);
}

INSTANTIATE_TEST_SUITE_P(Folders, StartReadAhead, testing::Values(
    ReadAheadCase{"AFolder", "named"},
    ReadAheadCase{"Missing", "no-such-folder"},
    ReadAheadCase{"AFile", "a-file"}));

struct OtherReadingCase {
    const char *name;
    const char *folder; // read ahead, below the test's folder
    fs::ListedAttributes shown;
};

void PrintTo(const OtherReadingCase &t, std::ostream *out)
{
    *out << t.name;
}

class OtherReadingAhead : public WindowTest, public testing::WithParamInterface<OtherReadingCase> {};

// A reading that is not the one start-up would make is never shown: the
// window reads its start folder itself.
TEST_P(OtherReadingAhead, IsNotShown)
{
    const OtherReadingCase &t = GetParam();
    const QString other = folder + QStringLiteral("other/");
    ASSERT_TRUE(QDir().mkpath(other + QStringLiteral("other-sub")));
    writeFile(other + QStringLiteral("other.txt"));
    writeFile(folder + QStringLiteral("mine.txt"));
    writeFile(folder + QStringLiteral(".hidden"));
    window = std::make_unique<frmZOL>(host);
    window->setStartReading(fs::FolderReadAhead(folder + QString::fromUtf8(t.folder), t.shown));
    window->Form_Load();
    EXPECT_EQ(s().CurFolder, folder);
    EXPECT_EQ(listed(), QStringList{QStringLiteral("mine.txt")});
    EXPECT_EQ(c().Dir1->findItems(QStringLiteral("other-sub"), Qt::MatchEndsWith).size(), 0);
    EXPECT_EQ(c().lblFCount->text(), QStringLiteral("1"));
    EXPECT_TRUE(host.messages.isEmpty()) << host.messages.join(QLatin1Char('|')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Readings, OtherReadingAhead, testing::Values(
    OtherReadingCase{"OfAnotherFolder", "other/", {}},
    OtherReadingCase{"ListingOtherFiles", "", {.system = true, .hidden = true, .readOnly = true}}));

// A network mount holds many shares; one that does not answer must not keep
// the window from coming up on another. Opening the share reads that folder
// only: the mount's root, which lists every share, is never opened.
TEST_F(WindowTest, StartingInAShareOpensNoOtherFolderOfItsVolume)
{
    const QString volume = temp.path() + QStringLiteral("/volume");
    const QString share = volume + QStringLiteral("/share");
    ASSERT_TRUE(QDir().mkpath(share));
    ASSERT_TRUE(QDir().mkpath(volume + QStringLiteral("/other-share/inside")));
    writeFile(share + QStringLiteral("/mine.txt"));
    host.folder = share;
    window = std::make_unique<frmZOL>(host);
    c().Drive1->setVolumes({QStringLiteral("/"), volume});

    const int watcher = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watcher, 0);
    ASSERT_GE(inotify_add_watch(watcher, QFile::encodeName(volume).constData(), IN_OPEN), 0);
    window->Form_Load();
    QStringList opened;
    alignas(inotify_event) char events[4096];
    for (ssize_t length; (length = read(watcher, events, sizeof events)) > 0;) {
        for (const char *at = events; at < events + length;) {
            const auto *event = reinterpret_cast<const inotify_event *>(at);
            opened << (event->len ? QString::fromUtf8(event->name) : QStringLiteral("(the volume itself)"));
            at += sizeof(inotify_event) + event->len;
        }
    }
    close(watcher);
    EXPECT_FALSE(opened.contains(QStringLiteral("(the volume itself)"))) << opened.join(QLatin1Char(' ')).toStdString();
    EXPECT_FALSE(opened.contains(QStringLiteral("other-share"))) << opened.join(QLatin1Char(' ')).toStdString();

    EXPECT_EQ(c().Drive1->Drive(), volume);
    EXPECT_EQ(s().LastDrive, volume);
    EXPECT_EQ(c().Dir1->Path(), share);
    EXPECT_EQ(s().CurFolder, share + QLatin1Char('/'));
    EXPECT_EQ(listed(), QStringList{QStringLiteral("mine.txt")});
    EXPECT_TRUE(host.messages.isEmpty()) << host.messages.join(QLatin1Char('|')).toStdString();
}

TEST_F(WindowTest, ASecondCopyIsRefusedBeforeAnythingIsShown)
{
    host.anotherCopy = true;
    start();
    EXPECT_EQ(host.messages, QStringList{QStringLiteral("ZOL is already running!")});
    EXPECT_TRUE(host.ended);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(WindowTest, WindowTogglesBetweenStartAndTallHeight)
{
    host.screen = QSize(1280, 1000);
    start();
    const QRect startGeometry = window->geometry();
    const int startDir = c().Dir1->height();
    const int startText = c().txtText->height();
    window->move(10, 200); // the user drags it away
    c().cmdWindow->click();
    EXPECT_EQ(window->frameGeometry().height(), 1000 * 0.9) << "nine tenths of the screen";
    const int growth = window->height() - startGeometry.height();
    EXPECT_EQ(c().Dir1->height(), startDir + growth);
    EXPECT_EQ(c().File1->height(), startDir + growth);
    EXPECT_EQ(c().txtText->height(), startText + growth);
    EXPECT_EQ(window->pos(), QPoint((1280 - window->frameGeometry().width()) / 2, 0)) << "back at the top centre";

    c().cmdWindow->click();
    EXPECT_EQ(window->size(), startGeometry.size());
    EXPECT_EQ(c().Dir1->height(), startDir);
    EXPECT_EQ(c().txtText->height(), startText);
}

TEST_F(WindowTest, AboutAndExit)
{
    start();
    c().cmdAbout->click();
    EXPECT_EQ(host.aboutBoxes, 1);
    c().cmdQuit->click();
    EXPECT_TRUE(host.ended);
}

TEST_F(WindowTest, ClosingTheWindowEndsTheProgram)
{
    start();
    window->close();
    EXPECT_TRUE(host.ended);
    EXPECT_TRUE(host.questions.isEmpty()) << "nothing is asked";
}

TEST_F(WindowTest, AFailingDriveGoesBackToTheLastGoodOne)
{
    start();
    const QString missing = temp.path() + QStringLiteral("/no-such-volume");
    c().Drive1->setVolumes({QStringLiteral("/"), missing});
    c().Drive1->setDrive(QStringLiteral("/"));
    ASSERT_EQ(s().LastDrive, QStringLiteral("/"));
    host.messages.clear();

    c().Drive1->setDrive(missing);
    EXPECT_EQ(host.messages, QStringList{QStringLiteral("No such file or directory")});
    EXPECT_EQ(c().Drive1->Drive(), QStringLiteral("/"));
    EXPECT_EQ(s().LastDrive, QStringLiteral("/"));
    EXPECT_EQ(c().Dir1->Path(), QStringLiteral("/"));
    EXPECT_EQ(s().CurFolder, QStringLiteral("/"));
}

TEST_F(WindowTest, AFailingLastDriveIsShownOnceWithoutEndlessRetries)
{
    start();
    const QString doomed = temp.path() + QStringLiteral("/doomed");
    const QString missing = temp.path() + QStringLiteral("/missing");
    ASSERT_TRUE(QDir().mkdir(doomed));
    c().Drive1->setVolumes({missing, doomed});
    c().Drive1->setDrive(doomed);
    ASSERT_EQ(s().LastDrive, doomed);
    ASSERT_TRUE(QDir().rmdir(doomed));
    host.messages.clear();

    c().Drive1->setDrive(missing);
    EXPECT_EQ(host.messages, QStringList{QStringLiteral("No such file or directory")});
    EXPECT_EQ(s().LastDrive, doomed);
    EXPECT_EQ(c().Drive1->Drive(), doomed);
}

TEST_F(WindowTest, OpeningAFolderMovesTheWorkingFolderAndClearsTheFields)
{
    ASSERT_TRUE(QDir(temp.path()).mkdir(QStringLiteral("sub")));
    writeFile(folder + QStringLiteral("sub/inner.txt"));
    start({QStringLiteral("outer.txt")});
    c().File1->setListIndex(0);
    ASSERT_EQ(c().lblFName->text(), QStringLiteral("outer.txt"));
    const QString selected = s().CurFile;

    Q_EMIT c().Dir1->OpenRequested(folder + QStringLiteral("sub"));
    EXPECT_EQ(s().CurFolder, folder + QStringLiteral("sub/"));
    EXPECT_EQ(c().File1->Path(), s().CurFolder);
    EXPECT_EQ(listed(), QStringList{QStringLiteral("inner.txt")});
    EXPECT_EQ(c().lblFCount->text(), QStringLiteral("1"));
    EXPECT_EQ(c().lblFName->text(), QString());
    EXPECT_EQ(c().txtFName->Text(), QString());
    EXPECT_EQ(c().txtLongFName->Text(), QString());
    EXPECT_EQ(s().CurFile, selected) << "a folder change leaves the selection's path";

    Q_EMIT c().Dir1->OpenRequested(QStringLiteral("/"));
    EXPECT_EQ(s().CurFolder, QStringLiteral("/"));
}

TEST_F(WindowTest, OpeningAFolderFromTheListByActivation)
{
    ASSERT_TRUE(QDir(temp.path()).mkdir(QStringLiteral("sub")));
    start();
    const auto matches = c().Dir1->findItems(QStringLiteral("sub"), Qt::MatchEndsWith);
    ASSERT_EQ(matches.size(), 1);
    Q_EMIT c().Dir1->itemActivated(matches.first());
    EXPECT_EQ(s().CurFolder, folder + QStringLiteral("sub/"));
    // The row above it is the program's folder again.
    Q_EMIT c().Dir1->itemActivated(c().Dir1->item(c().Dir1->currentRow() - 1));
    EXPECT_EQ(s().CurFolder, folder);
}

TEST_F(WindowTest, ShowSHRAddsAndRemovesHiddenSystemAndReadOnlyFiles)
{
    writeFile(folder + QStringLiteral(".hidden"));
    writeFile(folder + QStringLiteral("locked.txt"));
    ASSERT_EQ(chmod(QFile::encodeName(folder + QStringLiteral("locked.txt")).constData(), 0444), 0);
    ASSERT_EQ(mkfifo(QFile::encodeName(folder + QStringLiteral("pipe")).constData(), 0600), 0);
    ASSERT_EQ(symlink("nowhere", QFile::encodeName(folder + QStringLiteral("dangling")).constData()), 0);
    start({QStringLiteral("plain.txt")});
    EXPECT_EQ(listed(), QStringList{QStringLiteral("plain.txt")});

    c().chkSys->setChecked(true);
    EXPECT_EQ(listed(), (QStringList{QStringLiteral(".hidden"), QStringLiteral("dangling"),
                                     QStringLiteral("locked.txt"), QStringLiteral("pipe"),
                                     QStringLiteral("plain.txt")}));
    EXPECT_EQ(c().lblFCount->text(), QStringLiteral("5"));

    c().chkSys->setChecked(false);
    EXPECT_EQ(listed(), QStringList{QStringLiteral("plain.txt")});
    EXPECT_EQ(c().lblFCount->text(), QStringLiteral("1"));
}

TEST_F(WindowTest, RefreshShowsWhatAnotherProgramChanged)
{
    start({QStringLiteral("a.txt")});
    writeFile(folder + QStringLiteral("b.txt"));
    EXPECT_EQ(c().lblFCount->text(), QStringLiteral("1"));
    c().cmdRefresh->click();
    EXPECT_EQ(listed(), (QStringList{QStringLiteral("a.txt"), QStringLiteral("b.txt")}));
    EXPECT_EQ(c().lblFCount->text(), QStringLiteral("2"));
}

TEST_F(WindowTest, ListIsSortedWithoutRegardToCase)
{
    start({QStringLiteral("b"), QStringLiteral("A"), QStringLiteral("a2"), QStringLiteral("C")});
    EXPECT_EQ(listed(), (QStringList{QStringLiteral("A"), QStringLiteral("a2"), QStringLiteral("b"), QStringLiteral("C")}));
}

// Typing into the digits box, one key at a time, from the state given.
struct DigitsCase {
    const char *name;
    int scrollBarBefore;
    const char *typed;
    const char *boxAfter;
    int scrollBarAfter;
    int beeps;
};

class DigitsTest : public WindowTest, public ::testing::WithParamInterface<DigitsCase> {};

TEST_P(DigitsTest, TypingMirrorsTheScrollBar)
{
    const DigitsCase &t = GetParam();
    start();
    c().VSC->setValue(t.scrollBarBefore);
    c().txtDigits->setFocus();
    c().txtDigits->clear();
    QTest::keyClicks(c().txtDigits, QString::fromUtf8(t.typed));
    EXPECT_EQ(c().txtDigits->Text(), QString::fromUtf8(t.boxAfter));
    EXPECT_EQ(c().VSC->value(), t.scrollBarAfter);
    EXPECT_EQ(host.beeps, t.beeps);
}

INSTANTIATE_TEST_SUITE_P(Cases, DigitsTest,
    ::testing::Values(
        DigitsCase{"seven", 5, "7", "7", 7, 0},
        DigitsCase{"twelve", 5, "12", "12", 1, 1},
        DigitsCase{"threeHalfRoundsUp", 5, "3.5", "4", 4, 0},
        DigitsCase{"twoHalfStays", 5, "2.5", "2.5", 2, 0},
        DigitsCase{"zeroSix", 5, "06", "6", 6, 0},
        DigitsCase{"nineFourIsAboveNine", 5, "9.4", "9.4", 9, 1},
        DigitsCase{"letters", 5, "x", "x", 5, 0}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(WindowTest, LeavingTheDigitsBoxWritesItsValue)
{
    struct Case {
        const char *typed;
        const char *after;
        bool beeps;
    };
    const Case cases[] = {{"07", "7", false}, {"3x", "3", false}, {"", "0", true},
                          {"12", "12", true}, {"2.5", "2.5", false}};
    start();
    window->show();
    for (const Case &t : cases) {
        SCOPED_TRACE(t.typed);
        c().txtDigits->setFocus();
        c().txtDigits->clear();
        QTest::keyClicks(c().txtDigits, QString::fromUtf8(t.typed));
        host.beeps = 0;
        c().txtChange->setFocus();
        EXPECT_EQ(c().txtDigits->Text(), QString::fromUtf8(t.after));
        EXPECT_EQ(host.beeps > 0, t.beeps);
        EXPECT_EQ(QApplication::focusWidget(), t.beeps ? static_cast<QWidget *>(c().txtDigits) : c().txtChange);
    }
}

TEST_F(WindowTest, ScrollBarArrowsStepTheDigits)
{
    start();
    c().VSC->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(c().txtDigits->Text(), QStringLiteral("6"));
    c().VSC->setValue(1);
    c().VSC->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(c().VSC->value(), 1);
    EXPECT_EQ(c().txtDigits->Text(), QStringLiteral("1"));
}

} // namespace
} // namespace zol::test
