// The folders are layers, lowest first, and no layer includes a header of one
// above it: every include of every library source is read.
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

} // namespace
