/*
 * Chooses how to answer a lost connection. The loss event makes OnDisconnected ask the strategies
 * in order of priority, and the first whose Check passes becomes the current one. OnFrame then
 * updates it until LeaveCurDisconnected ends it; if none passes, nothing runs and the next loss is
 * asked about afresh.
 */
#include "client/net/DisconnectedManager.h"

#include "client/core/GameEventManager.h"
#include "client/core/GameItemUtil.h"
#include "client/net/NetworkManager.h"
#include "engine/Engine.h"
#include "engine/base/Time.h"

#include <algorithm>

namespace client {

void DisconnectedManager::InitManager()
{
    m_disconnectType = DisconnectedType::DisconnectedTypeNone;
    m_disconnectedTime = 0;
    m_disconnectedList = MakeDisconnectedStrategies();
    for (const std::unique_ptr<IDisconnected>& strategy : m_disconnectedList)
        strategy->Init();
    // Init sets the priorities, so it has to run before the sort. Being stable, the sort keeps
    // strategies of equal priority in the order of their making.
    std::ranges::stable_sort(m_disconnectedList,
                             [](const auto& a, const auto& b) { return SortDisconnectedList(*a, *b) < 0; });
    GameEventManager::RegisterEvent(GameEventTypes::DisconnectedFromServer,
                                    {this, &DisconnectedManager::OnDisconnected});
}

void DisconnectedManager::OnDestroyInstance()
{
    // The event manager may already be gone at teardown, and then there is nothing to unregister
    // from.
    if (GameEventManager::HasInstance())
        GameEventManager::UnregisterEvent(GameEventTypes::DisconnectedFromServer,
                                          {this, &DisconnectedManager::OnDisconnected});
    LeaveCurDisconnected();
}

int DisconnectedManager::SortDisconnectedList(const IDisconnected& d1, const IDisconnected& d2)
{
    // The higher priority comes first: 5 against 2 gives -1, 2 against 5 gives 1.
    return d1.Priority() > d2.Priority() ? -1 : d1.Priority() < d2.Priority() ? 1 : 0;
}

void DisconnectedManager::RecordServiceInfo(std::string_view ip, int port)
{
    Self().m_serviceIP = ip;
    Self().m_serviceProt = port;
}

void DisconnectedManager::ReConnect()
{
    // Connecting records the address again, so it goes by value.
    const std::string ip = Self().m_serviceIP;
    NetworkManager::Connect(ip, Self().m_serviceProt);
}

void DisconnectedManager::LeaveCurDisconnected()
{
    // The pointer is cleared before Leave runs, so a nested call from inside Leave finds nothing
    // to leave.
    if (IDisconnected* running = std::exchange(Self().m_currentDisconnected, nullptr))
        running->Leave();
}

void DisconnectedManager::Quit()
{
    Engine::Get().Quit();
}

std::string DisconnectedManager::GetLanguage(std::string_view key)
{
    return GameItemUtil::Localize(key);
}

// Losses while a strategy runs are its own business.
void DisconnectedManager::OnDisconnected()
{
    if (m_currentDisconnected)
        return;
    m_disconnectedTime = Time::Now();
    for (const std::unique_ptr<IDisconnected>& strategy : m_disconnectedList)
        if (strategy->Check()) {
            // Set before Entry, so that a strategy which finishes at once can already leave from
            // there.
            m_currentDisconnected = strategy.get();
            strategy->Entry();
            return;
        }
}

void DisconnectedManager::OnFrame()
{
    if (m_currentDisconnected)
        m_currentDisconnected->Update();
}

} // namespace client
