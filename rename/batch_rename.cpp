#include "rename/batch_rename.h"

#include "fs/existence_probe.h"
#include "fs/places.h"
#include "fs/rename_entry.h"
#include "fs/volumes.h"
#include "names/bare_name.h"
#include "names/encoding.h"
#include "names/failure.h"
#include "names/names.h"
#include "rename/naming.h"

#include <QApplication>
#include <QDateTime>
#include <QScopeGuard>

#include <functional>

namespace zol {

namespace {

const QString kWindowsFolderRefused = QStringLiteral("Cant change filenames in Windows folder!");
const QString kSystemFolderRefused = QStringLiteral("Cant change filenames in Windows System folder!");

// The folder as the guard compares it: another spelling of a guarded folder
// (a link, "." or "..") is refused too.
bool isGuarded(const QString &folder, const QString &guard)
{
    return naming::sameGuardedFolder(fs::resolvedFolder(folder), fs::resolvedFolder(guard));
}

// The batch's text goes into every new name, so a text no name can hold is
// refused before the batch asks to start.
void checkTextInNames(const QString &text)
{
    if (const QString why = whyNotInName(text); !why.isEmpty())
        throw Failure(why);
}

} // namespace

void BatchRename::cmdGoChange_Click()
{
    if (m_running)
        return;
    if (isGuarded(s.CurFolder, host.guardedWindowsFolder())) {
        host.message(kWindowsFolderRefused);
        return;
    }
    if (isGuarded(s.CurFolder, host.guardedSystemFolder())) {
        host.message(kSystemFolderRefused);
        return;
    }
    RefreshFiles(c);
    if (c.optChange->isChecked())
        return ChangeNames();
    if (c.optAdd->isChecked())
        return AddPrefix();
    if (c.optSub->isChecked())
        return SubtractPrefix();
}

void BatchRename::txtChange_KeyPress(int keyCode)
{
    if (keyCode == kEnterKeyCode)
        cmdGoChange_Click();
}

void BatchRename::cmdStop_Click()
{
    s.StopFlag = true;
}

bool BatchRename::hasWork()
{
    if (c.File1->ListCount() != 0 && !c.txtChange->Text().isEmpty())
        return true;
    host.message(QStringLiteral("No files or Data missing!"));
    return false;
}

void BatchRename::runMode(const std::function<Plan()> &prepare)
{
    if (!hasWork())
        return;
    const Plan plan = prepare();
    if (host.ask(plan.question) != Host::Answer::Yes)
        return;
    renameAll(plan);
}

QString BatchRename::prefixQuestion(const QString &title, const QString &action) const
{
    return title + kLineBreak + action + s.CurFolder + kLineBreak + QStringLiteral("the prefix \u00BB")
        + c.txtChange->Text() + QStringLiteral("\u00AB ?");
}

void BatchRename::AddPrefix()
{
    runMode([this] {
        checkTextInNames(c.txtChange->Text());
        return Plan{prefixQuestion(QStringLiteral("=== ADD ==="), QStringLiteral("Add to all names in ")),
                    [this](int, const QString &old) -> std::optional<QString> {
                        return naming::added(c.txtChange->Text(), old);
                    },
                    fs::kAdd};
    });
}

void BatchRename::ChangeNames()
{
    runMode([this] {
        checkTextInNames(c.txtChange->Text());
        const naming::DigitCount digits = naming::digitCount(c.txtDigits->Text());
        if (digits.reset)
            c.txtDigits->setText(QString::number(digits.width));
        const qint64 longestName = fs::longestName(s.CurFolder);
        const QString question = QStringLiteral("=== CHANGE ===") + kLineBreak
            + QStringLiteral("Change all names in ") + s.CurFolder + kLineBreak + QStringLiteral("to \u00BB")
            + c.txtChange->Text() + QStringLiteral("\u00AB + counter?") + kLineBreak
            + QStringLiteral("Digits: ") + c.txtDigits->Text();
        return Plan{question, [this, width = digits.width, longestName](int position, const QString &old)
                        -> std::optional<QString> {
                        return naming::changed(c.txtChange->Text(), width, position, old, longestName);
                    },
                    fs::kChange};
    });
}

void BatchRename::SubtractPrefix()
{
    runMode([this] {
        // The prefix's length is taken once for the whole batch; the modal
        // confirmation keeps the box from changing before the walk starts.
        const qsizetype length = c.txtChange->Text().size();
        return Plan{prefixQuestion(QStringLiteral("=== SUBTRACT ==="), QStringLiteral("Subtract to all names in ")),
                    [this, length](int, const QString &old) {
                        return naming::subtracted(c.txtChange->Text().left(length), old);
                    },
                    fs::kSubtract};
    });
}

void BatchRename::renameAll(const Plan &plan)
{
    s.StopFlag = false;
    RenameJournal journal(host, m_journalling ? RenameJournal::Scope::Batch : RenameJournal::Scope::None,
                          {QDateTime::currentSecsSinceEpoch(), plan.mode, s.CurFolder, c.txtChange->Text(), 0});
    Outcome outcome = Outcome::Failed;
    try {
        outcome = walkList(plan.wanted, journal);
    } catch (const Failure &failure) {
        journal.ended({fs::Ending::Kind::Failed, failure.text()});
        throw;
    }
    switch (outcome) {
    case Outcome::Completed:
        journal.ended({fs::Ending::Kind::Done, {}});
        break;
    case Outcome::Failed:
        journal.ended({fs::Ending::Kind::Failed, m_shownFailure});
        return;
    case Outcome::Stopped:
    case Outcome::ProgramEnded:
        journal.ended({fs::Ending::Kind::Stopped, {}});
        break;
    }
    if (outcome == Outcome::ProgramEnded)
        return;
    RefreshFiles(c);
    if (outcome == Outcome::Completed)
        c.txtChange->setFocus();
}

BatchRename::Outcome BatchRename::walkList(const WantedName &wanted, RenameJournal &journal)
{
    const BatchLock lock(*this);
    const fs::RenamingFolder folder(s.CurFolder);
    // The folder opened is the one the files land in: it is checked again
    // by what it is, as its path may lead elsewhere by now, or reach a
    // guarded folder by a way the paths do not show (a bind mount).
    if (folder.isFolder(host.guardedWindowsFolder()))
        throw Failure(kWindowsFolderRefused);
    if (folder.isFolder(host.guardedSystemFolder()))
        throw Failure(kSystemFolderRefused);
    s.WalkedFolder = &folder;
    const auto walked = qScopeGuard([this] { s.WalkedFolder = nullptr; });
    const int count = c.File1->ListCount();
    for (int position = 0; position < count; ++position) {
        if (s.StopFlag)
            return Outcome::Stopped;
        c.File1->setListIndex(position);
        const std::optional<QString> name = wanted(position, c.File1->FileName());
        if (name && !renameSelected(folder, *name, journal))
            return Outcome::Failed;
        host.runPendingEvents();
        if (host.programEnded())
            return Outcome::ProgramEnded;
    }
    return Outcome::Completed;
}

bool BatchRename::renameSelected(const fs::RenamingFolder &folder, const QString &name, RenameJournal &journal)
{
    const auto showFailure = [this](const QString &text) {
        m_shownFailure = text;
        host.message(text);
    };
    // The name that will be written is the one made free, so a file system
    // that tells letter case apart cannot hide a clash.
    const QString lowered = lowerName(name);
    const char *old = c.File1->FileNameBytes();
    const quint64 inode = c.File1->FileInode();
    // An empty name is no name a rename could be refused on; the probe
    // answers for it.
    if (m_probe || lowered.isEmpty()) {
        const std::optional<QString> free =
            UniqueName(s.CurFolder, lowered, m_probe ? m_probe : fs::literalProbe, showFailure);
        // Its failure has been shown; renaming onto no name would only add
        // a second, false one.
        if (!free)
            return false;
        const QString newName = lowerName(*free);
        journal.renaming(old, inode, newName);
        fs::renameEntry(s.CurFolder, c.File1->FileName(), newName, &journal);
        return true;
    }
    const auto takenByFile = [&](const QString &candidate) {
        journal.renaming(old, inode, candidate);
        return fs::renameIfFree(folder, old, candidate, &journal) ? QString() : candidate;
    };
    // Through a reference, the probe is handed over without an allocation.
    return UniqueName(QString(), lowered, std::ref(takenByFile), showFailure).has_value();
}

BatchRename::BatchLock::BatchLock(BatchRename &batch)
    : batch(batch)
    , focus(QApplication::focusWidget())
{
    batch.m_running = true;
    batch.setCommandsAvailable(false);
    batch.c.display->setDelaying(true);
}

BatchRename::BatchLock::~BatchLock()
{
    batch.c.display->setDelaying(false);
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

} // namespace zol
