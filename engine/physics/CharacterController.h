#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// Where a move was stopped.
struct CollisionFlags {
    bool sides = false;
    bool above = false;
    bool below = false;
};

// An upright capsule that goes where it is told, as far as it can: it slides along walls and walks up steps
// and slopes. Nothing pushes it and it does not fall by itself.
class CharacterController final : public CapsuleCollider {
public:
    struct Limits {
        // In degrees.
        float slopeLimit = 45;
        float stepOffset = 0.3f;
        // The gap it keeps to what it touches.
        float skinWidth = 0.01f;
        float minMoveDistance = 0.001f;
    };

    const Limits& GetLimits() const { return m_limits; }
    void SetLimits(const Limits& limits) { m_limits = limits; }

    // First steps out of whatever it is stuck in. Does nothing while not running.
    CollisionFlags Move(const Vec3& motion);
    // After the last move.
    bool IsGrounded() const { return m_grounded; }

private:
    Limits m_limits;
    bool m_grounded = false;
};

} // namespace engine
