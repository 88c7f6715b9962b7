#include "names/encoding.h"
#include "tests/support/held_here.h"
#include "tests/support/raw_files.h"
#include "tests/support/window_fixture.h"

#include <QTest>

#include <cstring>
#include <functional>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace zol::test {
namespace {

using Answer = Host::Answer;
using Contents = std::map<QByteArray, QByteArray>;


using BatchTest = WindowTest;

// One batch in each mode: what it asks, and each file's name afterwards, its
// content (its old name) showing which file it is.
struct ModeCase {
    const char *name;
    QRadioButton *Controls::*mode;
    QStringList files;
    const char *prefix;
    const char *question; // "%1" stands for the folder, "\n" for the line break
    std::vector<std::pair<const char *, const char *>> after; // name, content
};

class BatchModes : public BatchTest, public testing::WithParamInterface<ModeCase> {};

TEST_P(BatchModes, RenameEveryListedFileAndAskFirst)
{
    const ModeCase &t = GetParam();
    start(t.files);
    go(c().*t.mode, QString::fromUtf8(t.prefix));
    const QString question = QString::fromUtf8(t.question).replace(QLatin1Char('\n'), kLineBreak).arg(folder);
    EXPECT_EQ(host.questions, QStringList{question});
    QStringList names;
    for (const auto &[name, content] : t.after) {
        names << QString::fromUtf8(name);
        EXPECT_EQ(readFile(folder + QString::fromUtf8(name)), QByteArray(content)) << name;
    }
    EXPECT_EQ(entriesOf(folder), names);
    EXPECT_EQ(listed(), names) << "the list is read again";
    EXPECT_EQ(QApplication::focusWidget(), c().txtChange);
    EXPECT_TRUE(host.messages.isEmpty()) << host.messages.join(QLatin1Char('|')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Modes, BatchModes, testing::Values(
    // Add puts the prefix before every name, and the whole name is written in lower case.
    ModeCase{"Add", &Controls::optAdd, {QStringLiteral("Photo.JPG"), QStringLiteral("b.txt")}, "X_",
             "=== ADD ===\nAdd to all names in %1\nthe prefix \u00BBX_\u00AB ?",
             {{"x_b.txt", "b.txt"}, {"x_photo.jpg", "Photo.JPG"}}},
    // Subtract takes the prefix off, letter case ignored, only where a name begins with it.
    ModeCase{"Subtract", &Controls::optSub, {QStringLiteral("ABcd.txt"), QStringLiteral("xyab.txt"), QStringLiteral("a")}, "ab",
             "=== SUBTRACT ===\nSubtract to all names in %1\nthe prefix \u00BBab\u00AB ?",
             {{"a", "a"}, {"cd.txt", "ABcd.txt"}, {"xyab.txt", "xyab.txt"}}},
    // Change numbers the files; a name without a dot is its own extension.
    ModeCase{"Change", &Controls::optChange, {QStringLiteral("README"), QStringLiteral("b.Txt")}, "pre",
             "=== CHANGE ===\nChange all names in %1\nto \u00BBpre\u00AB + counter?\nDigits: 5",
             {{"pre00001.txt", "b.Txt"}, {"pre00002.readme", "README"}}}),
    [](const testing::TestParamInfo<ModeCase> &info) { return std::string(info.param.name); });

TEST_F(BatchTest, ChangeNumbersEveryFileAndNeverCutsTheCounter)
{
    QStringList files;
    for (int i = 0; i < 1200; ++i)
        files << QStringLiteral("f%1.JPG").arg(i, 4, 10, QLatin1Char('0'));
    start(files);
    c().txtDigits->setText(QStringLiteral("3"));
    go(c().optChange, QStringLiteral("img"));
    EXPECT_EQ(host.questions.value(0), QStringLiteral("=== CHANGE ===") + kLineBreak
                                           + QStringLiteral("Change all names in ") + folder + kLineBreak
                                           + QStringLiteral("to \u00BBimg\u00AB + counter?") + kLineBreak
                                           + QStringLiteral("Digits: 3"));
    const QStringList after = entriesOf(folder);
    ASSERT_EQ(after.size(), 1200);
    EXPECT_TRUE(after.contains(QStringLiteral("img001.jpg")));
    EXPECT_TRUE(after.contains(QStringLiteral("img999.jpg")));
    EXPECT_TRUE(after.contains(QStringLiteral("img1000.jpg")));
    EXPECT_TRUE(after.contains(QStringLiteral("img1200.jpg")));
    EXPECT_EQ(readFile(folder + QStringLiteral("img001.jpg")), QByteArray("f0000.JPG"));
    EXPECT_EQ(readFile(folder + QStringLiteral("img1200.jpg")), QByteArray("f1199.JPG"));
    EXPECT_EQ(c().lblFCount->text(), QStringLiteral("1200"));
}

TEST_F(BatchTest, ChangeResetsADigitCountBelowOneToFive)
{
    for (const char *digits : {"0", "-2", "abc"}) {
        SCOPED_TRACE(digits);
        QTemporaryDir run;
        host.folder = run.path();
        host.questions.clear();
        writeFile(run.path() + QStringLiteral("/a.txt"));
        start();
        c().txtDigits->setText(QString::fromUtf8(digits));
        go(c().optChange, QStringLiteral("n"));
        EXPECT_EQ(c().txtDigits->Text(), QStringLiteral("5"));
        EXPECT_TRUE(host.questions.value(0).endsWith(QStringLiteral("Digits: 5")));
        EXPECT_EQ(entriesOf(run.path()), QStringList{QStringLiteral("n00001.txt")});
    }
}

TEST_F(BatchTest, ChangeTwiceGivesEachFileItsNumberedName)
{
    start({QStringLiteral("a.jpg"), QStringLiteral("b.jpg")});
    c().txtDigits->setText(QStringLiteral("3"));
    go(c().optChange, QStringLiteral("img"));
    go(c().optChange, QStringLiteral("img"));
    EXPECT_EQ(entriesOf(folder), (QStringList{QStringLiteral("img001 (1) .jpg"), QStringLiteral("img002 (1) .jpg")}));
}

TEST_F(BatchTest, ATakenNameGetsTheFirstFreeNumberedName)
{
    start({QStringLiteral("a.txt"), QStringLiteral("xa.txt")});
    go(c().optAdd, QStringLiteral("x"));
    EXPECT_EQ(entriesOf(folder), (QStringList{QStringLiteral("xa (1) .txt"), QStringLiteral("xxa.txt")}));
    EXPECT_EQ(readFile(folder + QStringLiteral("xxa.txt")), QByteArray("xa.txt"));
    EXPECT_EQ(readFile(folder + QStringLiteral("xa (1) .txt")), QByteArray("a.txt"));
}

TEST_F(BatchTest, TheClashIsFoundInTheLetterCaseThatIsWritten)
{
    start({QStringLiteral("b.txt")});
    writeFile(folder + QStringLiteral("xb.txt"), "keep me");
    // The wanted name Xb.txt is free on a file system that tells case apart,
    // but the name written, xb.txt, is taken.
    go(c().optAdd, QStringLiteral("X"));
    EXPECT_TRUE(host.messages.isEmpty()) << host.messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(readFile(folder + QStringLiteral("xb (1) .txt")), QByteArray("b.txt"));
    EXPECT_EQ(readFile(folder + QStringLiteral("xxb.txt")), QByteArray("keep me"));
}

TEST_F(BatchTest, GuardedFoldersAreRefusedButNotTheirSubfolders)
{
    ASSERT_TRUE(QDir(temp.path()).mkpath(QStringLiteral("Windows/sub")));
    ASSERT_TRUE(QDir(temp.path()).mkpath(QStringLiteral("System")));
    ASSERT_EQ(symlink(QFile::encodeName(folder + QStringLiteral("System")).constData(),
                      QFile::encodeName(folder + QStringLiteral("link-to-system")).constData()), 0);
    host.guardedWindows = folder + QStringLiteral("WINDOWS/");
    host.guardedSystem = folder + QStringLiteral("System/");
    writeFile(folder + QStringLiteral("Windows/w.txt"));
    writeFile(folder + QStringLiteral("Windows/sub/s.txt"));
    writeFile(folder + QStringLiteral("System/y.txt"));
    start();

    struct Case {
        const char *folder;
        const char *refusal; // nullptr: the batch runs
    };
    const Case cases[] = {
        {"Windows", "Cant change filenames in Windows folder!"},
        {"System", "Cant change filenames in Windows System folder!"},
        {"link-to-system", "Cant change filenames in Windows System folder!"},
        {"Windows/sub", nullptr},
    };
    for (const Case &t : cases) {
        SCOPED_TRACE(t.folder);
        host.messages.clear();
        host.questions.clear();
        Q_EMIT c().Dir1->OpenRequested(folder + QString::fromUtf8(t.folder));
        const QStringList before = entriesOf(s().CurFolder);
        go(c().optAdd, QStringLiteral("p"));
        if (t.refusal) {
            EXPECT_EQ(host.messages, QStringList{QString::fromUtf8(t.refusal)});
            EXPECT_TRUE(host.questions.isEmpty());
            EXPECT_EQ(entriesOf(s().CurFolder), before);
        } else {
            EXPECT_TRUE(host.messages.isEmpty());
            EXPECT_EQ(entriesOf(s().CurFolder), QStringList{QStringLiteral("ps.txt")});
        }
    }
}

// A text that no name can hold is refused before the batch asks to start,
// and no file leaves its folder.
TEST_F(BatchTest, ATextNoNameCanHoldIsRefusedBeforeTheQuestion)
{
    ASSERT_TRUE(QDir(temp.path()).mkpath(QStringLiteral("home/work/sub")));
    writeFile(folder + QStringLiteral("home/work/a.txt"));
    writeFile(folder + QStringLiteral("home/work/b.txt"));
    start();
    Q_EMIT c().Dir1->OpenRequested(folder + QStringLiteral("home/work"));
    const QString slash = QStringLiteral("A file name cannot contain \"/\": it would move the file into another folder.");
    struct Case {
        QRadioButton *Controls::*mode;
        QString text;
        QString why;
    };
    const Case cases[] = {
        {&Controls::optAdd, QStringLiteral("../"), slash},
        {&Controls::optAdd, QStringLiteral("../../../../etc/x-"), slash},
        {&Controls::optChange, QStringLiteral("sub/n"), slash},
        {&Controls::optAdd, QStringLiteral("x") + QChar(0), QStringLiteral("A file name cannot contain the character NUL (U+0000).")},
    };
    for (const Case &t : cases) {
        SCOPED_TRACE(t.text.toStdString());
        host.messages.clear();
        host.questions.clear();
        go(c().*t.mode, t.text);
        EXPECT_EQ(host.messages, QStringList{t.why});
        EXPECT_TRUE(host.questions.isEmpty());
        EXPECT_EQ(entriesOf(folder + QStringLiteral("home")), QStringList{QStringLiteral("work")});
        EXPECT_EQ(entriesOf(folder + QStringLiteral("home/work")),
                  (QStringList{QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("sub")}));
        EXPECT_TRUE(entriesOf(folder + QStringLiteral("home/work/sub")).isEmpty());
    }
}

TEST_F(BatchTest, NothingToDoInEveryMode)
{
    start({QStringLiteral("a.txt")});
    for (QRadioButton *mode : {c().optChange, c().optAdd, c().optSub}) {
        SCOPED_TRACE(mode->objectName().toStdString());
        host.messages.clear();
        go(mode, QString());
        EXPECT_EQ(host.messages, QStringList{QStringLiteral("No files or Data missing!")});
    }
    // An empty folder, found empty when Go! re-reads it.
    QFile::remove(folder + QStringLiteral("a.txt"));
    host.messages.clear();
    go(c().optAdd, QStringLiteral("x"));
    EXPECT_EQ(host.messages, QStringList{QStringLiteral("No files or Data missing!")});
    EXPECT_EQ(c().lblFCount->text(), QStringLiteral("0")) << "the list was re-read";
    EXPECT_TRUE(host.questions.isEmpty());
}

TEST_F(BatchTest, NoOrCancelRenamesNothing)
{
    start({QStringLiteral("a.txt")});
    for (const Answer answer : {Answer::No, Answer::Cancel}) {
        host.answers = {answer};
        go(c().optAdd, QStringLiteral("x"));
        EXPECT_EQ(entriesOf(folder), QStringList{QStringLiteral("a.txt")});
    }
    EXPECT_EQ(host.questions.size(), 2);
}

TEST_F(BatchTest, StopEndsTheBatchBeforeItsNextFile)
{
    start({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    c().cmdStop->click(); // a request made while no batch runs counts for nothing
    c().Dir1->setFocus();
    host.onPendingEvents = [&] {
        if (c().cmdStop->isVisible())
            c().cmdStop->click();
    };
    go(c().optAdd, QStringLiteral("x"));
    EXPECT_EQ(entriesOf(folder), (QStringList{QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("xa")}));
    EXPECT_EQ(listed(), (QStringList{QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("xa")})) << "re-read";
    EXPECT_EQ(QApplication::focusWidget(), c().Dir1) << "the focus stays where it was";
    EXPECT_FALSE(c().cmdStop->isVisible());
}

TEST_F(BatchTest, WhileABatchRunsNothingElseActsOnIt)
{
    ASSERT_TRUE(QDir(temp.path()).mkdir(QStringLiteral("elsewhere")));
    start({QStringLiteral("a"), QStringLiteral("b")});
    QList<QWidget *> guarded = {c().Drive1, c().Dir1, c().chkSys, c().cmdRefresh, c().cmdDelete,
                                c().txtChange, c().cmdGoChange, c().txtFName, c().cmdRename};
    int checks = 0;
    host.onPendingEvents = [&] {
        ++checks;
        EXPECT_TRUE(c().cmdStop->isVisible());
        for (QWidget *command : guarded)
            EXPECT_FALSE(command->isEnabled()) << command->objectName().toStdString();
        c().cmdRefresh->click();
        c().cmdGoChange->click();
        c().cmdDelete->click();
        QTest::keyClick(c().txtChange, Qt::Key_Return);
    };
    go(c().optAdd, QStringLiteral("x"));
    EXPECT_EQ(checks, 2);
    EXPECT_EQ(host.questions.size(), 1) << "no second batch and no delete was asked for";
    EXPECT_EQ(entriesOf(folder), (QStringList{QStringLiteral("elsewhere"), QStringLiteral("xa"), QStringLiteral("xb")}));
    for (QWidget *command : guarded)
        EXPECT_TRUE(command->isEnabled()) << command->objectName().toStdString();
    EXPECT_FALSE(c().cmdStop->isVisible());
}

TEST_F(BatchTest, ClosingTheWindowEndsTheBatchBetweenTwoFiles)
{
    start({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    host.onPendingEvents = [&] { window->close(); };
    go(c().optAdd, QStringLiteral("x"));
    EXPECT_TRUE(host.ended);
    EXPECT_EQ(entriesOf(folder), (QStringList{QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("xa")}));
}

TEST_F(BatchTest, AFailureEndsTheBatchAndKeepsWhatWasDone)
{
    struct Case {
        const char *name;
        const char *prefix;
        std::function<void(const QString &)> holdTarget; // holds the second file's new name
    };
    const Case cases[] = {
        {"hiddenFile", ".", [](const QString &path) { writeFile(path, "hidden data"); }},
        {"folder", "x", [](const QString &path) { ASSERT_TRUE(QDir().mkdir(path)); }},
    };
    for (const Case &t : cases) {
        SCOPED_TRACE(t.name);
        QTemporaryDir run;
        host.folder = run.path();
        host.messages.clear();
        const QString dir = run.path() + QLatin1Char('/');
        for (const char *name : {"a", "b", "c"})
            writeFile(dir + QLatin1String(name), name);
        start();
        t.holdTarget(dir + QLatin1String(t.prefix) + QStringLiteral("b"));
        go(c().optAdd, QLatin1String(t.prefix));
        EXPECT_EQ(host.messages, QStringList{QStringLiteral("File exists")});
        EXPECT_EQ(readFile(dir + QLatin1String(t.prefix) + QStringLiteral("a")), QByteArray("a"));
        EXPECT_EQ(readFile(dir + QStringLiteral("b")), QByteArray("b"));
        EXPECT_EQ(readFile(dir + QStringLiteral("c")), QByteArray("c"));
        if (QLatin1String(t.name) == QLatin1String("hiddenFile")) {
            EXPECT_EQ(readFile(dir + QStringLiteral(".b")), QByteArray("hidden data"));
        }
        EXPECT_EQ(listed(), (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}))
            << "the list is not re-read after a failure";
    }
}

TEST_F(BatchTest, AHugeDigitCountFailsAtTheFirstFileAtOnce)
{
    struct Case {
        const char *digits;
        const char *failure;
    };
    const Case cases[] = {{"2147483647", "File name too long"},
                          {"99999999999", "Value too large for defined data type"}};
    start({QStringLiteral("a.txt"), QStringLiteral("b.txt")});
    for (const Case &t : cases) {
        SCOPED_TRACE(t.digits);
        host.messages.clear();
        c().txtDigits->setText(QString::fromUtf8(t.digits));
        go(c().optChange, QStringLiteral("n"));
        EXPECT_EQ(host.messages, QStringList{QString::fromUtf8(t.failure)});
        EXPECT_EQ(entriesOf(folder), (QStringList{QStringLiteral("a.txt"), QStringLiteral("b.txt")}));
    }
}

TEST_F(BatchTest, EnterInThePrefixBoxStartsTheBatch)
{
    start({QStringLiteral("a")});
    c().optAdd->setChecked(true);
    c().txtChange->setText(QStringLiteral("x"));
    QTest::keyClick(c().txtChange, Qt::Key_Return);
    EXPECT_EQ(entriesOf(folder), QStringList{QStringLiteral("xa")});
}

TEST_F(BatchTest, ABatchWithThePreviewOnPreviewsEveryFile)
{
    start({QStringLiteral("a"), QStringLiteral("b")});
    c().chkTxt->setChecked(true);
    QStringList previews;
    host.onPendingEvents = [&] { previews << c().txtText->Text(); };
    go(c().optAdd, QStringLiteral("x"));
    EXPECT_EQ(previews, (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
}

// Where pending events are due only now and then, as on a fast volume, the
// window shows the file being renamed each time they run, and the last file
// when the batch ends; the files in between pass unseen and unread.
TEST_F(BatchTest, ABatchShowsTheFileItRenamesWheneverTheWindowCanBeSeen)
{
    start({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"), QStringLiteral("e")});
    c().chkTxt->setChecked(true);
    int asked = 0;
    host.eventsDue = [&] { return ++asked % 2 == 0; };
    QStringList seen;
    host.onPendingEvents = [&] {
        seen << c().File1->FileName() + QLatin1Char('|') + s().OldName + QLatin1Char('|')
                + c().txtFName->Text() + QLatin1Char('|') + c().txtText->Text();
    };
    go(c().optAdd, QStringLiteral("x"));
    EXPECT_EQ(seen, (QStringList{QStringLiteral("b|b|b|b"), QStringLiteral("d|d|d|d")}));
    EXPECT_EQ(c().lblFName->text(), QStringLiteral("e"));
    EXPECT_EQ(c().txtText->Text(), QStringLiteral("e"));
    EXPECT_EQ(c().txtLongFName->Text(), folder + QStringLiteral("e"));
    EXPECT_EQ(entriesOf(folder), (QStringList{QStringLiteral("xa"), QStringLiteral("xb"), QStringLiteral("xc"),
                                              QStringLiteral("xd"), QStringLiteral("xe")}));
    EXPECT_TRUE(host.messages.isEmpty()) << host.messages.join(QLatin1Char('|')).toStdString();
}

// A file that fails is shown when its failure is told, even between two
// runs of the pending events.
TEST_F(BatchTest, AFailureIsToldWithItsFileShown)
{
    start({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("xb")));
    host.eventsDue = [] { return false; };
    QString shownWithMessage;
    host.whileBoxIsOpen = [&] { shownWithMessage = c().txtFName->Text(); };
    host.answers = {Answer::Yes};
    go(c().optAdd, QStringLiteral("x"));
    EXPECT_EQ(host.messages, QStringList{QStringLiteral("File exists")});
    EXPECT_EQ(shownWithMessage, QStringLiteral("b"));
    EXPECT_EQ(entriesOf(folder), (QStringList{QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("xa"),
                                              QStringLiteral("xb")}));
}

using SelectionTest = WindowTest;

TEST_F(SelectionTest, SelectingAFileFillsTheFields)
{
    start({QStringLiteral("report.txt")});
    select(QStringLiteral("report.txt"));
    EXPECT_EQ(c().lblFName->text(), QStringLiteral("report.txt"));
    EXPECT_EQ(c().txtFName->Text(), QStringLiteral("report.txt"));
    EXPECT_EQ(c().txtLongFName->Text(), folder + QStringLiteral("report.txt"));
    EXPECT_EQ(s().CurFile, folder + QStringLiteral("report.txt"));
    EXPECT_EQ(s().CurExt, QStringLiteral("txt"));
    expectWarning(false);
}

TEST_F(SelectionTest, PreviewShowsTheFirstFiveHundredBytes)
{
    struct Case {
        const char *name;
        QByteArray content;
        QString shown;
    };
    QByteArray binary;
    for (int i = 0; i < 8; ++i)
        binary += char(i);
    const QString dot(QChar(0x00B7));
    const Case cases[] = {
        {"empty", QByteArray(), QString()},
        {"exact", QByteArray(500, 'a'), QString(500, QLatin1Char('a'))},
        {"longer", QByteArray(500, 'b') + "tail", QString(500, QLatin1Char('b'))},
        {"binary", binary + "\t\r\nok", dot.repeated(8) + QStringLiteral("\t\nok")},
        {"utf8", QByteArray("gr\xc3\xbc\xc3\x9f"), QStringLiteral("gr\u00FC\u00DF")},
    };
    QStringList names;
    for (const Case &t : cases) {
        writeFile(folder + QLatin1String(t.name), t.content);
        names << QLatin1String(t.name);
    }
    start();
    c().chkTxt->setChecked(true);
    for (const Case &t : cases) {
        SCOPED_TRACE(t.name);
        c().txtText->setText(QStringLiteral("previous"));
        select(QLatin1String(t.name));
        EXPECT_EQ(c().txtText->toPlainText(), t.shown);
    }
    EXPECT_TRUE(host.messages.isEmpty()) << host.messages.join(QLatin1Char('|')).toStdString();
}

TEST_F(SelectionTest, PreviewOfAFifoNeitherBlocksNorFails)
{
    ASSERT_EQ(mkfifo(QFile::encodeName(folder + QStringLiteral("pipe")).constData(), 0600), 0);
    start();
    c().chkSys->setChecked(true);
    c().chkTxt->setChecked(true);
    c().txtText->setText(QStringLiteral("previous"));
    select(QStringLiteral("pipe"));
    EXPECT_EQ(c().txtText->Text(), QString());
    EXPECT_TRUE(host.messages.isEmpty()) << host.messages.join(QLatin1Char('|')).toStdString();
}

TEST_F(SelectionTest, PreviewOfAVanishedFileShowsTheFailureAndKeepsTheOldPreview)
{
    start({QStringLiteral("gone")});
    c().chkTxt->setChecked(true);
    c().txtText->setText(QStringLiteral("previous"));
    QFile::remove(folder + QStringLiteral("gone"));
    select(QStringLiteral("gone"));
    EXPECT_EQ(host.messages, QStringList{QStringLiteral("No such file or directory")});
    EXPECT_EQ(c().txtText->Text(), QStringLiteral("previous"));
    EXPECT_EQ(s().CurFile, folder + QStringLiteral("gone"));
}

TEST_F(SelectionTest, WithoutThePreviewTheContentBoxKeepsItsText)
{
    start({QStringLiteral("a")});
    c().txtText->setText(QStringLiteral("previous"));
    select(QStringLiteral("a"));
    EXPECT_EQ(c().txtText->Text(), QStringLiteral("previous"));
}

TEST_F(SelectionTest, DeleteAsksWithTheFullPathAndOnlyYesDeletes)
{
    start({QStringLiteral("a"), QStringLiteral("b")});
    select(QStringLiteral("a"));
    for (const Answer answer : {Answer::No, Answer::Cancel}) {
        host.answers = {answer};
        c().cmdDelete->click();
        EXPECT_TRUE(QFile::exists(folder + QStringLiteral("a")));
    }
    c().cmdDelete->click();
    EXPECT_EQ(host.questions.last(), QStringLiteral("DELETE FILE?") + kLineBreak + folder + QStringLiteral("a"));
    EXPECT_EQ(entriesOf(folder), QStringList{QStringLiteral("b")});
    EXPECT_EQ(listed(), QStringList{QStringLiteral("b")});
    EXPECT_EQ(c().lblFName->text(), QStringLiteral("a")) << "the fields still show the deleted file";

    c().cmdDelete->click();
    EXPECT_EQ(host.messages, QStringList{QStringLiteral("No such file or directory")});
    EXPECT_EQ(entriesOf(folder), QStringList{QStringLiteral("b")});
}

TEST_F(SelectionTest, DeleteBeforeAnySelectionFails)
{
    start({QStringLiteral("a")});
    c().cmdDelete->click();
    EXPECT_EQ(host.questions, QStringList{QStringLiteral("DELETE FILE?") + kLineBreak});
    EXPECT_EQ(host.messages, QStringList{QStringLiteral("No such file or directory")});
    EXPECT_EQ(entriesOf(folder), QStringList{QStringLiteral("a")});
}

TEST_F(SelectionTest, DeleteRemovesOnlyTheFileNamedStar)
{
    start({QStringLiteral("*"), QStringLiteral("other")});
    select(QStringLiteral("*"));
    c().cmdDelete->click();
    EXPECT_EQ(entriesOf(folder), QStringList{QStringLiteral("other")});
}

using SingleRenameTest = SelectionTest;

TEST_F(SingleRenameTest, TheNewNameKeepsTheOldExtension)
{
    struct Case {
        const char *selected;
        const char *typed;
        const char *newName;
    };
    const Case cases[] = {
        {"report.txt", "summary", "summary.txt"},
        {"report.txt", "summary.TXT", "summary.TXT"},
        {"report.txt", "summary.doc", "summary.doc.txt"},
        {"report.txt", "", ".txt"},
        {"README", "NOTES", "NOTES.README"},
        {"README", "readme", "readme"},
    };
    start({QStringLiteral("report.txt"), QStringLiteral("README")});
    for (const Case &t : cases) {
        SCOPED_TRACE(std::string(t.selected) + " / " + t.typed);
        select(QLatin1String(t.selected));
        c().txtFName->setText(QLatin1String(t.typed));
        EXPECT_EQ(s().NewName, QLatin1String(t.newName));
        EXPECT_EQ(c().txtLongFName->Text(), folder + QLatin1String(t.newName));
    }
    c().chkExt->setChecked(false);
    c().txtFName->setText(QStringLiteral("plain"));
    EXPECT_EQ(s().NewName, QStringLiteral("plain"));
}

TEST_F(SingleRenameTest, ATakenNameWarnsAndTheRenameOnlyBeeps)
{
    start({QStringLiteral("report.txt"), QStringLiteral("other.txt")});
    select(QStringLiteral("report.txt"));
    c().txtFName->setText(QStringLiteral("report"));
    expectWarning(true);
    c().cmdRename->click();
    EXPECT_EQ(host.beeps, 1);
    EXPECT_TRUE(host.questions.isEmpty());
    EXPECT_EQ(entriesOf(folder), (QStringList{QStringLiteral("other.txt"), QStringLiteral("report.txt")}));

    c().txtFName->setText(QStringLiteral("free"));
    expectWarning(false);
    c().txtFName->setText(QStringLiteral("report.txt"));
    expectWarning(false); // the old name itself never warns
    c().cmdRename->click();
    EXPECT_EQ(host.beeps, 2) << "renaming to the same name beeps";
}

// A new name that is no name in the folder is refused with why, before the
// question; a file of that path elsewhere never warns.
TEST_F(SingleRenameTest, ANameThatIsNoNameInTheFolderIsRefused)
{
    ASSERT_TRUE(QDir(temp.path()).mkpath(QStringLiteral("work")));
    writeFile(folder + QStringLiteral("moved"));
    writeFile(folder + QStringLiteral("work/a.txt"));
    start();
    Q_EMIT c().Dir1->OpenRequested(folder + QStringLiteral("work"));
    c().chkExt->setChecked(false);
    struct Case {
        const char *typed;
        const char *why;
    };
    const Case cases[] = {
        {"../moved", "A file name cannot contain \"/\": it would move the file into another folder."},
        {"..", "A file cannot be named \"..\": that name stands for a folder."},
    };
    for (const Case &t : cases) {
        SCOPED_TRACE(t.typed);
        host.messages.clear();
        select(QStringLiteral("a.txt"));
        c().txtFName->setText(QString::fromUtf8(t.typed));
        expectWarning(false);
        c().cmdRename->click();
        EXPECT_EQ(host.messages, QStringList{QString::fromUtf8(t.why)});
        EXPECT_TRUE(host.questions.isEmpty());
        EXPECT_EQ(host.beeps, 0);
        EXPECT_EQ(entriesOf(folder), (QStringList{QStringLiteral("moved"), QStringLiteral("work")}));
        EXPECT_EQ(entriesOf(folder + QStringLiteral("work")), QStringList{QStringLiteral("a.txt")});
    }
}

// With the old extension kept, a name typed empty, blank or as dots would
// leave the file a hidden name; it is refused, saying why, before the
// question. A leading dot typed before a name is the user's own.
TEST_F(SingleRenameTest, ANameWithNothingBeforeTheExtensionIsRefusedAsItWouldHideTheFile)
{
    struct Case {
        const char *typed;
        bool keepExtension;
        const char *refused; // the new name refused, or nullptr when the rename is made
        const char *renamed;
    };
    const Case cases[] = {
        {"", true, ".txt", nullptr},
        {"   ", true, ".txt", nullptr},
        {".", true, "..txt", nullptr},
        {" . . ", true, ". ..txt", nullptr},
        {".TXT", true, ".TXT", nullptr},
        {".profile", true, nullptr, ".profile.txt"},
        {".htaccess", false, nullptr, ".htaccess"},
    };
    for (const Case &t : cases) {
        SCOPED_TRACE(t.typed);
        QTemporaryDir run;
        host.folder = run.path();
        host.messages.clear();
        host.questions.clear();
        writeFile(run.path() + QStringLiteral("/report.txt"), "report");
        start();
        select(QStringLiteral("report.txt"));
        c().chkExt->setChecked(t.keepExtension);
        c().txtFName->setText(QString::fromUtf8(t.typed));
        c().cmdRename->click();
        if (!t.refused) {
            EXPECT_TRUE(host.messages.isEmpty()) << host.messages.join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(host.questions, QStringList{QStringLiteral("Rename file?")});
            EXPECT_EQ(entriesOf(run.path()), QStringList{QString::fromUtf8(t.renamed)});
            continue;
        }
        EXPECT_EQ(host.messages, QStringList{QStringLiteral(
                                     "The new name %1 has no name before its extension, so the file would be hidden. "
                                     "Type a name, or turn \"Chek Extension\" off to give the file a name that "
                                     "begins with a dot.").arg(shellQuoted(QString::fromUtf8(t.refused)))});
        EXPECT_TRUE(host.questions.isEmpty());
        EXPECT_EQ(host.beeps, 0);
        EXPECT_EQ(entriesOf(run.path()), QStringList{QStringLiteral("report.txt")});
    }
}

TEST_F(SingleRenameTest, APatternIsProbedAsAPattern)
{
    start({QStringLiteral("report.txt"), QStringLiteral("other.txt")});
    select(QStringLiteral("report.txt"));
    c().txtFName->setText(QStringLiteral("oth*"));
    expectWarning(true);
    c().txtFName->setText(QStringLiteral("?"));
    expectWarning(false);
}

TEST_F(SingleRenameTest, RenameTrimsAsksRenamesAndSelectsTheSamePosition)
{
    start({QStringLiteral("a.txt"), QStringLiteral("m.txt"), QStringLiteral("z.txt")});
    select(QStringLiteral("m.txt"));
    c().txtFName->setText(QStringLiteral("  b  "));
    c().cmdRename->click();
    EXPECT_EQ(host.questions, QStringList{QStringLiteral("Rename file?")});
    EXPECT_EQ(entriesOf(folder), (QStringList{QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("z.txt")}));
    EXPECT_EQ(readFile(folder + QStringLiteral("b.txt")), QByteArray("m.txt"));
    EXPECT_EQ(c().File1->ListIndex(), 1);
    EXPECT_EQ(c().lblFName->text(), QStringLiteral("b.txt"));
    EXPECT_EQ(c().txtFName->Text(), QStringLiteral("b.txt"));
    EXPECT_EQ(s().CurFile, folder + QStringLiteral("b.txt"));
}

TEST_F(SingleRenameTest, DeclinedOrUnconfirmed)
{
    start({QStringLiteral("a.txt")});
    select(QStringLiteral("a.txt"));
    c().txtFName->setText(QStringLiteral("b"));
    host.answers = {Answer::No};
    c().cmdRename->click();
    EXPECT_EQ(entriesOf(folder), QStringList{QStringLiteral("a.txt")});

    c().chkConfirm->setChecked(false);
    c().cmdRename->click();
    EXPECT_EQ(host.questions.size(), 1);
    EXPECT_EQ(entriesOf(folder), QStringList{QStringLiteral("b.txt")});
}

TEST_F(SingleRenameTest, TheLastItemRenamedOutOfTheListSelectsTheNewLast)
{
    start({QStringLiteral("a.txt"), QStringLiteral("b.txt")});
    select(QStringLiteral("b.txt"));
    c().chkExt->setChecked(false);
    c().txtFName->setText(QStringLiteral(".hidden"));
    c().cmdRename->click();
    EXPECT_EQ(listed(), QStringList{QStringLiteral("a.txt")});
    EXPECT_EQ(c().File1->ListIndex(), 0);
    EXPECT_EQ(c().lblFName->text(), QStringLiteral("a.txt"));
}

TEST_F(SingleRenameTest, ATargetHeldByAHiddenFileFailsWithoutWarning)
{
    start({QStringLiteral("a")});
    writeFile(folder + QStringLiteral(".b"), "hidden");
    select(QStringLiteral("a"));
    c().chkExt->setChecked(false);
    c().txtFName->setText(QStringLiteral(".b"));
    expectWarning(false);
    c().cmdRename->click();
    EXPECT_EQ(host.messages, QStringList{QStringLiteral("File exists")});
    EXPECT_EQ(readFile(folder + QStringLiteral(".b")), QByteArray("hidden"));
    EXPECT_EQ(readFile(folder + QStringLiteral("a")), QByteArray("a"));
    EXPECT_EQ(c().txtFName->Text(), QStringLiteral(".b")) << "the fields keep their content";
}

TEST_F(SingleRenameTest, TheNameBoxNeverKeepsALineBreak)
{
    start({QStringLiteral("a.txt")});
    select(QStringLiteral("a.txt"));
    c().txtFName->setText(QStringLiteral("x\r\ny\r\r\n\nz"));
    EXPECT_EQ(c().txtFName->Text(), QStringLiteral("xyz"));

    c().txtFName->setText(QStringLiteral("b"));
    c().chkConfirm->setChecked(false);
    QTest::keyClick(c().txtFName, Qt::Key_Return);
    EXPECT_EQ(entriesOf(folder), QStringList{QStringLiteral("b.txt")});
    EXPECT_EQ(c().txtFName->Text(), QStringLiteral("b.txt"));
}

TEST_F(SingleRenameTest, NothingIsRenamedWhileNothingIsSelected)
{
    ASSERT_TRUE(QDir(temp.path()).mkdir(QStringLiteral("sub")));
    writeFile(folder + QStringLiteral("sub/inner.txt"));
    start({QStringLiteral("a.txt")});
    select(QStringLiteral("a.txt"));
    Q_EMIT c().Dir1->OpenRequested(folder + QStringLiteral("sub"));
    c().txtFName->setText(QStringLiteral("renamed"));
    c().chkConfirm->setChecked(false);
    c().cmdRename->click();
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("a.txt")));
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("sub/inner.txt")));
    EXPECT_TRUE(host.messages.isEmpty()) << host.messages.join(QLatin1Char('|')).toStdString();
}

// ---- The folder replaced while the user is asked

struct ReplacedCase {
    const char *name;
    // Asks, as the user would, for what the case does to a.txt.
    std::function<void(const Controls &c)> act;
    Contents after; // the folder that was open
};

void PrintTo(const ReplacedCase &c, std::ostream *out)
{
    *out << c.name;
}

// The window's folder, which another program moves away, putting another
// with the same names in its place.
class FolderReplaced : public WindowTest {
protected:
    void replace() const
    {
        ASSERT_EQ(rename(opened().constData(), aside().constData()), 0);
        ASSERT_EQ(mkdir(opened().constData(), 0700), 0);
        for (const auto &[name, content] : other)
            writeRaw(opened() + '/' + name, content);
    }

    // The path of the folder the window opened, which the other takes.
    QByteArray opened() const { return nativeOf(folder).chopped(1); }
    // Where the window's own folder goes.
    QByteArray aside() const { return nativeOf(elsewhere.path()) + "/moved"; }

    QTemporaryDir elsewhere;
    const Contents other{{"a.txt", "new a.txt"}, {"b.txt", "new b.txt"}};
};

class FolderReplacedWhileAsked : public FolderReplaced, public testing::WithParamInterface<ReplacedCase> {};

// While the question is open, the folder is replaced: the answer acts on the
// file asked about, in the folder it is in now, and touches nothing of the
// other.
TEST_P(FolderReplacedWhileAsked, ActsOnTheFileAskedAbout)
{
    start({QStringLiteral("a.txt"), QStringLiteral("b.txt")});
    host.whileBoxIsOpen = [&, done = false]() mutable {
        if (!std::exchange(done, true))
            replace();
    };
    select(QStringLiteral("a.txt"));
    GetParam().act(c());
    EXPECT_EQ(host.messages, QStringList());
    EXPECT_EQ(rawContents(aside()), GetParam().after);
    EXPECT_EQ(rawContents(opened()), other);
}

INSTANTIATE_TEST_SUITE_P(Handlers, FolderReplacedWhileAsked, testing::Values(
    ReplacedCase{"Delete", [](const Controls &c) { c.cmdDelete->click(); }, {{"b.txt", "b.txt"}}},
    ReplacedCase{"SingleRename",
                 [](const Controls &c) {
                     c.chkConfirm->setChecked(true);
                     c.txtFName->setText(QStringLiteral("c.txt"));
                     c.cmdRename->click();
                 },
                 {{"b.txt", "b.txt"}, {"c.txt", "a.txt"}}}),
    [](const testing::TestParamInfo<ReplacedCase> &info) { return std::string(info.param.name); });

// The preview asks nothing: the folder is replaced while its read of the
// selected file is held, once the folder is open. The preview shows the file
// of the folder it opened.
TEST_F(FolderReplaced, ThePreviewShowsTheFileOfTheFolderItOpened)
{
    start({QStringLiteral("a.txt"), QStringLiteral("b.txt")});
    c().chkTxt->setChecked(true);
    const auto readsA = [](const unsigned long long *arguments) {
        const char *path = reinterpret_cast<const char *>(arguments[1]);
        const std::size_t length = std::strlen(path);
        return length >= 5 && std::strcmp(path + length - 5, "a.txt") == 0;
    };
    const QString why = holdOwnCall(SYS_openat, 2, O_RDONLY | O_NONBLOCK | O_CLOEXEC, readsA, [this] { replace(); });
    if (!why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    select(QStringLiteral("a.txt"));
    EXPECT_EQ(c().txtText->Text(), QStringLiteral("a.txt"));
    EXPECT_EQ(host.messages, QStringList());
    EXPECT_EQ(rawContents(aside()), (Contents{{"a.txt", "a.txt"}, {"b.txt", "b.txt"}}));
    EXPECT_EQ(rawContents(opened()), other);
}

} // namespace
} // namespace zol::test
