/*
 * Runs the worker loop that takes a loader from the slot, parses it and looks again. The slot and
 * both flags are shared with the owner's thread and are touched under m_lockItem.
 */
#include "client/config/ThreadInfo.h"

#include "client/config/ConfigLoaderBase.h"

namespace client {

// m_thread is declared last, so the mutex, slot and flags exist before the worker starts.
ThreadInfo::ThreadInfo(ConfigLoaderBase* first) : m_loader(first), m_thread([this] { LoadConfigAsync(); }) {}

ThreadInfo::~ThreadInfo()
{
    {
        const std::scoped_lock lock(m_lockItem);
        m_isFinish = true;
    }
    // Joining with the lock held would deadlock, as the worker needs it to leave its loop.
    m_thread.join();
}

void ThreadInfo::Refill(const std::function<ConfigLoaderBase*()>& next)
{
    const std::scoped_lock lock(m_lockItem);
    if (m_loader || m_isFinish)
        return;
    m_loader = next();
    m_isFinish = !m_loader;
}

bool ThreadInfo::IsDone() const
{
    const std::scoped_lock lock(m_lockItem);
    // The finish flag can be set while the last parse still runs, so both are checked.
    return m_isFinish && !m_isParsing;
}

void ThreadInfo::LoadConfigAsync()
{
    std::unique_lock lock(m_lockItem);
    while (!m_isFinish) {
        // Emptying the slot before parsing lets Refill queue the next loader meanwhile; the parse
        // itself runs unlocked.
        ConfigLoaderBase* loader = std::exchange(m_loader, nullptr);
        m_isParsing = loader != nullptr;
        lock.unlock();
        if (loader)
            loader->DoUnpacker();
        else
            std::this_thread::yield();
        lock.lock();
        m_isParsing = false;
    }
}

} // namespace client
