// Nothing happens to a file the user did not choose: taking the focus, a
// re-read or a closed message box selects nothing, the name box hands on a
// name exactly as it stands, and a failure is told once, truly.
#include "fs/existence_probe.h"
#include "names/encoding.h"
#include "names/failure.h"
#include "tests/support/raw_files.h"
#include "platform/held_keys.h"
#include "tests/support/window_fixture.h"

#include <QTest>

#include <xcb/xproto.h>

#include <cerrno>

#include <sys/stat.h>

namespace zol::test {
namespace {

class UserChoiceTest : public WindowTest {
protected:
    void start(const QStringList &files = {})
    {
        WindowTest::start(files);
        QObject::connect(c().File1, &FileList::Click, c().File1, [this] { ++clicks; });
    }

    // What a modal box does to the focus: it takes it while open and gives
    // it back to the window's focused control when it closes.
    void boxTakesTheFocus()
    {
        QWidget box;
        box.show();
        QApplication::setActiveWindow(&box);
        box.setFocus();
        box.hide();
        QApplication::setActiveWindow(window.get());
    }

    void clickEntry(const QString &name)
    {
        const int row = static_cast<int>(listed().indexOf(name));
        ASSERT_GE(row, 0) << name.toStdString();
        const QRect place = c().File1->visualRect(c().File1->model()->index(row, 0));
        QTest::mouseClick(c().File1->viewport(), Qt::LeftButton, {}, place.center());
    }

    int clicks = 0;
};

TEST_F(UserChoiceTest, ASecondDeleteAsksAboutTheSameFileAndDeletesNothing)
{
    start({QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("p.txt")});
    host.whileBoxIsOpen = [this] { boxTakesTheFocus(); };
    clickEntry(QStringLiteral("b.txt"));
    ASSERT_EQ(QApplication::focusWidget(), c().File1);
    ASSERT_EQ(clicks, 1);

    c().cmdDelete->click();
    EXPECT_EQ(entriesOf(folder), (QStringList{QStringLiteral("a.txt"), QStringLiteral("p.txt")}));
    EXPECT_EQ(QApplication::focusWidget(), c().File1);
    EXPECT_EQ(clicks, 1) << "the list took the focus back without a choice";
    EXPECT_EQ(c().File1->ListIndex(), -1);
    EXPECT_EQ(c().lblFName->text(), QStringLiteral("b.txt"));
    EXPECT_EQ(c().txtFName->Text(), QStringLiteral("b.txt"));
    EXPECT_EQ(c().txtLongFName->Text(), folder + QStringLiteral("b.txt"));

    c().cmdDelete->click();
    const QString question = QStringLiteral("DELETE FILE?\r\n") + folder + QStringLiteral("b.txt");
    EXPECT_EQ(host.questions, (QStringList{question, question}));
    EXPECT_EQ(host.messages, QStringList{QStringLiteral("No such file or directory")});
    EXPECT_EQ(entriesOf(folder), (QStringList{QStringLiteral("a.txt"), QStringLiteral("p.txt")}));
}

TEST_F(UserChoiceTest, TabIntoAListChoosesNothing)
{
    ASSERT_TRUE(QDir(temp.path()).mkdir(QStringLiteral("sub")));
    start({QStringLiteral("a.txt"), QStringLiteral("b.txt")});
    const QString drive = c().Drive1->Drive();
    const QString path = c().Dir1->Path();
    for (QWidget *list : std::initializer_list<QWidget *>{c().Drive1, c().Dir1, c().File1}) {
        SCOPED_TRACE(list->objectName().toStdString());
        QWidget *before = list->previousInFocusChain();
        while (before->focusPolicy() == Qt::NoFocus || !before->isVisible())
            before = before->previousInFocusChain();
        before->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(before, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), list);
        boxTakesTheFocus();
        EXPECT_EQ(c().Drive1->Drive(), drive);
        EXPECT_EQ(c().Dir1->Path(), path);
        EXPECT_EQ(s().CurFolder, folder);
        EXPECT_EQ(c().File1->ListIndex(), -1);
        EXPECT_EQ(clicks, 0);
        EXPECT_EQ(c().lblFName->text(), QString());
    }
    // The first key that moves picks an entry, as the user asked.
    QTest::keyClick(c().File1, Qt::Key_Down);
    EXPECT_EQ(c().lblFName->text(), QStringLiteral("a.txt"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(UserChoiceTest, ARereadWithTheFocusInTheListSelectsNothing)
{
    struct Case {
        const char *name;
        void (*act)(const Controls &c);
        int indexAfter; // the single rename selects its position again itself
    };
    const Case cases[] = {
        {"refresh", [](const Controls &c) { c.cmdRefresh->click(); }, -1},
        {"show SHR on", [](const Controls &c) { c.chkSys->setChecked(true); }, -1},
        {"show SHR off", [](const Controls &c) { c.chkSys->setChecked(false); }, -1},
        {"delete", [](const Controls &c) { c.cmdDelete->click(); }, -1},
        {"single rename", [](const Controls &c) {
             c.txtFName->setText(QStringLiteral("renamed"));
             c.cmdRename->click();
         }, 1},
        {"batch end", [](const Controls &c) {
             c.optAdd->setChecked(true);
             c.txtChange->setText(QStringLiteral("x"));
             c.cmdGoChange->click();
         }, -1},
    };
    start({QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("c.txt")});
    for (const Case &t : cases) {
        SCOPED_TRACE(t.name);
        c().File1->setListIndex(1);
        c().File1->setFocus(Qt::MouseFocusReason);
        t.act(c());
        c().File1->setFocus(Qt::OtherFocusReason);
        clicks = 0;
        boxTakesTheFocus();
        EXPECT_EQ(clicks, 0);
        EXPECT_EQ(c().File1->ListIndex(), t.indexAfter);
    }
}

TEST_F(UserChoiceTest, AFailedFreeNameIsToldOnceAndEndsTheBatchThere)
{
    start({QStringLiteral("a.txt"), QStringLiteral("b.txt")});
    c().optAdd->setChecked(true);
    c().txtChange->setText(QString(300, QLatin1Char('x')));
    c().cmdGoChange->click();
    EXPECT_EQ(host.messages, QStringList{QStringLiteral("File name too long")});
    EXPECT_EQ(entriesOf(folder), (QStringList{QStringLiteral("a.txt"), QStringLiteral("b.txt")}));

    // The second file's new name is one byte too long: the first is renamed,
    // and the failure is told once, with no numbered name tried after it.
    const QString longName = QString(251, QLatin1Char('a')) + QStringLiteral(".txt");
    writeFile(folder + longName);
    host.messages.clear();
    c().txtChange->setText(QStringLiteral("y"));
    c().cmdGoChange->click();
    EXPECT_EQ(host.messages, QStringList{QStringLiteral("File name too long")});
    EXPECT_EQ(entriesOf(folder), (QStringList{longName, QStringLiteral("b.txt"), QStringLiteral("ya.txt")}));
}

TEST_F(UserChoiceTest, TheSingleRenameTellsOnlyTheTrueFailure)
{
    start({QStringLiteral("a.txt")});
    c().File1->setListIndex(0);
    c().txtFName->setText(QString(300, QLatin1Char('n')));
    host.messages.clear();
    c().cmdRename->click();
    EXPECT_EQ(host.messages, QStringList{QStringLiteral("File name too long")});
    EXPECT_EQ(entriesOf(folder), QStringList{QStringLiteral("a.txt")});
}

// A name the file system refuses, typed key by key until it is too long,
// or pasted: the warning's check opens no box while it is typed, and the box
// keeps every key; the rename, by Enter or Rename, tells why once.
TEST_F(UserChoiceTest, ANameTooLongIsToldOnlyByTheRename)
{
    start({QStringLiteral("a.txt")});
    c().File1->setListIndex(0);
    c().txtFName->setFocus();
    c().txtFName->selectAll();
    const QString typed(260, QLatin1Char('t'));
    QTest::keyClicks(c().txtFName, typed);
    EXPECT_TRUE(host.messages.isEmpty()) << host.messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(c().txtFName->Text(), typed);
    c().cmdRename->click();
    EXPECT_EQ(host.messages, QStringList{QStringLiteral("File name too long")});
    for (const QString &pasted : {QString(300, QLatin1Char('n')), QString(300, QLatin1Char('m')) + kLineBreak}) {
        c().txtFName->selectAll();
        host.messages.clear();
        c().txtFName->insertPlainText(pasted);
        EXPECT_TRUE(host.messages.isEmpty()) << host.messages.join(QLatin1Char('|')).toStdString();
        QTest::keyClick(c().txtFName, Qt::Key_Return);
        EXPECT_EQ(host.messages, QStringList{QStringLiteral("File name too long")});
    }
    EXPECT_EQ(entriesOf(folder), QStringList{QStringLiteral("a.txt")});
}

TEST_F(UserChoiceTest, AWildcardInABatchNameIsWrittenAndProbedAsItStands)
{
    start({QStringLiteral("a.txt"), QStringLiteral("b.txt")});
    c().optAdd->setChecked(true);
    c().txtChange->setText(QStringLiteral("*"));
    c().cmdGoChange->click();
    EXPECT_EQ(entriesOf(folder), (QStringList{QStringLiteral("*a.txt"), QStringLiteral("*b.txt")}));
}

TEST_F(UserChoiceTest, AnAltCombinationNeverTypes)
{
    start({QStringLiteral("a.txt")});
    c().File1->setListIndex(0);
    c().txtChange->setText(QStringLiteral("ab"));
    for (QWidget *box : std::initializer_list<QWidget *>{c().txtChange, c().txtFName}) {
        QTest::keyClick(box, Qt::Key_P, Qt::AltModifier);
        QTest::keyClick(box, Qt::Key_Q, Qt::AltModifier);
    }
    EXPECT_EQ(c().txtChange->Text(), QStringLiteral("ab"));
    EXPECT_EQ(c().txtFName->Text(), QStringLiteral("a.txt"));
}

// Keys as the X server sends them, each at a moment of its own. The filter
// hears of a release from the server's own event before the window gets it.
// Qt's test helper checks shortcuts without a scan code, so every key here
// has scan code 0: one key at a time.
class XKeyboard {
public:
    explicit XKeyboard(HeldKeyFilter &filter)
        : m_filter(filter)
    {
    }

    // A key held down sends one press, then repeats of it until it is let
    // go: each a release and a press at the same moment, which the toolkit
    // does not always mark as repeats. Between them the window runs what the
    // key started: a button pressed by its access key clicks a moment later.
    void hold(QWidget *target, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString &text)
    {
        send(target, QEvent::KeyPress, key, modifiers, text, m_now += 1000);
        QTest::qWait(kBetweenRepeatsMs);
        for (int repeat = 0; repeat < 3; ++repeat) {
            m_now += kBetweenRepeatsMs;
            send(target, QEvent::KeyRelease, key, modifiers, text, m_now);
            send(target, QEvent::KeyPress, key, modifiers, text, m_now);
            QTest::qWait(kBetweenRepeatsMs);
        }
        send(target, QEvent::KeyRelease, key, modifiers, text, m_now += 100);
        QTest::qWait(kBetweenRepeatsMs);
    }

    // A fresh press, let go a moment later.
    void tap(QWidget *target, Qt::Key key)
    {
        send(target, QEvent::KeyPress, key, {}, {}, m_now += 1000);
        send(target, QEvent::KeyRelease, key, {}, {}, m_now += 50);
        QTest::qWait(kBetweenRepeatsMs);
    }

private:
    static constexpr int kBetweenRepeatsMs = 150;

    void send(QWidget *target, QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString &text,
              ulong timestamp)
    {
        if (type == QEvent::KeyRelease) {
            xcb_key_release_event_t release{};
            release.response_type = XCB_KEY_RELEASE;
            release.time = static_cast<xcb_timestamp_t>(timestamp);
            m_filter.nativeEventFilter("xcb_generic_event_t", &release, nullptr);
        }
        if (type == QEvent::KeyPress && qt_sendShortcutOverrideEvent(target, timestamp, key, modifiers, text))
            return;
        QKeyEvent event(type, key, modifiers, text);
        event.setTimestamp(timestamp);
        // Delivered as Qt's test keys are: sendEvent would take the mark away.
        QSpontaneKeyEvent::setSpontaneous(&event);
        qApp->notify(target, &event);
    }

    HeldKeyFilter &m_filter;
    ulong m_now = 1000;
};

// What the screen reader's bridge of the toolkit does to keys: it holds each
// one back, asks the screen reader about it, and passes on a copy that has
// lost its moment.
class ScreenReaderBridge : public QObject {
protected:
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        if (!event->spontaneous() || (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease))
            return false;
        const auto *key = static_cast<const QKeyEvent *>(event);
        QCoreApplication::postEvent(receiver, new QKeyEvent(key->type(), key->key(), key->modifiers(),
                                                            key->nativeScanCode(), key->nativeVirtualKey(),
                                                            key->nativeModifiers(), key->text(),
                                                            key->isAutoRepeat(), key->count()));
        return true;
    }
};

// The repeats of a held key are no fresh presses: each command it starts runs
// once, the batch renaming every file once and asking once, and a fresh press
// starts it again. So with a screen reader's bridge between the desktop and
// the window as without one.
class HeldKeyTest : public UserChoiceTest, public testing::WithParamInterface<bool> {};

TEST_P(HeldKeyTest, AHeldKeyStartsItsCommandOnceAndAFreshPressAgain)
{
    start({QStringLiteral("a.txt"), QStringLiteral("b.txt")});
    HeldKeyFilter heldKeys; // as the desktop's host has it
    qApp->installEventFilter(&heldKeys);
    ScreenReaderBridge bridge; // installed later, so it sees each key first
    if (GetParam())
        qApp->installEventFilter(&bridge);
    XKeyboard keyboard(heldKeys);

    c().optAdd->setChecked(true);
    c().txtChange->setText(QStringLiteral("x"));
    c().txtChange->setFocus();
    keyboard.hold(c().txtChange, Qt::Key_Return, {}, QStringLiteral("\r"));
    EXPECT_EQ(host.questions.size(), 1);
    EXPECT_EQ(entriesOf(folder), (QStringList{QStringLiteral("xa.txt"), QStringLiteral("xb.txt")}));
    host.answers = {Host::Answer::No, Host::Answer::No};
    keyboard.tap(c().txtChange, Qt::Key_Return);
    keyboard.tap(c().txtChange, Qt::Key_Return);
    EXPECT_EQ(host.questions.size(), 3) << "each fresh Enter asks once";

    select(QStringLiteral("xa.txt"));
    c().txtFName->setText(QStringLiteral("renamed"));
    c().txtFName->setFocus();
    keyboard.hold(c().txtFName, Qt::Key_Return, {}, QStringLiteral("\r"));
    EXPECT_EQ(host.questions.size(), 4);
    EXPECT_EQ(host.beeps, 0) << "a repeat tried to rename again";
    EXPECT_EQ(entriesOf(folder), (QStringList{QStringLiteral("renamed.txt"), QStringLiteral("xb.txt")}));

    host.answers = {Host::Answer::No, Host::Answer::No};
    c().File1->setFocus();
    keyboard.hold(c().File1, Qt::Key_D, Qt::AltModifier, QStringLiteral("d"));
    EXPECT_EQ(host.questions.size(), 5);
    EXPECT_EQ(host.questions.back().left(12), QStringLiteral("DELETE FILE?"));
}

INSTANTIATE_TEST_SUITE_P(Bridge, HeldKeyTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool> &info) {
                             return info.param ? "BehindAScreenReader" : "Direct";
                         });

// Names as Linux allows them, which the box would otherwise change: left as
// they stand they rename nothing; an edit changes only what was typed.
struct OddName {
    const char *label;
    QString name;
    QString afterTypingZFirst;
};

void PrintTo(const OddName &t, std::ostream *out)
{
    *out << t.label;
}

class OddNameTest : public UserChoiceTest, public testing::WithParamInterface<OddName> {};

TEST_P(OddNameTest, AnUntouchedNameBeepsAndAnEditKeepsTheRest)
{
    const OddName &t = GetParam();
    start({t.name});
    c().File1->setListIndex(0);
    ASSERT_EQ(c().txtFName->Text(), t.name);
    c().cmdRename->click();
    EXPECT_EQ(host.beeps, 1);
    EXPECT_TRUE(host.questions.isEmpty());
    EXPECT_EQ(entriesOf(folder), QStringList{t.name});

    QTest::keyClick(c().txtFName, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(c().txtFName, Qt::Key_Z);
    c().cmdRename->click();
    EXPECT_EQ(entriesOf(folder), QStringList{t.afterTypingZFirst});
    EXPECT_EQ(readFile(folder + t.afterTypingZFirst), t.name.toUtf8());
    EXPECT_TRUE(host.messages.isEmpty()) << host.messages.join(QLatin1Char('|')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Names, OddNameTest, testing::Values(
    OddName{"NoBreakSpace", QStringLiteral("a\u00A0b.txt"), QStringLiteral("za\u00A0b.txt")},
    OddName{"LineSeparator", QStringLiteral("l\u2028s.txt"), QStringLiteral("zl\u2028s.txt")},
    OddName{"NonCharacter", QStringLiteral("f\uFDD0d.txt"), QStringLiteral("zf\uFDD0d.txt")},
    OddName{"LeadingBlank", QStringLiteral(" c.txt"), QStringLiteral("z c.txt")},
    // Typed names are trimmed, and the old extension "txt " is kept.
    OddName{"TrailingBlank", QStringLiteral("a.txt "), QStringLiteral("za.txt.txt ")},
    OddName{"LineFeed", QStringLiteral("n\nl.txt"), QStringLiteral("zn\nl.txt")}));

TEST_F(UserChoiceTest, AnUndecodableProgramFolderIsTheFolderOpened)
{
    const QByteArray odd = QFile::encodeName(temp.path()) + "/bad\xff" "dir";
    ASSERT_EQ(mkdir(odd.constData(), 0755), 0);
    writeRaw(odd + "/only-here.txt", "data");
    host.folder = decodeName(odd);
    start();
    EXPECT_EQ(s().CurFolder, decodeName(odd + "/"));
    EXPECT_EQ(listed(), QStringList{QStringLiteral("only-here.txt")});
    removeTree(temp.path());
}

TEST_F(UserChoiceTest, WithoutAProgramFolderNothingIsOpened)
{
    host.programFolderFails = true;
    start();
    EXPECT_EQ(host.messages, QStringList{QStringLiteral("No such file or directory")});
    EXPECT_EQ(s().CurFolder, QString());
    EXPECT_EQ(c().Dir1->Path(), QString());
    EXPECT_EQ(c().File1->ListCount(), 0);
    EXPECT_EQ(c().lblFCount->text(), QStringLiteral("0"));
}

} // namespace
} // namespace zol::test
