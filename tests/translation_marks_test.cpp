// Every text the command line, the journal's commands and the failures of
// fs/ show goes through translation: under a language that marks each text it
// translates, nothing is left outside the marks but what is no text at all,
// the options' names and the program's name that begins its own lines.
#include "fs/file_identity.h"
#include "fs/journal_entry.h"
#include "fs/journal_folder.h"
#include "fs/journal_mark.h"
#include "fs/journal_writer.h"
#include "fs/rename_entry.h"
#include "fs/renaming_folder.h"
#include "names/encoding.h"
#include "names/failure.h"
#include "tests/support/own_journal.h"
#include "tests/support/raw_files.h"
#include "tests/support/unmarked_parts.h"
#include "tests/support/window_fixture.h"
#include "ui/command_line.h"
#include "ui/program.h"
#include "undo/undo.h"

#include <QDateTime>

#include <cerrno>
#include <functional>

#include <sys/stat.h>

namespace zol::test {
namespace {

// The names of the options in the help's list of them, which stay as typed.
const QStringList kOptionNames{QStringLiteral("-h, --help"),        QStringLiteral("--help-all"),
                               QStringLiteral("-v, --version"),     QStringLiteral("--home-by-default"),
                               QStringLiteral("--undo"),            QStringLiteral("--history"),
                               QStringLiteral("--dry-run")};

// The help's texts are Qt's own where Qt writes them ("Usage: %1",
// "[options]", "Options:", "Arguments:", and what -h, --help-all and -v do),
// which Qt's translations carry; the marking language marks them as it marks
// the program's.
TEST(CommandLineInAnotherLanguage, HelpAndWrongUsesAreWhollyTranslated)
{
    nameProgram();
    const InMarkingLanguage language;
    for (const QString &option : {QStringLiteral("--help"), QStringLiteral("--help-all")}) {
        SCOPED_TRACE(option.toStdString());
        const CommandLine line = parseCommandLine({QStringLiteral("./build/zol"), option});
        EXPECT_TRUE(line.output.startsWith(
            marked(QStringLiteral("Usage: zol ") + marked(QStringLiteral("[options]")) + QLatin1Char(' ')
                   + marked(QStringLiteral("[folder]")))
            + QLatin1Char('\n')))
            << line.output.toStdString();
        EXPECT_EQ(unmarkedParts(line.output), kOptionNames) << line.output.toStdString();
    }
    const QStringList wrongUses[] = {
        {QStringLiteral("/a"), QStringLiteral("/b")},
        {QStringLiteral("--undo"), QStringLiteral("--history")},
        {QStringLiteral("--dry-run")},
        {QStringLiteral("--history"), QStringLiteral("/a")},
        {QStringLiteral("--no-such-option")},
    };
    for (const QStringList &arguments : wrongUses) {
        const CommandLine line = parseCommandLine(QStringList{QStringLiteral("zol")} + arguments);
        EXPECT_EQ(line.exitStatus, 2) << arguments.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(unmarkedParts(line.output), QStringList()) << line.output.toStdString();
    }
    const QString notOpened = startFolderFailure(QStringLiteral("/gone"), Failure::fromErrno(ENOENT)).text();
    EXPECT_EQ(notOpened, marked(QStringLiteral("The folder /gone cannot be opened: ")
                                + marked(QStringLiteral("No such file or directory"))));
}

class JournalCommandsInAnotherLanguage : public WindowTest {
protected:
    void TearDown() override
    {
        window.reset();
        removeTree(temp.path());
        WindowTest::TearDown();
    }

    // Checks that every line of output is translated, but for the program's
    // name at the start of the lines that are its own, and holds each of the
    // texts its arguments bring, marked.
    static void expectTranslated(const QString &output, qsizetype programLines, const QStringList &argumentTexts)
    {
        EXPECT_EQ(unmarkedParts(output), QStringList(int(programLines), QStringLiteral("zol:")))
            << output.toStdString();
        for (const QString &text : argumentTexts)
            EXPECT_TRUE(output.contains(marked(text))) << text.toStdString() << " in " << output.toStdString();
    }

    OwnJournal state;
};

TEST_F(JournalCommandsInAnotherLanguage, HistoryUndoAndDryRunAreWhollyTranslated)
{
    ASSERT_TRUE(state.isValid());
    start({QStringLiteral("a"), QStringLiteral("b")});
    go("add", "x");
    ASSERT_EQ(host.messages, QStringList());
    // An entry that others may write in, and one that is no file.
    {
        fs::JournalWriter other(fs::journalFolder(), {1766592000, fs::kRename, folder, {}, 0});
        other.renaming(".hidden", "xa", *fs::identityAt(folder + QStringLiteral("xa")));
        other.end({});
    }
    const QByteArray journal = nativeOf(fs::journalFolder());
    ASSERT_EQ(chmod((journal + fs::JournalFolder::entryName(2)).constData(), 0666), 0);
    makeFifo(journal + fs::JournalFolder::entryName(3));

    const InMarkingLanguage language;
    const QStringList passedOverWhy{QStringLiteral("others may write in it"), QStringLiteral("it is a FIFO, not a file")};
    expectTranslated(undo::history().output, 0,
                     passedOverWhy + QStringList{QStringLiteral("add x"), QStringLiteral("2 files"),
                                                 QStringLiteral("every file done")});
    expectTranslated(undo::undoLast(std::nullopt, true).output, 1, {QStringLiteral("would rename xa to a")});

    // A renaming after them that could not be written down.
    fs::writeMark(fs::journalFolder(), {QDateTime::currentSecsSinceEpoch() + 60, fs::kAdd, folder,
                                        Failure::fromErrno(ENOSPC).text(), 3});
    expectTranslated(undo::undoLast(std::nullopt, false).output, 3,
                     {QStringLiteral("add x"), QStringLiteral("No space left on device")});
    expectTranslated(undo::undoLast(folder, false).output, 1, {});
    EXPECT_EQ(rawContents(nativeOf(folder)), (std::map<QByteArray, QByteArray>{{"a", "a"}, {"b", "b"}}));
    expectTranslated(undo::history().output, 0, {QStringLiteral("undo of #1"), QStringLiteral("add")});
    expectTranslated(undo::undoLast(folder, false).output, 2, {});
}

// A failure that a volume's refusal gives needs a volume of that kind, and
// is left to the volumes' own tests.
TEST(FsFailuresInAnotherLanguage, AreWhollyTranslated)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.path() + QLatin1Char('/');
    writeRaw(nativeOf(folder + QStringLiteral("a")), "a");
    writeRaw(nativeOf(folder + QStringLiteral("b")), "b");
    makeFolder(nativeOf(folder + QStringLiteral("shared")));
    ASSERT_EQ(chmod(nativeOf(folder + QStringLiteral("shared")).constData(), 0777), 0);

    const InMarkingLanguage language;
    const fs::RenamingFolder held(folder);
    const struct {
        const char *name;
        std::function<void()> call;
        QString text;
    } cases[] = {
        {"ANameTaken", [&] { fs::renameEntry(held, QStringLiteral("a"), QStringLiteral("b")); },
         marked(QStringLiteral("File exists"))},
        {"NoName", [&] { fs::renameEntry(held, QStringLiteral("a"), QStringLiteral("..")); },
         marked(QStringLiteral("A file cannot be named \"..\": that name stands for a folder."))},
        {"NoFolder", [&] { fs::RenamingFolder(folder + QStringLiteral("a/")); },
         marked(QStringLiteral("Not a directory"))},
        {"AJournalOthersMayWriteIn", [&] { fs::JournalFolder::open(folder + QStringLiteral("shared"), false); },
         marked(QStringLiteral("others may write in the folder"))},
    };
    for (const auto &c : cases) {
        try {
            c.call();
            ADD_FAILURE() << c.name << ": no failure";
        } catch (const Failure &failure) {
            EXPECT_EQ(failure.text(), c.text) << c.name;
        }
    }
    EXPECT_EQ(fs::replacedText(S_IFDIR, QStringLiteral("f2.txt")),
              marked(QStringLiteral("f2.txt is not renamed: another program has put a folder in its place.")));
}

} // namespace
} // namespace zol::test
