#pragma once

// The journal as a power cut now would leave it on a volume made in an image:
// a copy of the image as the disk holds it, mounted on its own and read.
#include "fs/journal_entry.h"
#include "fs/journal_reader.h"
#include "tests/support/volume.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>

#include <gtest/gtest.h>

#include <vector>

namespace zol::test {

// Gives the entries of the journal at journalInVolume (a path inside the
// volume, ending in "/"), using work for the copy.
inline std::vector<fs::JournalEntry> entriesAfterAPowerCut(const Volume &volume, const QString &work,
                                                           const QString &journalInVolume)
{
    const QString copy = work + QStringLiteral("/cut.img");
    const QString at = work + QStringLiteral("/cut");
    QFile::remove(copy);
    EXPECT_TRUE(QFile::copy(volume.image(), copy));
    QDir().mkpath(at);
    EXPECT_EQ(QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("loop"), copy, at}), 0);
    std::vector<fs::JournalEntry> entries = fs::readJournal(at + journalInVolume);
    EXPECT_EQ(QProcess::execute(QStringLiteral("umount"), {at}), 0);
    return entries;
}

} // namespace zol::test
