/*
 * Checks entities other than players in a world with at most one player: items that the local
 * seeker picks up, props thrown on the client alone, and a shop preview. Items come in through Add
 * as the server's objects do, whereas thrown props and the preview are made directly by
 * EntityManager. The player has to exist before the items and props that depend on it, and the
 * tests let frames pass before judging, because models load and distances are checked over time.
 */
#include "client/world/ClientEntity.h"
#include "client/world/ItemEntity.h"
#include "client/world/NpcEntity.h"
#include "tests/client/world/WorldTest.h"

namespace tests {
namespace seeker {

// Stands for the local seeker's controls, which an item asks for by name.
class CaptorsCompoment final : public Compoment {};

} // namespace seeker

namespace {

using testing::ElementsAre;

constexpr std::int64_t Me = 5;

class PropsTest : public WorldTest {
protected:
    Handle<PlayerEntity> MakeMe(bool seeking)
    {
        // The ID is set before the object is added, so the entity is created as the local player.
        KzNetObjectManager::SetMainPlayerID(Me);
        const auto object = MakeObject(Me, 0,
                                       {{"RoomCamp", Param(seeking ? 1 : 2)},
                                        {"ModelName", Param(seeking ? "Role_PoliceMan" : "Office_Box")},
                                        {"MaxHP", Param(100)},
                                        {"HP", Param(100)}});
        KzNetObjectManager::AddSceneObject(object);
        const Handle<PlayerEntity> me = Add(object).As<PlayerEntity>();
        RunUntilReady(me);
        // Only a seeker gets these controls, so a hider differs both in its camp and in lacking
        // the component that an item looks for.
        if (seeking)
            me->EnableCompoment<seeker::CaptorsCompoment>();
        return me;
    }

    Handle<BaseEntity> Throw(std::int64_t id, const char* type, const char* model, bool mine)
    {
        // The properties are complete before the entity is created, and the wait gives the prop
        // time to load its model, which is the part that flies.
        const Handle<BaseEntity> prop =
            EntityManager::CreateClientEntityFromNetObject(MakeObject(id, 1,
                                                                      {{"ModelName", Param(model)},
                                                                       {"npctype", Param(type)},
                                                                       {"npcx", Param(0.6)},
                                                                       {"npcz", Param(0.8)},
                                                                       {"ismainplayer", Param(mine)}}));
        RunUntilReady(prop);
        return prop;
    }
};

TEST_F(PropsTest, TheLocalSeekerPicksUpWhatItStandsOn)
{
    struct Case {
        const char* what;
        Vec3 offset;
        std::initializer_list<std::pair<const char*, Param>> properties;
        int hp;
        bool picked;
    };
    // Offsets are from the player to the item. Being 0.4 aside and 0.05 below is near enough, but
    // 0.1 below is not, nor is 0.3 by 0.4, which makes a distance of 0.5. A health item also needs
    // HP under the maximum of 100, so 99 is enough. The other refusals come from a set ItemFlag or
    // a missing Unique.
    const Case cases[] = {
        {"a step away", {0.4f, -0.05f, 0}, {{"Unique", Param(std::int64_t{7})}}, 100, true},
        {"too far below", {0, -0.1f, 0}, {{"Unique", Param(std::int64_t{7})}}, 100, false},
        {"too far aside", {0.3f, 0, 0.4f}, {{"Unique", Param(std::int64_t{7})}}, 100, false},
        {"health at full health",
         {},
         {{"Unique", Param(std::int64_t{7})}, {"SubType", Param("Blood")}},
         100,
         false},
        {"health when hurt", {}, {{"Unique", Param(std::int64_t{7})}, {"SubType", Param("Blood")}}, 99, true},
        {"flagged", {}, {{"Unique", Param(std::int64_t{7})}, {"ItemFlag", Param(1)}}, 100, false},
        {"without a number", {}, {}, 100, false},
    };
    const Handle<PlayerEntity> me = MakeMe(true);
    me->SetPosition({2, 1, 2});
    std::int64_t id = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One player serves all the cases, so its health is set anew for each instead of carrying
        // over from the last.
        me->Netobject()->SetPropInt("HP", c.hp);
        // Each item has its own ID, so every case looks at a fresh entity even though earlier
        // items that were refused still lie in the scene.
        const Handle<ItemEntity> item = Add(MakeObject(++id, 2, c.properties)).As<ItemEntity>();
        item->SetPosition(me->Position() + c.offset);
        RunUntilReady(item);
        RunFrames(2);
        EXPECT_EQ(item->IsPick(), c.picked);
        // An item that is picked up also switches its object off, and one that is refused stays
        // visible.
        EXPECT_EQ(item->Owner().IsActiveSelf(), !c.picked);
    }
}

TEST_F(PropsTest, AHiderPicksUpNothing)
{
    MakeMe(false);
    const Handle<ItemEntity> item =
        Add(MakeObject(100, 2, {{"Unique", Param(std::int64_t{7})}})).As<ItemEntity>();
    RunUntilReady(item);
    RunFrames(2);
    EXPECT_FALSE(item->IsPick());
}

TEST_F(PropsTest, AnEggDisappearsAfterItsTimeAndABombGoesOffAtOnce)
{
    MakeMe(true);
    const Handle<BaseEntity> egg = Throw(-1, "rubber", "Egg_Plain", true);
    const Handle<BaseEntity> bomb = Throw(-2, "bomb", "Seeker_Prop_Bomb", false);
    ASSERT_TRUE(egg->AvatarModel() && bomb->AvatarModel());
    // The model flies; the entity stays where it was thrown from.
    RunSeconds(1);
    EXPECT_FALSE(bomb->Owner().IsActiveSelf());
    EXPECT_TRUE(egg->Owner().IsActiveSelf());
    // The model and the entity are compared separately, because code that reads the entity's
    // position gets the starting point during the whole flight.
    EXPECT_NE(egg->AvatarModel()->Position(), egg->Position());
    EXPECT_EQ(egg->Position(), Vec3(0));
    // That makes 14.5 s since the egg was ready, and one more second makes 15.5, so its time runs
    // out between the two. The bomb needed less than the first second.
    RunSeconds(13.5);
    EXPECT_TRUE(egg->Owner().IsActiveSelf());
    RunSeconds(1);
    EXPECT_FALSE(egg->Owner().IsActiveSelf());
}

TEST_F(PropsTest, WithoutAPlayerNothingIsThrown)
{
    m_log.AllowErrors("main player is null");
    const Handle<BaseEntity> bomb = Throw(-2, "bomb", "Seeker_Prop_Bomb", false);
    // Sixteen seconds is longer than even an egg lasts, so the bomb still being there means that
    // its throw never began.
    RunSeconds(16);
    EXPECT_TRUE(bomb->Owner().IsActiveSelf());
    // The missing player is reported once, not again on each frame of the wait.
    EXPECT_EQ(m_log.Count("main player is null"), 1);
}

TEST_F(PropsTest, ADisplayModelFollowsItsProperties)
{
    const auto object = MakeObject(99999, 3,
                                   {{"ModelType", Param("role")},
                                    {"Controller", Param("PoliceMan")},
                                    {"ShopItemModel", Param("Role_PoliceMan")},
                                    {"ShopItemWeapon", Param("Weapon_Mallet")}});
    const Handle<BaseEntity> preview = EntityManager::CreatShopClientEntity(object);
    RunUntilReady(preview);
    EXPECT_EQ(preview->Owner().Layer(), Layers::Index("ClientEntity"));
    EXPECT_EQ(preview->AvatarModel()->Owner().Name(), "Role_PoliceMan");
    const auto weapon = [&] {
        // The weapon is looked up from the current model on every call, since a change of
        // ShopItemModel replaces that model and everything under it.
        const Handle<Transform> weapons = BaseEntity::FindTransform(*preview->AvatarModel(), "weapons");
        std::vector<std::string> names;
        for (const Object* child : weapons->Owner().Children())
            if (child->IsActiveSelf())
                names.push_back(child->Name());
        return names;
    };
    EXPECT_THAT(weapon(), ElementsAre("Weapon_Mallet"));

    object->SetPropString("Controller", "PoliceWoman");
    object->SetPropString("ShopItemModel", "Role_PoliceWoman");
    // The second model is asked for before the first can have loaded. Only the latest may remain,
    // so the root has one child afterwards, and the new model again carries the weapon chosen
    // earlier.
    object->SetPropString("ShopItemModel", "Role_Detective");
    RunFrames(10);
    EXPECT_EQ(preview->AvatarRoot()->Owner().ChildCount(), 1);
    EXPECT_EQ(preview->AvatarModel()->Owner().Name(), "Role_Detective");
    EXPECT_THAT(weapon(), ElementsAre("Weapon_Mallet"));
    EXPECT_TRUE(preview->IsRun("show"));

    object->SetPropString("ShopItemWeapon", "Weapon_Baton");
    // A new weapon shows at once on the loaded model, with no frame run in between, and the old
    // one is no longer active.
    EXPECT_THAT(weapon(), ElementsAre("Weapon_Baton"));
}

} // namespace
} // namespace tests
