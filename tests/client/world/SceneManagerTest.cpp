/*
 * Takes SceneManager through scene changes and checks the order of its events, its progress and
 * what it does to the local player. A change first holds back game events while the bundle loads;
 * once they flow again the test adds the player, and the scene is entered when that player is
 * ready. The helpers follow this order: RunUntilLoaded, AddMe, RunUntilEntered. The event log and
 * the count of entered worlds then show whether a change finished, was replaced or fell back to
 * the login scene.
 */
#include "client/world/SceneManager.h"

#include "client/world/controls/PlayerInputCompoment.h"
#include "client/world/movement/MovementObserver.h"
#include "engine/assets/BundleFile.h"
#include "tests/client/world/WorldTest.h"
#include "tests/support/Maps.h"

namespace tests {
namespace {

using testing::ElementsAre;

constexpr std::int64_t Me = 5;
constexpr int Lobby = 1;

class SceneManagerTest : public WorldTest {
protected:
    SceneManagerTest()
    {
        SceneManager::CreateInstance();
        // The link for entering the world only counts its calls, so a test can tell a finished
        // change from one that was dropped. The link for returning to the login is left empty.
        SceneManager::SetStateLinks({.enterWorld = [this] { ++m_worlds; }, .returnToLogin = {}});
    }

    // Runs until the scene's bundle is in, which is when the server's objects would arrive.
    void RunUntilLoaded()
    {
        for (int frame = 0; frame < 300 && !GameEventManager::EnableEventFiring(); ++frame) {
            // Loading the bundle accounts for at most the first half of the progress.
            EXPECT_LE(SceneManager::progress(), 0.5f);
            RunFrames();
        }
        ASSERT_TRUE(GameEventManager::EnableEventFiring());
    }

    void RunUntilEntered()
    {
        // In a plain change the second logged event is the entry, after the exit that starts the
        // change.
        for (int frame = 0; frame < 300 && m_scenes.events.size() < 2; ++frame) {
            const Handle<PlayerEntity> me = EntityManager::MainPlayer();
            // Progress may pass 0.8 only once the main player exists and is ready, so a full bar
            // means that there is someone to play.
            EXPECT_LE(SceneManager::progress(), me && me->Ready() ? 1 : 0.8f);
            RunFrames();
        }
    }

    // As the enter-scene message and the add-object message would, once the scene is there.
    static Handle<BaseEntity> AddMe()
    {
        KzNetObjectManager::SetMainPlayerID(Me);
        return Add(MakeObject(
            Me, 0, {{"RoomCamp", Param(1)}, {"RoleKey", Param(1)}, {"ModelName", Param("Role_PoliceMan")}}));
    }

    static int Observers(const BaseEntity& entity)
    {
        int count = 0;
        for (const Component* component : entity.Owner().Components())
            count += dynamic_cast<const MovementObserver*>(component) != nullptr;
        return count;
    }

    int m_worlds = 0;
    EventLog m_scenes{GameEventTypes::ExitScene, GameEventTypes::EnterScene};
};

// As after a reconnection: the first change would otherwise finish too, and set the player up again.
TEST_F(SceneManagerTest, ANewChangeStopsTheOneUnderWay)
{
    SceneManager::ChangeScene(Office);
    // A frame passes so that the first change is really under way, with events held, when the
    // second one replaces it.
    RunFrames();
    EXPECT_FALSE(GameEventManager::EnableEventFiring());
    SceneManager::ChangeScene(Office);
    RunUntilLoaded();
    const Handle<BaseEntity> me = AddMe();
    RunUntilEntered();
    // The extra second gives a first change that was still running time to finish. It would then
    // appear as another entry in the log or as a second world.
    RunSeconds(1);

    // Each change raises its own exit, 39, but only the surviving one raises the entry, 40, here
    // with the argument 101.
    EXPECT_THAT(m_scenes.Take(), ElementsAre("39", "39", "40 101"));
    EXPECT_EQ(m_worlds, 1);
    EXPECT_EQ(SceneManager::progress(), 1);
    ASSERT_TRUE(me);
    ASSERT_TRUE(me->GetCompoment<PlayerInputCompoment>());
    EXPECT_TRUE(me->GetCompoment<PlayerInputCompoment>()->IsEnable());
    EXPECT_EQ(Observers(*me), 1);
    ASSERT_TRUE(SceneManager::mainCamera());
    EXPECT_FALSE(SceneManager::mainCamera()->CullingMask().Has(EntityManager::HideLayer()));
}

TEST_F(SceneManagerTest, TheLobbyLeavesThePlayerAlone)
{
    SceneManager::ChangeScene(Lobby);
    RunUntilLoaded();
    const Handle<BaseEntity> me = AddMe();
    RunUntilEntered();
    EXPECT_THAT(m_scenes.Take(), ElementsAre("39", "40 1"));
    EXPECT_EQ(m_worlds, 1);
    // The lobby counts as an entered world too, but its player gets neither the controls nor an
    // observer, both of which the match scene adds.
    EXPECT_FALSE(me->GetCompoment<PlayerInputCompoment>());
    EXPECT_EQ(Observers(*me), 0);
}

// Nothing is entered; the events held for the scene flow again, and the login scene comes back.
TEST_F(SceneManagerTest, AWorldSceneThatCannotBeHadLeadsBackToTheLogin)
{
    // An update's bundle that lacks the scene.
    m_folder.Write("Linux/scenes/scene_market.bundle",
                   BundleFile{.name = "scenes/scene_market.bundle"}.Serialize());
    m_log.AllowErrors("scene_market.bundle");
    // The two scenes fail in different ways: 4242 stands for a number that leads to no scene,
    // while Market has a bundle with nothing but a name in it.
    for (const int scene : {4242, Market}) {
        SCOPED_TRACE(scene);
        SceneManager::ChangeScene(scene);
        for (int frame = 0; frame < 300 && m_scenes.events.size() < 3; ++frame)
            RunFrames();
        // The failed change and the return to the login each raise an exit, and only the login is
        // entered. Take also empties the log, so the next round counts to three from nothing.
        EXPECT_THAT(m_scenes.Take(), ElementsAre("39", "39", "40 0"));
        EXPECT_TRUE(GameEventManager::EnableEventFiring());
        EXPECT_EQ(m_log.TakeErrors(fmt::format("the scene {}", scene)), 1);
        EXPECT_EQ(m_worlds, 0);
    }
}

TEST_F(SceneManagerTest, TheMainCameraIsFetchedAgainOnceItIsGone)
{
    SceneManager::ChangeLoginScene();
    for (int frame = 0; frame < 300 && m_scenes.events.size() < 2; ++frame)
        RunFrames();
    EXPECT_THAT(m_scenes.Take(), ElementsAre("39", "40 0"));
    const Handle<Camera> first = SceneManager::mainCamera();
    ASSERT_TRUE(first);
    // The old camera is destroyed and a frame runs before the new one is made, so the tag can lead
    // only to the new camera.
    first->Owner().Destroy();
    RunFrames();
    Object& other = Object::Create("camera");
    other.SetTag(std::string(Camera::MainTag));
    other.AddComponent<Camera>();
    EXPECT_EQ(SceneManager::mainCamera().Get(), other.GetComponent<Camera>().Get());
}

} // namespace
} // namespace tests
