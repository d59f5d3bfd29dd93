/*
 * Puts questions about ground, paths and height above ground to PathFindingManager, with box
 * colliders as the world. Tests that need boxes place them first and run a frame before they ask.
 */
#include "client/world/PathFindingManager.h"

#include "engine/physics/Collider.h"
#include "tests/support/ClientTest.h"

namespace tests {
namespace {

class PathFindingManagerTest : public ClientTest {
protected:
    // A floor whose top is at height 0.
    static void Floor(std::string_view layer)
    {
        Object& floor = Object::Create("floor");
        floor.SetLayer(Layers::Index(layer));
        floor.AddComponent<BoxCollider>(Vec3(0, -0.5f, 0), Vec3(10, 1, 10));
    }
};

TEST_F(PathFindingManagerTest, OnlyTerrainWithinAUnitIsGround)
{
    Floor("Terrain");
    Object::Create("raised").AddComponent<BoxCollider>(Vec3(3, 0.5f, 3), Vec3(1, 1, 1));
    RunFrames();
    struct Case {
        Vec3 target;
        float height;
    };
    // Heights of 0.5 and -0.8 are within a unit of the floor and snap to it, while 1.5 is not and
    // comes back unchanged, as does x = 20, past the floor's edge at 5. The last target is inside
    // the raised box, whose top is at 1, yet gets 0 because that box is not on the terrain layer.
    for (const auto& [target, height] :
         {Case{{0, 0.5f, 0}, 0}, Case{{0, -0.8f, 0}, 0}, Case{{0, 1.5f, 0}, 1.5f}, Case{{20, 0.5f, 0}, 0.5f},
          Case{{3, 0.9f, 3}, 0}}) {
        const Vec3 ground = PathFindingManager::GetTerrianHeight(target);
        EXPECT_NEAR(ground.y, height, 1e-4) << target.x << " " << target.y;
        EXPECT_EQ(ground.x, target.x);
        EXPECT_EQ(ground.z, target.z);
    }
}

TEST_F(PathFindingManagerTest, WithoutAWayThereIsNoPath)
{
    // The stale point shows that a failed search empties the list it was given.
    std::vector<Vec3> path{Vec3(1)};
    EXPECT_FALSE(PathFindingManager::CalculatePath(Vec3(0), Vec3(5), path));
    EXPECT_TRUE(path.empty());
    EXPECT_FALSE(PathFindingManager::CanCalculatePath(Vec3(0), Vec3(5)));
    Vec3 result(9);
    EXPECT_FALSE(PathFindingManager::SamplePosition(Vec3(1, 2, 3), result, 5));
    // On failure the result is the point asked about, not the value it held before.
    EXPECT_EQ(result, Vec3(1, 2, 3));
}

TEST_F(PathFindingManagerTest, APointIsInTheAirUntilThereIsGroundBelow)
{
    EXPECT_TRUE(PathFindingManager::IsInAir(Vec3(0, 1, 0)));
    Floor("Default");
    RunFrames();
    EXPECT_FALSE(PathFindingManager::IsInAir(Vec3(0, 1, 0)));
    // Ground on another layer than terrain counts here, but only when near enough: a height of 1
    // is not in the air, 2.5 is.
    EXPECT_TRUE(PathFindingManager::IsInAir(Vec3(0, 2.5f, 0)));
}

} // namespace
} // namespace tests
