// The folders are layers, lowest first, and no layer includes a header of one
// above it: every include of every library source is read. And the layers that
// act on a folder's files once it is open ask the folder held open, never a
// file's path.
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

const QStringList kLayers = {QStringLiteral("names"), QStringLiteral("fs"), QStringLiteral("platform"),
                             QStringLiteral("controls"), QStringLiteral("rename"), QStringLiteral("undo"),
                             QStringLiteral("ui")};

// The layer of a path inside the tree, by its first folder; -1 for a path
// outside the layers.
qsizetype layerOf(const QString &path)
{
    return kLayers.indexOf(path.section(QLatin1Char('/'), 0, 0));
}

// The project headers that source (a path inside the tree) includes from a
// layer above its own, or from a folder of the tree outside the layers (the
// tests' and benchmarks' own), each with its line.
QStringList includesAbove(const QString &source, const QString &text)
{
    static const QRegularExpression include(QStringLiteral(R"re(^\s*#\s*include\s*"([^"]+)")re"),
                                            QRegularExpression::MultilineOption);
    const qsizetype own = layerOf(source);
    QStringList above;
    for (const QRegularExpressionMatch &match : include.globalMatch(text)) {
        const QString included = match.captured(1);
        const qsizetype layer = layerOf(included);
        if (layer > own || (layer < 0 && included.contains(QLatin1Char('/'))))
            above.append(source + QStringLiteral(": ") + match.captured(0).trimmed());
    }
    return above;
}

struct RuleCase {
    const char *source;
    const char *text;
    bool runsUp;
};

class LayerRuleTest : public testing::TestWithParam<RuleCase> {};

TEST_P(LayerRuleTest, FlagsExactlyTheIncludesOfAHigherLayer)
{
    const RuleCase c = GetParam();
    EXPECT_EQ(!includesAbove(QString::fromUtf8(c.source), QString::fromUtf8(c.text)).isEmpty(), c.runsUp);
}

INSTANTIATE_TEST_SUITE_P(Includes, LayerRuleTest,
                         testing::Values(RuleCase{"fs/rename_entry.cpp", "#include \"names/names.h\"\n", false},
                                         RuleCase{"fs/rename_entry.cpp", "#include \"fs/system_path.h\"\n", false},
                                         RuleCase{"ui/frmzol.cpp", "#include \"controls/form.h\"\n", false},
                                         RuleCase{"names/names.cpp", "#include \"fs/rename_entry.h\"\n", true},
                                         RuleCase{"controls/form.h", "#include <QLabel>\n#include \"rename/state.h\"\n", true},
                                         RuleCase{"rename/state.h", "  #  include \"ui/frmzol.h\"\n", true},
                                         RuleCase{"fs/rename_entry.cpp", "#include \"tests/support/raw_files.h\"\n", true},
                                         RuleCase{"ui/frmzol.cpp", "#include \"frmzol_autogen.h\"\n", false},
                                         RuleCase{"platform/host.h", "// #include \"ui/frmzol.h\" elsewhere\n", false}));

TEST(LayersTest, NoSourceIncludesALayerAboveItsOwn)
{
    const QString root = QStringLiteral(ZOL_SOURCE_DIR "/");
    QStringList above;
    QList<int> sourcesPerLayer(kLayers.size(), 0);
    for (qsizetype layer = 0; layer < kLayers.size(); ++layer) {
        QDirIterator files(root + kLayers[layer], {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
            above += includesAbove(file.fileName().mid(root.size()), QString::fromUtf8(file.readAll()));
            ++sourcesPerLayer[layer];
        }
    }
    // A layer without sources would mean the tree was not found, not that it is clean.
    for (qsizetype layer = 0; layer < kLayers.size(); ++layer)
        EXPECT_GT(sourcesPerLayer[layer], 0) << kLayers[layer].toStdString();
    EXPECT_TRUE(above.isEmpty()) << above.join(QLatin1Char('\n')).toStdString();
}

// ---- Once a folder is open, its files are asked of it

// The layers that rename, undo and delete: they open a folder by its path
// (fs::RenamingFolder) and from then on name its files to it alone.
const QStringList kHoldingLayers = {QStringLiteral("rename"), QStringLiteral("undo"), QStringLiteral("ui")};

// The functions of fs/ that name a file by its full path: those declared at
// namespace scope (not indented, unlike a class's members) with a parameter
// `const QString &path`, as fs/ names a path to an entry; a folder is passed
// as `folder`, and opening one by its path is the one step by path allowed.
QStringList byPathFunctions(const QString &header)
{
    static const QRegularExpression declaration(QStringLiteral(R"re(^(?![\s/#])[^\n(;{}]*\b(\w+)\(([^)]*)\)\s*;)re"),
                                                QRegularExpression::MultilineOption);
    static const QRegularExpression pathParameter(QStringLiteral(R"re(\bconst QString &path\b)re"));
    QStringList functions;
    for (const QRegularExpressionMatch &match : declaration.globalMatch(header)) {
        if (pathParameter.match(match.captured(2)).hasMatch())
            functions.append(match.captured(1));
    }
    return functions;
}

// The calls of those functions in source, each with its line; a member
// function of the same name (a.f() or a->f()) is another function, and
// comments are not read.
QStringList byPathCalls(const QString &source, const QString &text, const QStringList &functions)
{
    static const QRegularExpression comment(QStringLiteral(R"re(//[^\n]*)re"));
    static const QRegularExpression qualifiers(QStringLiteral(R"re((\w+::)*$)re"));
    QString code = text;
    code.replace(comment, QString());
    QStringList calls;
    for (const QString &function : functions) {
        const QRegularExpression call(QStringLiteral("\\b%1\\s*\\(").arg(function));
        for (const QRegularExpressionMatch &match : call.globalMatch(code)) {
            QString before = code.left(match.capturedStart());
            before.remove(qualifiers);
            if (before.endsWith(QLatin1Char('.')) || before.endsWith(QStringLiteral("->")))
                continue;
            const qsizetype line = code.left(match.capturedStart()).count(QLatin1Char('\n')) + 1;
            calls.append(QStringLiteral("%1:%2: %3").arg(source).arg(line).arg(function));
        }
    }
    return calls;
}

struct CallCase {
    const char *text;
    bool byPath;
};

class ByPathCallTest : public testing::TestWithParam<CallCase> {};

TEST_P(ByPathCallTest, FlagsExactlyTheCallsByPath)
{
    const QStringList functions = byPathFunctions(QStringLiteral(
        "std::optional<FileIdentity> identityAt(const QString &path);\n"
        "QString existenceProbe(const QString &path);\n"
        "QString existenceProbe(int folderFd, const QString &name);\n"
        "NameList listFiles(const QString &folder, ListedAttributes shown);\n"
        "class RenamingFolder {\n    bool isFolder(const QString &path) const;\n};\n"));
    ASSERT_EQ(functions, (QStringList{QStringLiteral("identityAt"), QStringLiteral("existenceProbe")}));
    EXPECT_EQ(!byPathCalls(QStringLiteral("a.cpp"), QString::fromUtf8(GetParam().text), functions).isEmpty(),
              GetParam().byPath);
}

INSTANTIATE_TEST_SUITE_P(Calls, ByPathCallTest,
                         testing::Values(CallCase{"if (!fs::identityAt(m_folder + name))", true},
                                         CallCase{"return identityAt(path);", true},
                                         CallCase{"x = zol::fs::existenceProbe (s.CurFolder + s.NewName);", true},
                                         CallCase{"folder.existenceProbe(s.NewName)", false},
                                         CallCase{"m_held->existenceProbe(name)", false},
                                         CallCase{"m_held->identityOf(record.oldName)", false},
                                         CallCase{"// fs::identityAt(path) would look elsewhere", false},
                                         CallCase{"fs::listFiles(s.CurFolder, shown)", false}));

TEST(LayersTest, NoHandlerNamesAFileOfTheFolderByItsPath)
{
    const QString root = QStringLiteral(ZOL_SOURCE_DIR "/");
    QStringList functions;
    QDirIterator headers(root + QStringLiteral("fs"), {QStringLiteral("*.h")}, QDir::Files);
    while (headers.hasNext()) {
        QFile file(headers.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        functions += byPathFunctions(QString::fromUtf8(file.readAll()));
    }
    // Functions found mean the headers were read, not that none is by path.
    EXPECT_TRUE(functions.contains(QStringLiteral("identityAt"))) << functions.join(QLatin1Char(' ')).toStdString();
    QStringList calls;
    int sources = 0;
    for (const QString &layer : kHoldingLayers) {
        QDirIterator files(root + layer, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
            calls += byPathCalls(file.fileName().mid(root.size()), QString::fromUtf8(file.readAll()), functions);
            ++sources;
        }
    }
    EXPECT_GT(sources, 0);
    EXPECT_TRUE(calls.isEmpty()) << calls.join(QLatin1Char('\n')).toStdString();
}

} // namespace
