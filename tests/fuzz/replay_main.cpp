// Replays every kept input of one fuzz target, its seeds and the cases that
// once broke it, so what a fuzzer found stays fixed in the ordinary test run.
#include "tests/fuzz/fuzz_check.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace {

int replayFolder(const QString &folder)
{
    int replayed = 0;
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) {
            ADD_FAILURE() << "cannot read " << file.fileName().toStdString();
            continue;
        }
        const QByteArray input = file.readAll();
        // A broken relation aborts; the last name printed is the input that did it.
        std::fprintf(stderr, "replaying %s\n", qPrintable(file.fileName()));
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(input.constData()), size_t(input.size()));
        ++replayed;
    }
    return replayed;
}

TEST(FuzzReplay, SeedsHoldEveryRelation)
{
    static_assert(ZOL_FUZZ_SEED_COUNT > 0, "a fuzz target without seeds");
    EXPECT_EQ(replayFolder(QStringLiteral(ZOL_FUZZ_SEEDS)), ZOL_FUZZ_SEED_COUNT) << ZOL_FUZZ_SEEDS;
}

TEST(FuzzReplay, EarlierFindingsStayFixed)
{
    EXPECT_EQ(replayFolder(QStringLiteral(ZOL_FUZZ_REGRESSIONS)), ZOL_FUZZ_REGRESSION_COUNT) << ZOL_FUZZ_REGRESSIONS;
}

} // namespace
