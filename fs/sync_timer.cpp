#include "fs/sync_timer.h"

#include "names/failure.h"

#include <cerrno>
#include <chrono>
#include <ctime>
#include <system_error>

#include <unistd.h>

namespace zol::fs {

namespace {

// This is the longest a record waits to reach the disk, in nanoseconds.
constexpr qint64 kSyncInterval = 1000000000;

qint64 coarseNow()
{
    struct timespec clock {};
    // The coarse clock costs no system call, so it is read at every record.
    clock_gettime(CLOCK_MONOTONIC_COARSE, &clock);
    return qint64(clock.tv_sec) * 1000000000 + clock.tv_nsec;
}

} // namespace

SyncTimer::SyncTimer(int fd)
    : m_fd(fd)
    , m_syncedAt(coarseNow())
{
    try {
        m_thread = std::thread(&SyncTimer::run, this);
    } catch (const std::system_error &error) {
        throw Failure::fromErrno(error.code().value());
    }
}

SyncTimer::~SyncTimer()
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void SyncTimer::written()
{
    throwIfFailed();
    m_unsynced.store(true, std::memory_order_release);
    if (coarseNow() - m_syncedAt.load(std::memory_order_relaxed) >= kSyncInterval && !sync())
        throwIfFailed();
}

void SyncTimer::syncNow()
{
    throwIfFailed();
    if (!sync())
        throwIfFailed();
}

bool SyncTimer::sync()
{
    if (!m_unsynced.exchange(false, std::memory_order_acq_rel))
        return true;
    // The pages written through a mapping are the file's own, and go with it.
    if (fdatasync(m_fd) != 0) {
        m_error.store(errno);
        return false;
    }
    m_syncedAt.store(coarseNow(), std::memory_order_relaxed);
    return true;
}

void SyncTimer::throwIfFailed() const
{
    if (const int error = m_error.load(); error != 0)
        throw Failure::fromErrno(error);
}

void SyncTimer::run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_wake.wait_for(lock, std::chrono::nanoseconds(kSyncInterval), [this] { return m_stopping; }))
        sync();
}

} // namespace zol::fs
