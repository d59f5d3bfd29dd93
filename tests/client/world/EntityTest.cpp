/*
 * Follows single entities from making to removal: readiness, visibility, speeds, turning, death,
 * models and cleanup. The usual path is to build a network object with its properties, make the
 * entity from it, run until it is ready, then change a property on the object and look at what the
 * entity did. The entity reacts to its object by itself, so no call on it is needed. Speeds and
 * weapons follow at once, while a new model needs frames to arrive.
 */
#include "client/assets/AssetLoadManager.h"
#include "client/core/InputManager.h"
#include "client/world/ItemEntity.h"
#include "engine/anim/Animator.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Renderer.h"
#include "tests/client/world/WorldTest.h"

#include <numbers>

namespace tests {
namespace {

using testing::ElementsAre;

constexpr std::int64_t Me = 5;

// Listens to the bus for as long as it lives.
class Listener final : public Compoment {
public:
    void OnCreate(BaseEntity& entity) override
    {
        Compoment::OnCreate(entity);
        // Nothing here ends the listening, so the handler count in the last test falls back only
        // if the component's own end takes care of it.
        Listen(GameEventTypes::EnterScene, {this, &Listener::OnEnterScene});
    }

private:
    void OnEnterScene() {}
};

class EntityTest : public WorldTest {
protected:
    // The local player's object, which the reactions to a death compare with.
    void MakeMe(int camp)
    {
        KzNetObjectManager::SetMainPlayerID(Me);
        KzNetObjectManager::AddSceneObject(MakeObject(Me, 0, {{"RoomCamp", Param(camp)}}));
    }

    // Models hang directly under the avatar root, so more than one child means that an old shape
    // was left.
    static int ModelCount(const BaseEntity& entity) { return entity.AvatarRoot()->Owner().ChildCount(); }
};

TEST_F(EntityTest, AnItemWithoutAModelIsReadyAndAnnouncedAFrameLater)
{
    EventLog created{GameEventTypes::EntityCreated};
    const Handle<BaseEntity> item = EntityManager::CreateEntityFromNetObject(MakeObject(3, 2, {}));
    EXPECT_EQ(item->Owner().Name(), "2 - 3");
    // Readiness comes first and the announcement later, so no event may be seen in this loop or
    // right after it.
    while (!item->Ready()) {
        EXPECT_TRUE(created.Take().empty());
        RunFrames();
    }
    EXPECT_TRUE(created.Take().empty());
    EXPECT_FALSE(item->AvatarModel());
    RunFrames();
    EXPECT_EQ(created.Take().size(), 1u);

    // With no model there is nothing to hide, and the request leaves the item visible.
    item->SetVisible(false);
    EXPECT_TRUE(item->IsVisible());
}

TEST_F(EntityTest, HidingIsCountedAndMovesTheModelToTheHiddenLayer)
{
    const Handle<BaseEntity> egg =
        EntityManager::CreateEntityFromNetObject(MakeObject(3, 2, {{"ModelName", Param("Egg_Plain")}}));
    RunUntilReady(egg);
    ASSERT_TRUE(egg->AvatarModel());
    const int shown = egg->Owner().Layer();
    EXPECT_EQ(shown, Layers::Index("NPC"));

    // Two hides less one show leave a count of 1, still hidden; the second show brings it to 0.
    egg->Hide();
    egg->Hide();
    egg->Show();
    EXPECT_FALSE(egg->IsVisible());
    EXPECT_EQ(egg->Owner().Layer(), EntityManager::HideLayer());
    for (const Handle<Renderer>& renderer : egg->Renderers())
        EXPECT_EQ(renderer->Owner().Layer(), EntityManager::HideLayer());
    egg->Show();
    EXPECT_TRUE(egg->IsVisible());
    EXPECT_EQ(egg->Owner().Layer(), shown);
}

TEST_F(EntityTest, SpeedsFollowTheirProperties)
{
    const auto object = MakeObject(3, 2, {{"MoveSpeed", Param(4.0)}, {"MoveSpeedAdd", Param(1.0)}});
    const Handle<BaseEntity> item = EntityManager::CreateEntityFromNetObject(object);
    RunUntilReady(item);
    // A prop leaves its speeds as they were made until a property changes.
    EXPECT_EQ(item->MoveSpeed(), 5);
    // The object has no JumpSpeed yet, so this 5 is the entity's own starting value.
    EXPECT_EQ(item->JumpSpeed(), 5);

    object->SetPropFloat("MoveSpeedMul", 0.5f);
    object->SetPropFloat("JumpSpeed", 3);
    object->SetPropFloat("JumpSpeedMul", 1);
    // The factor is added to one and acts on the base alone: 4 * (1 + 0.5) + 1 = 7, where (4 + 1)
    // * 1.5 would give 7.5. In the same way the jump below is 3 * (1 + 1) = 6.
    EXPECT_EQ(item->MoveSpeed(), 7);
    EXPECT_EQ(item->JumpSpeed(), 6);
}

TEST_F(EntityTest, ADeathIsSeenByTheSideOfTheLocalPlayer)
{
    struct Case {
        int camp;
        int localCamp;
        bool active;
        bool ghost;
    };
    // A ghost is set when the dead and the local player share a side. In the last two rows they do
    // not, yet the object stays active; the dead hider seen by a seeker is the one case that
    // switches it off.
    const Case cases[] = {
        {2, 1, false, false}, // seekers no longer see a dead hider
        {2, 2, true, true},   // hiders see its ghost
        {1, 1, true, true},   // seekers see a fellow seeker's ghost
        {1, 2, true, false},  {0, 1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "camp " << c.camp << " seen by " << c.localCamp);
        MakeMe(c.localCamp);
        const auto object = MakeObject(8, 2, {{"RoomCamp", Param(c.camp)}});
        const Handle<BaseEntity> other = EntityManager::CreateEntityFromNetObject(object);
        RunUntilReady(other);
        object->SetPropByte("Dead", 0);
        object->SetPropByte("Dead", 1);
        EXPECT_EQ(other->Owner().IsActiveSelf(), c.active);
        EXPECT_EQ(object->GetPropBool("CustomGhost"), c.ghost);
        other->Remove(true);
    }
}

TEST_F(EntityTest, OnlyTheLocalPlayersDeathStopsTheSticks)
{
    MakeMe(0);
    // The stranger comes first: its death must leave both axes at 1, while the local player's sets
    // them to 0. The axes are pushed again on each round.
    for (const std::int64_t id : {std::int64_t{8}, Me}) {
        InputManager::UpdateAxis(InputManager::horizontalAxisName, 1);
        InputManager::UpdateAxis(InputManager::verticalAxisName, 1);
        const auto object = id == Me ? KzNetObjectManager::MainPlayer() : MakeObject(id, 2, {});
        const Handle<BaseEntity> entity = EntityManager::CreateEntityFromNetObject(object);
        RunUntilReady(entity);
        object->SetPropByte("Dead", 1);
        const float expected = id == Me ? 0 : 1;
        EXPECT_EQ(InputManager::GetAxis(InputManager::horizontalAxisName), expected);
        EXPECT_EQ(InputManager::GetAxis(InputManager::verticalAxisName), expected);
    }
}

TEST_F(EntityTest, TurnsTowardAHeadingUnlessItIsNone)
{
    const Handle<BaseEntity> item = EntityManager::CreateEntityFromNetObject(MakeObject(3, 2, {}));
    RunUntilReady(item);
    // With true the turn is made at once; with false it takes time, which is why a second runs
    // before the last check.
    item->SetOrient(std::numbers::pi_v<float> / 2, true);
    EXPECT_NEAR(item->Orient(), std::numbers::pi / 2, 1e-5);
    item->SetOrient(Vec3(0), true);
    item->SetOrient(0.0f, false);
    // A zero vector points nowhere, so it must not break off the turn to 0 just begun.
    item->SetOrient(Vec3(0), false);
    RunSeconds(1);
    EXPECT_NEAR(item->Orient(), 0, 1e-3);
}

TEST_F(EntityTest, ADelayedRemovalSinksTheModelFirstUnlessTheEntityWasReleased)
{
    const Handle<BaseEntity> sinking = EntityManager::CreateEntityFromNetObject(MakeObject(3, 2, {}));
    const Handle<BaseEntity> released = EntityManager::CreateEntityFromNetObject(MakeObject(4, 2, {}));
    RunUntilReady(sinking);
    RunUntilReady(released);
    // After this the same delayed removal skips the sinking and is over within two frames.
    released->Release();
    sinking->StartRoutine(sinking->RemoveInternal(true));
    released->StartRoutine(released->RemoveInternal(true));
    RunFrames(2);
    EXPECT_FALSE(released);

    // The stages in seconds: at about 0.9 the model has not moved, at 2.4 it is more than half a
    // unit down, and at 3.4 the entity is gone.
    RunSeconds(0.9);
    ASSERT_TRUE(sinking);
    EXPECT_NEAR(sinking->AvatarRoot()->LocalPosition().y, 0, 1e-4f);
    RunSeconds(1.5);
    ASSERT_TRUE(sinking);
    EXPECT_LT(sinking->AvatarRoot()->LocalPosition().y, -0.5f);
    RunSeconds(1);
    EXPECT_FALSE(sinking);
}

TEST_F(EntityTest, WithoutMovementModesNothingMoves)
{
    const Handle<BaseEntity> item = EntityManager::CreateEntityFromNetObject(MakeObject(3, 2, {}));
    RunUntilReady(item);
    EXPECT_EQ(item->CurMovementMode(), MovementMode::Invalid);
    const auto data = CustomParam::Get();
    // False must mean that nothing was written, so the data is still empty. Placing the item
    // directly, as below, needs no movement mode.
    EXPECT_FALSE(item->SerializeMovement(*data));
    EXPECT_EQ(data->Count(), 0);
    item->SetPosition({1, 2, 3});
    EXPECT_EQ(item->Position(), Vec3(1, 2, 3));
}

TEST_F(EntityTest, ASeekerWearsWhatItsPropertiesName)
{
    const auto object = MakeObject(9, 0,
                                   {{"ModelName", Param("Role_PoliceMan")},
                                    {"RoleKey", Param(1)},
                                    {"RoomCamp", Param(1)},
                                    {"Weapon", Param("Weapon_Mallet")}});
    const Handle<PlayerEntity> seeker = EntityManager::CreateEntityFromNetObject(object).As<PlayerEntity>();
    RunUntilReady(seeker);
    ASSERT_TRUE(seeker->AvatarModel());
    EXPECT_EQ(seeker->AvatarModel()->Owner().Name(), "Role_PoliceMan");
    EXPECT_EQ(seeker->AvatarModel()->LocalRotation(), Quat(1, 0, 0, 0));
    EXPECT_TRUE(seeker->IsSeeker());
    EXPECT_EQ(seeker->Owner().Layer(), Layers::Index("Player"));
    EXPECT_EQ(seeker->Controller()->Radius(), 0.15f);

    const Handle<Transform> weapons = BaseEntity::FindTransform(*seeker->AvatarModel(), "weapons");
    ASSERT_TRUE(weapons);
    // The weapons hang under one node and the property picks the one that is switched on, so the
    // active children are what the seeker is seen to carry.
    const auto shown = [&] {
        std::vector<std::string> names;
        for (const Object* child : weapons->Owner().Children())
            if (child->IsActiveSelf())
                names.push_back(child->Name());
        return names;
    };
    EXPECT_THAT(shown(), ElementsAre("Weapon_Mallet"));
    object->SetPropString("Weapon", "Weapon_Baton");
    EXPECT_THAT(shown(), ElementsAre("Weapon_Baton"));
    // A name that fits no weapon still switches off the last one and puts none in its place.
    object->SetPropString("Weapon", "nothing of the kind");
    EXPECT_THAT(shown(), ElementsAre());

    // The role's controller plays on the model.
    seeker->CrossFade("run");
    EXPECT_TRUE(seeker->IsRun("run"));
}

TEST_F(EntityTest, AHiderTakesTheShapeOfItsProp)
{
    const auto object = MakeObject(9, 0, {{"RoomCamp", Param(2)}, {"ModelName", Param("Office_Box")}});
    const Handle<PlayerEntity> hider = EntityManager::CreateEntityFromNetObject(object).As<PlayerEntity>();
    RunUntilReady(hider);
    EXPECT_TRUE(hider->IsHider());
    EXPECT_GT(hider->Controller()->Height(), 0);
    // Props are turned to face the way the hider walks.
    EXPECT_NEAR(std::abs(glm::dot(hider->AvatarModel()->LocalRotation(), AngleAxis(180, Axis::Up))), 1, 1e-5);

    // Unlike an unknown weapon, an unknown model changes nothing and the old shape stays. The
    // frames give a wrong change time to show itself.
    object->SetPropString("ModelName", "nothing of the kind");
    RunFrames(5);
    EXPECT_EQ(hider->AvatarModel()->Owner().Name(), "Office_Box");
}

TEST_F(EntityTest, OfOverlappingShapeChangesTheLastIsShownAlone)
{
    EventLog changed{GameEventTypes::HiderChangeModelComplete};
    const auto object = MakeObject(9, 0, {{"RoomCamp", Param(2)}, {"ModelName", Param("Office_Box")}});
    const Handle<PlayerEntity> hider = EntityManager::CreateEntityFromNetObject(object).As<PlayerEntity>();
    RunUntilReady(hider);
    object->SetPropString("ModelName", "Office_Bin");
    // No frame runs between the two changes, so the bin is not yet shown when the plant is asked
    // for, and it must not turn up beside it later.
    object->SetPropString("ModelName", "Office_Plant");
    RunFrames(10);
    EXPECT_EQ(ModelCount(*hider), 1);
    EXPECT_EQ(hider->AvatarModel()->Owner().Name(), "Office_Plant");
    // One event in all, with the entity's id: neither the first shape nor the dropped bin adds its
    // own.
    EXPECT_THAT(changed.Take(), ElementsAre("77 9"));
}

// The model's own events reach the entity that shows it.
TEST_F(EntityTest, TheLocalSeekersSwingEndsOnceAndTellsTheBus)
{
    EventLog ended{GameEventTypes::AttackEnd};
    KzNetObjectManager::SetMainPlayerID(Me);
    const auto object = MakeObject(
        Me, 0, {{"RoomCamp", Param(1)}, {"RoleKey", Param(1)}, {"ModelName", Param("Role_PoliceMan")}});
    KzNetObjectManager::AddSceneObject(object);
    const Handle<BaseEntity> me = Add(object);
    RunUntilReady(me);
    me->CrossFade("attack");
    EXPECT_TRUE(me->IsRun("attack"));
    // The test does not raise AttackEnd itself; three seconds let the swing play out, and the
    // event must come from that, once.
    RunSeconds(3);
    EXPECT_FALSE(me->IsRun("attack"));
    EXPECT_THAT(ended.Take(), ElementsAre("98"));
}

// A scene that is replaced destroys its entities without a word to them.
TEST_F(EntityTest, AnEntityThatGoesWithItsObjectLetsGoOfItsBundles)
{
    const auto object = MakeObject(9, 0, {{"RoomCamp", Param(1)}, {"ModelName", Param("Role_PoliceMan")}});
    // The first brings the managers that it needs into being.
    const Handle<BaseEntity> first = EntityManager::CreateEntityFromNetObject(object);
    RunUntilReady(first);
    first->Remove(true);
    RunFrames();

    // Counted after the first entity is gone, so that what the managers keep is already in the
    // baseline.
    const int before = AssetLoadManager::ReferenceCount();
    const std::size_t handlers = GameEventManager::HandlerCount();
    const Handle<BaseEntity> seeker = EntityManager::CreateEntityFromNetObject(object);
    RunUntilReady(seeker);
    seeker->EnableCompoment<Listener>();
    // Both counts must first rise, or their return below would prove nothing.
    EXPECT_GT(AssetLoadManager::ReferenceCount(), before);
    EXPECT_GT(GameEventManager::HandlerCount(), handlers);
    seeker->Owner().Destroy();
    RunFrames();
    EXPECT_EQ(AssetLoadManager::ReferenceCount(), before);
    EXPECT_EQ(GameEventManager::HandlerCount(), handlers);
}

} // namespace
} // namespace tests
