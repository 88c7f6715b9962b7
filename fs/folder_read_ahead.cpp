#include "fs/folder_read_ahead.h"

#include <exception>
#include <memory>
#include <optional>
#include <utility>

#include <pthread.h>
#include <sched.h>

namespace zol::fs {

namespace {

// What the reading thread owns.
struct Reading {
    QString folder;
    ListedAttributes shown;
    std::promise<FolderListing> listing;
    std::optional<cpu_set_t> cores; // those of the process, where it starts away from the caller's
};

void *readOnItsOwn(void *started)
{
    const std::unique_ptr<Reading> reading(static_cast<Reading *>(started));
    // Once running beside the caller, it may use every core again: a large
    // folder's listing shares its work among them.
    if (reading->cores)
        sched_setaffinity(0, sizeof *reading->cores, &*reading->cores);
    try {
        reading->listing.set_value(listFolder(reading->folder, reading->shown));
    } catch (...) {
        reading->listing.set_exception(std::current_exception());
    }
    return nullptr;
}

// Starts the thread on the cores this process may use but the one it runs
// on now. A scheduler that packs threads onto few cores, as some virtual
// machines' do, would otherwise queue a short reading behind the work it is
// meant to go on beside.
void startBeside(pthread_attr_t &attributes, Reading &reading)
{
    cpu_set_t cores;
    CPU_ZERO(&cores);
    const int here = sched_getcpu();
    if (here < 0 || sched_getaffinity(0, sizeof cores, &cores) != 0 || CPU_COUNT(&cores) < 2)
        return;
    reading.cores = cores;
    CPU_CLR(here, &cores);
    pthread_attr_setaffinity_np(&attributes, sizeof cores, &cores);
}

} // namespace

FolderReadAhead::FolderReadAhead(const QString &folder, ListedAttributes shown)
    : m_folder(folder)
    , m_shown(shown)
{
    auto reading = std::make_unique<Reading>(Reading{folder, shown, {}, std::nullopt});
    std::future<FolderListing> listing = reading->listing.get_future();
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0)
        return;
    pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
    startBeside(attributes, *reading);
    pthread_t thread;
    const bool started = pthread_create(&thread, &attributes, readOnItsOwn, reading.get()) == 0;
    pthread_attr_destroy(&attributes);
    // Without a thread, take() reads the folder itself.
    if (!started)
        return;
    reading.release(); // the thread owns it now
    m_listing = std::move(listing);
}

FolderListing FolderReadAhead::take()
{
    if (!m_listing.valid())
        return listFolder(m_folder, m_shown);
    return m_listing.get();
}

} // namespace zol::fs
