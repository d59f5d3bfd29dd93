/*
 * Answers questions about terrain height, walkable paths and free air with physics queries and the
 * current nav mesh. Both path queries reuse one member buffer, which saves an allocation per call
 * and must be cleared before each search. Without a nav mesh, no path is found and sampling fails.
 */
#include "client/world/PathFindingManager.h"

#include "client/world/BaseEntity.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavSurface.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace client {
namespace {

// Shared by the terrain search and the point version of IsInAir, so a change here affects both.
constexpr float RayLength = 2;

PathStatus FindPath(const Vec3& from, const Vec3& to, std::vector<Vec3>& corners)
{
    const std::shared_ptr<const NavMesh> mesh = NavSurface::Current();
    return mesh ? mesh->FindPath(from, to, corners) : PathStatus::Invalid;
}

} // namespace

Vec3 PathFindingManager::GetTerrianHeight(const Vec3& target)
{
    // Starts one unit up and runs two down: a target at height 5 is searched from 6 to 4.
    const Ray down{target + Vec3(0, 1, 0), Vec3(0, -1, 0)};
    const std::optional<RayHit> hit =
        Physics::Raycast(down, RayLength, LayerMask::Only(Layers::Index("Terrain")));
    return hit ? Vec3(target.x, hit->point.y, target.z) : target;
}

bool PathFindingManager::CalculatePath(const Vec3& sourcePosition, const Vec3& targetPosition,
                                       std::vector<Vec3>& path)
{
    path.clear();
    std::vector<Vec3>& corners = Self().m_pathPointBuffer;
    corners.clear();
    if (FindPath(sourcePosition, targetPosition, corners) != PathStatus::Complete)
        return false;
    // A longer path is cut to its first 200 corners and still reported as found, so its last point
    // may lie short of the target.
    const std::size_t count = std::min(corners.size(), MaxCorners);
    path.insert(path.end(), corners.begin(), corners.begin() + static_cast<std::ptrdiff_t>(count));
    return true;
}

bool PathFindingManager::CanCalculatePath(const Vec3& sourcePosition, const Vec3& targetPosition)
{
    std::vector<Vec3>& corners = Self().m_pathPointBuffer;
    corners.clear();
    return FindPath(sourcePosition, targetPosition, corners) == PathStatus::Complete;
}

bool PathFindingManager::SamplePosition(const Vec3& sourcePosition, Vec3& resultPos, float maxDistance)
{
    // Set first, so that the source is the answer when there is no mesh or no point within reach.
    resultPos = sourcePosition;
    const std::shared_ptr<const NavMesh> mesh = NavSurface::Current();
    const std::optional<Vec3> nearest = mesh ? mesh->NearestPoint(sourcePosition, maxDistance) : std::nullopt;
    if (nearest)
        resultPos = *nearest;
    return nearest.has_value();
}

bool PathFindingManager::IsInAir(const BaseEntity& entity)
{
    const Vec3 size = entity.EntitySize();
    const Vec3 centre = entity.Position() + Vec3(0, size.y / 2, 0);
    // The box is 0.05 larger on each side than the entity, so that ground it merely rests on
    // overlaps.
    const Vec3 half = (size + Vec3(0.1f)) / 2.0f;
    // The entity's own colliders lie inside the box and must not count as ground.
    for (const Handle<Collider>& collider : Physics::OverlapBox({centre - half, centre + half}))
        if (collider && !collider->Owner().IsWithin(entity.Owner()))
            return false;
    return true;
}

bool PathFindingManager::IsInAir(const Vec3& pos)
{
    // Looks from 0.1 to 2.1 units below the point; a hit in that stretch means it is not in the
    // air.
    const Ray down{pos - Vec3(0, 0.1f, 0), Vec3(0, -1, 0)};
    return !Physics::Raycast(down, RayLength);
}

} // namespace client
