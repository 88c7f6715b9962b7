#pragma once

#include "fs/renaming_folder.h"
#include "fs/reservation_watch.h"

#include <QString>

namespace zol::fs {

// Renames the entry oldName of the folder held open to newName without
// ever replacing an existing entry (also when the target is the same name, a
// hidden file, a folder or a dangling link), or throws zol::Failure with the
// system's text. Both are bare names: one with a "/" or a NUL, or "." or
// "..", is refused with EINVAL and the reason, so a rename never leaves its
// folder, whoever asks for it. A symbolic link is moved itself, never its
// target. Where a volume takes neither the no-replace flag nor hard links,
// the new name is first created empty, so a process killed right then
// leaves that empty file and every file whole.
void renameEntry(const RenamingFolder &folder, const QString &oldName, const QString &newName,
                 ReservationWatch *watch = nullptr);

// Renames the entry old of folder (its bytes as read) to name as renameEntry
// does, both names checked as it checks them. The rename's own refusal
// stands in for the existence probe: the answer is false, with nothing
// changed, when a counted file holds name (the probe would have found it,
// letter case as the volume matches it), and a failure, as the rename would
// give after the probe, when any other entry does.
bool renameIfFree(const RenamingFolder &folder, const char *old, const QString &name,
                  ReservationWatch *watch = nullptr);
// The same with the new name's bytes as the system takes them.
bool renameIfFree(const RenamingFolder &folder, const char *old, const QByteArray &name,
                  ReservationWatch *watch = nullptr);

// Finishes a rename by hard link that was cut short between the link and the
// removal of the old name: name, the link, goes and kept keeps the file, only
// while the two are proved two names of one file at this moment (see
// areTwoNamesOfOneFile). Returns false, with nothing changed, where they are
// not; throws zol::Failure with the system's text where name cannot go.
bool removeSecondName(const RenamingFolder &folder, const QString &name, const QString &kept);

} // namespace zol::fs
