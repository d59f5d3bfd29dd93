/*
 * Passes questions and settings on to the PhysicsWorld that it owns. Ray directions are normalised
 * on the way, so that distances are in world units, and lengths are cut at Far. The static methods
 * reach the world through the service, so a Physics has to exist before they are called.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/TypeRegistry.h"

#include <algorithm>

namespace engine {

Physics::Physics() : m_world(std::make_unique<PhysicsWorld>()) {}

// Defined here because unique_ptr needs the complete PhysicsWorld to delete it.
Physics::~Physics() = default;

std::optional<RayHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers)
{
    return World().Raycast({ray.origin, Normalized(ray.direction)}, std::min(maxDistance, Far), {layers});
}

std::vector<RayHit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask layers)
{
    return World().RaycastAll({ray.origin, Normalized(ray.direction)}, std::min(maxDistance, Far), {layers});
}

std::vector<Handle<Collider>> Physics::OverlapBox(const Bounds& box, LayerMask layers)
{
    std::vector<Handle<Collider>> colliders;
    // A collider with several hits is listed once, at the place of its first.
    for (const RayHit& hit : World().Overlaps({box.Center(), ColliderShape::Box{box.Size()}}, {layers}))
        if (std::ranges::count(colliders, hit.collider) == 0)
            colliders.push_back(hit.collider);
    return colliders;
}

std::optional<float> Physics::GroundBelow(const Object& object)
{
    constexpr float lift = 0.1f;
    constexpr float reach = 10;
    // Climbs to the nearest object with a collider, or else to the topmost one. That object's
    // layer decides what counts as ground, and it is the one the ray leaves out.
    const Object* root = &object;
    while (root->Parent() && !root->GetComponent<Collider>())
        root = root->Parent();

    // Starting slightly higher still finds ground that the object touches or has sunk into a
    // little. From a height of 2 the ray runs from 2.1 down to -7.9.
    const Ray down{object.GetTransform().Position() + Axis::Up * lift, -Axis::Up};
    const std::optional<RayHit> hit =
        World().Raycast(down, reach, {World().CollidesWith(root->Layer()), root});
    return hit ? std::optional(hit->point.y) : std::nullopt;
}

void Physics::SetCollision(int layer, int otherLayer, bool collide)
{
    World().SetCollision(layer, otherLayer, collide);
}

void Physics::Simulate(float seconds)
{
    m_world->Simulate(seconds);
}

void RegisterPhysicsTypes(TypeRegistry& types)
{
    types.Add<Collider, Component>("Collider");
    types.Add<BoxCollider, Collider>("BoxCollider");
    types.Add<SphereCollider, Collider>("SphereCollider");
    types.Add<CapsuleCollider, Collider>("CapsuleCollider");
    types.Add<MeshCollider, Collider>("MeshCollider");
    types.Add<CharacterController, CapsuleCollider>("CharacterController");
    types.Add<RigidBody, Component>("RigidBody");
}

} // namespace engine
