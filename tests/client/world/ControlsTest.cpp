/*
 * Drives the local player's controls by setting request flags on the input component, running
 * frames, and reading what came of them: the camera, the movement, the effects and the events. The
 * role's component, hider or captor, has to be enabled first, since it is what answers the flags.
 * An attack has two halves: the tap starts the swing and picks its target, and AttackEnd, raised
 * here by hand, delivers the blow. The last test starts a step earlier and lets pointer events on
 * the touch area set the flag.
 */
#include "client/core/GameParamManager.h"
#include "client/world/camera/CameraCompoment.h"
#include "client/world/camera/DieCameraCompoment.h"
#include "client/world/controls/CaptorsCompoment.h"
#include "client/world/controls/HiderCompoment.h"
#include "client/world/controls/TouchCompoment.h"
#include "engine/host/Window.h"
#include "engine/physics/Collider.h"
#include "tests/client/world/LocalPlayerTest.h"

#include <cmath>

namespace tests {
namespace {

using testing::ElementsAre;

constexpr int Seeker = 1;
constexpr int Hider = 2;

class ControlsTest : public LocalPlayerTest {
protected:
    // A row of the scene's record of a side: the role id and, in its column, the state.
    static void AddMate(std::string_view record, int stateColumn, std::int64_t rguid, int state)
    {
        const std::shared_ptr<KzNetObject> scene = KzNetObjectManager::Scene();
        // Eight columns, so stateColumn must be 1 to 7: 0 would overwrite the id, and more would
        // write past the row's end.
        RecordRow row(8, Param(0));
        row[0] = Param(rguid);
        row[static_cast<std::size_t>(stateColumn)] = Param(state);
        scene->AddRecordRow(record, scene->GetRecordRowNum(record), row);
    }

    // A wall facing the seeker at the origin, whose middle is that far from the seeker's feet, and the pixel
    // at which it is seen from eye height.
    Vec2 WallAt(float distance)
    {
        constexpr float Eye = 1.5f;
        // The point aimed at lies Eye above the feet, so z is the other leg of a right triangle: a
        // distance of 4.4 gives the root of 19.36 - 2.25, about 4.14. A distance under 1.5 would
        // have no root.
        const float z = std::sqrt(distance * distance - Eye * Eye);
        Object& wall = Object::Create("wall");
        m_wall = &wall;
        // The box is 1 deep, so its centre sits half a unit behind the face that is to be at z.
        wall.GetTransform().SetPosition({0, Eye, z + 0.5f});
        wall.AddComponent<BoxCollider>(Vec3(0), Vec3(2, 6, 1));
        Cam().SetPosition({0, Eye, 0.2f});
        Cam().SetRotation(Quat(1, 0, 0, 0));
        RunFrames();
        return Vec2(m_camera->WorldToScreen({0, Eye, z}));
    }

    Handle<Object> m_wall;

    void Tap(Vec2 pixel)
    {
        m_input->isHit = true;
        m_input->HitVector = pixel;
        RunFrames();
    }
};

TEST_F(ControlsTest, AHiderSpectatesEachWatchableMateInTurn)
{
    const Handle<PlayerEntity> me = MakeMe(Hider, "Office_Box", {{"RGuid", Param(std::int64_t{100})}});
    std::vector<Handle<PlayerEntity>> mates;
    for (int i = 1; i <= 3; ++i) {
        mates.push_back(MakePlayer(10 + i, Hider, "Office_Box", {{"RGuid", Param(std::int64_t{100 + i})}}));
        mates.back()->SetPosition({10.0f * i, 0, 0});
    }
    // 150 has state 0 and no player in this test, so the turn must pass over it.
    for (const auto& [rguid, state] :
         {std::pair{101, 1}, std::pair{150, 0}, std::pair{102, 2}, std::pair{103, 1}})
        AddMate(HiderCompoment::HiderObjRec, 7, rguid, state);
    me->SetCurCameraCompoment(CameraCompomentType::Hider);
    me->EnableCompoment<HiderCompoment>();
    RunFrames();
    std::vector<int> watched;
    for (int turn = 0; turn < 4; ++turn) {
        m_input->isLookOther = true;
        // Between the request and the next placing of the orbit, the camera is behind the mate.
        me->GetCompoment<HiderCompoment>()->OnUpdate();
        EXPECT_FALSE(m_input->isLookOther);
        // The mates stand at x 10, 20 and 30, so the rounded tenth is the mate's number; the
        // fourth turn comes back to 1.
        watched.push_back(static_cast<int>(std::lround(Cam().Position().x / 10)));
    }
    EXPECT_THAT(watched, ElementsAre(1, 2, 3, 1));
}

TEST_F(ControlsTest, OnlyTheHidersOwnShapeChangeEndsItsLock)
{
    const Handle<PlayerEntity> me = MakeMe(Hider, "Office_Box");
    me->EnableCompoment<HiderCompoment>();
    me->SetCurCameraCompoment(CameraCompomentType::Free);
    m_input->isLock = true;
    GameEventManager::RaiseEvent(GameEventTypes::HiderChangeModelComplete, std::int64_t{77});
    EXPECT_TRUE(m_input->isLock);
    EXPECT_EQ(me->CurCameraCompoment(), CameraCompomentType::Free);
    GameEventManager::RaiseEvent(GameEventTypes::HiderChangeModelComplete, Me);
    EXPECT_FALSE(m_input->isLock);
    EXPECT_EQ(me->CurCameraCompoment(), CameraCompomentType::Hider);
}

TEST_F(ControlsTest, AHiderCarriesOutEveryRequestOfAFrame)
{
    const Handle<PlayerEntity> me = MakeMe(Hider, "Office_Box");
    me->EnableCompoment<HiderCompoment>();
    // All six are set before any frame runs, so a component that stopped after the first would
    // leave the rest standing.
    for (bool PlayerInputCompoment::*request :
         {&PlayerInputCompoment::isAddSpeed, &PlayerInputCompoment::isChangeModel,
          &PlayerInputCompoment::isUseRubber, &PlayerInputCompoment::isWhistle,
          &PlayerInputCompoment::isLookOther, &PlayerInputCompoment::isJump})
        (*m_input).*request = true;
    RunFrames();
    EXPECT_FALSE(m_input->isAddSpeed || m_input->isChangeModel || m_input->isUseRubber ||
                 m_input->isWhistle || m_input->isLookOther || m_input->isJump);
    EXPECT_EQ(me->CurMovementMode(), MovementMode::Jump);
    EXPECT_EQ(EffectManager::MainPlayerEffectCount(), 1) << "one speed-up";
}

// The reach counts from the edges of both players: the seeker's radius 0.5, and the target's when it is one.
TEST_F(ControlsTest, ATapSwingsOnlyAtWhatIsInReach)
{
    struct Case {
        float distance;
        bool inReach;
    };
    // The wall has no radius of its own, so the reach is 3 + 1 + 0.5 = 4.5, and the two distances
    // lie just on either side of it.
    for (const auto& [distance, inReach] : {Case{4.4f, true}, Case{4.6f, false}}) {
        const Handle<PlayerEntity> me =
            MakeMe(Seeker, "Role_PoliceMan",
                   {{"AtkDis", Param(3)}, {"AtkDisAdd", Param(1)}, {"CollideRadius", Param(0.5f)}});
        me->EnableCompoment<CaptorsCompoment>();
        EventLog events{GameEventTypes::ClientCombatSceneHint, GameEventTypes::BeInjured};
        Tap(WallAt(distance));
        RunFrames();
        EXPECT_EQ(me->IsRun("attack"), inReach) << distance;
        EXPECT_EQ(events.Take(),
                  inReach ? std::vector<std::string>{} : std::vector<std::string>{"79 distancefar"});
        // A swing that began has a blow to deliver; after the far tap there is none, and the event
        // must change nothing.
        GameEventManager::RaiseEvent(GameEventTypes::AttackEnd);
        EXPECT_EQ(events.Take(), inReach ? std::vector<std::string>{"99"} : std::vector<std::string>{})
            << distance;
        // Both must go before the next case: it makes the same player anew, and the nearer wall
        // would still stand in front of the farther one.
        EntityManager::RemoveEntity(Me);
        m_wall->DestroyNow();
    }
}

// A far tap during a swing leaves the swing's target as it was.
TEST_F(ControlsTest, AFarTapDuringASwingChangesNothingOfIt)
{
    const Handle<PlayerEntity> me =
        MakeMe(Seeker, "Role_PoliceMan", {{"AtkDis", Param(3)}, {"CollideRadius", Param(0.15f)}});
    const Handle<PlayerEntity> hider = MakePlayer(12, Hider, "Office_Box", {{"CollideRadius", Param(0.3f)}});
    hider->SetPosition({-20, 0, 20});
    me->EnableCompoment<CaptorsCompoment>();
    EventLog events{GameEventTypes::ClientCombatSceneHint, GameEventTypes::BeInjured};
    // With a reach of 3 + 0.15, a wall at 3 starts a swing, while the hider, about 28 away, is far
    // beyond it.
    Tap(WallAt(3));
    EXPECT_TRUE(me->IsRun("attack") || events.events.empty());
    RunFrames();
    Tap(Vec2(m_camera->WorldToScreen(hider->Position() + Vec3(0, 0.3f, 0))));
    EXPECT_EQ(events.Take(), std::vector<std::string>{"79 distancefar"});
    GameEventManager::RaiseEvent(GameEventTypes::AttackEnd);
    EXPECT_EQ(events.Take(), std::vector<std::string>{"99"}) << "the wall's miss, not a hit on the far hider";
    GameEventManager::RaiseEvent(GameEventTypes::AttackEnd);
    EXPECT_EQ(events.Take(), std::vector<std::string>{}) << "one swing, one blow";
}

// A tap may slide up or down but hardly sideways, and never attacks from the corner of the buttons.
TEST_F(ControlsTest, ATapOfALivingSeekerWhileSeekingIsAnAttack)
{
    const Handle<PlayerEntity> me = MakeMe(Seeker, "Role_PoliceMan");
    me->EnableCompoment<CaptorsCompoment>();
    Object& area = Object::Create("touch");
    TouchCompoment& touch = area.AddComponent<TouchCompoment>();
    RunFrames();
    const Vec2 screen = Window::Size();
    // The edge is given for a width of 1920 and scales with the window: at 960 it would be 286.
    EXPECT_NEAR(touch.NoHitRect().x, 572 * screen.x / 1920, 1e-3);
    struct Case {
        Vec2 press;
        Vec2 release;
        int cloneState;
        bool attack;
    };
    const Vec2 corner = screen * Vec2(1, 0) + Vec2(-20, 20);
    // A slide of 8 sideways and 200 up or down still counts, and one of 11 sideways does not. The
    // last case repeats a good tap with CloneState 2, when no attack is allowed.
    for (const auto& [press, release, cloneState, attack] :
         {Case{{600, 300}, {608, 500}, 3, true}, Case{{600, 300}, {611, 300}, 3, false},
          Case{corner, corner, 3, false}, Case{{600, 300}, {600, 300}, 2, false}}) {
        KzNetObjectManager::Scene()->SetPropInt("CloneState", cloneState);
        // No frame runs in this loop to answer the request, so a flag from the case before would
        // still be up.
        m_input->isHit = false;
        PointerEventData event;
        event.pressed = &area;
        event.position = press;
        touch.OnPointerDown(event);
        event.position = release;
        touch.OnPointerUp(event);
        EXPECT_EQ(m_input->isHit, attack) << release.x << " " << release.y << " " << cloneState;
        if (attack) {
            // The target is where the finger left the screen, not where it came down.
            EXPECT_EQ(m_input->HitVector, release);
        }
    }

    // The setting moves the free-look factors by the table's multiple, and leaves the locked ones.
    EXPECT_EQ(touch.Sensitivity().ynolock, 180);
    GameParamManager::SetSensitivity(2);
    EXPECT_EQ(touch.Sensitivity().ynolock, 210);
    EXPECT_EQ(touch.Sensitivity().xnolock, 120);
    EXPECT_EQ(touch.Sensitivity().ylock, 180);
}

} // namespace
} // namespace tests
