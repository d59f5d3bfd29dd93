/*
 * Checks how entities are made, registered, found and removed. Those of the server can take two
 * steps: CreateEntityFromNetObject makes one without registering it, and AddEntity enters it under
 * its id; AddSceneObject does both and places it as well. Client and shop entities are entered in
 * maps of their own as they are made. ExitScene clears the server's and the client's entities and
 * leaves the shop's, which have a call of their own. The last test feeds bad numbers to a player
 * and counts the warnings.
 */
#include "client/world/ItemEntity.h"
#include "engine/scene/Scene.h"
#include "tests/client/world/WorldTest.h"

namespace tests {
namespace {

using testing::ElementsAre;

class EntityManagerTest : public WorldTest {
protected:
    static std::vector<std::int64_t> Ids(const std::vector<Handle<BaseEntity>>& entities)
    {
        std::vector<std::int64_t> ids;
        for (const Handle<BaseEntity>& entity : entities)
            ids.push_back(entity->ID());
        return ids;
    }

    // Counts root objects in the scene, which shows whether a refused creation left a half-made
    // object behind.
    static std::size_t EntityObjects()
    {
        std::size_t count = 0;
        for (const Object* root : Scene::Get().Roots())
            count += root->FindComponent<BaseEntity>() != nullptr;
        return count;
    }
};

TEST_F(EntityManagerTest, AnObjectOfNoKnownKindMakesNothing)
{
    EXPECT_FALSE(NetworkManager::Links().AddSceneObject(MakeObject(12, 7, {}), Vec3(0), 0));
    EXPECT_FALSE(KzNetObjectManager::GetSceneObject(12));
    EXPECT_FALSE(EntityManager::GetEntity(12));
    EXPECT_EQ(EntityObjects(), 0u);
}

TEST_F(EntityManagerTest, AnAbsentClientEntityLeavesNoEntryForTheSceneExit)
{
    EXPECT_FALSE(EntityManager::CreateClientEntityFromNetObject(MakeObject(12, 7, {})));
    EXPECT_TRUE(EntityManager::clientEntityMap().Entities().empty());
    // The exit goes through the client entities, so an empty entry among them would come to light
    // here.
    GameEventManager::RaiseEvent(GameEventTypes::ExitScene);
}

// A preview removes its entity itself, and the scene's exit comes later.
TEST_F(EntityManagerTest, ARemovedEntityIsRemovedOnce)
{
    EventLog destroyed{GameEventTypes::EntityDestroy};
    const Handle<BaseEntity> preview = EntityManager::CreateClientEntityFromNetObject(MakeObject(-2, 2, {}));
    RunUntilReady(preview);
    preview->Remove(true);
    // The second call and the exit both come after the removal, and neither may announce it again.
    preview->Remove(true);
    GameEventManager::RaiseEvent(GameEventTypes::ExitScene);
    RunFrames();
    EXPECT_EQ(destroyed.Take().size(), 1u);
}

TEST_F(EntityManagerTest, PlacesAndFacesAnObjectOfTheServer)
{
    const auto object = MakeObject(12, 2, {});
    ASSERT_TRUE(NetworkManager::Links().AddSceneObject(object, {1, 2, 3}, 0));
    const Handle<BaseEntity> entity = EntityManager::GetEntity(12);
    ASSERT_TRUE(entity);
    EXPECT_EQ(KzNetObjectManager::GetSceneObject(12), object);
    EXPECT_EQ(entity->Position(), Vec3(1, 2, 3));
    EXPECT_NEAR(entity->Orient(), 0, 1e-5);

    // What cannot be a place is not taken for one.
    ASSERT_TRUE(NetworkManager::Links().AddSceneObject(MakeObject(13, 2, {}), {NAN, 0, 0}, INFINITY));
    // The entity is still made, and falls back to the origin with one warning.
    EXPECT_EQ(EntityManager::GetEntity(13)->Position(), Vec3(0));
    EXPECT_EQ(m_log.Count("came without a place"), 1);

    NetworkManager::Links().RemoveEntity(12);
    // The entry is gone at once, with no frame in between.
    EXPECT_FALSE(EntityManager::GetEntity(12));
}

TEST_F(EntityManagerTest, TheMainPlayerIsTheRegisteredEntityOfTheMainPlayersObject)
{
    KzNetObjectManager::SetMainPlayerID(5);
    const auto me = MakeObject(5, 0, {});
    KzNetObjectManager::AddSceneObject(me);
    // Goes to the client map only, so the main player, looked up among the registered entities, is
    // still missing though the id fits.
    const Handle<BaseEntity> copy = EntityManager::CreateClientEntityFromNetObject(me);
    EXPECT_FALSE(EntityManager::MainPlayer());
    EXPECT_FALSE(EntityManager::IsMainPlayer(copy));

    const Handle<BaseEntity> mine = EntityManager::CreateEntityFromNetObject(me);
    EntityManager::AddEntity(*mine);
    EXPECT_EQ(Handle<BaseEntity>(EntityManager::MainPlayer()), mine);
    // Its copy shares the id, so the copy's entry makes neither of them the main player.
    EXPECT_FALSE(EntityManager::IsMainPlayer(mine));
    GameEventManager::RaiseEvent(GameEventTypes::ExitScene);
    EXPECT_FALSE(EntityManager::MainPlayer());
}

TEST_F(EntityManagerTest, AnIdIsRegisteredOnce)
{
    const Handle<BaseEntity> first = EntityManager::CreateEntityFromNetObject(MakeObject(12, 2, {}));
    const Handle<BaseEntity> second = EntityManager::CreateEntityFromNetObject(MakeObject(12, 2, {}));
    EntityManager::AddEntity(*first);
    // Two entities may exist with one id, but the register refuses the second and keeps the first.
    EXPECT_THROW(EntityManager::AddEntity(*second), std::invalid_argument);
    EXPECT_EQ(EntityManager::GetEntity(12), first);
}

TEST_F(EntityManagerTest, SearchesWalkTheEntitiesInTheOrderTheyCame)
{
    // The ids are not in ascending order, so a search sorted by id would be noticed. 10 gets no
    // Unique property and therefore answers to the value 0 below.
    for (const std::int64_t id : {30, 10, 20, 40}) {
        const auto object = MakeObject(id, 2, {});
        if (id != 10)
            object->SetPropLong("Unique", id);
        EntityManager::AddEntity(*EntityManager::CreateEntityFromNetObject(object));
    }
    // A thrown prop without a model says so when it would be thrown.
    m_log.AllowErrors("avatarmodel is null");
    EntityManager::AddEntity(*EntityManager::CreateEntityFromNetObject(MakeObject(50, 1, {})));
    EXPECT_THAT(Ids(EntityManager::entityMap().Entities()), ElementsAre(30, 10, 20, 40, 50));

    struct Case {
        // A maxCount of 0 means no limit, and then the answer is 0 even though four are found;
        // with 2 the search stops at the second, and with 9 it answers the 4 there are.
        int maxCount;
        int answer;
        std::vector<std::int64_t> found;
    };
    for (const auto& [maxCount, answer, found] :
         {Case{0, 0, {30, 10, 20, 40}}, Case{2, 2, {30, 10}}, Case{9, 4, {30, 10, 20, 40}}}) {
        std::vector<Handle<ItemEntity>> items;
        EXPECT_EQ(EntityManager::FindEntities<ItemEntity>(
                      items, [](const ItemEntity&) { return true; }, maxCount),
                  answer);
        std::vector<Handle<BaseEntity>> entities(items.begin(), items.end());
        EXPECT_EQ(Ids(entities), found) << maxCount;
    }

    EXPECT_EQ(EntityManager::FindEntityByProp<ItemEntity>("Unique", 0)->ID(), 10);
    EXPECT_EQ(EntityManager::FindEntityByProp<ItemEntity>("Unique", 40)->ID(), 40);
    // 40 is an item, so asking for a player with that value finds none.
    EXPECT_FALSE(EntityManager::FindEntityByProp<PlayerEntity>("Unique", 40));
    EXPECT_EQ(EntityManager::FindEntityByConfigID(1)->ID(), 50);
}

TEST_F(EntityManagerTest, LeavingASceneRemovesAllButTheShopsEntities)
{
    EntityManager::AddEntity(*EntityManager::CreateEntityFromNetObject(MakeObject(12, 2, {})));
    EntityManager::CreateClientEntityFromNetObject(MakeObject(-3, 2, {}));
    const Handle<BaseEntity> shop = EntityManager::CreatShopClientEntity(MakeObject(99999, 2, {}));
    GameEventManager::RaiseEvent(GameEventTypes::ExitScene);
    RunFrames();
    EXPECT_FALSE(EntityManager::GetEntity(12));
    EXPECT_FALSE(EntityManager::GetClientEntity(-3));
    EXPECT_TRUE(shop);
    EXPECT_EQ(EntityManager::ClientShopEntityDic().Find(99999), shop);

    // Works in two stages: the object is switched off and its entry dropped at once, but the
    // handle empties only after further frames.
    EntityManager::ClearShopEntity();
    EXPECT_FALSE(shop->Owner().IsActiveSelf()) << "out of sight before it is gone";
    EXPECT_FALSE(EntityManager::ClientShopEntityDic().Find(99999));
    RunFrames();
    EXPECT_FALSE(shop);
}

TEST_F(EntityManagerTest, AClientEntityReplacesTheOneOfTheSameId)
{
    const Handle<BaseEntity> first = EntityManager::CreateClientEntityFromNetObject(MakeObject(-3, 2, {}));
    const Handle<BaseEntity> second = EntityManager::CreateClientEntityFromNetObject(MakeObject(-3, 2, {}));
    EXPECT_EQ(EntityManager::GetClientEntity(-3), second);
    EXPECT_THAT(Ids(EntityManager::clientEntityMap().Entities()), ElementsAre(-3));
    // The replaced entity loses its entry but is not destroyed with it, so its handle still holds.
    EXPECT_TRUE(first);
}

// Numbers of the server that cannot be a mode or a place are dropped before they become one.
TEST_F(EntityManagerTest, AMoveThatCannotBeMadeIsDropped)
{
    // A player, because an item has no movement modes.
    const auto object = MakeObject(9, 0, {{"RoomCamp", Param(1)}, {"ModelName", Param("Role_PoliceMan")}});
    const Handle<BaseEntity> seeker = EntityManager::CreateEntityFromNetObject(object);
    RunUntilReady(seeker);
    struct Case {
        int mode;
        float x;
        const char* warning;
    };
    for (const auto& [mode, x, warning] :
         {Case{99, 1, "names the movement mode 99"}, Case{-2, 1, "names the movement mode -2"},
          Case{1 << 30, 1, "names the movement mode 1073741824"}, Case{0, NAN, "goes to no place"},
          Case{3, INFINITY, "goes to no place"}}) {
        // The count is taken first because two cases share a warning: "goes to no place" rises
        // from 0 to 1 and then to 2.
        const int before = m_log.Count(warning);
        const auto move = CustomParam::Of(mode, x, 2.0f, 3.0f, 0.5f, false);
        seeker->DeserializeMovement(*move);
        EXPECT_EQ(m_log.Count(warning), before + 1) << warning;
    }
    const auto relocate = CustomParam::Of(std::uint8_t{1}, NAN, 0.0f, 0.0f);
    seeker->DeserializeRelocate(*relocate);
    EXPECT_EQ(m_log.Count("a relocation of 9 goes to no place"), 1);
    const auto rotate = CustomParam::Of(0.0f, INFINITY, 1.0f);
    seeker->DeserializeRotate(*rotate);
    EXPECT_EQ(m_log.Count("a rotation of 9 has no angle"), 1);
    // The first three moves carried the usable place (1, 2, 3), which has to be dropped along with
    // the bad mode.
    EXPECT_EQ(seeker->Position(), Vec3(0));
}

} // namespace
} // namespace tests
