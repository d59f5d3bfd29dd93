/*
 * Checks the life of an entity's components: adding, enabling, updating, removing and reuse
 * through the pool. Each test acts on an entity and then reads what the bus heard from m_events,
 * where 94 is a creation with the type's name, 95 an enabling, 96 a disabling and 93 a destruction
 * with the instance id. The small Step types each add a letter to the shared g_steps when updated,
 * so the string shows who ran and in what order.
 */
#include "tests/client/world/WorldTest.h"

#include <string>

namespace tests {
namespace {

using testing::ElementsAre;

// Notes its own steps, and something that a reused component must not bring along.
std::string g_steps;

class Step : public Compoment {
public:
    void OnUpdate() override { g_steps += Name(); }
    virtual char Name() const = 0;
    int touched = 0;
};

class A final : public Step {
    char Name() const override { return 'a'; }
};

class B final : public Step {
    char Name() const override { return 'b'; }
};

class C final : public Step {
    char Name() const override { return 'c'; }
};

class ComponentTest : public WorldTest {
protected:
    // The string is global and outlives a test, so letters of the last one must go before the next
    // begins.
    ComponentTest() { g_steps.clear(); }

    Handle<BaseEntity> MakeEntity(std::int64_t id)
    {
        return EntityManager::CreateEntityFromNetObject(MakeObject(id, 2, {}));
    }

    // Declared before m_events and so made first: whatever its making raises is not in the log.
    const Handle<BaseEntity> m_entity = MakeEntity(1);
    EventLog m_events{GameEventTypes::CompomentCreat, GameEventTypes::CompomentEnable,
                      GameEventTypes::CompomentDisbale, GameEventTypes::CompomentDestory};
};

TEST_F(ComponentTest, EnablingAddsAndAnnouncesOnce)
{
    // The first call also creates the component, hence 94 before 95; the second finds it enabled
    // and raises nothing.
    m_entity->EnableCompoment<A>();
    m_entity->EnableCompoment<A>();
    EXPECT_THAT(m_events.Take(), ElementsAre("94 A", "95"));
    ASSERT_TRUE(m_entity->GetCompoment<A>());
    EXPECT_TRUE(m_entity->GetCompoment<A>()->IsEnable());
    EXPECT_FALSE(m_entity->GetCompoment<B>());

    m_entity->DisableCompoment<A>();
    m_entity->DisableCompoment<A>();
    // B was never added, so this must neither create it nor raise an event.
    m_entity->DisableCompoment<B>();
    EXPECT_THAT(m_events.Take(), ElementsAre("96"));
}

TEST_F(ComponentTest, ASecondOfATypeIsRefused)
{
    const Handle<A> first = m_entity->AddCompoment<A>();
    EXPECT_FALSE(m_entity->AddCompoment<A>());
    EXPECT_EQ(m_log.TakeErrors("entity has this compoment!"), 1);
    EXPECT_EQ(m_entity->GetCompoment<A>(), first);
    EXPECT_FALSE(first->IsEnable());
}

TEST_F(ComponentTest, ARemovedComponentComesBackFromThePoolAsNew)
{
    const Handle<A> first = m_entity->AddCompoment<A>();
    first->touched = 7;
    // Read now, because the same object gets a new id once it is reused.
    const std::int64_t firstID = first->InstanceID();
    m_entity->RemoveCompoment<A>();
    m_entity->RemoveCompoment<A>();
    EXPECT_TRUE(first->IsDispose());
    EXPECT_FALSE(m_entity->GetCompoment<A>());

    m_entity->EnableCompoment<A>();
    const Handle<A> second = m_entity->GetCompoment<A>();
    // The same address shows that the pool was used; the higher id and the cleared mark show that
    // the 7 did not come along.
    EXPECT_EQ(second.Get(), first.Get());
    EXPECT_GT(second->InstanceID(), firstID);
    EXPECT_EQ(second->touched, 0);
    EXPECT_EQ(second->Entity(), m_entity.Get());
    EXPECT_THAT(m_events.Take(), ElementsAre("94 A", "93 " + std::to_string(firstID), "94 A", "95"));
    // The marker of its first life is reused, not doubled.
    EXPECT_EQ(std::ranges::count_if(m_entity->Owner().Children(),
                                    [](const Object* child) { return child->Name() == "_A"; }),
              1);
}

TEST_F(ComponentTest, DestroyingTwiceAnnouncesOnce)
{
    const Handle<A> component = m_entity->AddCompoment<A>();
    const std::string destroyed = "93 " + std::to_string(component->InstanceID());
    component->Destory();
    component->Destory();
    EXPECT_THAT(m_events.Take(), ElementsAre("94 A", destroyed));
}

TEST_F(ComponentTest, OnlyEnabledComponentsRunInTheOrderTheyCame)
{
    // C comes before A, and B is added but not enabled, so "ca" proves both the order of arrival
    // and the skipping.
    m_entity->EnableCompoment<C>();
    m_entity->AddCompoment<B>();
    m_entity->EnableCompoment<A>();
    m_entity->UpdateCompoment();
    EXPECT_EQ(g_steps, "ca");
}

TEST_F(ComponentTest, EachEntityHasItsOwn)
{
    const Handle<BaseEntity> other = MakeEntity(2);
    m_entity->EnableCompoment<A>();
    other->EnableCompoment<A>();
    EXPECT_NE(m_entity->GetCompoment<A>(), other->GetCompoment<A>());
    EXPECT_EQ(other->GetCompoment<A>()->Entity(), other.Get());
}

// The pool hands a destroyed component to the next entity, which the first must then leave alone.
TEST_F(ComponentTest, AnEntityLeavesAloneWhatItsOldComponentsHaveBecome)
{
    m_entity->EnableCompoment<A>();
    const Handle<A> shared = m_entity->GetCompoment<A>();
    m_entity->ClearAllCompoment();
    const Handle<BaseEntity> other = MakeEntity(2);
    other->EnableCompoment<A>();
    ASSERT_EQ(other->GetCompoment<A>(), shared);

    m_entity->Remove(true);
    RunFrames();
    EXPECT_FALSE(shared->IsDispose());
    EXPECT_EQ(shared->Entity(), other.Get());
    // The frames above may have run updates too; only the one asked for below is to count.
    g_steps.clear();
    other->UpdateCompoment();
    EXPECT_EQ(g_steps, "a");
}

} // namespace
} // namespace tests
