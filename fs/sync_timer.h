#pragma once

#include <QtGlobal>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace zol::fs {

// Makes what was written to a file reach the disk at least once a second,
// also while its writer waits (for a slow rename, a message box, a question):
// a thread of its own wakes every second and syncs the file when something
// was written since it last reached the disk. The file stays open for as long
// as the timer lives.
class SyncTimer {
public:
    // Throws zol::Failure when no thread can be had.
    explicit SyncTimer(int fd);
    ~SyncTimer();
    SyncTimer(const SyncTimer &) = delete;
    SyncTimer &operator=(const SyncTimer &) = delete;

    // Tells the timer that something was written, and syncs it now when the
    // last sync was a second ago or more. Throws zol::Failure when a sync
    // failed, here or on the timer's thread.
    void written();
    // Makes what was written reach the disk now. Throws zol::Failure.
    void syncNow();

private:
    void run();
    // Syncs what was written since the last sync; false, with the error
    // kept, when it failed.
    bool sync();
    void throwIfFailed() const;

    int m_fd;
    std::atomic<bool> m_unsynced{false};
    std::atomic<qint64> m_syncedAt; // on the monotonic clock, in nanoseconds
    std::atomic<int> m_error{0};
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopping = false; // guarded by m_mutex
    std::thread m_thread;
};

} // namespace zol::fs
