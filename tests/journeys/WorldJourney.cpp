#include "client/config/ConfigManager.h"
#include "client/core/InputManager.h"
#include "client/fx/AudioManager.h"
#include "client/fx/EffectManager.h"
#include "client/net/KzNetObjectManager.h"
#include "client/net/NetworkManager.h"
#include "client/net/wire/NetReceiver.h"
#include "client/ui/framework/Handlers.h"
#include "client/ui/framework/PanelManager.h"
#include "client/world/EntityManager.h"
#include "client/world/GameTestCompoment.h"
#include "client/world/PathFindingManager.h"
#include "client/world/SceneManager.h"
#include "client/world/camera/CameraCompoment_One.h"
#include "client/world/camera/TransparentControl.h"
#include "client/world/controls/CaptorsCompoment.h"
#include "client/world/controls/PlayerInputCompoment.h"
#include "client/world/movement/EntityMoveCompoment.h"
#include "client/world/movement/MovementObserver.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "standin/Player.h"
#include "standin/Stage.h"
#include "tests/support/Journey.h"

namespace tests {
namespace {

// The managers that the world needs, made in the launcher's order, and a login as the login screen would
// make it until that screen is there. Notes the scenes entered.
class WorldRun : public Tracked {
public:
    WorldRun()
    {
        InputManager::CreateInstance();
        NetworkManager::CreateInstance();
        KzNetObjectManager::CreateInstance();
        SceneManager::CreateInstance();
        EntityManager::CreateInstance();
        AudioManager::CreateInstance();
        EffectManager::CreateInstance();
        PathFindingManager::CreateInstance();

        GameEventManager::RegisterEvent(
            GameEventTypes::ConnectedToServer,
            {this, [] { NetworkManager::SendDefaultLoginRequest("ann", "secret"); }});
        GameEventManager::RegisterEvent(GameEventTypes::EngineLoginSuccess,
                                        {this, [](CustomParam& args) {
                                             NetReceiver& message = *args.GetObject<NetReceiver>(0);
                                             if (message.ReadInt32() == 0)
                                                 NetworkManager::CreateRole(0, "Ann", 1);
                                             else
                                                 NetworkManager::ChooseRole(RoleInfo::Read(message));
                                         }});
        GameEventManager::RegisterEvent(GameEventTypes::EnterScene, {this, [this](CustomParam& args) {
                                                                         entered.push_back(args.GetInt(0));
                                                                     }});
    }

    int Entered(int scene) const { return static_cast<int>(std::ranges::count(entered, scene)); }

    std::vector<int> entered;
};

Handle<PlayerEntity> Me()
{
    return EntityManager::MainPlayer();
}

int Observers(const BaseEntity& entity)
{
    int count = 0;
    for (const Component* component : entity.Owner().Components())
        count += dynamic_cast<const MovementObserver*>(component) != nullptr;
    return count;
}

bool IsSetUp()
{
    const Handle<PlayerEntity> me = Me();
    return me && me->GetCompoment<PlayerInputCompoment>() && Observers(*me) > 0;
}

// The touch area, the move stick and the jump button of a match.
class StickPanel final : public UIBase {
public:
    static void Describe(TypeBuilder<StickPanel>& type) { HIDESEEK_HANDLERS(type, JumpClick); }

private:
    // As the match's own button: only from the ground.
    void JumpClick()
    {
        const Handle<PlayerEntity> me = Me();
        if (me && me->CurMovementMode() == MovementMode::Run)
            me->GetCompoment<PlayerInputCompoment>()->isJump = true;
    }
};

// What the match's interface does for a seeker when the seeking begins, and the keys for the sticks.
void Seek(PlayerEntity& me)
{
    me.GetCompoment<PlayerInputCompoment>()->isThirdCam = true;
    me.SetCurCameraCompoment(CameraCompomentType::Captors);
    me.EnableCompoment<EntityMoveCompoment>();
    me.EnableCompoment<CaptorsCompoment>();
    me.EnableCompoment<GameTestCompoment>();
    SceneManager::mainCamera()->Owner().AddComponent<TransparentControl>().SetTarget(me, me.EntitySize().y);
    PanelManager::OpenPanel("StickPanel");
}

TEST_F(journey, world)
{
    m_launch = false;
    m_serverOptions.homeScene = Office;
    Start();
    TypeRegistry::Get().Add<StickPanel, UIBase>("StickPanel");
    ConfigManager::CreateInstance();
    WaitUntil("the tables are loaded", &ConfigManager::isDone);
    WorldRun run;
    SceneManager::ChangeLoginScene();
    WaitUntil("the login scene is there", [&] { return run.Entered(0) == 1; });

    // The connection drops while the office loads, and the player comes in again.
    NetworkManager::Connect("127.0.0.1", Server().Port());
    WaitUntil("the office is loading", [] { return !GameEventManager::EnableEventFiring(); });
    Server().Stop();
    Server().Start();
    Server().ForgetSent();
    NetworkManager::Connect("127.0.0.1", Server().Port());
    WaitUntil("the player is set up in the office", [&] {
        return IsSetUp() && run.Entered(Office) > 0 && Server().CountSent(Opcodes::CtosReady) > 0;
    });
    RunSeconds(2);

    EXPECT_EQ(Server().CountSent(Opcodes::CtosReady), 1);
    const Handle<PlayerEntity> me = Me();
    EXPECT_EQ(Observers(*me), 1);
    EXPECT_TRUE(me->GetCompoment<PlayerInputCompoment>()->IsEnable());
    ASSERT_TRUE(me->AvatarModel());
    EXPECT_EQ(me->AvatarModel()->Owner().Name(), "Role_PoliceMan");
    EXPECT_TRUE(me->IsSeeker());
    EXPECT_EQ(SceneManager::progress(), 1);

    // Someone else comes into the room, with a model of their own.
    ScriptedClient& bobsClient = Server().Join("bob");
    standin::Player& bob = Server().PlayerNamed("bob");
    Server().PlayerNamed("Ann").GetStage()->Add(bob);
    WaitUntil("Bob is shown", [&] {
        const Handle<BaseEntity> other = EntityManager::GetEntity(bob.Id());
        return other && other->Ready();
    });
    EXPECT_TRUE(EntityManager::GetEntity(bob.Id())->AvatarModel());
    Picture("office");

    // The server moves the player to the back of the cell. Seeking, the camera looks on from within the cell,
    // short of its back wall, and nothing stands in between to fade.
    const auto relocate = [&](const std::vector<std::string>& place) {
        for (const standin::ConsoleCommand& command : Server()->Commands())
            if (command.usage.starts_with("relocate "))
                command.run(Server().PlayerNamed("Ann"), place);
    };
    relocate({"-1.6", "0.5", "-10.6"});
    WaitUntil("Ann is at the back",
              [&] { return glm::distance(me->Position(), Vec3(-1.6f, 0, -10.6f)) < 0.1f; });
    Seek(*me);
    const Handle<TransparentControl> fader = SceneManager::mainCamera()->GetComponent<TransparentControl>();
    RunSeconds(1.5);
    const Vec3 eyes = me->Position() + Vec3(0, 1, 0);
    const Vec3 seen = SceneManager::mainCamera()->GetTransform().Position();
    EXPECT_FALSE(Physics::Raycast({eyes, Normalized(seen - eyes)}, glm::distance(eyes, seen),
                                  ~LayerMask::Of({"Player", "NPC", "Roof", "AirWall"})));
    EXPECT_TRUE(fader->Faded().empty());
    Picture("faded");

    // Bob walks across the cell in steps of the stand-in's, and is seen to walk, not to jump from place to
    // place.
    const Handle<BaseEntity> bobShown = EntityManager::GetEntity(bob.Id());
    const Vec3 bobFrom = bobShown->Position();
    const auto Reports = [&] {
        return static_cast<int>(Server().Sent(CLIENT_CUSTOMMSG_REQUEST_MOVE).size());
    };
    const int still = Reports();
    float longestStep = 0;
    for (int step = 1; step <= 8; ++step) {
        bobsClient.Send(CLIENT_CUSTOMMSG_REQUEST_MOVE, 0, bobFrom.x + 0.3f * static_cast<float>(step),
                        bobFrom.y, bobFrom.z, 0.0f, false);
        for (int frame = 0; frame < 6; ++frame) {
            const Vec3 before = bobShown->Position();
            RunFrames();
            longestStep = std::max(longestStep, glm::distance(before, bobShown->Position()));
        }
    }
    RunSeconds(0.5);
    EXPECT_NEAR(bobShown->Position().x, bobFrom.x + 2.4f, 0.1f);
    EXPECT_LT(longestStep, 0.2f);
    EXPECT_GT(longestStep, 0.05f);
    EXPECT_EQ(Reports(), still) << "Ann stood still";

    // Out of the cell, and the wall is back.
    relocate({"0", "0.5", "1"});
    WaitUntil("Ann is out of the cell", [&] { return glm::distance(me->Position(), Vec3(0, 0, 1)) < 0.1f; });
    RunFrames(2);
    EXPECT_TRUE(fader->Faded().empty());

    // Up the steps of the garden deck by the keys, reporting five times a second.
    const int walked = Reports();
    KeyDown(Key::W);
    RunSeconds(1.4);
    KeyUp(Key::W);
    RunSeconds(0.3);
    EXPECT_NEAR(me->Position().z, 8, 0.5);
    EXPECT_NEAR(me->Position().y, 0.6f, 0.05f);
    EXPECT_NEAR(Reports() - walked, 8, 1);
    const std::vector<CustomParam> sent = Server().Sent(CLIENT_CUSTOMMSG_REQUEST_MOVE);
    EXPECT_NEAR(sent.back().GetFloat(4), me->Position().z, 0.01f);
    const int stopped = Reports();
    RunSeconds(2);
    EXPECT_EQ(Reports(), stopped) << "nothing while still";

    // Along the deck by the stick.
    const Locator panel = In("StickPanel");
    const Vec2 knob = PlaceOf(panel.Named("knob"));
    Point(PointerPhase::Down, knob);
    Point(PointerPhase::Move, knob + Vec2(60, 0));
    Point(PointerPhase::Move, knob + Vec2(120, 0));
    RunSeconds(0.6);
    EXPECT_NEAR(InputManager::GetAxis(InputManager::horizontalAxisName), 2, 1e-3)
        << "the knob is held at its rim";
    Point(PointerPhase::Up, knob + Vec2(120, 0));
    RunSeconds(0.3);
    EXPECT_NEAR(me->Position().x, 3, 0.5);
    EXPECT_EQ(InputManager::GetAxis(InputManager::horizontalAxisName), 0);

    // A jump, reported as one.
    const int grounded = Reports();
    Click(panel.Named("jump"));
    float highest = me->Position().y;
    WaitUntil("the jump has landed", [&] {
        highest = std::max(highest, me->Position().y);
        return highest > 1 && me->CurMovementMode() == MovementMode::Run;
    });
    EXPECT_GT(highest, 1.6f);
    EXPECT_NEAR(me->Position().y, 0.6f, 0.05f);
    const std::vector<CustomParam> jumped = Server().Sent(CLIENT_CUSTOMMSG_REQUEST_MOVE);
    ASSERT_GT(static_cast<int>(jumped.size()), grounded + 2);
    EXPECT_EQ(jumped[static_cast<std::size_t>(grounded)].GetInt(1), 3);
    for (std::size_t i = static_cast<std::size_t>(grounded); i < jumped.size(); ++i)
        EXPECT_EQ(jumped[i].GetInt(1), 3) << "landing where it rose, a seeker has nothing new to say";

    // A drag to the left turns the camera, and the seeker with it.
    const float yaw = me->GetCompoment<CameraCompoment_One>()->Yaw();
    const float heading = me->Orient();
    Drag(panel.Named("touch"), Vec2(-320, 0));
    RunSeconds(0.5);
    const float turned = me->GetCompoment<CameraCompoment_One>()->Yaw() - yaw;
    EXPECT_LT(turned, -20);
    EXPECT_NEAR(WrapAngle(glm::degrees(heading - me->Orient())), turned, 1);
    EXPECT_NEAR(WrapAngle(glm::degrees(Server().Sent(CLIENT_CUSTOMMSG_REQUEST_MOVE).back().GetFloat(5))),
                WrapAngle(glm::degrees(me->Orient())), 1);
    Picture("deck");

    // The seeking begins and the seeker's reach grows: a tap on the deck ahead swings at it, and the end of
    // the swing sends the blow, which hit nobody.
    standin::Player& ann = Server().PlayerNamed("Ann");
    ann.GetStage()->Set("CloneState", 3);
    ann.Set("AtkDisAdd", 2);
    WaitUntil("the seeking has begun",
              [] { return KzNetObjectManager::Scene()->GetPropInt("CloneState") == 3; });
    const Handle<Camera> camera = SceneManager::mainCamera();
    const Vec3 look = camera->GetTransform().Forward();
    const Vec3 ahead = me->Position() + Normalized(Vec3(look.x, 0, look.z)) * 3.0f;
    ClickAt(Vec2(camera->WorldToScreen(ahead)));
    WaitUntil("the seeker swings", [&] { return me->IsRun("attack"); });
    Picture("swing");
    WaitUntil("the blow is sent", [&] { return !Server().Sent(CLIENT_CUSTOMMSG_DAMAGE_TARGET).empty(); });
    const std::vector<CustomParam> blows = Server().Sent(CLIENT_CUSTOMMSG_DAMAGE_TARGET);
    ASSERT_EQ(blows.size(), 1);
    EXPECT_EQ(blows[0].GetLong(1), 0);
    EXPECT_NEAR(glm::distance(Vec3(blows[0].GetFloat(2), blows[0].GetFloat(3), blows[0].GetFloat(4)), ahead),
                0, 0.1f);

    // From one match scene to the next.
    Server()->NewStage(Market)->Add(Server().PlayerNamed("Ann"));
    WaitUntil("the market is entered", [&] { return run.Entered(Market) == 1 && IsSetUp(); });
    EXPECT_EQ(Server().CountSent(Opcodes::CtosReady), 2);
    EXPECT_FALSE(EntityManager::GetEntity(bob.Id()));
    RunSeconds(1);
    Picture("market");
}

} // namespace
} // namespace tests
