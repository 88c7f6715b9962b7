#include "rename/handlers/file_selection.h"

#include "fs/file_start.h"
#include "fs/renaming_folder.h"
#include "rename/folder_ahead.h"
#include "names/names.h"

#include <optional>

namespace zol {

namespace {

constexpr qint64 kPreviewLimit = 500;

bool isShownControl(char32_t code)
{
    return code == U'\t' || code == U'\r' || code == U'\n';
}

// The first bytes of a file as the content box shows them: valid UTF-8 as
// such, control characters other than tab, CR and LF as a visible mark.
QString previewText(const QByteArray &bytes)
{
    QString text = QString::fromUtf8(bytes);
    for (QChar &ch : text) {
        const char16_t code = ch.unicode();
        if ((code < 0x20 && !isShownControl(code)) || code == 0x7F)
            ch = QChar(0x00B7); // a middle dot marks a byte that has no picture
    }
    return text;
}

} // namespace

void FileSelection::File1_Click()
{
    const QString selected = c.File1->FileName();
    s.CurExt = ExtName(selected);
    showOldName(c, s, selected);
    c.txtFName->setText(selected);
    s.CurFile = s.CurFolder + selected;
    c.txtLongFName->setText(s.CurFile);
    if (!c.chkTxt->isChecked())
        return;
    showPreview();
}

void FileSelection::showPreview()
{
    // While a batch walks the folder, its files are read through the folder
    // it holds open, as they are renamed.
    std::optional<fs::RenamingFolder> opened;
    const fs::RenamingFolder &folder = s.WalkedFolder ? *s.WalkedFolder : opened.emplace(s.CurFolder);
    c.txtText->setText(previewText(fs::readStart(folder, c.File1->FileNameBytes(), kPreviewLimit)));
}

void FileSelection::cmdDelete_Click()
{
    // The file asked about is the one removed.
    const qsizetype slash = s.CurFile.lastIndexOf(QLatin1Char('/'));
    const FolderAhead folder(s.CurFile.left(slash + 1));
    if (host.ask(tr("DELETE FILE?\r\n%1").arg(s.CurFile)) != Host::Answer::Yes)
        return;
    folder.held().remove(s.CurFile.mid(slash + 1));
    RefreshFiles(c, s);
}

} // namespace zol
