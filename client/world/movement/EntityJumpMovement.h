/*
 * Declares the airborne mode, which keeps its fall (m_isJump, m_moveDirection) apart from its walk
 * (m_isMove, m_targetDir), so that a walk can start or stop in mid-air without touching the fall.
 */
#pragma once

#include "client/world/movement/EntityMovementBase.h"
#include "engine/base/Handle.h"
#include "engine/physics/CharacterController.h"

#include <string_view>

namespace client {

class KzNetObject;
class Param;
class PlayerInputCompoment;
using engine::CharacterController;
using engine::CollisionFlags;

// Up at the owner's jump speed and down under gravity, walking meanwhile; back to Run on landing. A locked
// owner hangs where it is.
class EntityJumpMovement final : public EntityMovementBase {
public:
    void MoveTo(const Vec3& dest) override;
    void StopMove() override;
    void Update() override;
    void OnEnter() override;
    void OnExit() override;
    bool OnSerialize(CustomParam& data) override;
    void OnDeserialize(CustomParam& data) override;
    void OnnDeserializeRelocate(CustomParam& data) override { Relocate(data); }
    void OnDeserializeRotate(CustomParam& data) override { Rotate(data); }

    virtual float GetMoveSpeed() const;
    virtual float GetJumpSpeed() const;

    bool IsJump() const { return m_isJump; }
    bool IsMove() const { return m_isMove; }
    const Vec3& MoveDirection() const { return m_moveDirection; }

    // The net object's LockStatus as last read, on entering the mode or on a change; it matters
    // only while m_pic is null.
    int owner_lock_status = 0;
    // Positive, in units per second squared: Update subtracts it from the vertical speed.
    float gravity = 9.8f;

private:
    void PropCallBack(KzNetObject& object, std::string_view name, const Param& oldValue,
                      const Param& newValue);
    bool IsFrozen() const;

    Handle<CharacterController> m_cc;
    Handle<PlayerInputCompoment> m_pic;
    bool m_isJump = false;
    bool m_isMove = false;
    float m_moveSpeed = 0;
    float m_jumpSpeed = 0;
    // A velocity rather than a unit vector: Update scales it by the frame time, and y is the
    // current vertical speed.
    Vec3 m_moveDirection{0};
    CollisionFlags m_jumpFlags;
    CollisionFlags m_moveFlags;
    Vec3 m_targetDir{0};
    // The heading in the last report, replaced only when OnSerialize answers true.
    float m_lastOrient = 0;
};

} // namespace client
