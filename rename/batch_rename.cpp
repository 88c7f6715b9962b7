#include "rename/batch_rename.h"

#include "fs/failure.h"
#include "fs/folder.h"
#include "fs/fs.h"
#include "names/names.h"

#include <QApplication>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <unistd.h>

namespace zol {

namespace {

const QString kLineBreak = QStringLiteral("\r\n");

// The folder as the system resolves it (links, "." and ".."), lower-cased and
// ending in "/", so that another spelling of a guarded folder is refused too.
QString comparableFolder(const QString &folder)
{
    QString path = folder;
    if (char *resolved = realpath(fs::encodePath(folder).constData(), nullptr)) {
        path = fs::decodeName(QByteArray(resolved));
        std::free(resolved);
    }
    return fs::lowerName(fs::asFolder(path));
}

// The longest name the folder's file system takes.
qint64 longestName(const QString &folder)
{
    const long max = pathconf(fs::encodePath(folder).constData(), _PC_NAME_MAX);
    return max > 0 ? max : NAME_MAX;
}

} // namespace

QString BatchRename::GetWinDir() const
{
    return comparableFolder(host.windowsFolder());
}

QString BatchRename::GetSysDir() const
{
    return comparableFolder(host.systemFolder());
}

void BatchRename::cmdGoChange_Click()
{
    if (m_running)
        return;
    try {
        const QString folder = comparableFolder(s.CurFolder);
        if (folder == GetWinDir()) {
            host.message(QStringLiteral("Cant change filenames in Windows folder!"));
            return;
        }
        if (folder == GetSysDir()) {
            host.message(QStringLiteral("Cant change filenames in Windows System folder!"));
            return;
        }
        RefreshFiles(c);
        if (c.optChange->isChecked())
            return ChangeNames();
        if (c.optAdd->isChecked())
            return AddPrefix();
        if (c.optSub->isChecked())
            return SubtractPrefix();
    } catch (const Failure &failure) {
        host.message(failure.text());
    }
}

void BatchRename::txtChange_KeyPress(int keyCode)
{
    if (keyCode == 13)
        cmdGoChange_Click();
}

void BatchRename::cmdStop_Click()
{
    s.StopFlag = true;
}

bool BatchRename::hasWork()
{
    if (NumericValue(c.lblFCount->text()) != 0 && !c.txtChange->Text().isEmpty())
        return true;
    host.message(QStringLiteral("No files or Data missing!"));
    return false;
}

void BatchRename::runMode(const std::function<Plan()> &prepare)
{
    if (!hasWork())
        return;
    try {
        const Plan plan = prepare();
        if (host.ask(plan.question) != Host::Answer::Yes)
            return;
        renameAll(plan.wanted);
    } catch (const Failure &failure) {
        host.message(failure.text());
    }
}

QString BatchRename::prefixQuestion(const QString &title, const QString &action) const
{
    return title + kLineBreak + action + s.CurFolder + kLineBreak + QStringLiteral("the prefix \u00BB")
        + c.txtChange->Text() + QStringLiteral("\u00AB ?");
}

void BatchRename::AddPrefix()
{
    runMode([this] {
        return Plan{prefixQuestion(QStringLiteral("=== ADD ==="), QStringLiteral("Add to all names in ")),
                    [this](int, const QString &old) -> std::optional<QString> {
                        return c.txtChange->Text() + old;
                    }};
    });
}

void BatchRename::ChangeNames()
{
    runMode([this] {
        double digits = RoundHalfEven(NumericValue(c.txtDigits->Text()));
        if (digits <= 0) {
            c.txtDigits->setText(QStringLiteral("5"));
            digits = 5;
        }
        if (digits > INT_MAX)
            throw Failure::fromErrno(EOVERFLOW);
        const int width = static_cast<int>(digits);
        const qint64 nameLimit = longestName(s.CurFolder);
        const QString question = QStringLiteral("=== CHANGE ===") + kLineBreak
            + QStringLiteral("Change all names in ") + s.CurFolder + kLineBreak + QStringLiteral("to \u00BB")
            + c.txtChange->Text() + QStringLiteral("\u00AB + counter?") + kLineBreak
            + QStringLiteral("Digits: ") + c.txtDigits->Text();
        return Plan{question, [this, width, nameLimit](int position, const QString &old) -> std::optional<QString> {
                        const QString counter = QString::number(position + 1);
                        const qint64 zeros = qint64(width) - counter.size();
                        // More zeros than a name can hold: fail as the system
                        // would, without building a text that could never be a name.
                        if (zeros > nameLimit)
                            throw Failure::fromErrno(ENAMETOOLONG);
                        return c.txtChange->Text() + QString(std::max<qint64>(zeros, 0), QLatin1Char('0'))
                            + counter + QLatin1Char('.') + ExtName(old);
                    }};
    });
}

void BatchRename::SubtractPrefix()
{
    runMode([this] {
        // The prefix's length is taken once for the whole batch; the modal
        // confirmation keeps the box from changing before the walk starts.
        const qsizetype length = c.txtChange->Text().size();
        return Plan{prefixQuestion(QStringLiteral("=== SUBTRACT ==="), QStringLiteral("Subtract to all names in ")),
                    [this, length](int, const QString &old) -> std::optional<QString> {
                        if (old.left(length).toUpper() != c.txtChange->Text().toUpper())
                            return std::nullopt;
                        return old.mid(length);
                    }};
    });
}

void BatchRename::renameAll(const WantedName &wanted)
{
    s.StopFlag = false;
    const Outcome outcome = walkList(wanted);
    if (outcome == Outcome::Failed || outcome == Outcome::ProgramEnded)
        return;
    RefreshFiles(c);
    if (outcome == Outcome::Completed)
        c.txtChange->setFocus();
}

BatchRename::Outcome BatchRename::walkList(const WantedName &wanted)
{
    const BatchLock lock(*this);
    const auto showFailure = [this](const QString &text) { host.message(text); };
    const int count = c.File1->ListCount();
    for (int position = 0; position < count; ++position) {
        if (s.StopFlag)
            return Outcome::Stopped;
        c.File1->setListIndex(position);
        const QString old = c.File1->FileName();
        if (const std::optional<QString> name = wanted(position, old)) {
            // The probe is asked about the name that will be written, so a
            // file system that tells letter case apart cannot hide a clash.
            const std::optional<QString> free = UniqueName(s.CurFolder, fs::lowerName(*name), m_probe, showFailure);
            // Its failure has been shown; renaming onto no name would only
            // add a second, false one.
            if (!free)
                return Outcome::Failed;
            fs::Rename(s.CurFolder + old, s.CurFolder + fs::lowerName(*free));
        }
        host.runPendingEvents();
        if (host.programEnded())
            return Outcome::ProgramEnded;
    }
    return Outcome::Completed;
}

BatchRename::BatchLock::BatchLock(BatchRename &batch)
    : batch(batch)
    , focus(QApplication::focusWidget())
{
    batch.m_running = true;
    batch.setCommandsAvailable(false);
    batch.setShowingDelayed(true);
}

BatchRename::BatchLock::~BatchLock()
{
    batch.setShowingDelayed(false);
    batch.setCommandsAvailable(true);
    batch.m_running = false;
    if (focus)
        focus->setFocus();
}

void BatchRename::setCommandsAvailable(bool available)
{
    // Everything that would move the folder, re-read or change the list, or
    // change the prefix under the running batch.
    for (QWidget *command : std::initializer_list<QWidget *>{
             c.Drive1, c.Dir1, c.chkSys, c.cmdRefresh, c.cmdDelete, c.txtChange, c.cmdGoChange,
             c.txtFName, c.cmdRename})
        command->setEnabled(available);
    c.cmdStop->setVisible(!available);
    c.cmdStop->raise();
}

void BatchRename::setShowingDelayed(bool delayed)
{
    // Every step selects an entry and fills these boxes; the window follows
    // them a few times a second rather than drawing every file.
    c.File1->setFollowingDelayed(delayed);
    for (MemoBox *box : {c.txtFName, c.txtLongFName, c.txtText})
        box->setShowingDelayed(delayed);
}

} // namespace zol
