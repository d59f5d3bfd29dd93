/*
 * Covers the building blocks of the client core: events, managers, timers, pools, lists and ids.
 * Callbacks leave their mark in a text or a counter, so that the order and number of calls can be
 * compared afterwards. The tests that depend on time move the clock through RunFrames, RunSeconds
 * or Advance. Several of the classes hold static state that lasts beyond one call, which is why
 * some tests create, clear or reset it themselves.
 */
#include "client/core/GameEventManager.h"
#include "client/core/IdGenerater.h"
#include "client/core/ObjectPool.h"
#include "client/core/ObjectTimer.h"
#include "client/core/TimeHelper.h"
#include "engine/scene/Scene.h"
#include "tests/support/ClientTest.h"

namespace tests {
namespace {

using enum GameEventTypes;

class GameEventTest : public ClientTest {
protected:
    // Builds a handler that first notes its letter and then runs the given action, so the letter
    // is in the trace even if the action throws.
    GameEventCallback Writes(
        char letter, std::function<void()> then = [] {})
    {
        return [=, this] {
            m_calls += letter;
            then();
        };
    }

    std::string Raise()
    {
        GameEventManager::RaiseEvent(KillNpc);
        // Hands out the trace and empties it, so each raise shows its own calls only.
        return std::exchange(m_calls, "");
    }

    std::string m_calls;
};

TEST_F(GameEventTest, TheHandlerListMayChangeDuringARaise)
{
    // Declared before it is assigned because the handler has to name itself to unregister; the
    // lambda holds a reference and reads it when the event is raised.
    GameEventCallback leaver;
    leaver = Writes('a', [&] {
        GameEventManager::UnregisterEvent(KillNpc, leaver);
        for (int i = 0; i < 3; ++i)
            GameEventManager::RegisterEvent(KillNpc, Writes('n'));
    });
    const GameEventCallback twice = Writes('b');
    for (const GameEventCallback& handler : {leaver, twice, Writes('c'), twice})
        GameEventManager::RegisterEvent(KillNpc, handler);

    // The list is a b c b. When a removes itself, b moves into its place, and the raise goes on at
    // the second place with c. The three handlers added meanwhile stand at the end and are called
    // in the same raise.
    EXPECT_EQ(Raise(), "acbnnn") << "the handler after the one that left is skipped";
    // Takes away one registration, the later of the two: b c b n n n becomes b c n n n.
    GameEventManager::UnregisterEvent(KillNpc, twice);
    EXPECT_EQ(Raise(), "bcnnn");
}

TEST_F(GameEventTest, AFailingHandlerEndsThatRaiseOnly)
{
    bool fail = true;
    GameEventManager::RegisterEvent(KillNpc, Writes('a', [&] {
                                        // The exchange makes the handler throw in the first raise
                                        // only, so the second raise shows that both handlers are
                                        // still registered.
                                        if (std::exchange(fail, false))
                                            throw std::runtime_error("oops");
                                    }));
    GameEventManager::RegisterEvent(KillNpc, Writes('b'));
    EXPECT_EQ(Raise(), "a");
    EXPECT_EQ(m_log.TakeErrors("event error-----------KillNpc"), 1);
    EXPECT_EQ(m_log.Count("************************************KillNpc"), 1);
    EXPECT_EQ(m_log.Count("KillNpc: oops"), 1);
    EXPECT_EQ(Raise(), "ab");
}

TEST_F(GameEventTest, QueuedEventsKeepTheirOrderAcrossAPauseInFiring)
{
    GameEventManager::RegisterEvent(KillNpc, [this](CustomParam& args) {
        m_calls += args.GetString(0);
        // Delivering b turns firing off from within the handler, so c has to wait in the queue.
        GameEventManager::SetEnableEventFiring(args.GetString(0) != "b");
    });
    const auto queue = [](const char* text) {
        GameEventManager::RaiseEventSocket(KillNpc, *CustomParam::Of(text));
    };
    for (const char* text : {"a", "b", "c"})
        queue(text);
    RunFrames(2);
    EXPECT_EQ(m_calls, "ab");

    // Queued while firing is off. It must line up behind c, and one frame then delivers both.
    queue("d");
    GameEventManager::SetEnableEventFiring(true);
    RunFrames();
    EXPECT_EQ(m_calls, "abcd");
}

// Outside the managers, so that it can still be read after they have been destroyed.
std::string managerTrace;

// Every letter makes a class of its own and so a manager with its own instance.
template <char Letter>
class Traced final : public ManagerTemplate<Traced<Letter>> {
    void InitManager() override { managerTrace += {'+', Letter}; }
    void OnDestroyInstance() override { managerTrace += {'-', Letter}; }
};

// Can be constructed, but fails in its set-up, so an instance exists even after the failure.
class Failing final : public ManagerTemplate<Failing> {
    void InitManager() override { throw std::runtime_error("no tables"); }
};

// Cannot be made the first time it is asked for; its set-up fails every time.
class Flaky final : public ManagerTemplate<Flaky> {
public:
    Flaky()
    {
        // The flag is static and is cleared by the first attempt, so that one throws and later
        // ones get past the constructor.
        if (std::exchange(s_unmakeable, false))
            throw std::runtime_error("no memory");
    }

private:
    void InitManager() override { throw std::runtime_error("no tables"); }

    static inline bool s_unmakeable = true;
};

using ManagerTest = EngineTest;

TEST_F(ManagerTest, ManagersAreMadeOnceAndTornDownInReverse)
{
    {
        // Lives in an inner scope because its end tears the managers down, and the trace is
        // compared after that.
        const Managers managers;
        EXPECT_TRUE(Traced<'a'>::CreateInstance());
        EXPECT_FALSE(Traced<'a'>::CreateInstance());
        // Instance makes the manager when there is none yet, which is how b gets into the trace.
        Traced<'b'>::Instance();
        EXPECT_EQ(GameEventManager::Instance()->Owner().Name(), "_GameEventManager");

        Object& impostor = Object::Create("impostor");
        // A second manager of the same type is not kept: the component is gone again right away,
        // and the log says why.
        impostor.AddComponent<GameEventManager>();
        EXPECT_FALSE(impostor.GetComponent<GameEventManager>());
        EXPECT_EQ(m_log.Count("Duplicated singlton(GameEventManager) in scene"), 1);
    }
    EXPECT_EQ(Traced<'a'>::Instance(), nullptr);
    EXPECT_EQ(std::exchange(managerTrace, ""), "+a+b-b-a");
}

// The caller that asks for it is told of a failed set-up, and the hook logs nothing of it.
TEST_F(ManagerTest, AFailedSetUpReachesTheCallerThatAsks)
{
    const Managers managers;
    EXPECT_THAT([] { Failing::CreateInstanceOrThrow(); },
                testing::ThrowsMessage<std::runtime_error>("no tables"));
    EXPECT_EQ(m_log.TakeErrors(""), 0);
    EXPECT_TRUE(Failing::HasInstance());
    // The instance from the failed attempt still counts, so nothing is made here and set-up is not
    // run again.
    EXPECT_FALSE(Failing::CreateInstanceOrThrow());
}

// A manager that could not be made leaves nothing behind: the next creation makes it, and one that does not
// ask for the failure of its set-up finds it in the log.
TEST_F(ManagerTest, AManagerThatCouldNotBeMadeLeavesNothingBehind)
{
    const Managers managers;
    EXPECT_THAT([] { Flaky::CreateInstanceOrThrow(); },
                testing::ThrowsMessage<std::runtime_error>("no memory"));
    EXPECT_FALSE(Flaky::HasInstance());
    // Gives the scene a frame before looking for the object of the failed attempt.
    RunFrames();
    EXPECT_FALSE(Scene::Find("_Flaky"));
    EXPECT_TRUE(Flaky::CreateInstance());
    EXPECT_EQ(m_log.TakeErrors("_Flaky: no tables"), 1);
    EXPECT_TRUE(Flaky::HasInstance());
}

using ObjectTimerTest = ClientTest;

TEST_F(ObjectTimerTest, TicksPausesAndFinishesOnce)
{
    int ticks = 0;
    int finishes = 0;
    const Handle<ObjectTimer> timer = ObjectTimer::CreateTimer("timer");
    // Ticks every second for 3.5 seconds. The first 2.5 seconds give two ticks, the 10 seconds of
    // pause do not count, and 0.9 more reach 3.4, past the third tick but short of the end.
    timer->Run(
        1, 3.5f, [&] { ++finishes; }, [&] { ++ticks; });
    RunSeconds(2.5);
    timer->Pause();
    RunSeconds(10);
    timer->Connitue();
    RunSeconds(0.9);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(finishes, 0);
    RunSeconds(2);
    EXPECT_EQ(finishes, 1);
    // The timer has removed itself after finishing, which empties the handle.
    EXPECT_FALSE(timer);
}

TEST_F(ObjectTimerTest, RepeatsAndTicksOnceForAnyNumberOfMissedIntervals)
{
    int ticks = 0;
    int finishes = 0;
    const Handle<ObjectTimer> timer = ObjectTimer::CreateTimer("timer", false);
    timer->Run(
        1, 10, [&] { ++finishes; }, [&] { ++ticks; }, true);
    // Five intervals pass in a single jump, and they are made up for by one tick, not five.
    m_clock.Advance(5);
    RunFrames(5);
    EXPECT_EQ(ticks, 1);
    RunSeconds(26);
    // With the 5 seconds before, about 31 have passed, which holds three full runs of 10.
    EXPECT_EQ(finishes, 3);

    timer->Destroy();
    // A destroyed timer can't be continued; the call logs a message and leaves it stopped.
    timer->Connitue();
    EXPECT_EQ(m_log.Count("time is finish!!!"), 1);
    EXPECT_FALSE(timer->IsRun());
}

TEST_F(ObjectTimerTest, AFailingTickComesOncePerIntervalAndTheTimerStillFinishes)
{
    int ticks = 0;
    int finishes = 0;
    const Handle<ObjectTimer> timer = ObjectTimer::CreateTimer("failing");
    timer->Run(
        1, 3.5f, [&] { ++finishes; },
        [&] {
            ++ticks;
            throw std::runtime_error("tick");
        });
    RunSeconds(5);
    // Ticks come at 1, 2 and 3 seconds. If a throwing tick were tried again in the next frame,
    // there would be many more of them.
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(m_log.TakeErrors("failing: tick"), 3);
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(timer);
}

TEST(ObjectPool, ResetsWhatItGetsAndKeepsTheOldestUpToItsSize)
{
    struct Item {
        void Reset() { used = false; }
        int id = 0;
        bool used = true;
    };
    ObjectPool<Item> pool(9);
    // The pool holds nine, so items 10 to 12 are not kept. Fetch takes the item put in last, which
    // is 9.
    for (int id = 1; id <= 12; ++id)
        pool.Put(std::make_unique<Item>(Item{id}));
    EXPECT_EQ(pool.Fetch()->id, 9);

    // Even a size of 0 leaves one item, the oldest. After that has been fetched the pool is empty
    // and makes a new Item, whose id is 0.
    pool.SetPoolSize(0);
    const std::unique_ptr<Item> last = pool.Fetch();
    EXPECT_TRUE(last->id == 1 && !last->used);
    EXPECT_EQ(pool.Fetch()->id, 0);
}

TEST(QuickList, GrowsToAtLeast32AndRemovesTheFirstEqualItem)
{
    QuickList<int> list;
    EXPECT_EQ(list.Capacity(), 8u);
    for (const int item : {1, 2, 3, 2, 5, 6, 7, 8})
        list.Add(item);
    EXPECT_EQ(list.Capacity(), 8u);
    list.Add(9);
    // Doubling 8 would give 16, but the list grows to no less than 32.
    EXPECT_EQ(list.Capacity(), 32u);

    list.Remove(2);
    // With eight items left, 8 lies just past the end and -1 before the start; both are ignored.
    list.RemoveAt(8);
    list.RemoveAt(-1);
    const std::span<int> items = list.ToArray();
    EXPECT_EQ(std::vector(items.begin(), items.end()), std::vector({1, 3, 2, 5, 6, 7, 8, 9}));
    EXPECT_EQ(list.Capacity(), 8u) << "ToArray trims";
    list.Clear();
    EXPECT_TRUE(list.ToArray().empty());
    // Gives up the storage, so the next Add has to grow the list again and arrives at 32, not at
    // the 8 of a new list.
    list.Release();
    list.Add(1);
    EXPECT_EQ(list.Capacity(), 32u);
}

using IdGeneraterTest = EngineTest;

TEST_F(IdGeneraterTest, InstanceIdsCountOnWithinTheApplicationsRange)
{
    const std::int64_t first = IdGenerater::GenerateInstanceId();
    EXPECT_EQ(IdGenerater::GenerateInstanceId(), first + 1);

    IdGenerater::SetAppId(3);
    const std::int64_t id = IdGenerater::GenerateInstanceId();
    // The application's number sits above bit 48, and setting it starts the counter below again at
    // 1.
    EXPECT_EQ(id, (std::int64_t{3} << 48) + 1);
    EXPECT_EQ(IdGenerater::GetAppId(id), 3);
    const std::int64_t before = IdGenerater::GenerateId();
    const std::int64_t after = IdGenerater::GenerateId();
    // Bits 16 to 47 hold the lower 32 bits of the time, so both sides are cut to that width.
    EXPECT_EQ((after >> 16) & 0xFFFF'FFFF, TimeHelper::ClientNow() & 0xFFFF'FFFF);
    // Masking the difference keeps it at 1 even when the counter goes from 0xFFFF to 0.
    EXPECT_EQ((after - before) & 0xFFFF, 1) << "the counter goes on, and wraps within its 16 bits";
    // The number is static and would otherwise show up in the ids of later tests.
    IdGenerater::SetAppId(0);
}

} // namespace
} // namespace tests
