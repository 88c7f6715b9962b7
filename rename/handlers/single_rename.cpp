#include "rename/handlers/single_rename.h"

#include "fs/file_identity.h"
#include "fs/journal_entry.h"
#include "fs/rename_entry.h"
#include "names/bare_name.h"
#include "names/encoding.h"
#include "names/failure.h"
#include "names/names.h"
#include "rename/handlers/journal_ending.h"

#include <QDateTime>

#include <QScopeGuard>

#include <algorithm>
#include <cerrno>

namespace zol {

namespace {

// Made before any translator is there; translated where it is told.
const char *const kWarningHeard = QT_TRANSLATE_NOOP("SingleRename", "WARN! the name is taken");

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
        qScopeGuard([this] { c.lblWarn->tell(c.lblWarn->text().isEmpty() ? QString() : tr(kWarningHeard)); });
    c.lblWarn->showWarning(false);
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
    // The warning is asked after every key: a name the volume refuses (one
    // grown too long for it halfway through the typing) is taken by no file,
    // and the rename tells why once the user asks for it. A message box here
    // would take the focus, and the keys typed after it, from the name box.
    // No folder is held open while the user types: the check opens it for
    // the question alone.
    try {
        if (isNewNameTaken(FolderAhead(s.CurFolder)))
            c.lblWarn->showWarning(true);
    } catch (const Failure &) {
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
    if (hidesTheFileUnasked())
        throw Failure(tr("The new name %1 has no name before its extension, so the file would be hidden. "
                         "Type a name, or turn \"Chek Extension\" off to give the file a name that "
                         "begins with a dot.")
                          .arg(shellQuoted(s.NewName)));
    // The check, the question and the rename are of one folder.
    const FolderAhead folder(s.CurFolder);
    if (isNewNameTaken(folder)) {
        host.beep();
        return;
    }
    if (c.chkConfirm->isChecked() && host.ask(tr("Rename file?")) != Host::Answer::Yes)
        return;
    renameSelected(folder);
    RefreshFiles(c, s);
    const int last = c.File1->ListCount() - 1;
    c.File1->setListIndex(std::min(savedIndex, last));
    c.txtFName->setText(QString());
    showOldName(c, s, QString());
    c.txtLongFName->setText(QString());
    c.File1->viewport()->update();
    selection.File1_Click();
}

bool SingleRename::hidesTheFileUnasked() const
{
    // Only a file being renamed gets the name; with the old extension kept,
    // a name typed empty, blank or as dots is no leading dot typed on purpose.
    if (!c.chkExt->isChecked() || s.OldName.isEmpty() || c.txtFName->Text() == s.OldName)
        return false;
    if (!s.NewName.startsWith(QLatin1Char('.')))
        return false;
    const QString base = BaseName(s.NewName);
    return std::all_of(base.begin(), base.end(),
                       [](QChar ch) { return ch == QLatin1Char(' ') || ch == QLatin1Char('.'); });
}

bool SingleRename::isNewNameTaken(const FolderAhead &folder) const
{
    // No file can hold what is no name, nor a name of a folder that is not
    // there; Rename says why.
    if (!whyNotAName(s.NewName).isEmpty() || folder.isMissing())
        return false;
    return !folder.held().existenceProbe(s.NewName).isEmpty() && !isNewNameOwnName(folder.held());
}

bool SingleRename::isNewNameOwnName(const fs::RenamingFolder &folder) const
{
    if (s.NewName == s.OldName || s.NewName.compare(s.OldName, Qt::CaseInsensitive) != 0)
        return false;
    const std::optional<fs::FileIdentity> selected = folder.identityOf(s.OldName);
    const std::optional<fs::FileIdentity> holder = folder.identityOf(s.NewName);
    if (!selected || !holder || !fs::isSameFile(*selected, *holder))
        return false;
    // Only a volume that ignores letter case finds the file under a spelling
    // that its folder does not list. One that lists the new spelling holds it
    // as another name: a hard link to the file, or (on a volume that keeps no
    // lasting identity, such as a share) a file that only looks the same.
    return !folder.listsExactName(s.NewName);
}

void SingleRename::renameSelected(const FolderAhead &ahead)
{
    const QString oldName = s.OldName;
    if (oldName.isEmpty() || oldName == c.txtFName->Text())
        return;
    // The names are taken from the values themselves, not from the full-name
    // box, as the box would show a line break in a folder's name as CR LF.
    JournalSession journal(JournalSession::Scope::OneFile,
                           {QDateTime::currentSecsSinceEpoch(), fs::kRename, s.CurFolder, {}, 0});
    const auto ended = [&](const fs::Ending &ending) { endJournal(host, journal, ending); };
    try {
        const fs::RenamingFolder &folder = ahead.held();
        if (isNewNameOwnName(folder))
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
    const QString passing = freePassingName(folder);
    journal.renameEntry(folder, s.OldName, passing);
    try {
        journal.renameEntry(folder, passing, s.NewName);
    } catch (const Failure &failure) {
        try {
            journal.renameEntry(folder, passing, s.OldName);
        } catch (const Failure &) {
            throw Failure(tr("%1 The file is now named %2.").arg(failure.text(), s.CurFolder + passing),
                          failure.errorNumber());
        }
        throw;
    }
}

QString SingleRename::freePassingName(const fs::RenamingFolder &folder) const
{
    for (int n = 1; n <= kPassingNames; ++n) {
        const QString name = QStringLiteral("zol-case-%1.tmp").arg(n);
        if (!folder.identityOf(name))
            return name;
    }
    throw Failure::fromErrno(EEXIST);
}

} // namespace zol
