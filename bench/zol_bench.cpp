// The benchmark program behind `make bench`.
//
// Every figure times the real window (offscreen, with a scripted host that
// answers Yes and lets the window run its events as the real host does)
// against the least that its work needs (bench/floors.h) on an identical
// fresh folder in the same run. Folders are made in memory (tmpfs), where
// system calls are cheapest and every overhead of the window shows; run as
// root, the batch figures are timed once more on an ext4 image. Each round
// builds its folders anew; the figure is the median of the rounds, so the
// ratio holds on a busy machine.
//
//   zol_bench                  all figures
//   zol_bench NAME...          only the figures named
//   ZOL_BENCH_ROUNDS=N         N rounds of each figure instead of its own count
//   zol_bench --memory-child FOLDER
//                              (internal) lists FOLDER in the window and prints
//                              the peak resident memory in KiB
//   zol_bench --floor-memory-child FOLDER
//                              (internal) the same of the listing floor alone

#include "bench/floors.h"
#include "fs/folder_listing.h"
#include "fs/journal_entry.h"
#include "fs/volumes.h"
#include "names/failure.h"
#include "platform/qt_host.h"
#include "rename/batch_engine.h"
#include "rename/naming.h"
#include "tests/support/scripted_host.h"
#include "tests/support/volume.h"
#include "ui/frmzol.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace {

using namespace zol;
using namespace zol::bench;

// ---------------------------------------------------------------- folders

constexpr long kTmpfsMagic = 0x01021994;

// Where the figures' folders are made: shared memory where it is a tmpfs,
// else the temporary folder.
QString memoryFolder()
{
    static const QString parent = [] {
        struct statfs fs {};
        const QString shm = QStringLiteral("/dev/shm");
        if (statfs("/dev/shm", &fs) == 0 && fs.f_type == kTmpfsMagic && QFileInfo(shm).isWritable())
            return shm;
        std::fprintf(stderr, "zol_bench: /dev/shm is no tmpfs; the folders are made in %s\n",
                     qPrintable(QDir::tempPath()));
        return QDir::tempPath();
    }();
    return parent;
}

// A fresh folder under parent (in memory unless told), removed with
// everything in it when it goes.
class Folder {
public:
    explicit Folder(const QString &parent = memoryFolder())
        : m_temp(parent + QStringLiteral("/zol-bench-XXXXXX"))
    {
        if (!m_temp.isValid()) {
            std::fprintf(stderr, "zol_bench: cannot create a folder in %s\n", qPrintable(parent));
            std::exit(2);
        }
    }
    ~Folder() { std::filesystem::remove_all(m_temp.path().toStdString()); }

    QString bare() const { return m_temp.path(); }
    QString path() const { return bare() + QLatin1Char('/'); }
    std::string native() const { return path().toStdString(); }

private:
    QTemporaryDir m_temp;
};

// The name of the i-th of count files: mixed letter case, listed in another
// order than created, so that sorting and lower-casing have work to do.
std::string fileName(int i, int count)
{
    const long scrambled = (long(i) * 7919) % count;
    char name[64];
    std::snprintf(name, sizeof name, "%s %06ld.JPG", i % 2 ? "Photo" : "photo", scrambled);
    return name;
}

void createFiles(const std::string &folder, int count, int size)
{
    const std::string content(static_cast<std::size_t>(size), 'x');
    for (int i = 0; i < count; ++i) {
        const std::string path = folder + fileName(i, count);
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0 || (size > 0 && ::write(fd, content.data(), content.size()) != size)) {
            std::perror(path.c_str());
            std::exit(2);
        }
        ::close(fd);
    }
}

std::vector<std::string> readNames(const std::string &folder)
{
    std::vector<std::string> names;
    DIR *dir = ::opendir(folder.c_str());
    if (!dir) {
        std::perror(folder.c_str());
        std::exit(2);
    }
    while (const dirent *entry = ::readdir(dir)) {
        if (entry->d_name[0] != '.')
            names.emplace_back(entry->d_name);
    }
    ::closedir(dir);
    return names;
}

// Files of the folder whose names start with prefix: the proof that a batch
// has done its work.
int countStartingWith(const std::string &folder, const std::string &prefix)
{
    int count = 0;
    for (const std::string &name : readNames(folder))
        count += name.rfind(prefix, 0) == 0;
    return count;
}

std::string lowerCased(std::string text)
{
    for (char &ch : text)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return text;
}

void fail(const std::string &what)
{
    std::fprintf(stderr, "zol_bench: %s\n", what.c_str());
    std::exit(2);
}

// ---------------------------------------------------------------- the window

// The window as a user starts it in folder, with a scripted host that answers
// Yes and runs the window's events where the real host would.
class Window {
public:
    explicit Window(const QString &folder)
    {
        host.folder = folder;
        host.onPendingEvents = [this] { realHost.runPendingEvents(); };
        host.eventsDue = [this] { return realHost.pendingEventsDue(); };
        window = std::make_unique<frmZOL>(host);
        window->Form_Load();
        settle();
    }

    const Controls &c() const { return window->controls(); }

    // Lets the window show itself and paint before anything is timed.
    static void settle()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }

    void checkNoMessages() const { checkMessages({}); }

    void checkMessages(const QStringList &expected) const
    {
        if (host.messages != expected)
            fail("the window said: " + host.messages.join(QStringLiteral(" / ")).toStdString());
    }

    test::ScriptedHost host;
    QtHost realHost;
    std::unique_ptr<frmZOL> window;
};

// ---------------------------------------------------------------- figures

struct Sample {
    double zol = 0;      // ms, or MB for the memory figure
    double baseline = 0;
    double renames = 0;  // ms of the renames alone, where the figure makes them
    QString skipped;     // why the figure cannot be measured on this machine
};

struct Figure {
    std::string name;
    double target;       // the ratio, or the difference in MB, at most
    int rounds;
    std::function<Sample()> round;
    bool isMemory = false;
    // Held also to at most factor times the ratio of the figure named, whose
    // rounds run in turn with its own, against the same floor; told apart by
    // the median of the rounds' quotients.
    std::string relativeTo = {};
    double factor = 0;
    // Printed for information only: no target holds it.
    bool informational = false;
};

// The rounds of one figure as they are measured.
struct Rounds {
    std::vector<double> zol;
    std::vector<double> baseline;
    std::vector<double> ratios;
    std::vector<double> renameRatios;
    QString skipped;

    void add(const Figure &figure, const Sample &sample)
    {
        skipped = sample.skipped;
        zol.push_back(sample.zol);
        baseline.push_back(sample.baseline);
        ratios.push_back(figure.isMemory ? sample.zol - sample.baseline : sample.zol / sample.baseline);
        if (sample.renames > 0)
            renameRatios.push_back(sample.zol / sample.renames);
    }
};

double elapsedMs(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The batches timed without their journal run as a user's does whose journal
// cannot be written: a file lies where the journal's folder would be made, so
// the first record fails, the entry is given up, and the renaming goes on
// with nothing written down. The batch says so once, as it ends.
QByteArray blockedStateHome;

class WithoutJournal {
public:
    WithoutJournal()
        : m_saved(qgetenv("XDG_STATE_HOME"))
    {
        qputenv("XDG_STATE_HOME", blockedStateHome);
    }
    ~WithoutJournal() { qputenv("XDG_STATE_HOME", m_saved); }
    WithoutJournal(const WithoutJournal &) = delete;
    WithoutJournal &operator=(const WithoutJournal &) = delete;

    // What the window says at the end of such a batch.
    static QString message()
    {
        return QStringLiteral("This batch cannot be undone: ZOL cannot write its journal in %1/zol/ (%2).")
            .arg(QFile::decodeName(blockedStateHome), QString::fromLocal8Bit(std::strerror(ENOTDIR)));
    }

private:
    QByteArray m_saved;
};

struct BatchJob {
    int files;
    FloorMode mode;
    bool preview;
    QString parent = memoryFolder(); // where the folders are made
    // The batch writes the journal that undoes it; the other batch figures
    // time the renaming alone.
    bool journal = false;
};

QString prefixOf(FloorMode mode)
{
    return mode == FloorMode::Add ? QStringLiteral("x") : QStringLiteral("img");
}

// One batch in the window: from the press of Go! to its end.
double zolBatch(const BatchJob &job)
{
    Folder folder(job.parent);
    createFiles(folder.native(), job.files, job.preview ? 1024 : 0);
    Window w(folder.bare());
    std::optional<WithoutJournal> withoutJournal;
    if (!job.journal)
        withoutJournal.emplace();
    if (job.mode == FloorMode::Add) {
        w.c().optAdd->setChecked(true);
    } else {
        w.c().optChange->setChecked(true);
        w.c().txtDigits->setText(QStringLiteral("5"));
    }
    w.c().txtChange->setText(prefixOf(job.mode));
    w.c().chkTxt->setChecked(job.preview);
    Window::settle();

    QElapsedTimer timer;
    timer.start();
    w.c().cmdGoChange->click();
    const double ms = elapsedMs(timer);

    w.checkMessages(job.journal ? QStringList() : QStringList{WithoutJournal::message()});
    if (countStartingWith(folder.native(), prefixOf(job.mode).toStdString()) != job.files)
        fail("the batch did not rename every file");
    return ms;
}

BatchFloorTimes floorBatch(const BatchJob &job)
{
    Folder folder(job.parent);
    createFiles(folder.native(), job.files, job.preview ? 1024 : 0);
    const BatchFloorTimes floor = batchFloor(folder.native(), job.mode, prefixOf(job.mode).toStdString(), job.preview);
    if (countStartingWith(folder.native(), prefixOf(job.mode).toStdString()) != job.files)
        fail("the floor did not rename every file");
    return floor;
}

// Whether the floor goes first in this round. The rounds of a figure take
// turns, so that neither side pays more often for what the other leaves
// behind (a large folder just removed, an ext4 image's writeback); two
// figures compared round by round go in the same order, so that their
// quotient compares like with like. Each figure has an even number of
// rounds (a pair of figures, which also take turns, a multiple of four):
// with an odd one, the median would be a round of the order taken once
// more, and the side that order favours would win it (a batch's ratio
// differs by 0.02 to 0.03 from one order to the other, either way).
bool floorFirst = false;

// The batch's engine alone, without the window: the folder read as the file
// list reads it, every file renamed through the engine, the folder read again.
double engineBatch(const BatchJob &job)
{
    Folder folder(job.parent);
    createFiles(folder.native(), job.files, job.preview ? 1024 : 0);
    const QString path = folder.path();
    const QString prefix = prefixOf(job.mode);
    std::optional<WithoutJournal> withoutJournal;
    if (!job.journal)
        withoutJournal.emplace();
    QElapsedTimer timer;
    timer.start();
    {
        const fs::RenamingFolder renaming(path);
        JournalSession journal(JournalSession::Scope::Batch,
                               {0, job.mode == FloorMode::Add ? fs::kAdd : fs::kChange, path, prefix, 0});
        const qint64 longestName = fs::longestName(path);
        const QByteArray asciiPrefix = prefix.toLatin1();
        const WantedName wanted{[&](int position, const QString &old) -> std::optional<QString> {
                                    if (job.mode == FloorMode::Add)
                                        return naming::added(prefix, old);
                                    return naming::changed(prefix, 5, position, old, longestName);
                                },
                                [&](int position, const char *old, QByteArray &out) {
                                    if (job.mode == FloorMode::Add)
                                        return naming::addedAscii(asciiPrefix, old, out);
                                    return naming::changedAscii(asciiPrefix, 5, position, old, longestName, out);
                                }};
        BatchEngine engine(std::make_shared<const fs::NameList>(fs::listFiles(path, {})), renaming, wanted, journal);
        try {
            for (int position = 0; position < engine.count(); ++position)
                engine.renameAt(position);
        } catch (const Failure &failure) {
            fail("the engine failed: " + failure.text().toStdString());
        }
        journal.ended({});
    }
    const qsizetype listed = fs::listFiles(path, {}).size();
    const double ms = elapsedMs(timer);
    if (listed != job.files || countStartingWith(folder.native(), prefix.toStdString()) != job.files)
        fail("the engine did not rename every file");
    return ms;
}

// One round of a batch's side against the floor, the two in turn.
Sample pairedBatchRound(const BatchJob &job, double (*side)(const BatchJob &))
{
    Sample sample;
    const BatchFloorTimes floor = floorFirst ? floorBatch(job) : BatchFloorTimes{};
    sample.zol = side(job);
    const BatchFloorTimes times = floorFirst ? floor : floorBatch(job);
    sample.baseline = times.totalMs;
    sample.renames = times.renamesMs;
    return sample;
}

Sample batchRound(const BatchJob &job)
{
    return pairedBatchRound(job, zolBatch);
}

// The batch as a plain loop on a volume without the no-replace flag: read
// and sort the names, and for each one probe the lower-cased new name, link
// it and remove the old name.
double plainLinkBatch(const std::string &base, int files)
{
    QElapsedTimer timer;
    timer.start();
    std::vector<std::string> names = readNames(base);
    std::sort(names.begin(), names.end(), [](const std::string &a, const std::string &b) {
        return strcasecmp(a.c_str(), b.c_str()) < 0;
    });
    for (const std::string &name : names) {
        const std::string target = base + lowerCased("x" + name);
        struct stat st {};
        if (::stat(target.c_str(), &st) == 0)
            fail("the new name is taken: " + target);
        const std::string source = base + name;
        if (::link(source.c_str(), target.c_str()) != 0 || ::unlink(source.c_str()) != 0)
            fail("cannot rename " + name);
    }
    const double ms = elapsedMs(timer);
    if (names.size() != std::size_t(files))
        fail("the plain loop missed files");
    return ms;
}

// The batch on a FUSE pass-through (bindfs), which refuses the no-replace
// flag and takes hard links, as NTFS through ntfs-3g does.
Sample fuseBatchRound(int files)
{
    Folder work;
    const test::Volume volume(test::VolumeKind::Bindfs, work.bare());
    if (!volume.mounted())
        return {0, 0, 0, QStringLiteral("bindfs cannot be mounted: ") + volume.reason()};
    Sample sample;
    sample.zol = zolBatch({files, FloorMode::Add, false, volume.path()});
    Folder plain(volume.path());
    createFiles(plain.native(), files, 0);
    sample.baseline = plainLinkBatch(plain.native(), files);
    return sample;
}

// The listing floor over folder, from its open to its sorted names.
double listFloorMs(const QString &folder, int files)
{
    QElapsedTimer timer;
    timer.start();
    const int dirFd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0)
        fail("cannot open " + folder.toStdString());
    const Listing listing = listFloor(dirFd);
    ::close(dirFd);
    const double ms = elapsedMs(timer);
    if (listing.size() != std::size_t(files))
        fail("the listing floor missed files");
    return ms;
}

// A program folder that holds the folder "big" of count files.
class BigFolder {
public:
    explicit BigFolder(int count, const QString &parent = memoryFolder())
        : m_program(parent)
        , m_count(count)
    {
        ::mkdir(big().toLocal8Bit().constData(), 0755);
        createFiles(big().toStdString() + '/', count, 0);
    }

    int count() const { return m_count; }
    QString program() const { return m_program.bare(); }
    QString big() const { return m_program.path() + QStringLiteral("big"); }

private:
    Folder m_program;
    int m_count;
};

// Large folders take long to make (a million files about half a minute) and
// as long to remove. Figures that only read one share it: it is made once per
// run, when a figure first asks for a folder of that many files.
const BigFolder &sharedFolder(int count)
{
    static std::map<int, std::unique_ptr<const BigFolder>> made;
    std::unique_ptr<const BigFolder> &folder = made[count];
    if (!folder)
        folder = std::make_unique<const BigFolder>(count);
    return *folder;
}

// Opens the big folder in the window until the count shows.
double zolOpenMs(const BigFolder &folder)
{
    Window w(folder.program());
    const QString expected = QString::number(folder.count());
    QElapsedTimer timer;
    timer.start();
    Q_EMIT w.c().Dir1->OpenRequested(folder.big());
    while (w.c().lblFCount->text() != expected && timer.elapsed() < 60000)
        QCoreApplication::processEvents();
    QCoreApplication::processEvents(); // the list paints its first rows
    const double ms = elapsedMs(timer);
    w.checkNoMessages();
    if (w.c().lblFCount->text() != expected)
        fail("the count never showed " + expected.toStdString());
    return ms;
}

// The window opening the big folder, against the listing floor.
Sample openFolderRound(const BigFolder &folder)
{
    return {zolOpenMs(folder), listFloorMs(folder.big(), folder.count()), 0, {}};
}

// Each round on a folder of its own, fresh.
Sample openFreshFolderRound(int files)
{
    return openFolderRound(BigFolder(files));
}

// ------------------------------------------------ an ext4 image (root only)

// Runs a tool to its end; false when it is missing or fails.
bool runTool(const QString &tool, const QStringList &arguments, QString *output = nullptr)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(tool, arguments);
    const bool ended = process.waitForFinished(120000);
    if (output)
        *output = QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
    return ended && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// An ext4 file system in an image file, mounted through a loop device that
// reads the image past the page cache, so that mounting it again gives a
// volume as cold as a disk just plugged in. Mounted in a mount namespace of
// this process's own, and taken away when it goes.
class Ext4Image {
public:
    Ext4Image(int megabytes, int inodes)
        : m_mountPoint(m_work.path() + QStringLiteral("volume"))
    {
        if (geteuid() != 0) {
            m_reason = QStringLiteral("mounting an image needs root");
            return;
        }
        static const bool ownNamespace =
            unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        if (!ownNamespace) {
            m_reason = QStringLiteral("no private mount namespace");
            return;
        }
        const QString image = m_work.path() + QStringLiteral("volume.img");
        QFile file(image);
        if (!file.open(QIODevice::WriteOnly) || !file.resize(qint64(megabytes) << 20)) {
            m_reason = QStringLiteral("cannot make the image");
            return;
        }
        file.close();
        QDir().mkpath(m_mountPoint);
        if (!runTool(QStringLiteral("mkfs.ext4"), {QStringLiteral("-q"), QStringLiteral("-F"), QStringLiteral("-N"),
                                                   QString::number(inodes), QStringLiteral("-E"),
                                                   QStringLiteral("lazy_itable_init=0,lazy_journal_init=0"), image})
            || !runTool(QStringLiteral("losetup"), {QStringLiteral("-f"), QStringLiteral("--show"),
                                                    QStringLiteral("--direct-io=on"), image}, &m_loopDevice)) {
            m_reason = QStringLiteral("mkfs.ext4 or losetup failed");
            return;
        }
        if (!mount())
            m_reason = QStringLiteral("cannot mount the image: ") + QString::fromLocal8Bit(std::strerror(errno));
    }

    ~Ext4Image()
    {
        if (m_mounted)
            umount2(QFile::encodeName(m_mountPoint).constData(), MNT_DETACH);
        if (!m_loopDevice.isEmpty())
            runTool(QStringLiteral("losetup"), {QStringLiteral("-d"), m_loopDevice});
    }

    Ext4Image(const Ext4Image &) = delete;
    Ext4Image &operator=(const Ext4Image &) = delete;

    bool mounted() const { return m_mounted; }
    const QString &reason() const { return m_reason; }
    const QString &path() const { return m_mountPoint; }

    // Unmounted and mounted again: nothing of the volume is left in memory.
    void remount()
    {
        if (umount2(QFile::encodeName(m_mountPoint).constData(), 0) != 0 || !mount())
            fail("cannot mount the image again");
    }

private:
    bool mount()
    {
        m_mounted = ::mount(QFile::encodeName(m_loopDevice).constData(), QFile::encodeName(m_mountPoint).constData(),
                            "ext4", 0, nullptr) == 0;
        return m_mounted;
    }

    Folder m_work;
    QString m_mountPoint;
    QString m_loopDevice;
    QString m_reason;
    bool m_mounted = false;
};

// The batch once more on an ext4 image of its own. Its journal is kept there
// too, as a home folder on a disk keeps it, so that what the journal makes
// reach the disk is timed as a user waits for it.
Sample ext4BatchRound(BatchJob job)
{
    const Ext4Image image(64 + job.files / 100 * (job.preview ? 12 : 2), 3 * job.files + 1000);
    if (!image.mounted())
        return {0, 0, 0, image.reason()};
    job.parent = image.path();
    if (!job.journal)
        return batchRound(job);
    const QByteArray state = qgetenv("XDG_STATE_HOME");
    qputenv("XDG_STATE_HOME", QFile::encodeName(image.path() + QStringLiteral("/state")));
    const Sample sample = batchRound(job);
    qputenv("XDG_STATE_HOME", state);
    return sample;
}

// The image of a million files, made once per run.
Ext4Image &coldImage(int files)
{
    static std::unique_ptr<Ext4Image> image;
    if (!image) {
        image = std::make_unique<Ext4Image>(1024, files + 1000);
        if (image->mounted()) {
            ::mkdir(QFile::encodeName(image->path() + QStringLiteral("/program")).constData(), 0755);
            ::mkdir(QFile::encodeName(image->path() + QStringLiteral("/program/big")).constData(), 0755);
            createFiles(image->path().toStdString() + "/program/big/", files, 0);
        }
    }
    return *image;
}

// The window opening a folder of the ext4 image just mounted, against the
// listing floor over it just mounted the same way.
Sample coldOpenRound(int files)
{
    Ext4Image &image = coldImage(files);
    if (!image.mounted())
        return {0, 0, 0, image.reason()};
    const QString program = image.path() + QStringLiteral("/program");
    const QString big = program + QStringLiteral("/big");
    Sample sample;
    image.remount();
    {
        Window w(program);
        const QString expected = QString::number(files);
        QElapsedTimer timer;
        timer.start();
        Q_EMIT w.c().Dir1->OpenRequested(big);
        while (w.c().lblFCount->text() != expected && timer.elapsed() < 120000)
            QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        sample.zol = elapsedMs(timer);
        w.checkNoMessages();
        if (w.c().lblFCount->text() != expected)
            fail("the count never showed " + expected.toStdString());
    }
    image.remount();
    sample.baseline = listFloorMs(big, files);
    return sample;
}

// ------------------------------------------------ memory (in a child process)

long peakResidentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

int memoryChild(const QString &folder)
{
    Window w(folder);
    w.checkNoMessages();
    // The list as a user sees it: scrolled through once, top to bottom.
    w.c().File1->scrollToBottom();
    Window::settle();
    w.c().File1->scrollToTop();
    Window::settle();
    std::printf("%ld\n", peakResidentKiB());
    return 0;
}

// The listing floor's own memory: the names, their starts and the sort's
// entries at their peak, which the window's figure is told apart from.
int floorMemoryChild(const QString &folder)
{
    const int dirFd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0)
        return 1;
    [[maybe_unused]] const Listing listing = listFloor(dirFd);
    ::close(dirFd);
    std::printf("%ld\n", peakResidentKiB());
    return 0;
}

double childPeakMB(const QString &folder, const QString &mode = QStringLiteral("--memory-child"))
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {mode, folder});
    if (!child.waitForFinished(120000) || child.exitCode() != 0)
        fail("the memory child failed");
    const long kib = child.readAllStandardOutput().trimmed().toLong();
    if (kib <= 0)
        fail("the memory child gave no figure");
    return double(kib) * 1024 / 1e6;
}

Sample memoryRound(const QString &full)
{
    Folder empty;
    return {childPeakMB(full), childPeakMB(empty.bare()), 0, {}};
}

Sample floorMemoryRound(const QString &full)
{
    Folder empty;
    const QString mode = QStringLiteral("--floor-memory-child");
    return {childPeakMB(full, mode), childPeakMB(empty.bare(), mode), 0, {}};
}

Sample memoryFreshRound(int files)
{
    Folder full;
    createFiles(full.native(), files, 0);
    return memoryRound(full.bare());
}

// ---------------------------------------------------------------- start-up

// Where a program's runtime folder is made: in the desktop's own runtime
// folder, else in shared memory. A desktop keeps it in memory, where Qt's lock
// file is written without waiting for a disk; one on a disk would time the
// disk's flush instead of the program.
QString runtimeFolderTemplate()
{
    QString parent = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (parent.isEmpty() || !QFileInfo(parent).isWritable())
        parent = QStringLiteral("/dev/shm");
    if (!QFileInfo(parent).isDir() || !QFileInfo(parent).isWritable())
        parent = QDir::tempPath();
    return parent + QStringLiteral("/zol-bench-run-XXXXXX");
}

// Starts program (copied into folder, as zol opens the folder that holds it)
// with its own runtime folder, and times it until its window is shown.
double timeStart(const QString &program, const QString &folder)
{
    const QString copy = folder + QFileInfo(program).fileName();
    QFile::remove(copy);
    if (!QFile::copy(program, copy))
        fail("cannot copy " + program.toStdString());
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QTemporaryDir runtime(runtimeFolderTemplate());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess child;
    child.setProcessEnvironment(env);
    child.setWorkingDirectory(folder);
    child.setProcessChannelMode(QProcess::ForwardedChannels);

    QElapsedTimer timer;
    timer.start();
    child.start(copy, {});
    if (!child.waitForFinished(60000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        fail(program.toStdString() + " did not show its window");
    const double ms = elapsedMs(timer);
    QFile::remove(copy);
    return ms;
}

// zol started in a folder of 1,000 files, against the same window and controls
// shown without reading any folder.
Sample startupRound()
{
    Folder zolFolder;
    createFiles(zolFolder.native(), 1000, 0);
    Folder baselineFolder;
    createFiles(baselineFolder.native(), 1000, 0);
    Sample sample;
    if (floorFirst)
        sample.baseline = timeStart(QStringLiteral(ZOL_BASELINE_PROGRAM), baselineFolder.path());
    sample.zol = timeStart(QStringLiteral(ZOL_STARTUP_PROGRAM), zolFolder.path());
    if (!floorFirst)
        sample.baseline = timeStart(QStringLiteral(ZOL_BASELINE_PROGRAM), baselineFolder.path());
    return sample;
}

// zol started in a large folder, against no more than it must do: the
// controls shown, and the folder listed by the listing floor. Starting reads
// and changes nothing, so one folder serves every round of both sides.
Sample largeStartupRound(int files)
{
    const QString folder = sharedFolder(files).big() + QLatin1Char('/');
    Sample sample;
    if (floorFirst)
        sample.baseline = timeStart(QStringLiteral(ZOL_BASELINE_PROGRAM), folder) + listFloorMs(folder, files);
    sample.zol = timeStart(QStringLiteral(ZOL_STARTUP_PROGRAM), folder);
    if (!floorFirst)
        sample.baseline = timeStart(QStringLiteral(ZOL_BASELINE_PROGRAM), folder) + listFloorMs(folder, files);
    return sample;
}

// ---------------------------------------------------------------- main

std::vector<Figure> figures()
{
    struct BatchFigure {
        const char *name;
        double target;
        int rounds;
        int ext4Rounds; // each on an image of its own
        BatchJob job;
    };
    const BatchFigure batches[] = {
        {"batch-add-10k", 1.1, 10, 6, {10000, FloorMode::Add, false}},
        {"batch-add-100k", 1.1, 6, 4, {100000, FloorMode::Add, false}},
        {"batch-change-10k", 1.1, 10, 6, {10000, FloorMode::Change, false}},
        {"batch-preview-10k", 1.1, 10, 6, {10000, FloorMode::Add, true}},
    };
    std::vector<Figure> all;
    for (const BatchFigure &batch : batches)
        all.push_back({batch.name, batch.target, batch.rounds, [job = batch.job] { return batchRound(job); }});
    // The engine alone against the same floor, where the window adds a
    // preview no more: for information, as the window's batch is the figure.
    for (const BatchFigure &batch : batches) {
        if (batch.job.preview)
            continue;
        all.push_back({std::string(batch.name) + "-engine", 0, batch.rounds,
                       [job = batch.job] { return pairedBatchRound(job, engineBatch); }, false, {}, 0, true});
    }
    // Twelve rounds of each: a few hundredths are to be told apart from the
    // swings of a busy machine, where single rounds differ by a tenth.
    BatchJob journalled = batches[1].job;
    journalled.journal = true;
    all.push_back({"batch-add-100k-journal", batches[1].target, 12, [journalled] { return batchRound(journalled); },
                   false, batches[1].name, 1.05});
    for (const BatchFigure &batch : batches) {
        all.push_back({std::string(batch.name) + "-ext4", batch.target, batch.ext4Rounds,
                       [job = batch.job] { return ext4BatchRound(job); }});
    }
    all.push_back({"batch-add-100k-journal-ext4", batches[1].target, 8, [journalled] { return ext4BatchRound(journalled); },
                   false, std::string(batches[1].name) + "-ext4", 1.05});
    const std::vector<Figure> others = {
        {"batch-add-10k-fuse", 1.5, 5, [] { return fuseBatchRound(10000); }},
        {"open-folder-100k", 1.25, 3, [] { return openFreshFolderRound(100000); }},
        {"open-folder-1m", 1.15, 3, [] { return openFolderRound(sharedFolder(1000000)); }},
        {"open-folder-1m-cold", 1.25, 3, [] { return coldOpenRound(1000000); }},
        {"memory-100k", 60.0, 3, [] { return memoryFreshRound(100000); }, true},
        {"memory-1m", 32.0, 3, [] { return memoryRound(sharedFolder(1000000).big()); }, true},
        {"memory-1m-floor", 0, 3, [] { return floorMemoryRound(sharedFolder(1000000).big()); }, true, {}, 0, true},
        {"startup", 1.1, 8, [] { return startupRound(); }},
        {"startup-100k", 1.1, 6, [] { return largeStartupRound(100000); }},
    };
    all.insert(all.end(), others.begin(), others.end());
    return all;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt wants a runtime folder; a user's own is left alone.
    QTemporaryDir runtime(runtimeFolderTemplate());
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.size() == 2 && args[0] == QLatin1String("--memory-child"))
        return memoryChild(args[1]);
    if (args.size() == 2 && args[0] == QLatin1String("--floor-memory-child"))
        return floorMemoryChild(args[1]);
    // The journal is kept in memory, as the batches' folders are, so that a
    // busy disk does not time itself in a figure; and never in the user's.
    QTemporaryDir state(memoryFolder() + QStringLiteral("/zol-bench-state-XXXXXX"));
    qputenv("XDG_STATE_HOME", QFile::encodeName(state.path()));
    blockedStateHome = QFile::encodeName(state.path() + QStringLiteral("/blocked"));
    QFile blocked(QFile::decodeName(blockedStateHome));
    if (!blocked.open(QIODevice::WriteOnly))
        fail("cannot make " + blockedStateHome.toStdString());

    const int roundsWanted = qEnvironmentVariableIntValue("ZOL_BENCH_ROUNDS");
    std::printf("folders in %s, %d cores\n", qPrintable(memoryFolder()), usableCores());

    const std::vector<Figure> all = figures();
    const auto selected = [&](const std::string &name) {
        return args.isEmpty() || args.contains(QLatin1String(name.c_str()));
    };
    const auto find = [&](const std::string &name) -> const Figure * {
        const auto it = std::find_if(all.begin(), all.end(), [&](const Figure &f) { return f.name == name; });
        return it == all.end() ? nullptr : &*it;
    };
    int run = 0;
    QStringList missed;
    const auto report = [&](const Figure &figure, const Rounds &rounds) {
        ++run;
        const char *name = figure.name.c_str();
        if (!rounds.skipped.isEmpty()) {
            std::printf("%s: skipped, %s\n", name, qPrintable(rounds.skipped));
            return;
        }
        const double result = median(rounds.ratios);
        if (figure.isMemory) {
            std::printf("%s: zol %.1f MB, baseline %.1f MB, difference %.1f MB", name, median(rounds.zol),
                        median(rounds.baseline), result);
        } else {
            std::printf("%s: zol %.1f ms, floor %.1f ms, ratio %.2f", name, median(rounds.zol), median(rounds.baseline),
                        result);
        }
        if (!rounds.renameRatios.empty())
            std::printf(" (against the renames alone %.2f)", median(rounds.renameRatios));
        std::printf(figure.informational ? ", for information\n" : "\n");
        std::fflush(stdout);
        if (!figure.informational && result > figure.target)
            missed << QStringLiteral("%1 (%2 > %3)").arg(QLatin1String(name)).arg(result, 0, 'f', 2).arg(figure.target);
    };
    // Each round's two ratios share their floor and were timed one after the
    // other, so the median of their quotients tells the cost of what the one
    // figure adds to the other apart from the machine's own swings.
    const auto reportRelative = [&](const Figure &figure, const Rounds &own, const Rounds &theirs) {
        if (!own.skipped.isEmpty() || !theirs.skipped.isEmpty())
            return;
        std::vector<double> quotients;
        for (std::size_t i = 0; i < own.ratios.size() && i < theirs.ratios.size(); ++i)
            quotients.push_back(own.ratios[i] / theirs.ratios[i]);
        const double relative = median(quotients);
        std::printf("%s: %.3f times %s's ratio in the same rounds, at most %.2f\n", figure.name.c_str(), relative,
                    figure.relativeTo.c_str(), figure.factor);
        std::fflush(stdout);
        if (relative > figure.factor) {
            missed << QStringLiteral("%1 (%2 times %3, > %4)")
                          .arg(QLatin1String(figure.name.c_str()))
                          .arg(relative, 0, 'f', 3)
                          .arg(QLatin1String(figure.relativeTo.c_str()))
                          .arg(figure.factor);
        }
    };
    for (const Figure &figure : all) {
        if (!selected(figure.name))
            continue;
        // A figure another is held to is measured with that one.
        if (std::any_of(all.begin(), all.end(), [&](const Figure &f) { return f.relativeTo == figure.name && selected(f.name); }))
            continue;
        // The two take their rounds in turn, so that both see the machine
        // as busy as the other does.
        const Figure *partner = figure.relativeTo.empty() ? nullptr : find(figure.relativeTo);
        Rounds own;
        Rounds partners;
        const int rounds = roundsWanted > 0 ? roundsWanted : figure.rounds;
        for (int round = 0; round < rounds && own.skipped.isEmpty() && partners.skipped.isEmpty(); ++round) {
            floorFirst = round % 2 != 0;
            if (!partner) {
                own.add(figure, figure.round());
                continue;
            }
            // The two figures take turns going first as well, every other
            // round, so that each order meets each order of the floor as
            // often: the second batch of a round runs just after the first
            // one's folder was removed.
            const bool partnerFirst = round / 2 % 2 == 0;
            Sample theirs = partnerFirst ? partner->round() : Sample{};
            Sample ours = figure.round();
            if (!partnerFirst)
                theirs = partner->round();
            // Both against one floor, the two measured in the round taken
            // together, so that the floor's own noise counts for neither.
            theirs.baseline = ours.baseline = (theirs.baseline + ours.baseline) / 2;
            partners.add(*partner, theirs);
            own.add(figure, ours);
        }
        if (partner)
            report(*partner, partners);
        report(figure, own);
        if (partner)
            reportRelative(figure, own, partners);
    }
    if (run == 0) {
        std::fprintf(stderr, "zol_bench: no such figure\n");
        return 2;
    }
    if (missed.isEmpty()) {
        std::printf("summary: all %d figures meet their targets\n", run);
        return 0;
    }
    std::printf("summary: %lld of %d figures miss their targets: %s\n", static_cast<long long>(missed.size()), run,
                qPrintable(missed.join(QStringLiteral(", "))));
    return 1;
}
