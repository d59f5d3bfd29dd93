/*
 * Keeps the physics world informed of running colliders: they are added when enabled, added again
 * when their object moves, and removed when disabled. A changed shape goes through
 * InvalidateShape, which removes the collider before adding it back.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

void Collider::OnCreated()
{
    GetTransform().WatchPose({this, &Collider::OnMoved});
}

void Collider::OnEnabled()
{
    Physics::World().Add(*this);
}

void Collider::OnDisabled()
{
    Physics::World().Remove(*this);
}

void Collider::OnMoved()
{
    // A move while not running needs no action, as OnEnabled adds the collider later.
    if (IsRunning())
        Physics::World().Add(*this);
}

void Collider::InvalidateShape()
{
    if (!IsRunning())
        return;
    Physics::World().Remove(*this);
    Physics::World().Add(*this);
}

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type)
{
    type.Field("center", &BoxCollider::m_center).Field("size", &BoxCollider::m_size);
}

void SphereCollider::Describe(TypeBuilder<SphereCollider>& type)
{
    type.Field("center", &SphereCollider::m_center).Field("radius", &SphereCollider::m_radius);
}

void CapsuleCollider::Describe(TypeBuilder<CapsuleCollider>& type)
{
    type.Field("center", &CapsuleCollider::m_center)
        .Field("radius", &CapsuleCollider::m_radius)
        .Field("height", &CapsuleCollider::m_height);
}

void CapsuleCollider::SetCapsule(const Vec3& center, float radius, float height)
{
    m_center = center;
    m_radius = radius;
    m_height = height;
    // The world is told only after all three values are set, so it never sees a half-changed
    // capsule.
    InvalidateShape();
}

void MeshCollider::Describe(TypeBuilder<MeshCollider>& type)
{
    type.Field("mesh", &MeshCollider::m_mesh);
}

ColliderShape MeshCollider::Shape() const
{
    const Handle<MeshRenderer> renderer = GetComponent<MeshRenderer>();
    // Its own mesh comes first; with neither that nor a renderer, the form holds a null mesh.
    return {.form = m_mesh || !renderer ? m_mesh : renderer->GetMesh()};
}

} // namespace engine
