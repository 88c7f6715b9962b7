// What the command line asks of a start: the folder to open, or an answer on
// the terminal. No option changes the window.
#include "names/encoding.h"
#include "names/failure.h"
#include "tests/support/qt_printers.h"
#include "tests/support/scripted_host.h"
#include "ui/command_line.h"
#include "ui/program.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace zol {
namespace {

struct ParseCase {
    const char *name;
    QStringList arguments; // after the program's name
    std::optional<QString> folder;
    bool homeByDefault;
    std::optional<int> exitStatus;
};

void PrintTo(const ParseCase &t, std::ostream *out)
{
    *out << t.name;
}

class ParseCommandLine : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseCommandLine, GivesTheStartOrTheAnswer)
{
    const ParseCase &t = GetParam();
    const CommandLine line = parseCommandLine(QStringList{QStringLiteral("zol")} + t.arguments);
    EXPECT_EQ(line.folder, t.folder);
    EXPECT_EQ(line.homeByDefault, t.homeByDefault);
    EXPECT_EQ(line.exitStatus, t.exitStatus);
    EXPECT_EQ(line.output.isEmpty(), !t.exitStatus) << line.output.toStdString();
}

const QString kFolder = QStringLiteral("/some/folder");

INSTANTIATE_TEST_SUITE_P(Lines, ParseCommandLine, testing::Values(
    ParseCase{"Nothing", {}, std::nullopt, false, std::nullopt},
    ParseCase{"AFolder", {kFolder}, kFolder, false, std::nullopt},
    ParseCase{"TheMenu", {QStringLiteral("--home-by-default")}, std::nullopt, true, std::nullopt},
    ParseCase{"AFileManager", {QStringLiteral("--home-by-default"), kFolder}, kFolder, true, std::nullopt},
    ParseCase{"AFolderLikeAnOption", {QStringLiteral("--"), QStringLiteral("-odd")}, QStringLiteral("-odd"), false,
              std::nullopt},
    ParseCase{"TwoFolders", {kFolder, kFolder}, std::nullopt, false, 2},
    ParseCase{"AnUnknownOption", {QStringLiteral("--no-such-option")}, std::nullopt, false, 2},
    ParseCase{"Help", {QStringLiteral("--help")}, std::nullopt, false, 0},
    ParseCase{"HelpWithQtsOptions", {QStringLiteral("--help-all")}, std::nullopt, false, 0},
    ParseCase{"Version", {QStringLiteral("--version")}, std::nullopt, false, 0}));

// Started by any path, the program is named as it is typed; Qt's own options
// are asked for with --help-all alone, as only Qt prints them.
TEST(ParseCommandLine, HelpNamesTheProgramTheFolderAndTheOptions)
{
    nameProgram();
    for (const QString &option : {QStringLiteral("--help"), QStringLiteral("--help-all")}) {
        SCOPED_TRACE(option.toStdString());
        const CommandLine line = parseCommandLine({QStringLiteral("./build/zol"), option});
        EXPECT_TRUE(line.output.startsWith(QStringLiteral("Usage: zol [options] [folder]\n")))
            << line.output.toStdString();
        EXPECT_TRUE(line.output.contains(QStringLiteral("--home-by-default"))) << line.output.toStdString();
        EXPECT_EQ(line.withQtOptions, option == QStringLiteral("--help-all"));
    }
}

TEST(ParseCommandLine, AWrongOptionIsQuotedWithItsControlCharactersEscaped)
{
    const CommandLine line = parseCommandLine(
        {QStringLiteral("zol"), QStringLiteral("--a") + QChar(0x9B) + QStringLiteral("2J") + QChar(0x202E)});
    EXPECT_EQ(line.exitStatus, 2);
    EXPECT_FALSE(line.output.contains(QChar(0x9B)) || line.output.contains(QChar(0x202E))) << line.output.toStdString();
    EXPECT_TRUE(line.output.contains(QStringLiteral("a\\xc2\\x9b2J\\xe2\\x80\\xae"))) << line.output.toStdString();
}

TEST(ProgramArguments, KeepTheBytesOfAFolderThatIsNotUtf8)
{
    QByteArray odd("/tmp/bad\xff" "dir");
    char name[] = "zol";
    char *argv[] = {name, odd.data()};
    const QStringList arguments = programArguments(2, argv);
    ASSERT_EQ(arguments.size(), 2);
    const CommandLine line = parseCommandLine(arguments);
    ASSERT_TRUE(line.folder);
    test::ScriptedHost host;
    EXPECT_EQ(encodePath(startFolder(line, host)), odd);
}

class StartFolder : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(temp.isValid());
        ASSERT_TRUE(QDir().mkdir(temp.path() + QStringLiteral("/sub")));
        host.folder = QStringLiteral("/the/program/folder");
    }

    QString startIn(const char *directory, const CommandLine &line)
    {
        const QByteArray before = QFile::encodeName(QDir::currentPath());
        EXPECT_EQ(chdir(directory), 0);
        const QString folder = startFolder(line, host);
        EXPECT_EQ(chdir(before.constData()), 0);
        return folder;
    }

    QTemporaryDir temp;
    test::ScriptedHost host;
};

TEST_F(StartFolder, IsTheProgramsOwnUnlessAnotherIsNamed)
{
    CommandLine line;
    EXPECT_EQ(startFolder(line, host), host.folder);
    line.folder = temp.path() + QStringLiteral("/sub/../sub/./");
    EXPECT_EQ(startFolder(line, host), temp.path() + QStringLiteral("/sub"));
    line.homeByDefault = true;
    EXPECT_EQ(startFolder(line, host), temp.path() + QStringLiteral("/sub")) << "a named folder comes first";
}

TEST_F(StartFolder, ARelativeFolderIsTakenFromTheCurrentOne)
{
    CommandLine line;
    line.folder = QStringLiteral("sub");
    EXPECT_EQ(startIn(QFile::encodeName(temp.path()).constData(), line), temp.path() + QStringLiteral("/sub"));
    line.folder = QStringLiteral(".");
    EXPECT_EQ(startIn("/", line), QStringLiteral("/"));
}

TEST_F(StartFolder, TheMenuOpensTheHomeFolder)
{
    const std::optional<QByteArray> home =
        qEnvironmentVariableIsSet("HOME") ? std::optional(qgetenv("HOME")) : std::nullopt;
    qputenv("HOME", QFile::encodeName(temp.path()));
    CommandLine line;
    line.homeByDefault = true;
    EXPECT_EQ(startFolder(line, host), temp.path());
    if (home)
        qputenv("HOME", *home);
    else
        qunsetenv("HOME");
}

TEST_F(StartFolder, AnEmptyNameNamesNoFolder)
{
    CommandLine line;
    line.folder = QString();
    try {
        startFolder(line, host);
        FAIL() << "an empty name gave a folder";
    } catch (const Failure &failure) {
        EXPECT_EQ(failure.text(), QStringLiteral("The folder '' cannot be opened: No such file or directory"));
    }
}

} // namespace
} // namespace zol
