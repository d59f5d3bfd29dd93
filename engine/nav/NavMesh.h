#pragma once

#include "engine/base/Asset.h"
#include "engine/base/Math.h"

#include <optional>
#include <span>
#include <vector>

namespace engine {

// Who a mesh is baked for.
struct NavAgent {
    float radius = 0.2f;
    float height = 0.8f;
    float maxClimb = 0.3f;
    float maxSlope = 45;
};

enum class PathStatus {
    Complete,
    // It ends as near to the target as one can get.
    Partial,
    // One of its ends is off the mesh.
    Invalid,
};

// Where one can walk in a scene.
class NavMesh final : public Asset {
public:
    static constexpr const char* Format = "navmesh";

    // The stored form of the mesh for these triangles, which are wound as a Mesh's are.
    // Throws DataError when there is nowhere to walk.
    static std::string Bake(std::span<const Vec3> positions, std::span<const std::uint32_t> indices,
                            const NavAgent& agent = {});

    // Throws DataError.
    explicit NavMesh(std::string_view baked);
    ~NavMesh() override;

    // Replaces the corners with those of the path, both ends included.
    PathStatus FindPath(const Vec3& from, const Vec3& to, std::vector<Vec3>& corners) const;
    std::optional<Vec3> NearestPoint(const Vec3& point, float maxDistance) const;

private:
    struct Queries;
    std::unique_ptr<Queries> m_queries;
};

} // namespace engine
