/*
 * Turns scene triangles into a stored walkable mesh with Recast, and answers path and
 * nearest-point questions on it with Detour. Bake voxelises the triangles, traces the walkable
 * cells into polygons and writes them out; the constructor reads the same fields in the same
 * order, checks them and builds a single Detour tile. Both sides must agree on field order, cell
 * sizes and the layout of Polygon. Searches share the query's node pool, so two threads must not
 * search one NavMesh at once.
 */
#include "engine/nav/NavMesh.h"

#include "engine/base/Bytes.h"

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include <array>

namespace engine {
namespace {

// Stored vertices are counts of these cells, but the sizes themselves are not stored, so changing
// either one makes meshes baked earlier load at the wrong scale.
constexpr float CellSize = 0.1f;
constexpr float CellHeight = 0.05f;
constexpr int MaxPolygonsInPath = 1024;
constexpr int MaxCorners = 256;
// How far off the mesh the end of a path may lie.
constexpr Vec3 EndReach{1, 1.5f, 1};

// A baked mesh is its agent, its bounds, its vertices in cells, and its polygons. The library's own tile
// format is not stored, because it cannot be checked.
using Vertex = std::array<std::uint16_t, 3>;

// Laid out as one entry of Recast's polys array, so that Bake can copy the array out whole. Unused
// slots hold RC_MESH_NULL_IDX.
struct Polygon {
    std::array<std::uint16_t, DT_VERTS_PER_POLYGON> corners;
    std::array<std::uint16_t, DT_VERTS_PER_POLYGON> neighbours;
};

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool condition, const char* otherwise)
{
    if (!condition)
        throw DataError(std::string("navigation mesh: ") + otherwise);
}

void Validate(const Polygon& polygon, std::size_t vertexCount, std::size_t polygonCount)
{
    // Detour follows these indices unchecked, so they have to be in range here. The first three
    // corners must be real, since a polygon has at least three; a neighbour is null where the edge
    // borders no polygon.
    for (std::size_t i = 0; i < polygon.corners.size(); ++i) {
        Require(polygon.corners[i] < vertexCount || (i >= 3 && polygon.corners[i] == RC_MESH_NULL_IDX),
                "bad corner");
        Require(polygon.neighbours[i] < polygonCount || polygon.neighbours[i] == RC_MESH_NULL_IDX,
                "bad neighbour");
    }
}

Owned<rcCompactHeightfield> FindWalkableSpace(rcContext& context, std::span<const Vec3> positions,
                                              std::span<const std::uint32_t> indices, const NavAgent& agent)
{
    const float* vertices = &positions.front().x;
    const auto vertexCount = static_cast<int>(positions.size());
    const std::vector<int> triangles(indices.begin(), indices.end());
    const auto triangleCount = static_cast<int>(triangles.size() / 3);
    // Height rounds up so that the agent never gets less headroom than it needs. The default agent
    // takes 0.8 / 0.05 = 16 cells of height and climbs 0.3 / 0.05 = 6.
    const int height = Saturate<int>(std::ceil(agent.height / CellHeight));
    const int climb = Saturate<int>(std::round(agent.maxClimb / CellHeight));

    Bounds bounds;
    IVec2 cells;
    rcCalcBounds(vertices, vertexCount, &bounds.min.x, &bounds.max.x);
    rcCalcGridSize(&bounds.min.x, &bounds.max.x, CellSize, &cells.x, &cells.y);

    std::vector<unsigned char> areas(triangles.size() / 3);
    rcMarkWalkableTriangles(&context, agent.maxSlope, vertices, vertexCount, triangles.data(), triangleCount,
                            areas.data());
    const Owned<rcHeightfield> solid(rcAllocHeightfield(), &rcFreeHeightField);
    Require(rcCreateHeightfield(&context, *solid, cells.x, cells.y, &bounds.min.x, &bounds.max.x, CellSize,
                                CellHeight) &&
                rcRasterizeTriangles(&context, vertices, vertexCount, triangles.data(), areas.data(),
                                     triangleCount, *solid, climb),
            "the scene is too large");
    // This filter can make spans walkable again while the next two only rule spans out, so run
    // later it could bring back what they removed.
    rcFilterLowHangingWalkableObstacles(&context, climb, *solid);
    rcFilterLedgeSpans(&context, height, climb, *solid);
    rcFilterWalkableLowHeightSpans(&context, height, *solid);

    Owned<rcCompactHeightfield> space(rcAllocCompactHeightfield(), &rcFreeCompactHeightfield);
    // Eroding by the radius, 2 cells for the default agent, lets paths treat the agent as a point.
    Require(rcBuildCompactHeightfield(&context, height, climb, *solid, *space) &&
                rcErodeWalkableArea(&context, Saturate<int>(std::ceil(agent.radius / CellSize)), *space),
            "the scene is too large");
    return space;
}

} // namespace

std::string NavMesh::Bake(std::span<const Vec3> positions, std::span<const std::uint32_t> indices,
                          const NavAgent& agent)
{
    // In cells.
    constexpr int smallestIsland = 64;
    constexpr int mergeBelow = 400;
    constexpr float edgeError = 1.3f;
    constexpr int longestEdge = 60;

    Require(!indices.empty(), "no triangles");
    rcContext context(false);
    const Owned<rcCompactHeightfield> space = FindWalkableSpace(context, positions, indices, agent);
    const Owned<rcContourSet> contours(rcAllocContourSet(), &rcFreeContourSet);
    const Owned<rcPolyMesh> mesh(rcAllocPolyMesh(), &rcFreePolyMesh);
    // Each stage works on the result of the one before. An empty mesh counts as a failure too, as
    // the constructor would refuse it.
    Require(rcBuildDistanceField(&context, *space) &&
                rcBuildRegions(&context, *space, 0, smallestIsland, mergeBelow) &&
                rcBuildContours(&context, *space, edgeError, longestEdge, *contours) &&
                rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *mesh) && mesh->npolys > 0,
            "nowhere to walk");

    ByteWriter writer;
    writer.Write(agent);
    writer.Write(mesh->bmin);
    writer.Write(mesh->bmax);
    writer.WriteCount(mesh->nverts);
    writer.WriteRaw({reinterpret_cast<const char*>(mesh->verts), mesh->nverts * sizeof(Vertex)});
    writer.WriteCount(mesh->npolys);
    writer.WriteRaw({reinterpret_cast<const char*>(mesh->polys), mesh->npolys * sizeof(Polygon)});
    return writer.Take();
}

struct NavMesh::Queries {
    // 0 when no polygon is within reach.
    dtPolyRef Locate(const Vec3& point, const Vec3& reach, Vec3& nearest) const
    {
        dtPolyRef polygon = 0;
        if (IsFinite(point) && IsFinite(reach))
            query.findNearestPoly(&point.x, &reach.x, &filter, &polygon, &nearest.x);
        return polygon;
    }

    dtNavMesh mesh;
    dtNavMeshQuery query;
    dtQueryFilter filter;
};

NavMesh::NavMesh(std::string_view baked) : m_queries(std::make_unique<Queries>())
{
    ByteReader reader(baked);
    const auto agent = reader.Read<NavAgent>();
    const auto [minX, minY, minZ, maxX, maxY, maxZ] = reader.Read<std::array<float, 6>>();
    const auto vertices = reader.ReadArray<Vertex>();
    const auto polygons = reader.ReadArray<Polygon>();
    reader.ExpectEnd();
    // The limit keeps polygon indices clear of the bit that Detour uses for links to other tiles.
    // An infinite or NaN bound makes its difference non-finite as well, so three values vouch for
    // all six.
    Require(!polygons.empty() && polygons.size() < DT_EXT_LINK &&
                IsFinite({maxX - minX, maxY - minY, maxZ - minZ}),
            "bad size");
    for (const Polygon& polygon : polygons)
        Validate(polygon, vertices.size(), polygons.size());

    // The default filter passes a polygon only when it has some flag set, so 0 here would close
    // the whole mesh.
    const std::vector<std::uint16_t> flags(polygons.size(), 1);
    const std::vector<unsigned char> areas(polygons.size(), 0);
    // Taking the front vertex needs at least one: there is a polygon, and Validate found its first
    // three corners among the vertices.
    dtNavMeshCreateParams params{
        .verts = vertices.front().data(),
        .vertCount = static_cast<int>(vertices.size()),
        .polys = polygons.front().corners.data(),
        .polyFlags = flags.data(),
        .polyAreas = areas.data(),
        .polyCount = static_cast<int>(polygons.size()),
        .nvp = DT_VERTS_PER_POLYGON,
        .bmin = {minX, minY, minZ},
        .bmax = {maxX, maxY, maxZ},
        .walkableHeight = agent.height,
        .walkableRadius = agent.radius,
        .walkableClimb = agent.maxClimb,
        .cs = CellSize,
        .ch = CellHeight,
    };
    unsigned char* tile = nullptr;
    int tileSize = 0;
    // DT_TILE_FREE_DATA hands the tile to the mesh, which frees it. The query keeps a pointer to
    // the mesh, so both live in Queries.
    Require(dtCreateNavMeshData(&params, &tile, &tileSize) &&
                dtStatusSucceed(m_queries->mesh.init(tile, tileSize, DT_TILE_FREE_DATA)) &&
                dtStatusSucceed(m_queries->query.init(&m_queries->mesh, 2 * MaxPolygonsInPath)),
            "the library refuses it");
}

NavMesh::~NavMesh() = default;

PathStatus NavMesh::FindPath(const Vec3& from, const Vec3& to, std::vector<Vec3>& corners) const
{
    corners.clear();
    Vec3 start, end;
    const dtPolyRef first = m_queries->Locate(from, EndReach, start);
    const dtPolyRef last = m_queries->Locate(to, EndReach, end);
    std::array<dtPolyRef, MaxPolygonsInPath> polygons;
    int polygonCount = 0;
    // For an end off the mesh Locate gives 0, on which findPath fails and leaves the count at 0;
    // that is how Invalid arises.
    m_queries->query.findPath(first, last, &start.x, &end.x, &m_queries->filter, polygons.data(),
                              &polygonCount, MaxPolygonsInPath);
    if (polygonCount == 0)
        return PathStatus::Invalid;

    std::array<Vec3, MaxCorners> found;
    int count = 0;
    m_queries->query.findStraightPath(&start.x, &end.x, polygons.data(), polygonCount, &found.front().x,
                                      nullptr, nullptr, &count, MaxCorners);
    corners.assign(found.begin(), found.begin() + count);
    // When the target cannot be reached, or the path fills the buffer, the last polygon is another
    // one and the corners end at its point nearest to the target.
    return polygons[polygonCount - 1] == last ? PathStatus::Complete : PathStatus::Partial;
}

std::optional<Vec3> NavMesh::NearestPoint(const Vec3& point, float maxDistance) const
{
    Vec3 nearest;
    // Locate searches a box, whose corners lie further away than maxDistance. With a distance of
    // 1, a point offset by 0.9 in both x and z is inside the box but about 1.27 away, so it is
    // turned down here.
    if (!m_queries->Locate(point, Vec3(maxDistance), nearest) || glm::distance(point, nearest) > maxDistance)
        return std::nullopt;
    return nearest;
}

} // namespace engine
