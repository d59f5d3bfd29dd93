/*
 * Checks collisions on a flat floor: a walking capsule against steps, walls, ramps and ceilings,
 * then rays, layers and a fast rigid body. The fixture lays the floor, and its helpers place
 * blocks and walkers. Walkers are moved by direct calls without frames, while the rigid body needs
 * frames to advance. Expected positions follow from the sizes of the blocks and the capsule.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/CharacterController.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Object.h"
#include "tests/support/EngineTest.h"

namespace tests {
namespace {

class PhysicsTest : public EngineTest {
protected:
    // One unit thick and centred at -0.5, so the floor's top is at height 0.
    PhysicsTest() { AddBlock({0, -0.5f, 0}, {60, 1, 60}); }

    static Object& Place(const Vec3& position)
    {
        Object& object = Object::Create("thing");
        object.GetTransform().SetPosition(position);
        return object;
    }

    static Object& AddBlock(const Vec3& center, const Vec3& size)
    {
        return Place(center).AddComponent<BoxCollider>(Vec3(0), size).Owner();
    }

    static CharacterController& AddWalker(const Vec3& position)
    {
        auto& walker = Place(position).AddComponent<CharacterController>();
        // The centre is half the height above the object, so the capsule's foot is at the object's
        // position and its y reads as the height of the ground.
        walker.SetCapsule({0, 0.4f, 0}, 0.15f, 0.8f);
        walker.SetLimits({.slopeLimit = 80, .stepOffset = 0.3f, .skinWidth = 0.005f});
        return walker;
    }

    // As the game walks: a step across and a steady fall, thirty times a second.
    static Vec3 Walk(CharacterController& walker, const Vec3& velocity, float seconds = 1)
    {
        // One second is 30 moves, each with a fall of about 0.17 that holds the walker to the
        // ground.
        for (int frame = 0; frame < seconds * 30; ++frame)
            walker.Move((velocity - Axis::Up * 5.0f) / 30.0f);
        return walker.GetTransform().Position();
    }
};

TEST_F(PhysicsTest, ACapsuleClimbsStepsUpToItsOffsetAtAnySpeed)
{
    const struct {
        float height, speed;
        bool climbs;
    } cases[] = {
        {0.1f, 5, true}, {0.28f, 5, true}, {0.28f, 0.5f, true}, {0.36f, 5, false}, {0.36f, 0.5f, false}};
    for (const auto& [height, speed, climbs] : cases) {
        // The step begins at z 1. A walker of radius 0.15 that cannot climb stops at 0.85, and one
        // that can covers 3 units at either speed. The limit is the offset of 0.3, so 0.28 is
        // climbed and 0.36 is not.
        Object& step = AddBlock({0, height / 2, 6}, {4, height, 10});
        CharacterController& walker = AddWalker({0, 0, 0});
        const Vec3 end = Walk(walker, {0, 0, speed}, 3 / speed);
        EXPECT_NEAR(end.y, climbs ? height : 0, 0.02f) << height << " at " << speed;
        EXPECT_NEAR(end.z, climbs ? 3 : 0.85f, 0.1f) << height << " at " << speed;
        // Removed at once, so that the next case does not meet this step.
        step.DestroyNow();
        walker.Owner().DestroyNow();
    }
}

TEST_F(PhysicsTest, ACapsuleSlidesAlongAMeshWallAndStopsInTheCorner)
{
    Object& wall = Place({0, 1, 1.5f});
    // The scaled cube has its near face at z 1, and the block beside it has its face at x 5. With
    // the radius taken off, the corner is at 4.85 and 0.85.
    wall.GetTransform().SetLocalScale({20, 2, 1});
    wall.AddComponent<MeshCollider>(Mesh::Cube());
    AddBlock({5.5f, 1, 0}, {1, 2, 10});
    CharacterController& walker = AddWalker({0, 0, 0});

    // Only the motion into the wall is lost: x still covers its full 3 in one second.
    Vec3 end = Walk(walker, {3, 0, 3});
    EXPECT_NEAR(end.x, 3, 0.05f);
    EXPECT_NEAR(end.z, 0.85f, 0.02f);
    end = Walk(walker, {3, 0, 3}, 2);
    EXPECT_LT(glm::distance(end, {4.85f, 0, 0.85f}), 0.03f);
    EXPECT_TRUE(walker.Move({0.1f, 0, 0}).sides);
}

TEST_F(PhysicsTest, ACapsuleWalksUpARampButNotUpOneBeyondItsLimit)
{
    // Negative pitch looks up, so the slab rises towards positive z at 30 degrees, between the two
    // limits tried here.
    AddBlock({0, 0, 1}, {4, 0.01f, 20}).GetTransform().SetEuler({-30, 0, 0});
    CharacterController& walker = AddWalker({0, 0, 0});
    walker.SetLimits({.slopeLimit = 25});
    EXPECT_LT(Walk(walker, {0, 0, 4}).y, 0.1f);
    // Limits left out take their defaults, not the values of AddWalker. The second walk goes on
    // from where the first one stopped.
    walker.SetLimits({.slopeLimit = 45});
    EXPECT_GT(Walk(walker, {0, 0, 4}).y, 2);
}

TEST_F(PhysicsTest, ACapsuleBumpsItsHeadLandsAndSurvivesBeingResized)
{
    AddBlock({0, 2.5f, 0}, {4, 1, 4});
    CharacterController& walker = AddWalker({0, 0.5f, 0});
    // The walker starts half a unit up, so a drop of 0.1 touches nothing.
    EXPECT_FALSE(walker.Move({0, -0.1f, 0}).below);
    EXPECT_TRUE(walker.Move({0, 5, 0}).above);
    // A single move of 50 would end far below the floor, so the way has to be checked and not just
    // its end.
    EXPECT_TRUE(walker.Move({0, -50, 0}).below);
    EXPECT_NEAR(walker.GetTransform().Position().y, 0, 0.01f);

    // The height is less than twice the radius, so the shape acts as a ball of radius 0.5 around
    // 0.2. Its foot is 0.3 below the object, which therefore rides at 0.3.
    walker.SetCapsule({0, 0.2f, 0}, 0.5f, 0.4f);
    EXPECT_NEAR(Walk(walker, {1, 0, 0}).y, 0.3f, 0.02f);
    // A capsule of no size still rests on the floor and walks its full distance.
    walker.SetCapsule({0, 0, 0}, 0, 0);
    EXPECT_LT(glm::distance(Walk(walker, {1, 0, 0}), {2, 0, 0}), 0.03f);
}

TEST_F(PhysicsTest, RaysSeeCollidersWhereTheyAreNowAndGoByLayer)
{
    const int glass = Layers::Index("NoHit");
    Object& near = AddBlock({0, 0.5f, 3}, Vec3(1));
    near.SetLayer(glass);
    CharacterController& inside = AddWalker({0, 0, 0});
    CharacterController& far = AddWalker({0, 0, 6});
    const Ray ray{{0, 0.5f, 0}, Axis::Forward};

    // The ray starts inside the first walker, which is not reported. The two hits are the block,
    // whose face is at 2.5, and the far walker.
    const std::vector<RayHit> hits = Physics::RaycastAll(ray);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_NEAR(hits[0].distance, 2.5f, 0.01f);
    EXPECT_NEAR(hits[0].normal.z, -1, 0.01f);
    EXPECT_EQ(Physics::Raycast(ray, Physics::Far, ~LayerMask::Only(glass))->collider.Get(), &far);
    EXPECT_FALSE(Physics::Raycast(ray, 2));

    // No frame runs between the move and the ray, so queries have to take up new positions
    // themselves.
    near.GetTransform().SetPosition({5, 0.5f, 3});
    EXPECT_EQ(Physics::Raycast(ray)->collider.Get(), &far);
    far.Owner().SetActive(false);
    EXPECT_FALSE(Physics::Raycast(ray));
    // The box starts 0.1 above the floor, which keeps the floor out of the result.
    EXPECT_THAT(Physics::OverlapBox({{-1, 0.1f, -1}, {1, 1, 1}}),
                testing::ElementsAre(Handle<Collider>(&inside)));

    // The walker keeps the layer it was created with. Once that pair is switched off it passes
    // through the block in its way and covers all 3 units.
    Physics::SetCollision(0, glass, false);
    near.GetTransform().SetPosition({0, 0.5f, 1});
    EXPECT_NEAR(Walk(inside, {0, 0, 3}).z, 3, 0.01f);
}

TEST_F(PhysicsTest, AFastBodyIsStoppedByAThinWallAndComesToRest)
{
    AddBlock({0, 2, 10}, {20, 4, 0.05f});
    Object& bomb = Place({0, 1, 0});
    bomb.AddComponent<SphereCollider>(0.06f);
    auto& body = bomb.AddComponent<RigidBody>();
    // The force shows in the velocity at once, before a frame has run.
    body.AddForce({0, 0, 3000});
    EXPECT_FLOAT_EQ(body.Velocity().z, 60);

    float furthest = 0;
    // At 60 units a second the body crosses the wall's 0.05 in under a thousandth of a second, so
    // comparing positions between steps could miss it. The furthest point is kept because the body
    // may bounce back.
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames();
        furthest = std::max(furthest, bomb.GetTransform().Position().z);
    }
    EXPECT_THAT(furthest, testing::AllOf(testing::Gt(8), testing::Lt(10)));
    EXPECT_NEAR(bomb.GetTransform().Position().y, 0.06f, 0.02f);
}

} // namespace
} // namespace tests
