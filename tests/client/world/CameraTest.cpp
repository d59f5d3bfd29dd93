/*
 * Gives the local player one camera component after another, feeds it input and reads where the
 * scene's camera stands after some frames. Input comes from the flags of m_input and from the
 * named axes of InputManager; it acts while frames run, so a check follows RunFrames or
 * RunSeconds. Axes keep their value until they are set again, so the tests return them to 0. The
 * last test covers the fading of a wall between the camera and the player.
 */
#include "engine/render/Camera.h"

#include "client/world/PlayerEntity.h"
#include "client/world/SceneManager.h"
#include "client/world/camera/CameraCompoment.h"
#include "client/world/camera/CameraCompoment_One.h"
#include "client/world/camera/CameraCompoment_Two.h"
#include "client/world/camera/DieCameraCompoment.h"
#include "client/world/camera/TransparentControl.h"
#include "client/world/controls/CaptorsCompoment.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "tests/client/world/LocalPlayerTest.h"

namespace tests {
namespace {

using CameraTest = LocalPlayerTest;

TEST_F(CameraTest, TheHiderOrbitsAtADistanceAndHeightOfItsSize)
{
    const Handle<PlayerEntity> me = MakeMe(2, "Office_Box");
    me->SetCurCameraCompoment(CameraCompomentType::Hider);
    RunFrames();
    const Vec3 size = me->EntitySize();
    // A model of 1 by 0.4 by 0.8 would be seen from a distance of 2 along the ground. Its height
    // of 0.4 counts as 0.5, so the camera would stand 1 above the aim point.
    const float distance = std::max({size.x, size.y, size.z}) + 1;
    const float height = 2 * std::max(size.y, 0.5f);
    const Vec3 offset = Cam().Position() - me->CameraAimPosition();
    EXPECT_NEAR(glm::length(Vec2(offset.x, offset.z)), distance, 1e-3);
    EXPECT_NEAR(offset.y, height, 1e-3);
    EXPECT_NEAR(Cam().Euler().x, 45, 1e-3);

    // The settings slider adds to the distance; the hider faces where the camera looks.
    me->GetCompoment<CameraCompoment>()->SetRealDis(1);
    // The drag goes far past the range: from 45 degrees it would reach -155, but the pitch stops
    // at -60. The angle is wrapped below because the same view can also read as 300.
    me->GetCompoment<CameraCompoment>()->SetXYAngle(-200, 90);
    RunFrames();
    const Vec3 further = Cam().Position() - me->CameraAimPosition();
    EXPECT_NEAR(glm::length(Vec2(further.x, further.z)), distance + 1, 1e-3);
    EXPECT_NEAR(WrapAngle(Cam().Euler().x), -60, 1e-3);
    const Vec3 look = Cam().Forward();
    // The view is flattened before it is compared, as the hider turns sideways but does not tilt
    // with the camera. A product of 1 means the same heading.
    EXPECT_NEAR(glm::dot(me->Forward(), Normalized(Vec3(look.x, 0, look.z))), 1, 1e-4);
}

TEST_F(CameraTest, TheSeekersCameraRisesToItsLimitAndTurnsWithinItsAngles)
{
    const Handle<PlayerEntity> me = MakeMe(1, "Role_PoliceMan");
    me->SetCurCameraCompoment(CameraCompomentType::Captors);
    const Handle<CameraCompoment_One> camera = me->GetCompoment<CameraCompoment_One>();
    m_input->isThirdCam = true;
    m_input->isRise = true;
    // Long enough for the rise to come to a stop, so that the limit is measured and not the speed.
    RunSeconds(6);
    EXPECT_NEAR(Cam().Position().y - me->Position().y, 20, 1e-3) << "no seeker controls";
    // With the seeker's controls on, the lower limit takes hold at once, though the camera is
    // already above it.
    me->EnableCompoment<CaptorsCompoment>();
    RunFrames();
    EXPECT_NEAR(Cam().Position().y - me->Position().y, 6, 1e-3);
    m_input->isRise = false;

    struct Case {
        float drag;
        float stick;
        float pitch;
    };
    // Each push overshoots, so the pitch ends on a limit: a drag stops at -60 and 50, the stick at
    // -52 and 60. The pitch carries over from case to case, so the directions alternate to cross
    // the whole range.
    for (const auto& [drag, stick, pitch] :
         {Case{-200, 0, -60}, Case{200, 0, 50}, Case{0, -200, -52}, Case{0, 200, 60}}) {
        camera->SetXYAngle(drag, 0);
        InputManager::UpdateAxis(InputManager::skillHorizontalAxisName, stick);
        RunFrames();
        EXPECT_NEAR(camera->Pitch(), pitch, 1e-3) << drag << " " << stick;
    }
    InputManager::UpdateAxis(InputManager::skillHorizontalAxisName, 0);

    // A drag sideways turns the player with the camera.
    const float before = me->Orient();
    // Orient is in radians and falls as the drag grows, hence the earlier value minus the later
    // one.
    camera->SetXYAngle(0, 30);
    EXPECT_NEAR(WrapAngle(glm::degrees(before - me->Orient())), 30, 1e-2);

    // In first person the camera sits at the eyes, 1.3 above the player's position and 0.4 away
    // from its axis.
    m_input->isThirdCam = false;
    RunFrames();
    EXPECT_EQ(m_camera->NearClip(), 0.01f);
    const Vec3 offset = Cam().Position() - me->Position();
    EXPECT_NEAR(offset.y, 1.3f, 1e-4);
    EXPECT_NEAR(glm::length(Vec2(offset.x, offset.z)), 0.4f, 1e-4);
}

// Looking a little up is a small negative pitch, which the free camera keeps as it is.
TEST_F(CameraTest, TheFreeCameraTakesOverThePitchItIsGiven)
{
    const Handle<PlayerEntity> me = MakeMe(2, "Office_Box");
    me->SetCurCameraCompoment(CameraCompomentType::Free);
    const Handle<CameraCompoment_Two> camera = me->GetCompoment<CameraCompoment_Two>();
    for (const float pitch : {-10.0f, 10.0f, -59.0f}) {
        camera->InitCam({1, 2, 3}, FromEuler({pitch, 30, 0}));
        EXPECT_NEAR(camera->Pitch(), pitch, 1e-3);
        RunFrames();
        EXPECT_NEAR(WrapAngle(Cam().Euler().x), pitch, 1e-3);
        EXPECT_EQ(Cam().Position(), Vec3(1, 2, 3));
    }
    const Vec3 standing = me->Position();
    // The loop above ends with a pitch of -59. One second at speed 10 then covers 10 * cos(59°),
    // about 5.15, as just the flat part of the view counts.
    InputManager::UpdateAxis(InputManager::verticalAxisName, 1);
    RunSeconds(1);
    InputManager::UpdateAxis(InputManager::verticalAxisName, 0);
    // Along the flat part of a view pitched 59 degrees up.
    EXPECT_NEAR(glm::distance(Cam().Position(), Vec3(1, 2, 3)), 10 * std::cos(glm::radians(59.0f)), 0.2);
    EXPECT_NEAR(Cam().Position().y, 2, 1e-3) << "it flies level";
    // The axis that moves the player under other cameras must move the free camera alone.
    EXPECT_EQ(me->Position(), standing);
}

TEST_F(CameraTest, TheDeadCarryTheirGhostBeforeTheirEyes)
{
    const Handle<PlayerEntity> me = MakeMe(1, "Role_PoliceMan");
    // Set before the switch, so that the check below shows the switch resetting it.
    m_input->isLock = true;
    me->SetCurCameraCompoment(CameraCompomentType::Die);
    EXPECT_FALSE(m_input->isLock) << "the dead camera starts from no state";
    EXPECT_FALSE(me->GetCompoment<CameraCompoment_One>());
    RunFrames();
    // As a child of the camera the player follows it without further code, so its local position
    // is its place in the view.
    EXPECT_EQ(me->GetTransform().Parent(), &Cam());
    // Low in the view, which it would otherwise hide.
    EXPECT_NEAR(glm::distance(me->GetTransform().LocalPosition(), Vec3(0, -1.9f, 3)), 0, 1e-5);
    m_input->isRise = true;
    const float height = Cam().Position().y;
    RunSeconds(1);
    EXPECT_NEAR(Cam().Position().y, height + 5, 0.2);
}

// A wall in the way of each camera: the camera stops short of it, on the player's side. The free and dead
// cameras fly into it and stop the same way; the first person's eyes never pass a wall just ahead.
TEST_F(CameraTest, NoCameraStandsInOrBehindAWall)
{
    const Handle<PlayerEntity> me = MakeMe(1, "Role_PoliceMan");
    struct Case {
        const char* name;
        CameraCompomentType type;
        bool thirdPerson;
        float wallAt;
        float wallHeight = 8;
        bool crouching = false;
    };
    // The player looks along positive z. Walls for the cameras behind it thus have a negative
    // position, and the one before the first person's eyes a positive one.
    for (const auto& [name, type, thirdPerson, wallAt, wallHeight, crouching] :
         {Case{"orbit", CameraCompomentType::Hider, true, -1.2f},
          Case{"third person", CameraCompomentType::Captors, true, -1.2f},
          // The view rises over a low wall; crouching brings it down on the player's side.
          Case{"crouching by a low wall", CameraCompomentType::Captors, true, -0.8f, 2.4f, true},
          Case{"first person", CameraCompomentType::Captors, false, 0.3f},
          Case{"free", CameraCompomentType::Free, true, -1.2f},
          Case{"dead", CameraCompomentType::Die, true, -1.2f}}) {
        Object& wall = Object::Create("wall");
        wall.GetTransform().SetPosition({0, 1, wallAt});
        // The wall is 0.2 thick, so its faces lie 0.1 to either side of wallAt: the face towards
        // the player is at -1.1 for a wall at -1.2. Centred at a height of 1, the usual wall
        // reaches up to 5 and the low one to 2.2.
        wall.AddComponent<BoxCollider>(Vec3(0), Vec3(8, wallHeight, 0.2f));
        m_input->isThirdCam = thirdPerson;
        m_input->isDown = crouching;
        me->SetCurCameraCompoment(type);
        RunFrames(2);
        // These two do not follow the player, so they have to be flown at the wall. Without it, a
        // second of flight would carry them well past -1.2.
        if (type == CameraCompomentType::Free || type == CameraCompomentType::Die) {
            // Flying backwards from beside the player.
            PlayerCamera::Current(*me)->InitCam({0, 1, 0}, Quat(1, 0, 0, 0));
            InputManager::UpdateAxis(InputManager::verticalAxisName, -1);
            RunSeconds(1);
            InputManager::UpdateAxis(InputManager::verticalAxisName, 0);
        }
        if (thirdPerson)
            EXPECT_GT(Cam().Position().z, wallAt + 0.1f) << name;
        else
            EXPECT_LT(Cam().Position().z, wallAt - 0.1f) << name;
        // Pressed against the wall, the cameras that follow the player rise over it rather than sit on its
        // head.
        if (type == CameraCompomentType::Hider ||
            (type == CameraCompomentType::Captors && thirdPerson && !crouching)) {
            // The point that the camera circles: the aim position for the hider, and 1.3 above the
            // feet for the seeker.
            const Vec3 pivot = type == CameraCompomentType::Hider ? me->CameraAimPosition()
                                                                  : me->Position() + Vec3(0, 1.3f, 0);
            EXPECT_GE(glm::distance(Cam().Position(), pivot), 1.5f) << name;
        }
        m_input->isDown = false;
        // The wall is gone and a frame has run before the next case, which puts up its own.
        wall.Destroy();
        RunFrames();
    }
}

TEST_F(CameraTest, AWallBetweenCameraAndPlayerFadesAndComesBack)
{
    const Handle<PlayerEntity> me = MakeMe(1, "Role_PoliceMan");
    Object& wall = Object::Create("wall");
    wall.GetTransform().SetPosition({0, 1, -2});
    wall.AddComponent<BoxCollider>(Vec3(0), Vec3(4, 2, 0.2f));
    MeshRenderer& renderer = wall.AddComponent<MeshRenderer>();
    renderer.SetMaterial(std::make_shared<Material>("Scene/Lit"));
    // A copy of the list, kept to tell the borrowed materials from the wall's own.
    const MaterialList own = renderer.Materials();
    Cam().SetPosition({0, 1, -5});
    auto& fader = Cam().Owner().AddComponent<TransparentControl>();
    fader.SetTarget(*me, 1);
    RunFrames(2);
    // An assertion, because the lines below read the first of the replaced materials.
    ASSERT_NE(renderer.Materials(), own);
    EXPECT_EQ(renderer.Materials()[0]->GetShader().name, "Scene/OcclusionTransparent");
    // The material is swapped at once, but its alpha takes time to sink to 0.2.
    RunSeconds(1);
    EXPECT_NEAR(renderer.Materials()[0]->GetColor(Material::MainColor).a, 0.2f, 1e-4);
    // From here the line to the player crosses the wall's plane at x of about 5.3, while the wall
    // ends at 2. The own materials come back without a second of fading in.
    Cam().SetPosition({8, 1, -3});
    RunFrames();
    EXPECT_EQ(renderer.Materials(), own);
}

} // namespace
} // namespace tests
