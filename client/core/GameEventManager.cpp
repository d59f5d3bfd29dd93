/*
 * Brings events to their handlers in two ways: RaiseEvent calls them on the spot, while
 * RaiseEventSocket appends to a locked queue that OnFrame swaps with the back queue and drains.
 * m_unhandled counts an event from Enqueue until its handlers have returned, so it covers both
 * queues, and at zero m_drained wakes the senders held in RaiseEventSocketSync. InitManager has to
 * run on the main thread, whose id it records, before a synchronous raise compares against it.
 */
#include "client/core/GameEventManager.h"

#include "engine/base/Log.h"

namespace client {

void GameEventManager::InitManager()
{
    m_mainThreadID = std::this_thread::get_id();
}

void GameEventManager::OnQuit()
{
    std::scoped_lock lock(m_eventLock);
    // Set under the lock, so that a sender about to sleep cannot miss the wake-up.
    m_stopping = true;
    m_drained.notify_all();
}

void GameEventManager::OnDestroyInstance()
{
    OnQuit();
}

GameEventManager::Handlers& GameEventManager::HandlersOf(GameEventTypes eventType)
{
    return Self().m_eventMap.at(static_cast<std::size_t>(eventType));
}

void GameEventManager::RegisterEvent(GameEventTypes eventType, GameEventCallback callback)
{
    Handlers& handlers = HandlersOf(eventType);
    std::scoped_lock lock(Self().m_eventLock);
    handlers.Add(std::move(callback));
}

void GameEventManager::UnregisterEvent(GameEventTypes eventType, const GameEventCallback& callback)
{
    Handlers& handlers = HandlersOf(eventType);
    std::scoped_lock lock(Self().m_eventLock);
    handlers.Remove(callback);
}

std::size_t GameEventManager::HandlerCount()
{
    std::size_t count = 0;
    for (const Handlers& handlers : Self().m_eventMap)
        count += handlers.Size();
    return count;
}

void GameEventManager::RaiseEvent(GameEventTypes eventType, CustomParam& args)
{
    const Handlers& handlers = HandlersOf(eventType);
    // A std::exception must not leave here: DrainBackQueue would skip its countdown, and waiting
    // senders would stay held.
    try {
        handlers(eventType, args);
    } catch (const std::exception& error) {
        const std::string_view name = GameEventNames[static_cast<std::size_t>(eventType)];
        Log::Info("************************************{}", name);
        Log::Error("event error-----------{}", name);
        // After the two lines that name the event: the message readers report a bad message this way.
        Log::Warning("{}: {}", name, error.what());
    }
}

void GameEventManager::RaiseEventSocket(GameEventTypes eventType, Pooled<NetReceiver> receiver)
{
    Self().Enqueue({.eventType = eventType, .receiver = std::move(receiver)});
}

void GameEventManager::RaiseEventSocket(GameEventTypes eventType, CustomParam args)
{
    Self().Enqueue({.eventType = eventType, .args = std::move(args)});
}

void GameEventManager::RaiseEventSocketSync(GameEventTypes eventType, Pooled<NetReceiver> receiver,
                                            std::stop_token stop)
{
    // Has to come before the lock below, since Enqueue takes the same mutex and it is not
    // recursive.
    RaiseEventSocket(eventType, std::move(receiver));
    // It would wait for itself.
    if (std::this_thread::get_id() == MainThreadID())
        return;
    GameEventManager& self = Self();
    std::unique_lock lock(self.m_eventLock);
    ++self.m_waiting;
    // Waits on the whole count and not on its own event, so events that others queue meanwhile
    // prolong the wait.
    self.m_drained.wait(lock, std::move(stop), [&] { return self.m_unhandled == 0 || self.m_stopping; });
    --self.m_waiting;
}

bool GameEventManager::IsHoldingSender()
{
    std::scoped_lock lock(Self().m_eventLock);
    // A sender stays in m_waiting until it has woken; the second test leaves out one whose events
    // are already handled.
    return Self().m_waiting > 0 && Self().m_unhandled > 0;
}

void GameEventManager::Enqueue(GameEvent event)
{
    std::scoped_lock lock(m_eventLock);
    m_eventQueue.push_back(std::move(event));
    ++m_unhandled;
}

void GameEventManager::OnFrame()
{
    // Finishes what an earlier frame left when firing was switched off; swapping first would put
    // those events behind newer ones.
    if (!DrainBackQueue())
        return;
    {
        std::scoped_lock lock(m_eventLock);
        // Events that handlers queue during the drain land in the other queue and wait for the
        // next frame.
        std::swap(m_eventQueue, m_eventBackQueue);
    }
    DrainBackQueue();
}

bool GameEventManager::DrainBackQueue()
{
    while (m_enableEventFiring && m_nextBackEvent < m_eventBackQueue.size()) {
        // The position moves on before the call. If the first of three events switches firing off,
        // the drain later resumes at index 1 and does not repeat index 0.
        GameEvent event = std::move(m_eventBackQueue[m_nextBackEvent++]);
        if (event.receiver)
            RaiseEvent(event.eventType, ObjectRef::Borrow(*event.receiver));
        else
            RaiseEvent(event.eventType, event.args);

        std::scoped_lock lock(m_eventLock);
        if (--m_unhandled == 0)
            m_drained.notify_all();
    }
    if (!m_enableEventFiring)
        return false;
    m_eventBackQueue.clear();
    m_nextBackEvent = 0;
    return true;
}

} // namespace client
