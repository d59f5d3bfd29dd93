#pragma once

#include "client/core/CustomParam.h"
#include "client/net/wire/MatchCommands.h"
#include "engine/scene/Component.h"

namespace client {

class BaseEntity;

// On the local player's object, after its entity: reports the player's movement to the server, at once
// when the mode changes and otherwise at most once an interval, and only when there is something new.
class MovementObserver final : public Component {
public:
    void SyncNow();

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    float m_syncInterval = 0.2f;
    Handle<BaseEntity> m_entity;
    MovementMode m_lastMode = MovementMode::Run;
    Pooled<CustomParam> m_netData;
    float m_lastSyncTime = 0;
};

} // namespace client
