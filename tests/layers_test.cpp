// The folders are layers, lowest first, and no layer includes a header of one
// above it: every include of every library source is read. The libraries that
// need no window link no widgets, as CMake has their links. And the layers
// that act on a folder's files once it is open ask the folder held open, never
// a file's path.
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Each layer is a folder and one library; rename/handlers/ is a layer of its
// own inside rename/, above the widgets the renaming itself does without.
const QStringList kLayers = {QStringLiteral("names"),    QStringLiteral("fs"),
                             QStringLiteral("rename"),   QStringLiteral("undo"),
                             QStringLiteral("platform"), QStringLiteral("controls"),
                             QStringLiteral("rename/handlers"), QStringLiteral("ui")};

// The layer of a path inside the tree, by the deepest layer's folder that
// holds it; -1 for a path outside the layers.
qsizetype layerOf(const QString &path)
{
    qsizetype found = -1;
    for (qsizetype layer = 0; layer < kLayers.size(); ++layer) {
        const bool holds = path.startsWith(kLayers[layer] + QLatin1Char('/'));
        if (holds && (found < 0 || kLayers[layer].size() > kLayers[found].size()))
            found = layer;
    }
    return found;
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
                                         RuleCase{"controls/form.h", "#include <QLabel>\n#include \"rename/handlers/state.h\"\n", true},
                                         RuleCase{"rename/handlers/state.h", "  #  include \"ui/frmzol.h\"\n", true},
                                         RuleCase{"rename/handlers/state.h", "#include \"controls/form.h\"\n", false},
                                         RuleCase{"rename/batch_engine.h", "#include \"rename/handlers/state.h\"\n", true},
                                         RuleCase{"rename/naming.cpp", "#include \"controls/form.h\"\n", true},
                                         RuleCase{"undo/undo.cpp", "#include \"rename/journal_session.h\"\n", false},
                                         RuleCase{"undo/undo.cpp", "#include \"platform/host.h\"\n", true},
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
            const QString source = files.next().mid(root.size());
            // A layer inside this one's folder reads its own sources.
            if (layerOf(source) != layer)
                continue;
            QFile file(root + source);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << source.toStdString();
            above += includesAbove(source, QString::fromUtf8(file.readAll()));
            ++sourcesPerLayer[layer];
        }
    }
    // A layer without sources would mean the tree was not found, not that it is clean.
    for (qsizetype layer = 0; layer < kLayers.size(); ++layer)
        EXPECT_GT(sourcesPerLayer[layer], 0) << kLayers[layer].toStdString();
    EXPECT_TRUE(above.isEmpty()) << above.join(QLatin1Char('\n')).toStdString();
}

// ---- The libraries that need no window link no widgets

// The layers whose libraries need no window: the undo of the command line
// and the renaming itself run, and are tested, without one.
const QStringList kWindowlessLayers = {QStringLiteral("names"), QStringLiteral("fs"), QStringLiteral("rename"),
                                       QStringLiteral("undo")};
const QString kWidgets = QStringLiteral("Qt6::Widgets");

// A library as CMake has it: the layer whose folder defines it ("imported"
// for one found elsewhere, such as Qt's), and what it links.
struct Library {
    QString layer;
    QStringList links;
};
using Libraries = QHash<QString, Library>;

// Reads the links as CMake wrote them: a library a line, its layer, its name
// and its links (separated by ";"), separated by tabs. A link kept for
// linking alone ($<LINK_ONLY:...>) is linked all the same.
Libraries readLibraries(const QString &text)
{
    static const QRegularExpression linkOnly(QStringLiteral(R"re(\$<LINK_ONLY:([^<>]*)>)re"));
    Libraries libraries;
    for (const QString &line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() != 3)
            continue;
        QString links = fields[2];
        links.replace(linkOnly, QStringLiteral("\\1"));
        libraries.insert(fields[1], {fields[0], links.split(QLatin1Char(';'), Qt::SkipEmptyParts)});
    }
    return libraries;
}

// Whether library links widgets, itself or through what it links; seen holds
// the libraries already followed, so that a circle ends.
bool linksWidgets(const Libraries &libraries, const QString &library, QSet<QString> &seen)
{
    if (library == kWidgets)
        return true;
    if (seen.contains(library))
        return false;
    seen.insert(library);
    const QStringList links = libraries.value(library).links;
    return std::any_of(links.begin(), links.end(),
                       [&](const QString &link) { return linksWidgets(libraries, link, seen); });
}

// The libraries of the windowless layers that link widgets, each with its layer.
QStringList windowlessWithWidgets(const Libraries &libraries)
{
    QStringList found;
    for (auto library = libraries.cbegin(); library != libraries.cend(); ++library) {
        QSet<QString> seen;
        if (kWindowlessLayers.contains(library->layer) && linksWidgets(libraries, library.key(), seen))
            found.append(library->layer + QStringLiteral(": ") + library.key());
    }
    found.sort();
    return found;
}

struct LinkCase {
    const char *links;
    bool widgets;
};

class WidgetLinkTest : public testing::TestWithParam<LinkCase> {};

TEST_P(WidgetLinkTest, FlagsExactlyTheWindowlessLibrariesThatReachWidgets)
{
    const Libraries libraries = readLibraries(QString::fromUtf8(GetParam().links));
    EXPECT_EQ(!windowlessWithWidgets(libraries).isEmpty(), GetParam().widgets);
}

INSTANTIATE_TEST_SUITE_P(
    Links, WidgetLinkTest,
    testing::Values(
        LinkCase{"fs\tzol_fs\tQt6::Core;zol_names\nnames\tzol_names\tQt6::Core\n"
                 "imported\tQt6::Widgets\tQt6::Core;Qt6::Gui\n",
                 false},
        LinkCase{"fs\tzol_fs\tQt6::Core;Qt6::Widgets\n", true},
        LinkCase{"names\tzol_names\tQt6::Core;$<LINK_ONLY:Qt6::Widgets>\n", true},
        // Through a library of a widget layer, and through one found elsewhere.
        LinkCase{"undo\tzol_undo\tzol_renaming\nrename\tzol_renaming\tzol_controls\n"
                 "controls\tzol_controls\tQt6::Widgets\n",
                 true},
        LinkCase{"rename\tzol_renaming\tQt6::Core;Qt::Widgets\nimported\tQt::Widgets\tQt6::Widgets\n", true},
        LinkCase{"controls\tzol_controls\tQt6::Widgets;zol_fs\nfs\tzol_fs\tzol_names\n"
                 "rename/handlers\tzol_rename_handlers\tQt6::Widgets;zol_renaming\n",
                 false},
        LinkCase{"fs\tzol_fs\tzol_names\nnames\tzol_names\tzol_fs\n", false}));

TEST(LayersTest, NoWindowlessLibraryLinksWidgets)
{
    QFile file(QStringLiteral(ZOL_LIBRARY_LINKS));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << ZOL_LIBRARY_LINKS;
    const Libraries libraries = readLibraries(QString::fromUtf8(file.readAll()));
    // Every layer has its library, and the window's links widgets: the links
    // were read, and are followed.
    for (const QString &layer : kLayers) {
        EXPECT_TRUE(std::any_of(libraries.begin(), libraries.end(),
                                [&](const Library &library) { return library.layer == layer; }))
            << layer.toStdString();
    }
    QSet<QString> seen;
    EXPECT_TRUE(linksWidgets(libraries, QStringLiteral("zol_ui"), seen));
    const QStringList withWidgets = windowlessWithWidgets(libraries);
    EXPECT_TRUE(withWidgets.isEmpty()) << withWidgets.join(QLatin1Char('\n')).toStdString();
    // Nor does the test that drives the renaming without a window.
    const QString windowlessTest = QStringLiteral("renaming_test");
    EXPECT_TRUE(libraries.contains(windowlessTest));
    seen.clear();
    EXPECT_FALSE(linksWidgets(libraries, windowlessTest, seen));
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
