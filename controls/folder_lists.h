#pragma once

#include <QComboBox>
#include <QListWidget>

#include <vector>

namespace zol {

// The folder list: the open folder's path from the root down, then its
// subfolders. Opening an entry (double click, Enter) asks for that folder
// through OpenRequested; setPath() shows it and raises Change.
class DirList : public QListWidget {
    Q_OBJECT
public:
    explicit DirList(QWidget *parent = nullptr);

    // The open folder: "/" for the root, no trailing "/" otherwise.
    QString Path() const { return m_path; }
    // Shows folder with its subfolders as just read, raising Change when
    // the path changes.
    void setPath(const QString &folder, const std::vector<QString> &subfolders);

Q_SIGNALS:
    void Change();
    void OpenRequested(const QString &folder);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void fill(const QString &path, const std::vector<QString> &subfolders);
    QString folderAt(int row) const;
    void openRow(int row);

    QString m_path;
    int m_depth = 0; // rows that show the path, root included
};

// The drive list: the mounted volumes, named by their mount points, read from
// the mount table without touching any volume.
class DriveList : public QComboBox {
    Q_OBJECT
public:
    explicit DriveList(QWidget *parent = nullptr);

    QString Drive() const { return currentText(); }
    // Selects the volume named; a name not in the list is added, as the
    // user may know a volume the table does not show.
    void setDrive(const QString &drive);
    // The volume that holds path: the longest mount point above it.
    QString driveOf(const QString &path) const;
    // Replaces the volumes listed (the mount table is read at construction).
    void setVolumes(const QStringList &mountPoints);

Q_SIGNALS:
    void Change();
};

} // namespace zol
