/*
 * Keeps a Bullet world in step with the engine's colliders and rigid bodies, and answers ray,
 * sweep and overlap queries from it. Added or moved colliders are only marked dirty; Sync places
 * them before the next step or query. Simulate turns each listed body into a Bullet body, which
 * takes the colliders on and below its object out of the world, steps, and writes poses and
 * velocities back. When the game moves such an object, or one of its colliders is removed,
 * Dismantle drops the Bullet body and a later Simulate builds a new one.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/RigidBody.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Object.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <unordered_map>

// The library has no handedness of its own: the same formulas serve our left-handed space.
namespace engine {
namespace {

using Filter = PhysicsWorld::Filter;

// The shortest edge of a box, and twice the smallest radius of a capsule. Half of it, 0.01, stays
// above Margin, which Bullet takes off a box's half extents.
constexpr float MinSize = 0.02f;
// The library rounds corners by this much.
constexpr float Margin = 0.002f;
// Bullet drops the time beyond this many steps, so after a very long frame the simulation lags
// behind the clock instead of taking ever longer to catch up.
constexpr int MaxStepsPerFrame = 17;

btVector3 ToLibrary(const Vec3& v)
{
    return {v.x, v.y, v.z};
}

btTransform ToLibrary(const Vec3& position, const Quat& rotation)
{
    // Bullet's quaternion takes w last, whereas Quat's constructor takes it first.
    return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToLibrary(position));
}

btTransform At(const Vec3& position)
{
    return ToLibrary(position, Quat(1, 0, 0, 0));
}

Vec3 FromLibrary(const btVector3& v)
{
    return {v.x(), v.y(), v.z()};
}

// The library's tree breaks down on numbers beyond all reason.
bool IsReasonable(const Vec3& position)
{
    // A finite vector whose length overflows to infinity fails the comparison too.
    return IsFinite(position) && glm::length(position) < 1e6f;
}

// Null for the probe of Overlaps and for a simulated body without colliders; callers have to
// check.
Collider* ColliderOf(const btCollisionObject& object)
{
    return static_cast<Collider*>(object.getUserPointer());
}

const btCollisionObject& ObjectOf(const btBroadphaseProxy& proxy)
{
    return *static_cast<const btCollisionObject*>(proxy.m_clientObject);
}

struct Shape {
    // The mesh shapes point to these triangles without owning them, so they are declared first and
    // destroyed last. Null for boxes and capsules.
    std::unique_ptr<btTriangleMesh> triangles;
    std::unique_ptr<btCollisionShape> shape;
};

// Works the scale into the corners themselves, so the shape needs no scaling of its own. The
// convex form is the hull around the corners, fit for moving bodies; the other keeps the exact
// surface, which Bullet supports only for things that it does not simulate.
Shape MakeMeshShape(const Mesh& mesh, const Vec3& scale, bool convex)
{
    Shape made{.triangles = std::make_unique<btTriangleMesh>()};
    const auto corner = [&](std::size_t i) { return ToLibrary(mesh.Positions()[mesh.Indices()[i]] * scale); };
    // An incomplete last triangle is left out: 7 indices give the triangles at 0 and 3, and 6 + 2
    // < 7 ends the loop.
    for (std::size_t i = 0; i + 2 < mesh.Indices().size(); i += 3)
        made.triangles->addTriangle(corner(i), corner(i + 1), corner(i + 2));
    if (convex)
        made.shape = std::make_unique<btConvexTriangleMeshShape>(made.triangles.get());
    else
        made.shape = std::make_unique<btBvhTriangleMeshShape>(made.triangles.get(), true);
    made.shape->setMargin(Margin);
    return made;
}

Shape MakeShape(const ColliderShape& unscaled, const Vec3& scale, bool convex)
{
    // A mesh comes through this unscaled, which is why MakeMeshShape is given the scale as well.
    const ColliderShape shape = Scaled(unscaled, scale);
    // Bullet measures a capsule between the centres of its caps: height 2 and radius 0.5 give 1.
    // Scaled keeps the height at two radii or more, so this cannot go below 0.
    if (const auto* capsule = std::get_if<ColliderShape::Capsule>(&shape.form))
        return {.shape =
                    std::make_unique<btCapsuleShape>(capsule->radius, capsule->height - 2 * capsule->radius)};

    const auto* mesh = std::get_if<std::shared_ptr<const Mesh>>(&shape.form);
    if (mesh && *mesh && (*mesh)->Indices().size() >= 3)
        return MakeMeshShape(**mesh, scale, convex);

    // A mesh that is missing or has no whole triangle becomes a tiny cube, so there is a shape in
    // any case. Bullet wants half the edges.
    const Vec3 size = mesh ? Vec3(MinSize) : std::get<ColliderShape::Box>(shape.form).size;
    Shape made{.shape = std::make_unique<btBoxShape>(ToLibrary(size / 2.0f))};
    made.shape->setMargin(Margin);
    return made;
}

// A query callback of the library that goes by our filter.
template <class Callback>
struct Filtered : Callback {
    template <class... Args>
    explicit Filtered(const Filter& queryFilter, const Args&... args) : Callback(args...), filter(queryFilter)
    {}

    // Bullet asks this before it tests an object's exact shape. It replaces the library's own test
    // of groups and masks, and reads the layer at the time of the query.
    bool needsCollision(btBroadphaseProxy* proxy) const override
    {
        const Collider* collider = ColliderOf(ObjectOf(*proxy));
        return collider && filter.layers.Has(collider->Owner().Layer()) &&
               !(filter.ignored && collider->Owner().IsWithin(*filter.ignored));
    }

    // The copy still points to the ignored object, which must outlive the query.
    Filter filter;
};

// Keeps the closest hit among the surfaces that face the motion. Moving straight down, a floor
// with its normal up gives -1 and counts; a wall that the capsule slides along gives 0 and is
// passed over. Returning the fraction reached so far lets the sweep go on as if there had been no
// hit. The direction needs a path longer than 0, which Sweep ensures.
struct SweepCallback : Filtered<btCollisionWorld::ClosestConvexResultCallback> {
    using Filtered::Filtered;

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool inWorldSpace) override
    {
        const btVector3 direction = (m_convexToWorld - m_convexFromWorld).normalized();
        const btMatrix3x3& axes = result.m_hitCollisionObject->getWorldTransform().getBasis();
        // Bullet may give the normal in the axes of the object that was hit.
        const btVector3 normal = inWorldSpace ? result.m_hitNormalLocal : axes * result.m_hitNormalLocal;
        return normal.dot(direction) > -1e-3f ? m_closestHitFraction
                                              : Filtered::addSingleResult(result, inWorldSpace);
    }
};

struct OverlapCallback : Filtered<btCollisionWorld::ContactResultCallback> {
    using Filtered::Filtered;

    btScalar addSingleResult(btManifoldPoint& contact, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override
    {
        // The probe is the one without a collider, and may come first or second.
        Collider* second = ColliderOf(*b->getCollisionObject());
        // Bullet also reports near misses, with a distance of 0 or more. A distance of -0.1 means
        // a depth of 0.1. The normal points out of b, so it is turned round when b is the probe.
        if (contact.getDistance() < 0)
            hits.push_back({FromLibrary(contact.getPositionWorldOnB()),
                            FromLibrary(second ? contact.m_normalWorldOnB : -contact.m_normalWorldOnB),
                            -contact.getDistance(), second ? second : ColliderOf(*a->getCollisionObject())});
        return 0;
    }

    // One entry for each contact point, so a collider can occur more than once.
    std::vector<RayHit> hits;
};

// A collider that stands in the world by itself.
struct Solid {
    Shape shape;
    // What the shape was built for; Place builds another when the scale differs.
    Vec3 scale;
    // The world keeps this object's address, which holds because an unordered_map does not move
    // its elements as it grows.
    btCollisionObject object;
    // Absent from the world while it is part of a simulated body.
    const RigidBody* carrier = nullptr;
    // Set while the collider waits in State::dirty, so that it is listed once however often it
    // moves.
    bool dirty = false;
};

// A simulated body and what it stands on. The world keeps the address of the Bullet body, so this
// lives behind a unique_ptr and does not move when the list of bodies grows.
struct Body {
    Shape shape;
    // From the shape, around which the body turns, to the object.
    btTransform offset;
    // Filled in last, since its constructor needs the finished shape and its inertia.
    std::optional<btRigidBody> body;
    // Of the transform when last written; any other means that the game has moved the object.
    std::uint32_t version = 0;
};

} // namespace

struct PhysicsWorld::State : btOverlapFilterCallback {
    State()
    {
        // Until SetCollision says otherwise, each layer collides with each.
        collisions.fill(LayerMask::All());
        world.getPairCache()->setOverlapFilterCallback(this);
        // Spares Bullet from working out the bounds of resting objects at each step. In return,
        // Place must report a moved collider by updateSingleAabb.
        world.setForceUpdateAllAabbs(false);
    }

    // Lets a pair through when one of the two is simulated and their layers collide. Two standing
    // colliders have nothing to do with each other, and a body without colliders touches nothing.
    // Asking only the first one's mask is enough, as SetCollision keeps the masks symmetrical.
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override
    {
        const Collider* first = ColliderOf(ObjectOf(*a));
        const Collider* second = ColliderOf(ObjectOf(*b));
        return first && second &&
               (btRigidBody::upcast(&ObjectOf(*a)) || btRigidBody::upcast(&ObjectOf(*b))) &&
               collisions.at(first->Owner().Layer()).Has(second->Owner().Layer());
    }

    void Withdraw(btCollisionObject& object)
    {
        // Bullet sets the handle when an object enters the world and clears it when it leaves, so
        // withdrawing twice does no harm.
        if (object.getBroadphaseHandle())
            world.removeCollisionObject(&object);
    }

    void MarkDirty(Collider& collider, Solid& solid)
    {
        if (!std::exchange(solid.dirty, true))
            dirty.push_back(&collider);
    }

    // Catches up with the colliders that appeared or moved.
    void Sync()
    {
        // A collider may have been removed since it was listed. Its pointer is only looked up
        // here, and followed once it is found.
        for (Collider* collider : dirty)
            if (const auto found = solids.find(collider); found != solids.end())
                Place(*collider, found->second);
        dirty.clear();
    }

    // Ends in one of three ways: the collider is kept out of the world, merely moved, or given a
    // new shape and entered again.
    void Place(Collider& collider, Solid& solid)
    {
        solid.dirty = false;
        const Transform& transform = collider.GetTransform();
        const ColliderShape shape = collider.Shape();
        const Vec3 center = transform.TransformPoint(shape.center);
        const Vec3 scale = transform.Scale();
        // A carried collider is represented by its body. One with an unreasonable pose stays out
        // until it is marked dirty again.
        if (solid.carrier || !IsReasonable(center) || !IsReasonable(scale))
            return Withdraw(solid.object);

        solid.object.setWorldTransform(ToLibrary(center, transform.Rotation()));
        if (solid.object.getBroadphaseHandle() && scale == solid.scale)
            return world.updateSingleAabb(&solid.object);

        // The world must let go of the old shape before the next assignment frees it.
        Withdraw(solid.object);
        solid.scale = scale;
        solid.shape = MakeShape(shape, scale, false);
        solid.object.setCollisionShape(solid.shape.shape.get());
        solid.object.setUserPointer(&collider);
        // Bullet multiplies the values of the two things that touch, so 1 leaves the decision to
        // the body: a bounciness of 0.3 stays 0.3.
        solid.object.setRestitution(1);
        solid.object.setFriction(1);
        // Counts as inactive, which exempts it from the update of bounds at each step.
        solid.object.setActivationState(ISLAND_SLEEPING);
        world.addCollisionObject(&solid.object);
    }

    // Takes the body apart, which leaves its colliders standing by themselves; Assemble undoes that.
    void Dismantle(const RigidBody* owner)
    {
        // A null owner, as from a collider without a carrier, is not in the list, and nothing
        // happens.
        const auto found = std::ranges::find(bodies, owner, &decltype(bodies)::value_type::first);
        if (found == bodies.end() || !found->second)
            return;
        Withdraw(*found->second->body);
        // The entry itself stays, and tells Simulate to assemble the body anew.
        found->second = nullptr;
        for (auto& [collider, solid] : solids) {
            if (solid.carrier == owner) {
                solid.carrier = nullptr;
                // The next Sync puts the collider back into the world, unless Assemble has claimed
                // it again by then.
                MarkDirty(*collider, solid);
            }
        }
    }

    // One convex shape stands for all the colliders: the library sweeps no other kind.
    std::unique_ptr<Body> Assemble(RigidBody& owner)
    {
        // The first registered collider gives the body its shape and its layer; the others only
        // leave the world.
        Collider* first = nullptr;
        for (const Handle<Collider>& collider : owner.Owner().GetComponentsInChildren<Collider>()) {
            if (const auto solid = solids.find(collider.Get()); solid != solids.end()) {
                first = first ? first : collider.Get();
                solid->second.carrier = &owner;
                Withdraw(solid->second.object);
            }
        }

        const Transform& transform = owner.GetTransform();
        const Transform& shaped = first ? first->GetTransform() : transform;
        const ColliderShape shape = first ? first->Shape() : ColliderShape();
        // Bullet turns a body around the origin of its shape, so the pose is that of the shape's
        // centre and not of the object.
        const btTransform pose = ToLibrary(shaped.TransformPoint(shape.center), shaped.Rotation());
        auto made = std::make_unique<Body>();
        made->shape = MakeShape(shape, shaped.Scale(), true);
        // Chosen so that pose * offset is the object's pose. With the object at height 0 and the
        // shape's centre at 1, the offset is -1; once the body has sunk to 0.4, the object belongs
        // at -0.6.
        made->offset = pose.inverseTimes(ToLibrary(transform.Position(), transform.Rotation()));
        made->version = transform.Version();

        btVector3 low, high, inertia;
        made->shape.shape->getAabb(btTransform::getIdentity(), low, high);
        made->shape.shape->calculateLocalInertia(owner.m_mass, inertia);
        const btVector3 size = high - low;
        btRigidBody& body = made->body.emplace(owner.m_mass, nullptr, made->shape.shape.get(), inertia);
        body.setCenterOfMassTransform(pose);
        // Null without a collider, which hides the body from queries and collisions.
        body.setUserPointer(first);
        body.setRestitution(owner.m_bounciness);
        // Flight is not slowed, but a spin loses nine tenths of its speed each second.
        body.setDamping(0, 0.9f);
        // A step longer than this radius is swept with a sphere, so that a fast body does not pass
        // through thin things. The sphere fits inside: a thinnest side of 0.5 gives a radius of
        // 0.2, less than the half of 0.25.
        body.setCcdSweptSphereRadius(size[size.minAxis()] * 0.4f);
        body.setCcdMotionThreshold(body.getCcdSweptSphereRadius());
        // Setting a velocity does not wake a sleeping body in Bullet, so this one must not fall
        // asleep.
        body.setActivationState(DISABLE_DEACTIVATION);
        world.addRigidBody(&body);
        return made;
    }

    // Declared before the world, which looks at its objects as it goes.
    std::unordered_map<Collider*, Solid> solids;
    // In order of arrival. The second part is null until Simulate assembles the body, and again
    // after Dismantle.
    std::vector<std::pair<RigidBody*, std::unique_ptr<Body>>> bodies;
    std::vector<Collider*> dirty;
    // Indexed by layer. If mask 3 has layer 5, then mask 5 has layer 3.
    std::array<LayerMask, 32> collisions;

    btDefaultCollisionConfiguration configuration{[] {
        btDefaultCollisionConstructionInfo small;
        // Bullet reserves these pools up front, and turns to the heap for what goes beyond them.
        small.m_defaultMaxPersistentManifoldPoolSize = small.m_defaultMaxCollisionAlgorithmPoolSize = 256;
        return small;
    }()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    // Declared after the parts that it points to, so that it is built last and destroyed first.
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

PhysicsWorld::PhysicsWorld() : m_state(std::make_unique<State>()) {}

// Stands here because the unique_ptr can only delete State where its definition is known.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Add(Collider& collider)
{
    // The first call creates the Solid, later ones find it. The world learns of it at the next
    // Sync.
    m_state->MarkDirty(collider, m_state->solids[&collider]);
}

void PhysicsWorld::Remove(Collider& collider)
{
    Solid& solid = m_state->solids[&collider];
    // Must come first, as the body may be using this collider's shape and pointer. The colliders
    // that remain are marked dirty, and the next Simulate forms the body from them.
    m_state->Dismantle(solid.carrier);
    m_state->Withdraw(solid.object);
    m_state->solids.erase(&collider);
}

void PhysicsWorld::Add(RigidBody& body)
{
    m_state->bodies.emplace_back(&body, nullptr);
}

void PhysicsWorld::Remove(RigidBody& body)
{
    // Has to precede the erasure, because Dismantle finds the body through its entry.
    m_state->Dismantle(&body);
    std::erase_if(m_state->bodies, [&](const auto& entry) { return entry.first == &body; });
}

void PhysicsWorld::Simulate(float seconds)
{
    State& state = *m_state;
    for (auto& [owner, body] : state.bodies) {
        // Dismantle empties this very entry, so the next condition sees null and builds the body
        // at its new place.
        if (body && body->version != owner->GetTransform().Version())
            state.Dismantle(owner);
        if (!body && IsReasonable(owner->GetTransform().Position()))
            body = state.Assemble(*owner);
        if (!body)
            continue;
        // The velocity lives in the RigidBody between frames. That is how forces get in, and how
        // it survives a rebuilding, whereas spin starts again from 0.
        body->body->setLinearVelocity(ToLibrary(owner->m_velocity));
        // Comes after Assemble, since entering the world gives a body the world's own gravity.
        body->body->setGravity({0, owner->m_useGravity ? -Physics::Gravity : 0, 0});
    }
    // Comes after the loop, so that colliders released or claimed there are settled before the
    // step.
    state.Sync();
    if (state.bodies.empty())
        return;

    // Takes whole steps of fixed length; Bullet saves the remainder for the next call, so a short
    // frame may not move anything.
    state.world.stepSimulation(seconds, MaxStepsPerFrame, Physics::StepSeconds);

    for (auto& [owner, body] : state.bodies) {
        if (!body)
            continue;
        const btTransform pose = body->body->getWorldTransform() * body->offset;
        const btQuaternion rotation = pose.getRotation();
        Transform& transform = owner->GetTransform();
        transform.SetPosition(FromLibrary(pose.getOrigin()));
        transform.SetRotation({rotation.w(), rotation.x(), rotation.y(), rotation.z()});
        // Without this, the next frame would take our own writing for a move by the game and
        // rebuild the body.
        body->version = transform.Version();
        owner->m_velocity = FromLibrary(body->body->getLinearVelocity());
    }
}

LayerMask PhysicsWorld::CollidesWith(int layer) const
{
    // Throws for a layer outside 0 to 31.
    return m_state->collisions.at(layer);
}

void PhysicsWorld::SetCollision(int layer, int otherLayer, bool collide)
{
    // Both directions change together: keeping 3 and 5 apart takes 5 out of mask 3 and 3 out of
    // mask 5.
    for (const auto& [from, to] : {std::pair(layer, otherLayer), std::pair(otherLayer, layer)}) {
        LayerMask& mask = m_state->collisions.at(from);
        mask = collide ? mask.With(to) : mask.Without(to);
    }
}

std::optional<RayHit> PhysicsWorld::Raycast(const Ray& ray, float distance, const Filter& filter)
{
    // A path without length has no direction for the library to follow, and one that ends out of
    // range finds nothing.
    if (!IsReasonable(ray.origin) || !IsReasonable(ray.At(distance)) || ray.At(distance) == ray.origin)
        return std::nullopt;
    // Lets the query see what has moved since the last step.
    m_state->Sync();
    Filtered<btCollisionWorld::ClosestRayResultCallback> result(filter, ToLibrary(ray.origin),
                                                                ToLibrary(ray.At(distance)));
    m_state->world.rayTest(result.m_rayFromWorld, result.m_rayToWorld, result);
    if (!result.hasHit())
        return std::nullopt;
    return RayHit{FromLibrary(result.m_hitPointWorld), Normalized(FromLibrary(result.m_hitNormalWorld)),
                  result.m_closestHitFraction * distance, ColliderOf(*result.m_collisionObject)};
}

std::vector<RayHit> PhysicsWorld::RaycastAll(const Ray& ray, float distance, const Filter& filter)
{
    // Does the checks and the Sync for this method too, and ends early when nothing is in the way.
    if (!Raycast(ray, distance, filter))
        return {};
    Filtered<btCollisionWorld::AllHitsRayResultCallback> result(filter, ToLibrary(ray.origin),
                                                                ToLibrary(ray.At(distance)));
    m_state->world.rayTest(result.m_rayFromWorld, result.m_rayToWorld, result);

    std::vector<RayHit> hits;
    for (int i = 0; i < result.m_collisionObjects.size(); ++i) {
        const RayHit hit{FromLibrary(result.m_hitPointWorld[i]),
                         Normalized(FromLibrary(result.m_hitNormalWorld[i])),
                         result.m_hitFractions[i] * distance, ColliderOf(*result.m_collisionObjects[i])};
        // A ray can cross several triangles of one mesh. Only the nearest hit on a collider is
        // kept: after 4, a hit at 2 replaces it, and one at 6 is dropped.
        const auto same = std::ranges::find(hits, hit.collider, &RayHit::collider);
        if (same == hits.end())
            hits.push_back(hit);
        else if (hit.distance < same->distance)
            *same = hit;
    }
    std::ranges::sort(hits, {}, &RayHit::distance);
    return hits;
}

std::optional<RayHit> PhysicsWorld::Sweep(const ColliderShape::Capsule& capsule, const Ray& ray,
                                          float distance, const Filter& filter)
{
    if (!IsReasonable(ray.origin) || !IsReasonable(ray.At(distance)) || ray.At(distance) == ray.origin)
        return std::nullopt;
    m_state->Sync();
    const btCapsuleShape shape(capsule.radius, capsule.height - 2 * capsule.radius);
    SweepCallback result(filter, ToLibrary(ray.origin), ToLibrary(ray.At(distance)));
    // The capsule stays upright along the whole way, as both ends have no rotation.
    m_state->world.convexSweepTest(&shape, At(ray.origin), At(ray.At(distance)), result);
    if (!result.hasHit())
        return std::nullopt;
    return RayHit{FromLibrary(result.m_hitPointWorld), Normalized(FromLibrary(result.m_hitNormalWorld)),
                  result.m_closestHitFraction * distance, ColliderOf(*result.m_hitCollisionObject)};
}

std::vector<RayHit> PhysicsWorld::Overlaps(const ColliderShape& shape, const Filter& filter)
{
    if (!IsReasonable(shape.center))
        return {};
    m_state->Sync();
    // A scale of 1 only enforces the least sizes. The probe is convex because Bullet cannot test
    // two exact meshes against each other.
    const Shape made = MakeShape(shape, Vec3(1), true);
    // Never enters the world, and has no user pointer, by which OverlapCallback tells it from a
    // collider.
    btCollisionObject probe;
    probe.setCollisionShape(made.shape.get());
    probe.setWorldTransform(At(shape.center));
    OverlapCallback result(filter);
    m_state->world.contactTest(&probe, result);
    return std::move(result.hits);
}

ColliderShape Scaled(const ColliderShape& shape, const Vec3& scale)
{
    // A negative scale mirrors the centre but must not make a size negative: a scale of -2 moves a
    // centre from 1 to -2 and turns an edge of 1 into 2.
    const Vec3 factor = glm::abs(scale);
    ColliderShape scaled{shape.center * scale, shape.form};
    if (auto* box = std::get_if<ColliderShape::Box>(&scaled.form)) {
        box->size = glm::max(glm::abs(box->size) * factor, MinSize);
    } else if (auto* capsule = std::get_if<ColliderShape::Capsule>(&scaled.form)) {
        // A capsule has to stay round, so the wider of x and z counts. Radius 0.5 and height 2,
        // scaled by 3 in x alone, give radius 1.5 and height 3, which is a sphere.
        capsule->radius = std::max(MinSize / 2, capsule->radius * std::max(factor.x, factor.z));
        capsule->height = std::max(2 * capsule->radius, capsule->height * factor.y);
    }
    return scaled;
}

} // namespace engine
