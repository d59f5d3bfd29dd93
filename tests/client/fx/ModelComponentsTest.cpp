/*
 * Builds small scenes by hand around one model component per test, lets frames or seconds run, and
 * then reads the outcome from objects, transforms and line points rather than from pixels.
 * Components act while the scene runs, so each check follows a run, and a changed field or camera
 * needs another run before it shows.
 */
#include "client/fx/model/LineRebdererAni.h"
#include "client/fx/model/StrechedBillboard.h"
#include "client/fx/model/WeaponTrail.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "tests/support/ClientTest.h"

namespace tests {
namespace {

// The client's types include those of the models, as the templates name them.
using ModelComponentsTest = ClientTest;

TEST_F(ModelComponentsTest, ATrailNeedsBothEndsOfItsWeaponAndTheCreatorHandsOnItsSettings)
{
    Object& weapon = Object::Create("weapon");
    // The weapon stays inactive while the creator is set up, so it first runs with the base in
    // place and just the tip missing. That yields one log line and no trail object.
    weapon.SetActive(false);
    auto& creator = weapon.AddComponent<WeaponTrailCreator>();
    // A step of 0 goes in here, yet the trail is expected to carry 1 below, while the lifetime of
    // 3 arrives unchanged.
    creator.uStep = 0;
    creator.lifeTime = 3;
    creator.baseTransform = &Object::Create("base", &weapon).GetTransform();
    weapon.SetActive(true);
    RunFrames();
    EXPECT_EQ(m_log.Count("Cant Find baseTransform and tipTransform while weapon trail start."), 1);
    EXPECT_FALSE(Scene::Find("WeaponTrail"));

    creator.tipTransform = &Object::Create("tip", &weapon).GetTransform();
    creator.material = std::make_shared<Material>("Effect/Additive");
    // Going off and on again gives the creator a second try, now that both ends are set.
    weapon.SetActive(false);
    weapon.SetActive(true);
    RunFrames();
    const Handle<WeaponTrail> trail = Scene::Find("WeaponTrail")->GetComponent<WeaponTrail>();
    ASSERT_TRUE(trail);
    // The trail is a root object, not a child of the weapon.
    EXPECT_EQ(trail->Owner().Parent(), nullptr);
    EXPECT_EQ(trail->lifeTime, 3);
    EXPECT_EQ(trail->uStep, 1);
    EXPECT_EQ(trail->tipTransform, creator.tipTransform);
    const Handle<MeshRenderer> renderer = trail->GetComponent<MeshRenderer>();
    EXPECT_EQ(renderer->GetMesh()->Name(), "mesh");
    EXPECT_EQ(renderer->Materials().at(0), creator.material);
}

TEST_F(ModelComponentsTest, ALineWobblesTowardsItsFarEndAndOnePointStaysOnItsObject)
{
    // With 5 points the far end lies 4 along z from the object, at 3 + 4 = 7. With 1 point front
    // and back are the same, so z stays 3.
    for (const int points : {1, 5}) {
        Object& spark = Object::Create("spark");
        spark.GetTransform().SetPosition({1, 2, 3});
        auto& line = spark.AddComponent<LineRenderer>();
        auto& wobble = spark.AddComponent<LineRebdererAni>();
        wobble.lengthOfLineRenderer = points;
        wobble.Follow = true;
        wobble.DingDianJuli = 4;
        RunSeconds(3);
        ASSERT_EQ(line.Points().size(), std::size_t(points));
        EXPECT_EQ(line.Points().front(), Vec3(1, 2, 3));
        EXPECT_LT(glm::distance(line.Points().back(), Vec3(1, 2, points > 1 ? 7 : 3)), 0.05f);
        spark.DestroyNow();
    }
}

TEST_F(ModelComponentsTest, ABillboardStaysAlongItsParentAndTurnsItsFaceToTheCamera)
{
    Object& camera = Object::Create("camera");
    camera.SetTag(std::string(Camera::MainTag));
    camera.AddComponent<Camera>();
    camera.GetTransform().SetPosition({0, 5, 0});
    Object& arrow = Object::Create("arrow");
    // A yaw of 90 degrees turns the arrow's forward from z to x, which is why the quad's up is
    // expected along Axis::Right for both camera places.
    arrow.GetTransform().SetEuler({0, 90, 0});
    Object& quad = Object::Create("quad", &arrow);
    quad.AddComponent<StrechedBillboard>();
    RunFrames();
    const Transform& face = quad.GetTransform();
    EXPECT_LT(glm::distance(face.Up(), Axis::Right), 1e-4f);
    // Looking away from the camera, as it does: its face is seen.
    EXPECT_LT(glm::distance(face.Forward(), -Axis::Up), 1e-4f);
    // From z = -5, looking away from the camera means looking along +z.
    camera.GetTransform().SetPosition({0, 0, -5});
    RunFrames();
    EXPECT_LT(glm::distance(face.Up(), Axis::Right), 1e-4f);
    EXPECT_LT(glm::distance(face.Forward(), Axis::Forward), 1e-4f);
}

} // namespace
} // namespace tests
