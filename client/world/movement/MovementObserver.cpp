/*
 * Counts down to the next report and sends one when the time is up, reusing a single pooled
 * parameter list. The entity fills the list, and its answer decides whether anything goes out.
 */
#include "client/world/movement/MovementObserver.h"

#include "client/net/NetworkManager.h"
#include "client/world/BaseEntity.h"
#include "engine/base/Time.h"

namespace client {

void MovementObserver::OnFirstFrame()
{
    m_syncInterval = NetworkManager::SyncInterval();
    m_entity = GetComponent<BaseEntity>();
    if (!m_entity)
        return SetEnabled(false);
    m_netData = CustomParam::Get();
}

void MovementObserver::OnFrame()
{
    if (!m_entity)
        return;
    const MovementMode mode = m_entity->CurMovementMode();
    // With 0 left, this frame's time takes the count below zero and the report goes out now.
    if (mode != m_lastMode)
        m_lastSyncTime = 0;
    m_lastMode = mode;
    m_lastSyncTime -= Time::Delta();
    if (m_lastSyncTime < 0) {
        // Starts over even if SyncNow finds nothing to send. With an interval of 0.2 and frames of
        // 0.03 s, the seventh frame reaches -0.01 and is the next to try.
        m_lastSyncTime = m_syncInterval;
        SyncNow();
    }
}

void MovementObserver::SyncNow()
{
    if (!IsEnabled() || !m_entity || !m_netData)
        return;
    // The list is reused, so the values of the last report have to go first.
    m_netData->Clear();
    if (m_entity->SerializeMovement(*m_netData))
        NetworkManager::SendCustom(CLIENT_CUSTOMMSG_REQUEST_MOVE, *m_netData);
}

} // namespace client
