#include "controls/folder_lists.h"

#include "controls/accessible_list.h"
#include "controls/file_list.h"
#include "fs/volumes.h"
#include "names/names.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QStyle>

namespace zol {

namespace {

QStringList pathParts(const QString &path)
{
    return path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

// Qt names a combo box on Linux by the text it shows, which would announce
// the drive list as "/" rather than as what it is: it is named as the other
// controls are, and the drive it shows is its value.
class DriveListAccessible : public QAccessibleWidget {
public:
    explicit DriveListAccessible(DriveList *list)
        : QAccessibleWidget(list, QAccessible::ComboBox)
    {
    }

    QString text(QAccessible::Text which) const override
    {
        if (which == QAccessible::Value)
            return static_cast<const DriveList *>(widget())->Drive();
        return QAccessibleWidget::text(which);
    }
};

QAccessibleInterface *accessibleDriveList(const QString &className, QObject *object)
{
    if (className != QLatin1String(DriveList::staticMetaObject.className()))
        return nullptr;
    return new DriveListAccessible(static_cast<DriveList *>(object));
}

} // namespace

DirList::DirList(QWidget *parent)
    : QListWidget(parent)
{
    tellEntriesFocusedOnlyWithTheList(staticMetaObject);
    connect(this, &QListWidget::itemActivated, this,
            [this](QListWidgetItem *item) { openRow(row(item)); });
}

void DirList::setPath(const QString &folder, const std::vector<QString> &subfolders)
{
    QString path = folder;
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    fill(path, subfolders);
    if (path == m_path)
        return;
    m_path = path;
    Q_EMIT Change();
}

void DirList::fill(const QString &path, const std::vector<QString> &subfolders)
{
    const QIcon openIcon = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closedIcon = style()->standardIcon(QStyle::SP_DirClosedIcon);
    clear();
    const QStringList parts = pathParts(path);
    addItem(new QListWidgetItem(openIcon, QStringLiteral("/")));
    for (qsizetype i = 0; i < parts.size(); ++i)
        addItem(new QListWidgetItem(openIcon, QString(2 * (i + 1), QLatin1Char(' ')) + shownName(parts[i])));
    m_depth = static_cast<int>(parts.size()) + 1;
    const QString indent(2 * m_depth, QLatin1Char(' '));
    for (const QString &name : subfolders) {
        auto *entry = new QListWidgetItem(closedIcon, indent + shownName(name));
        entry->setData(Qt::UserRole, name);
        addItem(entry);
    }
    setCurrentRow(m_depth - 1);
}

QString DirList::folderAt(int row) const
{
    if (row >= m_depth)
        return asFolder(m_path) + item(row)->data(Qt::UserRole).toString();
    const QStringList parts = pathParts(m_path).mid(0, row);
    return QLatin1Char('/') + parts.join(QLatin1Char('/'));
}

void DirList::openRow(int row)
{
    if (row < 0)
        return;
    Q_EMIT OpenRequested(folderAt(row));
}

void DirList::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        openRow(currentRow());
        return;
    }
    QListWidget::keyPressEvent(event);
}

DriveList::DriveList(QWidget *parent)
    : QComboBox(parent)
{
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(accessibleDriveList);
        return true;
    }();
    Q_UNUSED(accessibleInstalled);
    setVolumes(fs::readMountPoints());
    connect(this, &QComboBox::currentIndexChanged, this, &DriveList::Change);
}

void DriveList::setVolumes(const QStringList &mountPoints)
{
    const QSignalBlocker quiet(this);
    clear();
    addItems(mountPoints);
}

void DriveList::setDrive(const QString &drive)
{
    int index = findText(drive);
    if (index < 0) {
        addItem(drive);
        index = count() - 1;
    }
    setCurrentIndex(index);
}

QString DriveList::driveOf(const QString &path) const
{
    QString best = QStringLiteral("/");
    for (int i = 0; i < count(); ++i) {
        const QString mount = itemText(i);
        const bool holds = path == mount || path.startsWith(asFolder(mount));
        if (holds && mount.size() > best.size())
            best = mount;
    }
    return best;
}

} // namespace zol
