/*
 * Bakes a navigation mesh from a few boxes, or loads one with a compiled map, and checks the paths
 * found on it. BakeYard turns the boxes into one list of triangles and returns the baked bytes,
 * from which a NavMesh is then made. The map test goes through a scene load, which is what makes a
 * mesh current.
 */
#include "engine/nav/NavMesh.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Template.h"
#include "engine/base/Bytes.h"
#include "engine/nav/NavSurface.h"
#include "engine/render/Mesh.h"
#include "tests/support/CompiledMap.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace engine {
namespace {

// A yard with a wall across its middle that leaves a gap on the right, and an island beyond reach.
std::string BakeYard()
{
    // Centre and size of each block. The floor's top is at height 0 and reaches from x -5 to 5.
    // The wall runs from -5 to 3 and leaves a gap of 2. The island begins at 7.5.
    const std::pair<Vec3, Vec3> blocks[] = {
        {{0, -0.5f, 0}, {10, 1, 10}}, {{-1, 1, 0}, {8, 2, 0.3f}}, {{9, -0.5f, 0}, {3, 1, 3}}};
    std::vector<Vec3> positions;
    std::vector<std::uint32_t> indices;
    const std::shared_ptr<Mesh> cube = Mesh::Cube();
    for (const auto& [center, size] : blocks) {
        // Indices go in before the corners, while the number of positions is still this block's
        // offset. The other way round they would point past its corners.
        for (const std::uint32_t index : cube->Indices())
            indices.push_back(index + positions.size());
        for (const Vec3& corner : cube->Positions())
            positions.push_back(center + corner * size);
    }
    return NavMesh::Bake(positions, indices);
}

TEST(NavMesh, FindsTheWayRoundAnObstacleOrSaysWhyNot)
{
    const NavMesh mesh(BakeYard());
    std::vector<Vec3> corners;

    ASSERT_EQ(mesh.FindPath({-3, 0, -3}, {-3, 0, 3}, corners), PathStatus::Complete);
    // The wall ends at x 3, so a way round it needs a corner beyond that.
    EXPECT_GT(std::ranges::max(corners, {}, [](const Vec3& corner) { return corner.x; }).x, 3);
    EXPECT_LT(glm::distance(corners.back(), {-3, 0, 3}), 0.15f);

    // The island has ground but no link to the yard, so the path is partial. At x 50 there is no
    // ground near, and the corners of the earlier call are cleared.
    EXPECT_EQ(mesh.FindPath({0, 0, -3}, {9, 0, 0}, corners), PathStatus::Partial);
    EXPECT_EQ(mesh.FindPath({0, 0, -3}, {50, 0, 0}, corners), PathStatus::Invalid);
    EXPECT_TRUE(corners.empty());

    // The walkable area stops about 0.3 short of the edge at -5, so the point lies some 1.3 away:
    // within 2, but not within 1.
    EXPECT_NEAR(mesh.NearestPoint({-6, 0, 3}, 2).value().x, -4.7f, 0.2f);
    EXPECT_FALSE(mesh.NearestPoint({-6, 0, 3}, 1));
}

TEST(NavMesh, RefusesDamagedData)
{
    std::string baked = BakeYard();
    EXPECT_THROW(NavMesh(baked.substr(0, baked.size() - 1)), DataError);
    // The length stays the same here, so the contents have to be checked as well.
    baked.replace(baked.size() - 24, 2, "\xf0\x7f");
    EXPECT_THROW(NavMesh{baked}, DataError);
}

using tests::CompiledMapTest;

TEST_F(CompiledMapTest, AMapComesWithItsMeshAndThePathsGoAcrossIt)
{
    const auto bundle = Open("scenes/scene_market.bundle");
    // Opening the bundle does not set a mesh; loading the scene does.
    EXPECT_FALSE(NavSurface::Current());
    AssetLibrary::LoadScene(*bundle->Load<Template>("Market"), SceneMode::Replace);
    const std::shared_ptr<const NavMesh> mesh = NavSurface::Current();
    ASSERT_TRUE(mesh);

    const std::optional<Vec3> from = mesh->NearestPoint({-15, 0, -11}, 3);
    const std::optional<Vec3> to = mesh->NearestPoint({15, 0, 11}, 3);
    ASSERT_TRUE(from && to);
    std::vector<Vec3> corners;
    EXPECT_EQ(mesh->FindPath(*from, *to, corners), PathStatus::Complete);
    EXPECT_GE(corners.size(), 2u);
    EXPECT_LT(glm::distance(corners.back(), *to), 0.15f);
}

} // namespace
} // namespace engine
