#pragma once

#include "client/world/movement/EntityMovementBase.h"
#include "engine/base/Handle.h"

namespace engine {
class CharacterController;
}

namespace client {

using engine::CharacterController;

// Walks to a destination, falling a little all the while so as to stay on the ground. Standing, it does
// nothing at all.
class EntityRunMovement final : public EntityMovementBase {
public:
    static constexpr float REACH_TRHESHOLD = 0.1f;
    static constexpr float SMALL_FALL_SPEED = 5;

    void MoveTo(const Vec3& dest) override;
    void StopMove() override;
    void Update() override;
    void OnEnter() override;
    void OnExit() override { StopMove(); }
    bool OnSerialize(CustomParam& data) override;
    void OnDeserialize(CustomParam& data) override;
    void OnnDeserializeRelocate(CustomParam& data) override { Relocate(data); }
    void OnDeserializeRotate(CustomParam& data) override { Rotate(data); }

    virtual void OnReachTarget() { StopMove(); }
    virtual float GetMoveSpeed() const;

    bool ReachDest() const { return m_reachDest; }
    const Vec3& Destination() const { return m_destination; }

private:
    Handle<CharacterController> m_cc;
    Vec3 m_destination{0};
    bool m_reachDest = true;
    // What was sent last.
    Vec3 m_lastPos{0};
    float m_lastOrient = 0;
    bool m_lastReachDest = false;
};

} // namespace client
