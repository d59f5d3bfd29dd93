#pragma once

#include "engine/base/Service.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"

#include <optional>
#include <vector>

namespace engine {

class PhysicsWorld;
class TypeRegistry;

struct RayHit {
    Vec3 point;
    Vec3 normal;
    float distance = 0;
    Handle<Collider> collider;
};

// Questions about the running colliders, as they stand at this moment, and the simulation of bodies.
class Physics : public Service<Physics> {
public:
    static constexpr float StepSeconds = 0.02f;
    static constexpr float Gravity = 9.81f;
    // No ray goes further.
    static constexpr float Far = 500;

    Physics();
    ~Physics();

    // A ray does not hit the box or capsule that it starts in.
    static std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = Far,
                                         LayerMask layers = LayerMask::All());
    // One hit for each collider, nearest first.
    static std::vector<RayHit> RaycastAll(const Ray& ray, float maxDistance = Far,
                                          LayerMask layers = LayerMask::All());
    static std::vector<Handle<Collider>> OverlapBox(const Bounds& box, LayerMask layers = LayerMask::All());
    // The height of what the object would land on, its own colliders aside.
    static std::optional<float> GroundBelow(const Object& object);

    // All layers collide until told otherwise. Rays and overlaps go by their own masks.
    static void SetCollision(int layer, int otherLayer, bool collide);

    void Simulate(float seconds);
    static PhysicsWorld& World() { return *Get().m_world; }

private:
    std::unique_ptr<PhysicsWorld> m_world;
};

void RegisterPhysicsTypes(TypeRegistry& types);

} // namespace engine
