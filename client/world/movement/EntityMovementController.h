#pragma once

#include "client/world/movement/EntityMovementBase.h"

#include <array>
#include <memory>

namespace client {

// Runs the current movement mode of one entity, and turns it over time when the server asks.
class EntityMovementController {
public:
    explicit EntityMovementController(BaseEntity& owner) : m_owner(owner) {}
    ~EntityMovementController();

    BaseEntity& Owner() const { return m_owner; }
    MovementMode CurrentMode() const { return m_curMovemntModeIndex; }
    // Null without a current mode.
    EntityMovementBase* entityMovement() const { return ModeObject(m_curMovemntModeIndex); }

    void EnableMode(MovementMode mode);
    void DisableMode(MovementMode mode);
    // False, and no change, for the current mode and during another switch. Invalid and Max leave none.
    bool SetMode(MovementMode mode);
    void ResetToDefaultMode();
    void SetModeAciton(MovementMode mode, Delegate<void()> action);

    void Teleport(const Vec3& position);
    void MoveTo(const Vec3& dest);
    void StopMove();

    bool OnSerialize(CustomParam& data);
    void OnDeserializeMove(CustomParam& data, Delegate<void()> callback = {});
    void OnDeserializeRelocate(CustomParam& data);
    void OnDeserializeRotate(CustomParam& data);

    // Headings in radians; the speed in radians per second.
    void Rotate(float fromOrient, float toOrient, float rotateSpeed);
    void StopRotate() { m_rotating = false; }
    void UpdateRotation();

    // Once a frame, before the entity smooths its rotation.
    void Update();

private:
    static constexpr std::size_t ModeCount = static_cast<std::size_t>(MovementMode::Max);

    EntityMovementBase* ModeObject(MovementMode mode) const;

    BaseEntity& m_owner;
    std::array<std::unique_ptr<EntityMovementBase>, ModeCount> m_movementModes;
    MovementMode m_curMovemntModeIndex = MovementMode::Invalid;
    float m_srcOrient = 0;
    float m_dstOrient = 0;
    double m_rotateBeginTime = 0;
    float m_rotateSpeed = 0;
    bool m_rotating = false;
    bool m_inModeTransition = false;
};

} // namespace client
