/*
 * Holds a body's settings and velocity, and lists it with the physics world while it is enabled
 * and not kinematic. PhysicsWorld does the moving: it reads the velocity before its steps and
 * writes it back afterwards.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

void RigidBody::Describe(TypeBuilder<RigidBody>& type)
{
    type.Field("mass", &RigidBody::m_mass)
        .Field("bounciness", &RigidBody::m_bounciness)
        .Field("kinematic", &RigidBody::m_kinematic)
        .Field("useGravity", &RigidBody::m_useGravity);
}

void RigidBody::SetKinematic(bool kinematic)
{
    // Only a real change on a running component goes further; going kinematic also resets the
    // velocity.
    if (std::exchange(m_kinematic, kinematic) != kinematic && IsRunning())
        kinematic ? OnDisabled() : OnEnabled();
}

void RigidBody::AddForce(const Vec3& force)
{
    constexpr float maxSpeed = 1000;
    const Vec3 velocity = m_velocity + force * (Physics::StepSeconds / m_mass);
    // The limit holds for each axis by itself. A result that is not finite is dropped, and the old
    // velocity stays.
    if (!m_kinematic && IsFinite(velocity))
        m_velocity = glm::clamp(velocity, -maxSpeed, maxSpeed);
}

void RigidBody::OnEnabled()
{
    if (!m_kinematic)
        Physics::World().Add(*this);
}

void RigidBody::OnDisabled()
{
    Physics::World().Remove(*this);
    m_velocity = Vec3(0);
}

} // namespace engine
