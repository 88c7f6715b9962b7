#pragma once

#include "fs/folder.h"

#include <QComboBox>
#include <QListWidget>

#include <memory>

namespace zol {

// The folder list: the open folder's path from the root down, then its
// subfolders. Opening an entry (double click, Enter) asks for that folder
// through OpenRequested; setPath() opens it and raises Change.
class DirList : public QListWidget {
    Q_OBJECT
public:
    explicit DirList(QWidget *parent = nullptr);

    // The open folder: "/" for the root, no trailing "/" otherwise.
    QString Path() const { return m_path; }
    // Opens folder; throws zol::Failure, changing nothing, when it cannot be read.
    void setPath(const QString &folder);
    // Reads the open folder's subfolders again.
    void Refresh();

    // The entries that opening folder read, once, until events run: the
    // file list pointed at the folder just opened lists it from there.
    std::shared_ptr<fs::FolderEntries> takeReading(const QString &folder);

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
    std::shared_ptr<fs::FolderEntries> m_lastEntries;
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
