/*
 * Follows effects from the request through loading, showing and expiry to the pool, with the
 * budget that limits how many run at once. Play returns a handle before the model has loaded, so
 * the tests run frames until it has. An effect then lasts for the time in its table row, may
 * follow a target or start a sound, and goes back to the pool for reuse. An effect that cannot
 * load is destroyed instead, and its place in the budget is freed.
 */
#include "client/assets/AssetLoadManager.h"
#include "client/core/GameEventManager.h"
#include "client/fx/AudioManager.h"
#include "client/fx/EffectManager.h"
#include "engine/assets/BundleFile.h"
#include "engine/render/ParticleEmitter.h"
#include "tests/support/ClientTest.h"
#include "tests/support/Tables.h"

namespace tests {
namespace {

constexpr auto High = EffectRuntimeQuality::High;
// Low priority, 600 ms.
constexpr int Hit = 5000002;
// Important, 1400 ms.
constexpr int Caught = 5000003;
// Normal, 1600 ms.
constexpr int Blast = 5000005;
// Normal, 3000 ms and a fade of 600, following its target 0.12 above it.
constexpr int Dash = 5000006;
constexpr int CaughtSound = 310106;

class EffectTest : public ClientTest {
protected:
    EffectTest() { LoadTables(); }

    void WaitUntilLoaded(const Handle<EffectObject>& effect)
    {
        // Loading takes some frames; the bound of 30 keeps a failed load from hanging the test.
        // The extra frame lets a loaded effect take its place and show.
        for (int frame = 0; frame < 30 && !effect->IsLoaded(); ++frame)
            RunFrames();
        RunFrames();
    }

    // Plays without a sender at a fixed point; Play may return an empty handle when the budget or
    // the table refuses.
    static Handle<EffectObject> At(int id) { return EffectManager::Play(id, nullptr, Vec3(0), Quat(), High); }
    static bool Shown(const Handle<EffectObject>& effect) { return effect->Model()->IsActiveInHierarchy(); }
};

TEST_F(EffectTest, AnEffectShowsOnceLoadedEndsAfterItsLifetimeAndIsReused)
{
    int loaded = 0;
    const Handle<EffectObject> hit =
        EffectManager::Play(Hit, nullptr, {1, 2, 3}, Quat(), {[&](EffectObject&) { ++loaded; }}, High);
    ASSERT_TRUE(hit);
    // An effect counts from the request on, while its model is still loading.
    EXPECT_EQ(EffectManager::EffectCount(), 1);
    WaitUntilLoaded(hit);
    EXPECT_EQ(loaded, 1);
    ASSERT_TRUE(hit->IsLoaded());
    EXPECT_TRUE(Shown(hit));
    EXPECT_EQ(hit->Model()->GetTransform().Position(), Vec3(1, 2, 3));

    // Against a lifetime of 600 ms, the effect still runs after 0.5 s and is over after 0.7 s.
    RunSeconds(0.5);
    EXPECT_FALSE(hit->Expired());
    RunSeconds(0.2);
    EXPECT_TRUE(hit->Expired());
    EXPECT_EQ(EffectManager::EffectPoolCount(), 1);
    // Playing the same id again takes the finished object out of the pool, which is then empty.
    EXPECT_EQ(At(Hit), hit);
    EXPECT_EQ(EffectManager::EffectPoolCount(), 0);

    EXPECT_FALSE(At(42));
    EXPECT_EQ(m_log.TakeErrors("Failed to find config of effect 42"), 1);
}

TEST_F(EffectTest, TheBudgetRefusesOrMakesRoomByPriority)
{
    EffectManager::SetMaxEffectCount(3);
    const Handle<EffectObject> oldest = At(Hit);
    const Handle<EffectObject> second = At(Hit);
    At(Hit);
    WaitUntilLoaded(oldest);
    // Three low effects fill the budget. Another low one finds nothing below it to end and is
    // refused, while a normal one ends the oldest low one.
    EXPECT_FALSE(At(Hit)) << "low priority";
    EXPECT_TRUE(At(Blast)) << "ends the oldest low one";
    EXPECT_TRUE(oldest->Expired());
    EXPECT_FALSE(second->Expired());
    EXPECT_TRUE(At(Caught)) << "important";
    RunFrames();
    EXPECT_TRUE(At(Blast));
    EXPECT_TRUE(At(Blast));
    RunFrames();
    // A normal effect gets in by ending a low one. With no low one left the next is refused, and
    // an important one is still admitted.
    EXPECT_FALSE(At(Blast)) << "only normal ones are running";
    EXPECT_FALSE(At(Hit));
    EXPECT_TRUE(At(Caught));
}

TEST_F(EffectTest, ABoundEffectFollowsHidesWithItsTargetAndFadesWhenItGoes)
{
    Object& runner = Object::Create("runner");
    runner.GetTransform().SetPosition({5, 0, 0});
    const Handle<EffectObject> dash = EffectManager::Play(Dash, nullptr, runner.GetTransform(), 0, High);
    WaitUntilLoaded(dash);
    runner.GetTransform().SetPosition({8, 0, 0});
    RunFrames();
    EXPECT_LT(glm::distance(dash->Model()->GetTransform().Position(), Vec3(8, 0.12f, 0)), 1e-4f);

    runner.SetActive(false);
    RunFrames();
    EXPECT_FALSE(Shown(dash));
    runner.SetActive(true);
    RunFrames();
    EXPECT_TRUE(Shown(dash));
    // Moving the target to the hidden layer must hide the effect just as deactivating the target
    // does.
    runner.SetLayer(Layers::Index("HideLayer"));
    RunFrames();
    EXPECT_FALSE(Shown(dash));
    // No frame runs between this and the destruction, so the effect is still hidden when its
    // target goes.
    runner.SetLayer(0);

    // Its trail stops, and what is left of it runs out where it was, also when it was hidden until then.
    runner.Destroy();
    RunFrames(2);
    ;
    EXPECT_FALSE(dash->Expired());
    // Looping emitters must have stopped, while one-shot emitters may still be finishing.
    EXPECT_TRUE(
        std::ranges::none_of(dash->Model()->GetComponentsInChildren<ParticleEmitter>(),
                             [](const auto& emitter) { return emitter->loop && emitter->IsEmitting(); }));
    // The fade lasts 600 ms, so 0.7 s is enough for the rest to run out.
    RunSeconds(0.7);
    EXPECT_TRUE(dash->Expired());
}

TEST_F(EffectTest, ASoundOfItsOwnPlaysOnceWhenTheEffectShows)
{
    const Handle<EffectObject> caught = At(Caught);
    // The id is set after Play has returned but before the model is loaded, so the sound must wait
    // until the effect shows.
    caught->SetCustomAudioId(CaughtSound);
    EXPECT_FALSE(AudioManager::Find(CaughtSound));
    WaitUntilLoaded(caught);
    EXPECT_TRUE(AudioManager::Find(CaughtSound));

    RunSeconds(2);
    // The same object comes back from the pool without a new sound id; the old one must not play
    // again.
    EXPECT_EQ(At(Caught), caught);
    RunSeconds(2);
    EXPECT_TRUE(caught->Expired());
    EXPECT_FALSE(AudioManager::Find(CaughtSound)) << "the custom sound was used up";
}

TEST_F(EffectTest, ThePoolKeepsTheLatestEightyAndAnEffectWithoutItsTemplateIsDropped)
{
    // The budget is raised above 81, since low effects beyond it would be refused and the pool's
    // own limit of 80 not reached.
    EffectManager::SetMaxEffectCount(100);
    for (int i = 0; i < 81; ++i)
        At(Hit);
    RunSeconds(1);
    EXPECT_EQ(EffectManager::EffectPoolCount(), 80);

    GameEventManager::RaiseEvent(GameEventTypes::ExitScene);
    EXPECT_EQ(EffectManager::EffectPoolCount(), 0);
    EXPECT_FALSE(AssetLoadManager::GetLoadedAssetBundle("effects/fx_hit.bundle"));

    // An update's bundle that lacks the template.
    m_folder.Write("Linux/effects/fx_blast.bundle",
                   BundleFile{.name = "effects/fx_blast.bundle"}.Serialize());
    // With room for a single effect, the last check passes only if the broken one has given up its
    // place.
    EffectManager::SetMaxEffectCount(1);
    const Handle<EffectObject> broken = At(Blast);
    RunFrames(10);
    // Takes the expected load errors out of the log; their number does not matter here.
    m_log.TakeErrors("fx_blast");
    EXPECT_FALSE(broken) << "dropped, not pooled";
    EXPECT_EQ(EffectManager::EffectPoolCount(), 0);
    EXPECT_TRUE(At(Dash)) << "and out of the budget";
}

} // namespace
} // namespace tests
