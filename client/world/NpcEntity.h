#pragma once

#include "client/world/PropEntity.h"

#include <string>

namespace engine {
class RigidBody;
}

namespace client {

// A hider's rubber egg or a seeker's bomb. The model flies; the entity stays where it was thrown from.
class NpcEntity final : public PropEntity {
public:
    // Of a bomb, and of an egg.
    static constexpr int force1 = 3000;
    static constexpr int force2 = 300;
    // Seconds until an egg disappears, and until a bomb goes off.
    static constexpr int totaltime = 15;
    static constexpr float bombTime = 0.5f;

    // The explosion.
    void SendBombMsg();

private:
    void OnReady() override;
    void OnUpdate() override;
    void OnPropertyChange(KzNetObject&, std::string_view, const Param&, const Param&) override {}

    Vec3 ThrowForce(const BaseEntity& mainPlayer) const;

    Handle<RigidBody> m_rig;
    bool m_isStart = false;
    std::string m_npcType;
    float m_timer = 0;
};

} // namespace client
