#include "rename/single_rename.h"

#include "fs/fs.h"
#include "names/encoding.h"
#include "names/failure.h"
#include "names/names.h"
#include "rename/rename_journal.h"

#include <QDateTime>

#include <QScopeGuard>

namespace zol {

namespace {

const QString kWarningHeard = QStringLiteral("WARN! the name is taken");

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
        const bool taken = !fs::existenceProbe(target).isEmpty();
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
    if (!fs::existenceProbe(s.CurFolder + s.NewName).isEmpty()) {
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

void SingleRename::renameSelected()
{
    const QString oldName = s.OldName;
    if (oldName.isEmpty() || oldName == c.txtFName->Text())
        return;
    // The full-name box shows CurFolder + NewName; the path is taken from the
    // values themselves, as the box would show a line break in a folder's name
    // as CR LF. CurFile is CurFolder + the old name, both set by the selection.
    RenameJournal journal(host, RenameJournal::Scope::OneFile,
                          {QDateTime::currentSecsSinceEpoch(), fs::kRename, s.CurFolder, {}, 0});
    journal.renaming(encodePath(oldName), 0, s.NewName);
    try {
        fs::renameEntry(s.CurFile, s.CurFolder + s.NewName, &journal);
    } catch (const Failure &failure) {
        journal.ended({fs::Ending::Kind::Failed, failure.text()});
        throw;
    }
    journal.ended({fs::Ending::Kind::Done, {}});
}

} // namespace zol
