/*
 * Flushes files and folders to the disk on a small pool of threads. Add puts paths into a queue,
 * the workers take them out and call SyncToDisk, and Wait blocks until the queue is drained or a
 * sync has failed. One mutex guards the queue, the running count and the first failure.
 */
#include "client/update/DiskSync.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace client {
namespace {

// A few at once, so that one commit of the journal covers several files; more add little.
constexpr int Workers = 4;

} // namespace

void SyncToDisk(const std::filesystem::path& path, bool folder)
{
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | (folder ? O_DIRECTORY : 0));
    if (descriptor >= 0 && ::fsync(descriptor) == 0 && ::close(descriptor) == 0)
        return;
    // Saved at once, because the close below may overwrite errno.
    const int reason = errno;
    if (descriptor >= 0)
        ::close(descriptor);
    throw std::system_error(reason, std::generic_category(), "cannot sync " + path.string());
}

DiskSync::DiskSync()
{
    for (int worker = 0; worker < Workers; ++worker)
        m_workers.emplace_back([this](const std::stop_token& stop) { Work(stop); });
}

void DiskSync::Stop()
{
    {
        const std::scoped_lock lock(m_mutex);
        // Emptied before the stop request: a stopped wait still returns true while the queue has
        // items, so the workers would go on through them.
        m_queue.clear();
    }
    for (std::jthread& worker : m_workers)
        worker.request_stop();
    // Destroying a jthread joins it, which is where syncs under way are waited for.
    m_workers.clear();
}

void DiskSync::Add(std::filesystem::path path, bool folder)
{
    {
        const std::scoped_lock lock(m_mutex);
        m_queue.push_back({.path = std::move(path), .folder = folder});
    }
    m_changed.notify_all();
}

void DiskSync::Wait()
{
    std::unique_lock lock(m_mutex);
    // The running count matters because a path leaves the queue before it is synced. A failure
    // ends the wait early and stays stored, so later calls throw it again.
    m_changed.wait(lock, [this] { return m_failure || (m_queue.empty() && m_running == 0); });
    if (m_failure)
        std::rethrow_exception(m_failure);
}

void DiskSync::Work(const std::stop_token& stop)
{
    std::unique_lock lock(m_mutex);
    while (m_changed.wait(lock, stop, [this] { return !m_queue.empty(); })) {
        const Item item = std::move(m_queue.front());
        m_queue.pop_front();
        ++m_running;
        lock.unlock();
        std::exception_ptr failure;
        try {
            SyncToDisk(item.path, item.folder);
        } catch (const std::exception&) {
            failure = std::current_exception();
        }
        lock.lock();
        --m_running;
        if (failure && !m_failure)
            m_failure = failure;
        // Workers and Wait share one condition variable, so waking a single thread could miss the
        // one in Wait.
        m_changed.notify_all();
    }
}

} // namespace client
