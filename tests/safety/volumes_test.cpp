// The window on every kind of volume a desktop mounts: the kernel's own file
// systems, NTFS, FAT and exFAT through FUSE, a FUSE pass-through and a network
// share. Each batch mode, the single rename, the delete and a race run with the
// program's folder on the volume; no file is ever lost, doubled or replaced,
// and a volume that ignores letter case is obeyed. A volume the machine cannot
// mount is skipped with its reason.
#include "fs/fs.h"
#include "tests/support/raw_files.h"
#include "tests/support/volume.h"
#include "tests/support/window_fixture.h"

namespace zol::test {
namespace {

using Contents = std::map<QByteArray, QByteArray>;

class VolumeTest : public WindowTest, public testing::WithParamInterface<VolumeType> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        volume = std::make_unique<Volume>(GetParam().kind, temp.path());
        if (!volume->mounted())
            GTEST_SKIP() << GetParam().name << " cannot be mounted here: " << volume->reason().toStdString();
        folder = volume->path() + QLatin1Char('/');
        host.folder = volume->path();
    }

    void TearDown() override
    {
        // The window lets go of the volume before it is unmounted.
        window.reset();
        volume.reset();
        WindowTest::TearDown();
    }

    QByteArray raw() const { return nativeOf(volume->path()); }

    // Empties the volume (of lost+found too) and starts the window on files
    // that hold their own names.
    void startOn(const std::vector<const char *> &names)
    {
        window.reset();
        for (const QByteArray &name : rawEntries(raw())) {
            const QByteArray path = raw() + '/' + name;
            ASSERT_TRUE(unlink(path.constData()) == 0 || rmdir(path.constData()) == 0) << name.toStdString();
        }
        QStringList files;
        for (const char *name : names)
            files << QString::fromUtf8(name);
        start(files);
    }

    std::unique_ptr<Volume> volume;
};

// ---- Each batch mode over files with clashes, exact and in letter case only

struct BatchCase {
    const char *name;
    const char *mode;
    const char *prefix;
    std::vector<const char *> files; // each holds its own name
    Contents after;                  // where letter case counts
    Contents afterIgnoringCase;      // where it does not
};

const BatchCase kBatches[] = {
    {"Add", "add", "x", {"A.txt", "B.TXT", "xa.txt", "XB.txt"},
     {{"xa (1) .txt", "A.txt"}, {"xb.txt", "B.TXT"}, {"xxa.txt", "xa.txt"}, {"xxb.txt", "XB.txt"}},
     {{"xa (1) .txt", "A.txt"}, {"xb (1) .txt", "B.TXT"}, {"xxa.txt", "xa.txt"}, {"xxb.txt", "XB.txt"}}},
    {"Subtract", "sub", "x", {"XA.txt", "a.txt", "xB.txt", "b.TXT"},
     {{"a (1) .txt", "XA.txt"}, {"a.txt", "a.txt"}, {"b.txt", "xB.txt"}, {"b.TXT", "b.TXT"}},
     {{"a (1) .txt", "XA.txt"}, {"a.txt", "a.txt"}, {"b (1) .txt", "xB.txt"}, {"b.TXT", "b.TXT"}}},
    {"Change", "change", "N", {"a.JPG", "b.jpg", "N001.jpg", "n002.jpg"},
     {{"n001.jpg", "a.JPG"}, {"n002 (1) .jpg", "b.jpg"}, {"n003.jpg", "N001.jpg"}, {"n004.jpg", "n002.jpg"}},
     {{"n001 (1) .jpg", "a.JPG"}, {"n002 (1) .jpg", "b.jpg"}, {"n003.jpg", "N001.jpg"}, {"n004.jpg", "n002.jpg"}}},
};

TEST_P(VolumeTest, EveryBatchModeRenamesEveryFileWithoutReplacingOne)
{
    for (const BatchCase &batch : kBatches) {
        SCOPED_TRACE(batch.name);
        startOn(batch.files);
        host.messages.clear();
        go(batch.mode, batch.prefix);
        EXPECT_EQ(host.messages, QStringList());
        EXPECT_EQ(rawContents(raw()), GetParam().ignoresCase ? batch.afterIgnoringCase : batch.after);
    }
}

// ---- The single rename and the delete

TEST_P(VolumeTest, SingleRenameObeysTheVolumeAndDeleteRemovesOneFile)
{
    startOn({"a.txt", "b.txt"});
    select(QStringLiteral("a.txt"));
    c().txtFName->setText(QStringLiteral("c.txt"));
    c().cmdRename->click();
    EXPECT_EQ(rawContents(raw()), (Contents{{"b.txt", "b.txt"}, {"c.txt", "a.txt"}}));

    // A taken name is refused with a beep; one that differs only in letter
    // case is taken where the volume ignores case.
    select(QStringLiteral("b.txt"));
    c().txtFName->setText(QStringLiteral("c.txt"));
    c().cmdRename->click();
    EXPECT_EQ(host.beeps, 1);
    c().txtFName->setText(QStringLiteral("B.txt"));
    c().cmdRename->click();
    const Contents renamed = GetParam().ignoresCase ? Contents{{"b.txt", "b.txt"}, {"c.txt", "a.txt"}}
                                                    : Contents{{"B.txt", "b.txt"}, {"c.txt", "a.txt"}};
    EXPECT_EQ(host.beeps, GetParam().ignoresCase ? 2 : 1);
    EXPECT_EQ(rawContents(raw()), renamed);

    select(QStringLiteral("c.txt"));
    c().cmdDelete->click();
    Contents left = renamed;
    left.erase("c.txt");
    EXPECT_EQ(rawContents(raw()), left);
    EXPECT_EQ(host.messages, QStringList());
}

// ---- Another program takes the free name between the probe and the rename

TEST_P(VolumeTest, ANameTakenAfterTheProbeIsNeverReplaced)
{
    startOn({"a.txt", "b.txt"});
    const QString taken = folder + QStringLiteral("xb.txt");
    bool raced = false;
    window->batchRename().setExistenceProbe([&](const QString &path) {
        const QString found = fs::existenceProbe(path);
        if (found.isEmpty() && path == taken && !raced) {
            raced = true;
            writeRaw(nativeOf(path), "intruder");
        }
        return found;
    });
    go("add", "x");
    EXPECT_TRUE(raced);
    EXPECT_EQ(host.messages, QStringList{QStringLiteral("File exists")});
    EXPECT_EQ(rawContents(raw()), (Contents{{"b.txt", "b.txt"}, {"xa.txt", "a.txt"}, {"xb.txt", "intruder"}}));
}

INSTANTIATE_TEST_SUITE_P(Volumes, VolumeTest, testing::ValuesIn(kVolumeTypes),
    [](const testing::TestParamInfo<VolumeType> &info) { return std::string(info.param.name); });

} // namespace
} // namespace zol::test
