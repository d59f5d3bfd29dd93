/*
 * Moves an upright capsule by sweeping it through the physics world, and writes the transform only
 * once the outcome is known. Move first frees the capsule from overlaps, then tries the motion
 * with a step up, and if that ends badly repeats it without one. A Walk carries the trial position
 * and flags, so an attempt is undone by copying an earlier Walk over it.
 */
#include "engine/physics/CharacterController.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Object.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int MaxPasses = 4;
// Sweeps are not exact enough for a thinner skin.
constexpr float MinSkin = 0.004f;

Vec3 Flat(const Vec3& vector)
{
    return {vector.x, 0, vector.z};
}

// One move of a capsule, tried out on the position of its centre.
class Walk {
public:
    Walk(const ColliderShape& shape, const CharacterController::Limits& limits, const Object& owner)
        : m_capsule(std::get<ColliderShape::Capsule>(shape.form)), m_limits(limits),
          m_skin(std::max(limits.skinWidth, MinSkin)),
          m_filter{Physics::World().CollidesWith(owner.Layer()), &owner}, m_center(shape.center)
    {}

    const Vec3& Center() const { return m_center; }
    const CollisionFlags& Flags() const { return m_flags; }

    // Undoes the deepest overlap and asks again, since one push may end other overlaps or cause
    // new ones. What is left after MaxPasses stays.
    void LeaveOverlaps()
    {
        for (int pass = 0; pass < MaxPasses; ++pass) {
            const std::vector<RayHit> hits = Physics::World().Overlaps({m_center, m_capsule}, m_filter);
            if (hits.empty())
                return;
            const RayHit& deepest = *std::ranges::max_element(hits, {}, &RayHit::distance);
            m_center += deepest.normal * (deepest.distance + m_skin);
        }
    }

    // Up, across and down again. False when that ended on something too high or too steep to step onto.
    bool Move(const Vec3& motion, float stepOffset)
    {
        const Vec3 start = m_center;
        m_flags.above = Advance(Axis::Up * std::max(motion.y, 0.0f)).has_value();
        const float beforeStep = m_center.y;
        Advance(Axis::Up * stepOffset);
        const float stepped = m_center.y - beforeStep;

        SlideAcross(Flat(motion));

        // Takes back the height really gained, which a low ceiling may have cut short, and adds
        // the fall. From 1 with a step of 0.3 and a motion of -0.1, the capsule rises to 1.3 and
        // aims for 0.9.
        const float target = m_center.y - stepped + std::min(motion.y, 0.0f);
        const std::optional<RayHit> ground = Advance(Axis::Up * (target - m_center.y));
        if (!ground)
            return true;

        const bool walkable = IsWalkable(*ground);
        const float rise = ground->point.y - (start.y - m_capsule.height / 2);
        // Only a step that ended higher than it began can be refused. With the default limits a
        // walkable contact may lie up to 0.3 + 0.01 above the capsule's starting bottom.
        if (m_center.y > start.y + m_skin && stepped > 0 && (!walkable || rise > stepOffset + m_skin))
            return false;

        (walkable ? m_flags.below : m_flags.sides) = true;
        // On ground that is too steep, the rest of the drop is turned along the surface, so the
        // capsule slides down it.
        if (!walkable) {
            const Vec3 left = Axis::Up * (target - m_center.y);
            Advance(left - ground->normal * glm::dot(left, ground->normal));
        }
        return true;
    }

private:
    // Goes as far as it can, and gives what stopped it.
    std::optional<RayHit> Advance(const Vec3& motion)
    {
        const Vec3 direction = Normalized(motion);
        if (direction == Vec3(0))
            return std::nullopt;
        const float length = glm::length(motion);
        // Looking one skin further finds surfaces that the move would end too close to, so a hit
        // may come back even when the whole length was free. Heading 60 degrees off the normal
        // with a skin of 0.01, the capsule stops 0.01 / 0.5 = 0.02 short of contact.
        std::optional<RayHit> hit =
            Physics::World().Sweep(m_capsule, {m_center, direction}, length + m_skin, m_filter);
        // The skin is measured square to the surface.
        const float free = hit ? hit->distance + m_skin / glm::dot(direction, hit->normal) : length;
        m_center += direction * std::clamp(free, 0.0f, length);
        return hit;
    }

    void SlideAcross(const Vec3& motion)
    {
        Vec3 left = motion;
        // Stops once the rest no longer leads forward, which keeps the capsule from being turned
        // back out of a corner.
        for (int pass = 0; pass < MaxPasses && glm::dot(left, motion) > 0; ++pass) {
            const Vec3 target = m_center + left;
            const std::optional<RayHit> wall = Advance(left);
            if (!wall)
                return;
            m_flags.sides = true;
            const Vec3 away = Normalized(Flat(wall->normal));
            left = target - m_center;
            left -= away * glm::dot(left, away);
        }
    }

    bool IsWalkable(const RayHit& contact) const
    {
        const auto isLevelEnough = [this](const Vec3& normal) {
            return AngleBetween(normal, Axis::Up) <= m_limits.slopeLimit;
        };
        if (isLevelEnough(contact.normal))
            return true;

        // On an edge the contact leans towards the capsule, so look at the surface just behind it.
        constexpr float probe = 0.02f;
        // The ray starts 0.02 above the contact and 0.02 further into the obstacle, and ends 0.02
        // below the contact's height.
        const Ray down{contact.point + (Axis::Up - Normalized(Flat(contact.normal))) * probe, -Axis::Up};
        const std::optional<RayHit> surface = Physics::World().Raycast(down, 2 * probe, m_filter);
        return surface && isLevelEnough(surface->normal);
    }

    ColliderShape::Capsule m_capsule;
    CharacterController::Limits m_limits;
    float m_skin;
    PhysicsWorld::Filter m_filter;
    Vec3 m_center;
    CollisionFlags m_flags;
};

} // namespace

CollisionFlags CharacterController::Move(const Vec3& motion)
{
    if (!IsRunning() || !IsFinite(motion) || glm::length(motion) < m_limits.minMoveDistance)
        return {};

    Transform& transform = GetTransform();
    ColliderShape shape = Scaled(Shape(), transform.Scale());
    shape.center = transform.TransformPoint(Center());

    Walk plain(shape, m_limits, Owner());
    plain.LeaveOverlaps();
    Walk walk = plain;
    // A rising or purely vertical motion gets no step, so a jump does not lift the capsule by
    // stepOffset as well.
    const bool mayStep = motion.y <= 0 && Flat(motion) != Vec3(0);
    if (!mayStep || !walk.Move(motion, m_limits.stepOffset)) {
        walk = plain;
        // Without a step nothing is gained in height by stepping, so Move cannot refuse and its
        // result needs no check.
        walk.Move(motion, 0);
    }

    // Only the centre's displacement is applied, because the centre may be offset from the
    // object's position.
    transform.SetPosition(transform.Position() + walk.Center() - shape.center);
    m_grounded = walk.Flags().below;
    return walk.Flags();
}

} // namespace engine
