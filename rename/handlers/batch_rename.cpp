#include "rename/handlers/batch_rename.h"

#include "fs/journal_entry.h"
#include "fs/places.h"
#include "fs/volumes.h"
#include "names/bare_name.h"
#include "names/encoding.h"
#include "names/failure.h"
#include "names/names.h"
#include "rename/batch_engine.h"
#include "rename/handlers/journal_ending.h"
#include "rename/naming.h"

#include <QApplication>
#include <QDateTime>
#include <QScopeGuard>

#include <functional>

namespace zol {

namespace {

// Made before any translator is there; translated where they are shown.
const char *const kWindowsFolderRefused = QT_TRANSLATE_NOOP("BatchRename", "Cant change filenames in Windows folder!");
const char *const kSystemFolderRefused =
    QT_TRANSLATE_NOOP("BatchRename", "Cant change filenames in Windows System folder!");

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
        host.message(tr(kWindowsFolderRefused));
        return;
    }
    if (isGuarded(s.CurFolder, host.guardedSystemFolder())) {
        host.message(tr(kSystemFolderRefused));
        return;
    }
    RefreshFiles(c, s);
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
    host.message(tr("No files or Data missing!"));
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

QString BatchRename::prefixQuestion(const QString &question) const
{
    return question.arg(s.CurFolder, c.txtChange->Text());
}

void BatchRename::AddPrefix()
{
    runMode([this] {
        const QString prefix = c.txtChange->Text();
        checkTextInNames(prefix);
        WantedName wanted{[prefix](int, const QString &old) -> std::optional<QString> {
                              return naming::added(prefix, old);
                          },
                          {}};
        if (const std::optional<QByteArray> ascii = naming::asciiText(prefix)) {
            wanted.ascii = [ascii = *ascii](int, const char *old, QByteArray &out) {
                return naming::addedAscii(ascii, old, out);
            };
        }
        return Plan{prefixQuestion(tr("=== ADD ===\r\nAdd to all names in %1\r\nthe prefix \u00BB%2\u00AB ?")),
                    std::move(wanted), fs::kAdd};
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
        const QString question =
            tr("=== CHANGE ===\r\nChange all names in %1\r\nto \u00BB%2\u00AB + counter?\r\nDigits: %3")
                .arg(s.CurFolder, c.txtChange->Text(), c.txtDigits->Text());
        const QString text = c.txtChange->Text();
        WantedName wanted{[text, width = digits.width, longestName](int position,
                                                                   const QString &old) -> std::optional<QString> {
                              return naming::changed(text, width, position, old, longestName);
                          },
                          {}};
        if (const std::optional<QByteArray> ascii = naming::asciiText(text)) {
            wanted.ascii = [ascii = *ascii, width = digits.width, longestName](int position, const char *old,
                                                                              QByteArray &out) {
                return naming::changedAscii(ascii, width, position, old, longestName, out);
            };
        }
        return Plan{question, std::move(wanted), fs::kChange};
    });
}

void BatchRename::SubtractPrefix()
{
    runMode([this] {
        // The prefix is taken once for the whole batch; the modal
        // confirmation keeps the box from changing before the walk starts.
        return Plan{prefixQuestion(
                        tr("=== SUBTRACT ===\r\nSubtract to all names in %1\r\nthe prefix \u00BB%2\u00AB ?")),
                    {[prefix = c.txtChange->Text()](int, const QString &old) {
                         return naming::subtracted(prefix, old);
                     },
                     {}},
                    fs::kSubtract};
    });
}

void BatchRename::renameAll(const Plan &plan)
{
    s.StopFlag = false;
    JournalSession journal(JournalSession::Scope::Batch,
                           {QDateTime::currentSecsSinceEpoch(), plan.mode, s.CurFolder, c.txtChange->Text(), 0});
    const auto ended = [&](const fs::Ending &ending) { endJournal(host, journal, ending); };
    const Outcome outcome = walkList(plan.wanted, journal);
    switch (outcome) {
    case Outcome::Completed:
        ended({fs::Ending::Kind::Done, {}});
        break;
    case Outcome::Failed:
        ended({fs::Ending::Kind::Failed, m_shownFailure});
        return;
    case Outcome::Stopped:
    case Outcome::ProgramEnded:
        ended({fs::Ending::Kind::Stopped, {}});
        break;
    }
    if (outcome == Outcome::ProgramEnded)
        return;
    RefreshFiles(c, s);
    if (outcome == Outcome::Completed)
        c.txtChange->setFocus();
}

BatchRename::Outcome BatchRename::walkList(const WantedName &wanted, JournalSession &journal)
{
    const BatchLock lock(*this);
    int position = -1; // the file being renamed, once the walk has begun
    try {
        return renameEach(wanted, journal, position);
    } catch (const Failure &failure) {
        // The file that failed is the one selected, and the renames made
        // are on the disk while the message waits.
        if (position >= 0)
            c.File1->setListIndex(position);
        m_shownFailure = failure.text();
        journal.flush();
        host.message(m_shownFailure);
        return Outcome::Failed;
    }
}

BatchRename::Outcome BatchRename::renameEach(const WantedName &wanted, JournalSession &journal, int &position)
{
    const fs::RenamingFolder folder(s.CurFolder);
    // The folder opened is the one the files land in: it is checked again
    // by what it is, as its path may lead elsewhere by now, or reach a
    // guarded folder by a way the paths do not show (a bind mount).
    if (folder.isFolder(host.guardedWindowsFolder()))
        throw Failure(tr(kWindowsFolderRefused));
    if (folder.isFolder(host.guardedSystemFolder()))
        throw Failure(tr(kSystemFolderRefused));
    BatchEngine engine(s.Files, folder, wanted, journal);
    s.WalkedFolder = &folder;
    const auto walked = qScopeGuard([this] { s.WalkedFolder = nullptr; });
    const int last = engine.count() - 1;
    for (position = 0; position <= last; ++position) {
        if (s.StopFlag)
            return Outcome::Stopped;
        // The list selects the file being renamed, and the boxes and the
        // preview show it, whenever the window can be seen or asked: when
        // pending events run, a drawing among them, and for the file that
        // stays shown when the batch ends. The files in between pass
        // unseen, so no preview is read for them.
        const bool eventsDue = host.pendingEventsDue();
        if (eventsDue || position == last)
            c.File1->setListIndex(position);
        engine.renameAt(position);
        if (!eventsDue)
            continue;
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
