#pragma once

#include "client/core/ManagerTemplate.h"
#include "engine/base/Math.h"

#include <vector>

namespace client {

class BaseEntity;

// Questions about the ground, and about the ways across it.
class PathFindingManager final : public ManagerTemplate<PathFindingManager> {
public:
    static constexpr std::size_t MaxCorners = 200;

    // The point put on the terrain, if that is within one unit above or below it.
    static Vec3 GetTerrianHeight(const Vec3& target);

    // Only a complete path counts; the list is otherwise left empty.
    static bool CalculatePath(const Vec3& sourcePosition, const Vec3& targetPosition,
                              std::vector<Vec3>& path);
    static bool CanCalculatePath(const Vec3& sourcePosition, const Vec3& targetPosition);
    // The nearest point that can be walked on, or else the source.
    static bool SamplePosition(const Vec3& sourcePosition, Vec3& resultPos, float maxDistance);

    static bool IsInAir(const BaseEntity& entity);
    static bool IsInAir(const Vec3& pos);

private:
    void InitManager() override { m_pathPointBuffer.reserve(MaxCorners); }

    std::vector<Vec3> m_pathPointBuffer;
};

} // namespace client
