#pragma once

// The journal's lock keeps an undo to itself: an undo holds it alone for the
// whole of its work, from reading the journal to writing its own entry, so
// that no second undo takes back the same entry, or takes the one being
// written for one that was killed; a batch or a single rename holds it
// shared while it writes its entry, so that no undo runs meanwhile. Nobody
// waits for it: the window must never freeze, and a second undo has nothing
// left to do once the first has ended.
#include "fs/unique_fd.h"

#include <optional>

namespace zol::fs {

class JournalFolder;

class JournalLock {
public:
    enum class Kind {
        Shared, // writing an entry of a batch or a single rename
        Alone,  // undoing
    };

    // Takes the lock of the journal's folder without waiting. Gives none
    // where others hold it in a way that keeps it from being taken so, and
    // throws zol::Failure where it cannot be taken for any other reason.
    static std::optional<JournalLock> take(const JournalFolder &folder, Kind kind);

private:
    explicit JournalLock(UniqueFd fd);

    UniqueFd m_fd; // the lock goes with it
};

} // namespace zol::fs
