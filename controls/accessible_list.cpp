#include "controls/accessible_list.h"

#include <QAbstractItemModel>
#include <QAccessibleWidget>
#include <QItemSelectionModel>
#include <QListView>
#include <QPointer>

#include <algorithm>
#include <map>
#include <vector>

namespace zol {

namespace {

// One entry of a list, by its row; everything it reports is read afresh.
class EntryAccessible : public QAccessibleInterface {
public:
    EntryAccessible(QListView *view, int row)
        : m_view(view), m_row(row)
    {
    }

    bool isValid() const override { return m_view && m_row >= 0 && m_row < m_view->model()->rowCount(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_view ? m_view->window()->windowHandle() : nullptr; }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_view); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    void setText(QAccessible::Text, const QString &) override {}
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    int row() const { return m_row; }

    QString text(QAccessible::Text which) const override
    {
        if (which != QAccessible::Name || !isValid())
            return {};
        return index().data(Qt::DisplayRole).toString();
    }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect entry = m_view->visualRect(index());
        return QRect(m_view->viewport()->mapToGlobal(entry.topLeft()), entry.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid())
            return state;
        state.selectable = true;
        state.focusable = true;
        state.selected = m_view->selectionModel()->isSelected(index());
        state.focused = m_view->hasFocus() && m_view->currentIndex() == index();
        state.invisible = !m_view->viewport()->rect().intersects(m_view->visualRect(index()));
        return state;
    }

private:
    QModelIndex index() const { return m_view->model()->index(m_row, 0); }

    QPointer<QListView> m_view;
    int m_row;
};

// The list, whose children are its entries. The entries are made as a
// screen reader asks for them, and dropped whenever the rows change.
class ListAccessible : public QAccessibleWidget {
public:
    explicit ListAccessible(QListView *view)
        : QAccessibleWidget(view, QAccessible::List)
    {
        const QAbstractItemModel *model = view->model();
        const auto drop = [this] { dropEntries(); };
        m_watches = {
            QObject::connect(model, &QAbstractItemModel::modelReset, view, drop),
            QObject::connect(model, &QAbstractItemModel::rowsInserted, view, drop),
            QObject::connect(model, &QAbstractItemModel::rowsRemoved, view, drop),
            QObject::connect(model, &QAbstractItemModel::rowsMoved, view, drop),
            QObject::connect(model, &QAbstractItemModel::layoutChanged, view, drop),
        };
    }

    ~ListAccessible() override
    {
        for (const QMetaObject::Connection &watch : m_watches)
            QObject::disconnect(watch);
        dropEntries();
    }

    int childCount() const override { return view()->model()->rowCount(); }

    QAccessibleInterface *child(int row) const override
    {
        if (row < 0 || row >= childCount())
            return nullptr;
        const auto known = m_entries.find(row);
        if (known != m_entries.end())
            return QAccessible::accessibleInterface(known->second);
        auto *entry = new EntryAccessible(view(), row);
        m_entries.emplace(row, QAccessible::registerAccessibleInterface(entry));
        return entry;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const auto *entry = dynamic_cast<const EntryAccessible *>(child);
        return entry && entry->parent() == this ? entry->row() : -1;
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QModelIndex at = view()->indexAt(view()->viewport()->mapFromGlobal(QPoint(x, y)));
        return at.isValid() ? child(at.row()) : nullptr;
    }

    QAccessibleInterface *focusChild() const override
    {
        const QModelIndex current = view()->currentIndex();
        return view()->hasFocus() && current.isValid() ? child(current.row()) : nullptr;
    }

private:
    QListView *view() const { return static_cast<QListView *>(widget()); }

    void dropEntries()
    {
        for (const auto &[row, id] : m_entries)
            QAccessible::deleteAccessibleInterface(id);
        m_entries.clear();
    }

    mutable std::map<int, QAccessible::Id> m_entries;
    std::vector<QMetaObject::Connection> m_watches;
};

std::vector<const QMetaObject *> &listClasses()
{
    static std::vector<const QMetaObject *> classes;
    return classes;
}

QAccessibleInterface *accessibleList(const QString &className, QObject *object)
{
    for (const QMetaObject *listClass : listClasses()) {
        if (className == QLatin1String(listClass->className()))
            return new ListAccessible(static_cast<QListView *>(object));
    }
    return nullptr;
}

} // namespace

void tellEntriesFocusedOnlyWithTheList(const QMetaObject &listClass)
{
    std::vector<const QMetaObject *> &classes = listClasses();
    if (std::find(classes.begin(), classes.end(), &listClass) != classes.end())
        return;
    if (classes.empty())
        QAccessible::installFactory(accessibleList);
    classes.push_back(&listClass);
}

} // namespace zol
