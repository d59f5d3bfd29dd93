#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

// Lets its object fall, fly and bounce, in the shape of the first collider on or below it. It never tunnels.
class RigidBody final : public Component {
public:
    static void Describe(TypeBuilder<RigidBody>& type);

    // A kinematic body stays where its object is put.
    bool IsKinematic() const { return m_kinematic; }
    void SetKinematic(bool kinematic);
    bool UsesGravity() const { return m_useGravity; }
    void SetUseGravity(bool useGravity) { m_useGravity = useGravity; }

    // The force acts for one physics step.
    void AddForce(const Vec3& force);
    const Vec3& Velocity() const { return m_velocity; }

private:
    friend class PhysicsWorld;

    void OnEnabled() override;
    void OnDisabled() override;

    float m_mass = 1;
    float m_bounciness = 0.3f;
    bool m_kinematic = false;
    bool m_useGravity = true;
    Vec3 m_velocity{0};
};

} // namespace engine
