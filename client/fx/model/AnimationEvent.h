#pragma once

#include "client/core/Client.h"
#include "engine/scene/Component.h"

namespace client {

class PlayerEntity;

// On a player's model. The events in its clips call these methods by name.
class AnimationEvent final : public Component {
public:
    static void Describe(TypeBuilder<AnimationEvent>& type);

    void Run();
    void Idle();
    void Attack();
    // The main player's blow lands.
    void AttackEnd();
    void Dead();

private:
    void OnFirstFrame() override;

    Handle<PlayerEntity> m_entity;
};

} // namespace client
