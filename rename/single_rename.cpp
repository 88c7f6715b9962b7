#include "rename/single_rename.h"

#include "fs/existence_probe.h"
#include "fs/file_identity.h"
#include "fs/journal_entry.h"
#include "fs/rename_entry.h"
#include "names/bare_name.h"
#include "names/encoding.h"
#include "names/failure.h"
#include "names/names.h"
#include "rename/journal_ending.h"

#include <QDateTime>

#include <QScopeGuard>

#include <cerrno>

namespace zol {

namespace {

const QString kWarningHeard = QStringLiteral("WARN! the name is taken");

// The names a file passes through while only the letter case of its name
// changes: "zol-case-1.tmp", "zol-case-2.tmp", ..., the first that is free.
constexpr int kPassingNames = 1000;

// Only blanks are trimmed: a tab typed into a name is the user's own.
QString trimBlanks(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == QLatin1Char(' '))
        ++first;
    while (last > first && text[last - 1] == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

} // namespace

void SingleRename::txtFName_Change()
{
    // The warning goes off at every change and may come back before it ends;
    // a screen reader hears only of how the change leaves it.
    const auto tellScreenReaders =
        qScopeGuard([this] { c.lblWarn->tell(c.lblWarn->text().isEmpty() ? QString() : kWarningHeard); });
    showWarning(c.lblWarn, false);
    c.txtFName->setText(ReplaceAll(c.txtFName->Text(), kLineBreak, QString()));
    const QString typed = c.txtFName->Text();
    const QString typedExt = ExtName(typed);
    // Equal as they stand, they are equal lowered; a batch selects each file
    // with its own extension.
    const bool keepsExtension =
        !c.chkExt->isChecked() || typedExt == s.CurExt || typedExt.toLower() == s.CurExt.toLower();
    s.NewName = keepsExtension ? typed : typed + QLatin1Char('.') + s.CurExt;
    c.txtLongFName->setText(s.CurFolder + s.NewName);
    if (typed == s.OldName)
        return;
    const QString target = s.CurFolder + s.NewName;
    // That name was refused just now and has been told: removing a line
    // break, or the one Enter puts in, is no new action to tell it again.
    if (target == m_refusedTarget)
        return;
    try {
        const bool taken = isNewNameTaken();
        m_refusedTarget.clear();
        if (taken)
            showWarning(c.lblWarn, true);
    } catch (const Failure &) {
        m_refusedTarget = target;
        throw;
    }
}

void SingleRename::txtFName_KeyPress(int keyCode)
{
    if (keyCode == kEnterKeyCode)
        cmdRename_Click();
}

void SingleRename::cmdRename_Click()
{
    // A name on disk may begin or end with blanks; only what the user typed
    // is trimmed, so a name left as it stands is never changed.
    if (c.txtFName->Text() != s.OldName)
        c.txtFName->setText(trimBlanks(c.txtFName->Text()));
    const int savedIndex = c.File1->ListIndex();
    if (const QString why = whyNotAName(s.NewName); !why.isEmpty())
        throw Failure(why);
    if (isNewNameTaken()) {
        host.beep();
        return;
    }
    if (c.chkConfirm->isChecked() && host.ask(QStringLiteral("Rename file?")) != Host::Answer::Yes)
        return;
    renameSelected();
    RefreshFiles(c);
    const int last = c.File1->ListCount() - 1;
    c.File1->setListIndex(std::min(savedIndex, last));
    c.txtFName->setText(QString());
    showOldName(c, s, QString());
    c.txtLongFName->setText(QString());
    c.File1->viewport()->update();
    selection.File1_Click();
}

bool SingleRename::isNewNameTaken() const
{
    // No file can hold what is no name; Rename says why.
    if (!whyNotAName(s.NewName).isEmpty())
        return false;
    return !fs::existenceProbe(s.CurFolder + s.NewName).isEmpty() && !isNewNameOwnName();
}

bool SingleRename::isNewNameOwnName() const
{
    if (s.NewName == s.OldName || s.NewName.compare(s.OldName, Qt::CaseInsensitive) != 0)
        return false;
    const std::optional<fs::FileIdentity> selected = fs::identityAt(s.CurFile);
    const std::optional<fs::FileIdentity> holder = fs::identityAt(s.CurFolder + s.NewName);
    if (!selected || !holder || !fs::isSameFile(*selected, *holder))
        return false;
    // Only a volume that ignores letter case finds the file under a spelling
    // that its folder does not list. One that lists the new spelling holds it
    // as another name: a hard link to the file, or (on a volume that keeps no
    // lasting identity, such as a share) a file that only looks the same.
    return !fs::listsExactName(s.CurFolder + s.NewName);
}

void SingleRename::renameSelected()
{
    const QString oldName = s.OldName;
    if (oldName.isEmpty() || oldName == c.txtFName->Text())
        return;
    // The names are taken from the values themselves, not from the full-name
    // box, as the box would show a line break in a folder's name as CR LF.
    JournalSession journal(JournalSession::Scope::OneFile,
                           {QDateTime::currentSecsSinceEpoch(), fs::kRename, s.CurFolder, {}, 0});
    const auto ended = [&](const fs::Ending &ending) { endJournal(host, journal, ending, QStringLiteral("This rename")); };
    try {
        const fs::RenamingFolder folder(s.CurFolder);
        if (isNewNameOwnName())
            changeCaseOnly(folder, journal);
        else
            journal.renameEntry(folder, oldName, s.NewName);
    } catch (const Failure &failure) {
        ended({fs::Ending::Kind::Failed, failure.text()});
        throw;
    }
    ended({fs::Ending::Kind::Done, {}});
}

void SingleRename::changeCaseOnly(const fs::RenamingFolder &folder, JournalSession &journal)
{
    // The volume matches names without regard to letter case, so no rename
    // that never replaces can give the file a new spelling of its own name.
    // It passes through a free name instead, and has a name at every moment.
    const QString passing = freePassingName();
    journal.renameEntry(folder, s.OldName, passing);
    try {
        journal.renameEntry(folder, passing, s.NewName);
    } catch (const Failure &failure) {
        try {
            journal.renameEntry(folder, passing, s.OldName);
        } catch (const Failure &) {
            throw Failure(failure.text() + QStringLiteral(" The file is now named %1.").arg(s.CurFolder + passing),
                          failure.errorNumber());
        }
        throw;
    }
}

QString SingleRename::freePassingName() const
{
    for (int n = 1; n <= kPassingNames; ++n) {
        const QString name = QStringLiteral("zol-case-%1.tmp").arg(n);
        if (!fs::identityAt(s.CurFolder + name))
            return name;
    }
    throw Failure::fromErrno(EEXIST);
}

} // namespace zol
