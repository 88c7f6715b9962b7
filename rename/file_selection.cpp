#include "rename/file_selection.h"

#include "fs/delete_entry.h"
#include "fs/file_start.h"
#include "names/names.h"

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
    const QByteArray start = s.WalkedFolder ? fs::readStart(*s.WalkedFolder, c.File1->FileNameBytes(), kPreviewLimit)
                                            : fs::readStart(s.CurFile, kPreviewLimit);
    c.txtText->setText(previewText(start));
}

void FileSelection::cmdDelete_Click()
{
    if (host.ask(QStringLiteral("DELETE FILE?") + kLineBreak + s.CurFile) != Host::Answer::Yes)
        return;
    fs::deleteEntry(s.CurFile);
    RefreshFiles(c);
}

} // namespace zol
