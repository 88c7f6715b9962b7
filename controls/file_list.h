#pragma once

#include "controls/display_delay.h"
#include "fs/name_list.h"

#include <QAbstractListModel>
#include <QListView>

#include <memory>

namespace zol {

// A name as the lists draw it: line breaks, tabs and the bidirectional
// controls become visible marks, so that no name is cut short or poses as
// another; other control characters become a middle dot. What is drawn is
// never used as the name.
QString shownName(const QString &name);

// The names of one folder's files; the display role draws them with shownName().
class FileNamesModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    // Shows names, shared with whoever read them; none shows no names.
    void setNames(std::shared_ptr<const fs::NameList> names);
    QString nameAt(int row) const { return (*m_names)[row]; }
    const char *bytesAt(int row) const { return m_names->bytesAt(row); }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    std::shared_ptr<const fs::NameList> m_names;
};

// The list of the files of one folder, as read by whoever shows them here.
// Setting the index in code, or the user selecting an entry, raises Click at
// once; showing files anew clears the selection without raising it. Taking
// the focus selects nothing: the user acts on a file only once they have
// chosen it.
class FileList : public QListView {
    Q_OBJECT
public:
    explicit FileList(QWidget *parent = nullptr);

    QString Path() const { return m_path; }
    // Points the list at folder (ending in "/") and shows its files as
    // listed a moment ago. The list shares them rather than copying them.
    void setPath(const QString &folder, std::shared_ptr<const fs::NameList> files);

    int ListCount() const { return m_model.rowCount(); }
    int ListIndex() const;
    void setListIndex(int index);
    // The bare name of the selected entry; empty when none is selected.
    QString FileName() const;
    // The same name's bytes as the folder gave them, ending in a NUL; null
    // when none is selected.
    const char *FileNameBytes() const;

    // The list highlights and scrolls to the selected entry through display,
    // which may delay it (see DisplayDelay); the index and Click are never
    // delayed.
    void setDisplayDelay(DisplayDelay *display) { m_display = display; }

Q_SIGNALS:
    void Click();

protected:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    void followSelected();

    FileNamesModel m_model;
    QString m_path;
    bool isDelaying() const { return m_display && m_display->isDelaying(); }

    DisplayDelay *m_display = nullptr;
    int m_delayedRow = -1; // the index while the view's current entry waits to follow it
};

} // namespace zol
