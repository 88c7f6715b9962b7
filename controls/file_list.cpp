#include "controls/file_list.h"

#include "controls/accessible_list.h"
#include "platform/host.h"

#include <QItemSelectionModel>

#include <utility>

namespace zol {

namespace {

bool isBidiControl(char16_t code)
{
    return (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
}

} // namespace

QString shownName(const QString &name)
{
    QString shown;
    shown.reserve(name.size());
    for (const QChar ch : name) {
        const char16_t code = ch.unicode();
        if (code == u'\n')
            shown += QChar(0x21B5); // downwards arrow with corner leftwards
        else if (code == u'\r')
            shown += QChar(0x23CE); // return symbol
        else if (code == u'\t')
            shown += QChar(0x2192); // rightwards arrow
        else if (isBidiControl(code))
            shown += QStringLiteral("<U+%1>").arg(uint(code), 4, 16, QLatin1Char('0')).toUpper();
        else if (code < 0x20 || code == 0x7F)
            shown += QChar(0x00B7); // middle dot, as the preview marks a control byte
        else
            shown += ch;
    }
    return shown;
}

void FileNamesModel::setNames(std::shared_ptr<const fs::NameList> names)
{
    beginResetModel();
    m_names = std::move(names);
    endResetModel();
}

int FileNamesModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || !m_names ? 0 : static_cast<int>(m_names->size());
}

QVariant FileNamesModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    return shownName(nameAt(index.row()));
}

FileList::FileList(QWidget *parent)
    : QListView(parent)
{
    tellEntriesFocusedOnlyWithTheList(staticMetaObject);
    // Every row has the same height, which keeps a folder of 100,000 files
    // as quick to show as to read.
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setModel(&m_model);
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, &FileList::Click);
}

void FileList::setPath(const QString &folder, std::shared_ptr<const fs::NameList> files)
{
    m_delayedRow = -1;
    m_model.setNames(std::move(files));
    m_path = folder;
}

int FileList::ListIndex() const
{
    if (m_delayedRow >= 0)
        return m_delayedRow;
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() : -1;
}

void FileList::setListIndex(int index)
{
    if (index == ListIndex())
        return;
    if (index < 0 || index >= ListCount()) {
        m_delayedRow = -1;
        selectionModel()->clear();
        return;
    }
    if (!isDelaying()) {
        setCurrentIndex(m_model.index(index));
        return;
    }
    // Only the index moves now, and Click is raised for it; the view's
    // current entry, its highlight and the scrolling follow it when the
    // display catches up.
    m_delayedRow = index;
    m_display->draw(this, [this] { followSelected(); });
    Q_EMIT Click();
}

void FileList::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    // While the display is delayed, the list draws the move when it catches up.
    if (!isDelaying())
        QListView::currentChanged(current, previous);
}

void FileList::focusInEvent(QFocusEvent *event)
{
    // Qt's views make their first entry current when they get the focus with
    // none (by Tab, a click on the window, a message box closing), which
    // would raise Click for a file nobody chose; then the focus frame alone
    // shows, and the first key that moves picks an entry.
    if (currentIndex().isValid()) {
        QListView::focusInEvent(event);
        return;
    }
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
}

void FileList::followSelected()
{
    if (m_delayedRow >= 0) {
        // Click was raised when the index moved.
        const QSignalBlocker quiet(selectionModel());
        selectionModel()->setCurrentIndex(m_model.index(std::exchange(m_delayedRow, -1)), QItemSelectionModel::NoUpdate);
    }
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return;
    selectionModel()->select(current, QItemSelectionModel::ClearAndSelect);
    scrollTo(current);
    viewport()->update();
}

QString FileList::FileName() const
{
    const int index = ListIndex();
    return index < 0 ? QString() : m_model.nameAt(index);
}

const char *FileList::FileNameBytes() const
{
    const int index = ListIndex();
    return index < 0 ? nullptr : m_model.bytesAt(index);
}

} // namespace zol
