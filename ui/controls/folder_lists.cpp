/*
 * Shows where the user is in the file system and which mounted volumes can be chosen. The folder
 * list draws the open path as rows with its subfolders below. Activating a row only emits
 * OpenRequested with a full path, and the list moves when setPath() is called. Row text is made
 * for display, so paths are rebuilt from m_path, m_depth and the names stored on the subfolder
 * rows. The drive list is filled from the mount table, and driveOf() finds the entry that holds a
 * path.
 */
#include "ui/controls/folder_lists.h"

#include "fs/folder.h"
#include "ui/controls/file_list.h"

#include <QAccessibleWidget>
#include <QFile>
#include <QKeyEvent>
#include <QSet>
#include <QStyle>

namespace zol {

namespace {

QStringList pathParts(const QString &path)
{
    return path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

// Mount table fields escape blanks and a few other bytes as octal.
QString unescapeMountField(const QByteArray &field)
{
    // Bytes are collected first and decoded as UTF-8 at the end, because one character may span
    // several escapes. The field /mnt/my\040disk gives code 32 and becomes "/mnt/my disk"; a
    // backslash without three octal digits after it is copied as it is.
    QByteArray out;
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size()) {
            bool ok = false;
            const int code = field.mid(i + 1, 3).toInt(&ok, 8);
            if (ok) {
                out.append(static_cast<char>(code));
                i += 3;
                continue;
            }
        }
        out.append(field[i]);
    }
    return QString::fromUtf8(out);
}

bool isUserVolume(const QByteArray &type, const QString &mountPoint)
{
    static const QSet<QByteArray> virtualTypes = {
        "proc", "sysfs", "cgroup", "cgroup2", "devpts", "devtmpfs", "mqueue", "debugfs",
        "tracefs", "securityfs", "pstore", "bpf", "configfs", "fusectl", "hugetlbfs",
        "autofs", "binfmt_misc", "rpc_pipefs", "nsfs", "efivarfs", "selinuxfs"};
    if (virtualTypes.contains(type))
        return false;
    // The added slash keeps the match to whole names: /dev/shm is left out, while /devices is
    // kept.
    for (const char *system : {"/proc", "/sys", "/dev"}) {
        const QString prefix = QLatin1String(system);
        if (mountPoint == prefix || mountPoint.startsWith(prefix + QLatin1Char('/')))
            return false;
    }
    return true;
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
    // Qt asks the factory about other classes too; null leaves those to their usual interface.
    if (className != QLatin1String(DriveList::staticMetaObject.className()))
        return nullptr;
    return new DriveListAccessible(static_cast<DriveList *>(object));
}

} // namespace

DirList::DirList(QWidget *parent)
    : QListWidget(parent)
{
    connect(this, &QListWidget::itemActivated, this,
            [this](QListWidgetItem *item) { openRow(row(item)); });
}

void DirList::setPath(const QString &folder)
{
    // Trailing slashes go so that the comparison with m_path sees one spelling: "/usr//" becomes
    // "/usr". The size test keeps "/" itself.
    QString path = folder;
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    // Read before the rows are touched, so an exception here leaves the list and m_path as they
    // were.
    const std::vector<QString> subfolders = fs::ListFolders(path);
    fill(path, subfolders);
    // The same folder gets fresh rows but raises no Change. For a new one m_path is set before the
    // signal, so handlers see the new folder.
    if (path == m_path)
        return;
    m_path = path;
    Q_EMIT Change();
}

void DirList::Refresh()
{
    fill(m_path, fs::ListFolders(m_path));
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
    // Counts the root row and one row for each part. "/usr/lib" gives 3: rows 0 to 2 are the path,
    // row 2 is selected as the open folder, and subfolders start at row 3.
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
    // Rows from m_depth on are subfolders. Above them, row n stands for the first n parts of the
    // path: in "/usr/lib", row 0 gives "/", and row 1 gives "/usr".
    if (row >= m_depth)
        return fs::asFolder(m_path) + item(row)->data(Qt::UserRole).toString();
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
    // Not passed on to the base class, which could activate the item as well and request the
    // folder twice.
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
    setVolumes(readMountPoints());
    connect(this, &QComboBox::currentIndexChanged, this, &DriveList::Change);
}

void DriveList::setVolumes(const QStringList &mountPoints)
{
    // Clearing and refilling move the current index; blocked signals keep that from reaching
    // Change, so a caller that needs the new drive has to read it.
    const QSignalBlocker quiet(this);
    clear();
    addItems(mountPoints);
}

void DriveList::setDrive(const QString &drive)
{
    int index = findText(drive);
    // A drive that the list lacks is appended, so the selection below always has a row.
    if (index < 0) {
        addItem(drive);
        index = count() - 1;
    }
    setCurrentIndex(index);
}

QString DriveList::driveOf(const QString &path) const
{
    // The longest mount that holds the path wins. With "/mnt" and "/mnt/usb" listed, "/mnt/usb/a"
    // gives "/mnt/usb", but "/mnt/usb2" gives "/mnt".
    QString best = QStringLiteral("/");
    for (int i = 0; i < count(); ++i) {
        const QString mount = itemText(i);
        const bool holds = path == mount || path.startsWith(fs::asFolder(mount));
        if (holds && mount.size() > best.size())
            best = mount;
    }
    return best;
}

QStringList readMountPoints(const QString &mountTable)
{
    // The root is there even when the table cannot be opened, and the check for duplicates below
    // keeps it from being added again.
    QStringList points{QStringLiteral("/")};
    QFile table(mountTable);
    if (!table.open(QIODevice::ReadOnly))
        return points;
    // The table is a small file the kernel makes on demand: reading it never
    // waits on a volume, unlike asking each volume for its size.
    for (const QByteArray &line : table.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        // The second field is the mount point and the third the type. The empty piece after the
        // last newline is dropped here.
        if (fields.size() < 3)
            continue;
        const QString mountPoint = unescapeMountField(fields[1]);
        if (isUserVolume(fields[2], mountPoint) && !points.contains(mountPoint))
            points.append(mountPoint);
    }
    points.sort();
    return points;
}

} // namespace zol
