#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace zol::fs {

class ReservationWatch;

// Holds open the folder a batch renames files in: its files are named
// relative to it, so that they are the files of the folder the user chose
// even when another program moves it, or puts another in its place.
class RenamingFolder {
public:
    // The folder ends in "/"; throws zol::Failure when it cannot be opened.
    explicit RenamingFolder(const QString &folder);
    ~RenamingFolder();
    RenamingFolder(const RenamingFolder &) = delete;
    RenamingFolder &operator=(const RenamingFolder &) = delete;

    // Tells whether the folder held open is the one at path, however either
    // is spelled or reached (a link, a bind mount).
    bool isFolder(const QString &path) const;

private:
    friend QByteArray readStart(const RenamingFolder &folder, const char *name, qint64 limit);
    friend bool renameIfFree(const RenamingFolder &folder, const char *old, const QByteArray &name,
                             ReservationWatch *watch);
    friend bool removeSecondName(const RenamingFolder &folder, const QString &name, const QString &kept);

    // Gives the type of the folder's volume. The mount table is asked the
    // first time a rename there needs it, once for the batch.
    const QString &volumeType() const;

    QString m_path;
    int m_fd = -1;
    mutable std::optional<QString> m_volumeType;
};

} // namespace zol::fs
