#pragma once

#include "engine/physics/Physics.h"

namespace engine {

class RigidBody;

// The physics library's world, kept in step with the colliders and bodies. For this folder's own use.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();

    // Also tells of a collider that has moved.
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(RigidBody& body);
    void Remove(RigidBody& body);
    void Simulate(float seconds);

    LayerMask CollidesWith(int layer) const;
    void SetCollision(int layer, int otherLayer, bool collide);

    // Which colliders a query sees.
    struct Filter {
        LayerMask layers;
        // Left out, with everything below it.
        const Object* ignored = nullptr;
    };

    // The direction has length 1.
    std::optional<RayHit> Raycast(const Ray& ray, float distance, const Filter& filter);
    std::vector<RayHit> RaycastAll(const Ray& ray, float distance, const Filter& filter);
    // The capsule's centre travels along the ray. Surfaces that it moves away from do not count.
    std::optional<RayHit> Sweep(const ColliderShape::Capsule& capsule, const Ray& ray, float distance,
                                const Filter& filter);
    // A hit's normal leads out of its collider, and its distance is the depth.
    std::vector<RayHit> Overlaps(const ColliderShape& shape, const Filter& filter);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

// The shape with an object's scale worked in; a mesh stays as it is. No size ends up 0.
ColliderShape Scaled(const ColliderShape& shape, const Vec3& scale);

} // namespace engine
