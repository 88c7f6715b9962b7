#pragma once

#include "fs/file_identity.h"
#include "fs/unique_fd.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace zol::fs {

class ReservationWatch;

// Holds open the folder a renaming, an undo or a delete acts in: its files are
// named relative to it, so that they are the files of the folder the user
// chose even when another program moves it, or puts another in its place.
// Once it is open, everything asked of the folder's files is asked of it.
// Names are bare names of its entries; an empty one names the folder itself,
// as the folder's path alone does.
class RenamingFolder {
public:
    // The folder ends in "/"; throws zol::Failure when it cannot be opened.
    explicit RenamingFolder(const QString &folder);
    RenamingFolder(const RenamingFolder &) = delete;
    RenamingFolder &operator=(const RenamingFolder &) = delete;

    // Tells whether the folder held open is the one at path, however either
    // is spelled or reached (a link, a bind mount).
    bool isFolder(const QString &path) const;

    // Gives the identity of the entry of the folder held open named by these
    // bytes, a link itself rather than its target, as it is now, or none when
    // there is none. Throws zol::Failure.
    std::optional<FileIdentity> identityOf(const char *name) const;
    std::optional<FileIdentity> identityOf(const QString &name) const;

    // The existence probe (see fs::existenceProbe) of a name of the folder,
    // "*" and "?" as its wildcards; and with them standing for themselves.
    QString existenceProbe(const QString &name) const;
    QString literalProbe(const QString &name) const;
    // See fs::listsExactName.
    bool listsExactName(const QString &name) const;

    // Removes exactly the one entry name, or throws zol::Failure with the
    // system's text.
    void remove(const QString &name) const;

private:
    friend QByteArray readStart(const RenamingFolder &folder, const char *name, qint64 limit);
    friend bool renameIfFree(const RenamingFolder &folder, const char *old, const QByteArray &name,
                             ReservationWatch *watch);
    friend bool removeSecondName(const RenamingFolder &folder, const QString &name, const QString &kept);

    // Gives the type of the folder's volume. The mount table is asked the
    // first time a rename there needs it, once for the batch.
    const QString &volumeType() const;

    QString m_path;
    UniqueFd m_fd;
    mutable std::optional<QString> m_volumeType;
    mutable std::optional<bool> m_inodesKept; // asked of the volume the first time
};

} // namespace zol::fs
