#include "ui/controls/file_list.h"

#include <QItemSelectionModel>

namespace zol {

void FileNamesModel::setNames(std::vector<QString> names)
{
    beginResetModel();
    m_names = std::move(names);
    endResetModel();
}

int FileNamesModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_names.size());
}

QVariant FileNamesModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    return nameAt(index.row());
}

FileList::FileList(QWidget *parent)
    : QListView(parent)
{
    // Every row has the same height, which keeps a folder of 100,000 files
    // as quick to show as to read.
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setModel(&m_model);
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, &FileList::Click);
}

void FileList::setPath(const QString &folder)
{
    read(folder);
    m_path = folder;
}

void FileList::Refresh()
{
    read(m_path);
}

void FileList::read(const QString &folder)
{
    std::vector<QString> names = fs::ListFiles(folder, m_listed);
    m_model.setNames(std::move(names));
}

int FileList::ListIndex() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() : -1;
}

void FileList::setListIndex(int index)
{
    if (index == ListIndex())
        return;
    if (index < 0 || index >= ListCount()) {
        selectionModel()->clear();
        return;
    }
    setCurrentIndex(m_model.index(index));
}

QString FileList::FileName() const
{
    const int index = ListIndex();
    return index < 0 ? QString() : m_model.nameAt(index);
}

void FileList::setListed(fs::ListedAttributes listed)
{
    m_listed = listed;
    Refresh();
}

} // namespace zol
