#include "client/config/ConfigManager.h"
#include "client/core/InputManager.h"
#include "client/fx/AudioManager.h"
#include "client/fx/EffectManager.h"
#include "client/net/KzNetObjectManager.h"
#include "client/net/NetworkManager.h"
#include "client/net/wire/NetReceiver.h"
#include "client/world/EntityManager.h"
#include "client/world/PathFindingManager.h"
#include "client/world/SceneManager.h"
#include "client/world/controls/PlayerInputCompoment.h"
#include "client/world/movement/MovementObserver.h"
#include "standin/Player.h"
#include "standin/Stage.h"
#include "tests/support/Journey.h"

namespace tests {
namespace {

constexpr int Office = 101;
constexpr int Market = 102;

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

TEST_F(journey, world)
{
    m_launch = false;
    m_serverOptions.homeScene = Office;
    Start();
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
    Server().Join("bob");
    standin::Player& bob = Server().PlayerNamed("bob");
    Server().PlayerNamed("Ann").GetStage()->Add(bob);
    WaitUntil("Bob is shown", [&] {
        const Handle<BaseEntity> other = EntityManager::GetEntity(bob.Id());
        return other && other->Ready();
    });
    EXPECT_TRUE(EntityManager::GetEntity(bob.Id())->AvatarModel());
    Picture("office");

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
