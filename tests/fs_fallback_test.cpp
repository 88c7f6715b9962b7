// The ways Rename takes on volumes that refuse the no-replace flag, hard links
// or both. Each case runs Rename in a child process whose system calls answer
// as such a volume does (a seccomp filter returns the volume's error), so the
// fallbacks and their failures run on any file system, and the folder is then
// checked from outside. A case whose text names the volume's type runs in a
// root of its own, whose mount table lists no volume of the folder's, so that
// it says the same on every machine. Last, the journal on a share that keeps
// no locks.
#include "fs/journal_writer.h"
#include "fs/rename_entry.h"
#include "fs/renaming_folder.h"
#include "fs/volumes.h"
#include "names/failure.h"
#include "tests/support/raw_files.h"

#include <QTemporaryDir>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <vector>

#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zol::fs {
namespace {

// One system call that answers error instead of running; with an argument
// index, only when that argument equals value.
struct Refusal {
    long call;
    int error;
    int argument = -1;
    unsigned value = 0;
};

// The no-replace flag, as a FUSE volume refuses it.
const Refusal kNoFlag{SYS_renameat2, EINVAL, 4, RENAME_NOREPLACE};
// lstat is newfstatat with AT_SYMLINK_NOFOLLOW; stat and fstat stay.
const Refusal kNoLstat{SYS_newfstatat, EACCES, 3, AT_SYMLINK_NOFOLLOW};

bool installFilter(const std::vector<Refusal> &refusals)
{
#if defined(__x86_64__)
    constexpr auto kNumber = offsetof(seccomp_data, nr);
    constexpr auto kArch = offsetof(seccomp_data, arch);
    std::vector<sock_filter> program{
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, kArch),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AUDIT_ARCH_X86_64, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    for (const Refusal &refusal : refusals) {
        const bool checksArgument = refusal.argument >= 0;
        const unsigned char skip = checksArgument ? 3 : 1;
        program.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, kNumber));
        program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, unsigned(refusal.call), 0, skip));
        if (checksArgument) {
            // The low half of the argument, on this little-endian machine.
            const auto argument = unsigned(offsetof(seccomp_data, args) + sizeof(__u64) * unsigned(refusal.argument));
            program.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, argument));
            program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, refusal.value, 0, 1));
        }
        program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | unsigned(refusal.error)));
    }
    program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    sock_fprog filter{static_cast<unsigned short>(program.size()), program.data()};
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) == 0;
#else
    (void)refusals;
    errno = ENOSYS;
    return false;
#endif
}

// Makes root the process's root, as a chroot or a container has it: the
// system's files, the mount table among them, are then those the test laid
// in root. Without root, the process takes a user namespace of its own first.
bool enterOwnRoot(const QByteArray &root)
{
    return (geteuid() == 0 || unshare(CLONE_NEWUSER) == 0) && chroot(root.constData()) == 0 && chdir("/") == 0;
}

// What Rename did in the child: "renamed", the failure's text, or why the
// child could not refuse the calls or enter its own root.
struct Outcome {
    bool filtered = false;
    QString text;
};

// Runs work in a child, with ownRoot in that folder as its root (see
// enterOwnRoot). Its report is "1" and what happened, or "0" and why it could
// not refuse the calls.
Outcome inChild(const std::function<QByteArray()> &work, const QString &ownRoot = {})
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return {false, QString::fromLocal8Bit(std::strerror(errno))};
    const pid_t child = fork();
    if (child == 0) {
        close(pipeFds[0]);
        const QByteArray report = !ownRoot.isEmpty() && !enterOwnRoot(QFile::encodeName(ownRoot))
            ? "0cannot make a root of its own here: " + QByteArray(std::strerror(errno))
            : work();
        const bool written = write(pipeFds[1], report.constData(), size_t(report.size())) == report.size();
        _exit(written ? 0 : 1);
    }
    close(pipeFds[1]);
    QByteArray report;
    char buffer[512];
    for (ssize_t count; (count = read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, count);
    close(pipeFds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (report.isEmpty())
        return {false, QStringLiteral("the child ended with status %1").arg(status)};
    return {report.startsWith('1'), QString::fromUtf8(report.mid(1))};
}

// Renames old to to in folder as a batch does, in a child that refuses the
// calls once the folder is open; with ownRoot, in that folder as the child's
// root, the folder lying in it.
Outcome renameRefusing(const std::vector<Refusal> &refusals, const QString &folder, const char *old, const char *to,
                       const QString &ownRoot = {})
{
    return inChild(
        [&]() -> QByteArray {
            try {
                const RenamingFolder renaming(folder.mid(ownRoot.size()) + QLatin1Char('/'));
                if (!installFilter(refusals))
                    return "0" + QByteArray(std::strerror(errno));
                if (renameIfFree(renaming, old, QString::fromUtf8(to)))
                    return "1renamed";
                return "1" + QByteArray(std::strerror(EEXIST));
            } catch (const Failure &failure) {
                return "1" + failure.text().toUtf8();
            }
        },
        ownRoot);
}

QString systemText(int errorNumber)
{
    return QString::fromLocal8Bit(std::strerror(errorNumber));
}

using Contents = std::map<QByteArray, QByteArray>;

class FallbackTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The cases expect the ways of a local volume; the mount table gives
        // a FUSE volume ways of its own.
        const QString type = volumeType(dir.path());
        if (type.startsWith(QStringLiteral("fuse.")))
            GTEST_SKIP() << "the temporary folder lies on " << type.toStdString()
                         << ": run them with TMPDIR on a local volume";
        test::makeFolder(QFile::encodeName(folder()));
        const Outcome trial = renameRefusing({}, folder(), "missing", "new");
        if (!trial.filtered)
            GTEST_SKIP() << "cannot refuse system calls here: " << trial.text.toStdString();
    }

    // The folder Rename works in, inside the test's own, which serves as the
    // child's root where one is asked for.
    QString folder() const { return dir.path() + QStringLiteral("/folder"); }
    QString path(const char *name) const { return folder() + QLatin1Char('/') + QLatin1String(name); }
    QByteArray raw(const char *name) const { return QFile::encodeName(path(name)); }

    void writeFile(const char *name, const QByteArray &content) { test::writeRaw(raw(name), content); }
    Contents contents() const { return test::rawContents(QFile::encodeName(folder())); }

    // The test's folder as a root whose mount table lists a volume, but not
    // the folder's, as a chroot's or a container's lists only the mounts
    // under it.
    QString rootWithoutTheFolder()
    {
        const QByteArray tables = QFile::encodeName(dir.path() + QStringLiteral("/proc/self"));
        std::filesystem::create_directories(tables.constData());
        test::writeRaw(tables + "/mountinfo", "21 1 0:999999 / /proc rw - proc proc rw\n");
        return dir.path();
    }

    // Renames old.txt to new.txt in a child that refuses the calls.
    QString renameOld(const std::vector<Refusal> &refusals)
    {
        return renameRefusing(refusals, folder(), "old.txt", "new.txt").text;
    }

    QTemporaryDir dir;
};

// ---- volumes that refuse the flag: how each one renames

struct VolumeCase {
    const char *name;
    std::vector<Refusal> refusals;
};

void PrintTo(const VolumeCase &c, std::ostream *out)
{
    *out << c.name;
}

const VolumeCase kVolumes[] = {
    {"HardLinks", {kNoFlag}},
    {"NoLinksEPERM", {kNoFlag, {SYS_linkat, EPERM}}},
    {"NoLinksEOPNOTSUPP", {kNoFlag, {SYS_linkat, EOPNOTSUPP}}},
    {"NoLinksENOSYS", {kNoFlag, {SYS_linkat, ENOSYS}}},
};

class FallbackVolume : public FallbackTest, public testing::WithParamInterface<VolumeCase> {};

TEST_P(FallbackVolume, RenamesLeavingNothingBehind)
{
    writeFile("old.txt", "old bytes");
    writeFile("other.txt", "other bytes");
    EXPECT_EQ(renameOld(GetParam().refusals), QStringLiteral("renamed"));
    EXPECT_EQ(contents(), (Contents{{"new.txt", "old bytes"}, {"other.txt", "other bytes"}}));
}

TEST_P(FallbackVolume, MovesALinkNotItsTarget)
{
    writeFile("target.txt", "target bytes");
    test::makeLink(raw("old.txt"), "target.txt");
    EXPECT_EQ(renameOld(GetParam().refusals), QStringLiteral("renamed"));
    EXPECT_EQ(contents(), (Contents{{"new.txt", "<link>"}, {"target.txt", "target bytes"}}));
    EXPECT_EQ(test::linkTarget(raw("new.txt")), QByteArray("target.txt"));
}

// Whatever holds the new name stays, and so does the old file.
TEST_P(FallbackVolume, NeverReplacesWhatHoldsTheNewName)
{
    const std::vector<std::pair<const char *, void (*)(const QByteArray &)>> holders{
        {"file", [](const QByteArray &at) { test::writeRaw(at, "taken"); }},
        {"empty file", [](const QByteArray &at) { test::writeRaw(at, {}); }},
        {"folder", [](const QByteArray &at) { test::makeFolder(at); }},
        {"dangling link", [](const QByteArray &at) { test::makeLink(at, "nowhere"); }},
    };
    for (const auto &[what, make] : holders) {
        SCOPED_TRACE(what);
        writeFile("old.txt", "old bytes");
        make(raw("new.txt"));
        const Contents before = contents();
        EXPECT_EQ(renameOld(GetParam().refusals), systemText(EEXIST));
        EXPECT_EQ(contents(), before);
        test::removeTree(path("new.txt"));
        test::removeTree(path("old.txt"));
    }
}

TEST_P(FallbackVolume, AMissingFileFailsAndCreatesNothing)
{
    EXPECT_EQ(renameOld(GetParam().refusals), systemText(ENOENT));
    EXPECT_EQ(contents(), Contents{});
}

INSTANTIATE_TEST_SUITE_P(Volumes, FallbackVolume, testing::ValuesIn(kVolumes),
    [](const testing::TestParamInfo<VolumeCase> &info) { return std::string(info.param.name); });

// ---- failures on the way: each says what happened, nothing else changes

// Where the child renames: with the machine's mount table, or in a root of
// its own, whose table does not list the folder's volume, as in a chroot or a
// container. A text that names the volume's type says "type unknown" there,
// whatever the machine's volumes.
enum class Table { Machine, WithoutTheFolder };

struct FailureCase {
    const char *name;
    std::vector<Refusal> refusals;
    QString text; // what Rename says; %1 and %2 stand for the old and new paths
    Contents after;
    Table table = Table::Machine;
};

void PrintTo(const FailureCase &c, std::ostream *out)
{
    *out << c.name;
}

class FallbackFailure : public FallbackTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(FallbackFailure, SaysWhatHappened)
{
    const FailureCase &c = GetParam();
    const QString ownRoot = c.table == Table::WithoutTheFolder ? rootWithoutTheFolder() : QString();
    if (!ownRoot.isEmpty()) {
        const Outcome trial = renameRefusing({}, folder(), "missing", "new", ownRoot);
        if (!trial.filtered)
            GTEST_SKIP() << trial.text.toStdString();
    }
    writeFile("old.txt", "old bytes");
    QString text = c.text;
    text.replace(QStringLiteral("%1"), path("old.txt")).replace(QStringLiteral("%2"), path("new.txt"));
    EXPECT_EQ(renameRefusing(c.refusals, folder(), "old.txt", "new.txt", ownRoot).text, text);
    EXPECT_EQ(contents(), c.after);
}

const QString kBothNames = QStringLiteral(". The file now has both names: %1 and %2.");
const Contents kUnchanged{{"old.txt", "old bytes"}};
const Contents kBoth{{"new.txt", "old bytes"}, {"old.txt", "old bytes"}};

INSTANTIATE_TEST_SUITE_P(Cases, FallbackFailure, testing::Values(
    // A link refused for another reason than missing hard links: no other way is tried.
    FailureCase{"LinkRefusedOtherwise", {kNoFlag, {SYS_linkat, EACCES}}, systemText(EACCES), kUnchanged},
    FailureCase{"TooManyLinks", {kNoFlag, {SYS_linkat, EMLINK}}, systemText(EMLINK), kUnchanged},
    // An answer that says nothing of hard links is no ground for another way.
    FailureCase{"LinkAnswersUnexpectedly", {kNoFlag, {SYS_linkat, EIO}},
                QStringLiteral("Not renamed: the volume (type unknown) answered \"") + systemText(EIO)
                    + QStringLiteral("\" to a hard link, so no rename on it is sure not to replace a file."),
                kUnchanged, Table::WithoutTheFolder},
    // The link is made but cannot be checked: it stays, and the text says so.
    FailureCase{"CheckImpossible", {kNoFlag, kNoLstat}, systemText(EACCES) + kBothNames, kBoth},
    // Neither the old name nor the new link can be removed.
    FailureCase{"UnlinkRefused", {kNoFlag, {SYS_unlinkat, EACCES}}, systemText(EACCES) + kBothNames, kBoth},
    // The reservation is made but the rename over it fails: it goes again.
    FailureCase{"RenameOverReservationRefused", {kNoFlag, {SYS_linkat, EPERM}, {SYS_renameat, EACCES}},
                systemText(EACCES), kUnchanged},
    FailureCase{"ReservationCannotGo", {kNoFlag, {SYS_linkat, EPERM}, {SYS_renameat, EACCES}, {SYS_unlinkat, EBUSY}},
                systemText(EACCES) + QStringLiteral(". An empty file is left at %2."),
                {{"new.txt", ""}, {"old.txt", "old bytes"}}},
    FailureCase{"ReservationRefused", {kNoFlag, {SYS_linkat, EPERM}, {SYS_openat, EROFS}},
                systemText(EROFS), kUnchanged},
    // A name the volume does not allow, answered as an invalid one or (exFAT)
    // as if the folder were missing.
    FailureCase{"NameNotAllowed", {kNoFlag, {SYS_linkat, EPERM}, {SYS_openat, EINVAL}},
                QStringLiteral("The volume does not allow the name \"new.txt\"."), kUnchanged},
    FailureCase{"NameNotAllowedAsAMissingFolder", {kNoFlag, {SYS_linkat, EPERM}, {SYS_openat, ENOENT}},
                QStringLiteral("The volume does not allow the name \"new.txt\"."), kUnchanged}),
    [](const testing::TestParamInfo<FailureCase> &info) { return std::string(info.param.name); });

// ---- A share that keeps no locks

// Without its lock daemon, a network share refuses every lock (ENOLCK): that
// of the journal's folder, and that of the entry's own file. The entry is
// given up, and says why.
TEST_F(FallbackTest, AJournalWhoseLocksAreRefusedGivesItsEntryUpWithWhy)
{
    const QString journal = dir.path() + QStringLiteral("/state/zol/");
    for (const unsigned operation : {unsigned(LOCK_SH | LOCK_NB), unsigned(LOCK_EX)}) {
        SCOPED_TRACE(testing::Message() << "flock " << operation);
        const Outcome outcome = inChild([&]() -> QByteArray {
            JournalWriter writer(journal, {0, kAdd, folder() + QLatin1Char('/'), QStringLiteral("x"), 0});
            if (!installFilter({{SYS_flock, ENOLCK, 1, operation}}))
                return "0" + QByteArray(std::strerror(errno));
            try {
                writer.renaming("a", "xa", {});
            } catch (const Failure &failure) {
                writer.abandon();
                return "1" + failure.text().toUtf8();
            }
            return "1written";
        });
        EXPECT_EQ(outcome.text, systemText(ENOLCK));
        EXPECT_EQ(test::rawEntries(QFile::encodeName(journal)), std::vector<QByteArray>{"lock"});
    }
}

} // namespace
} // namespace zol::fs
