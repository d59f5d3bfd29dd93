/*
 * Checks the life of scene objects: the order of component hooks, destruction from within them,
 * routines, copies and reparenting. Most tests attach a Probe, which writes each hook into a trace
 * shared with the fixture, then run frames and compare the whole trace, so an extra hook fails a
 * test as surely as one left out. Routines write into the same trace, which shows how far they
 * got.
 */
#include "engine/scene/Scene.h"

#include "engine/host/Input.h"
#include "engine/scene/TypeRegistry.h"
#include "tests/support/EngineTest.h"

#include <algorithm>

namespace tests {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

// Writes down its hooks, and acts in the one it is told to.
struct Probe : Component {
    static void Describe(TypeBuilder<Probe>& type) { type.Field("friends", &Probe::friends); }

    // The hook is written down before the action runs, so the trace holds it even when the action
    // throws or destroys the probe. The action comes last, and nothing here touches the probe
    // after it.
    void Note(const std::string& hook)
    {
        if (trace)
            trace->push_back(hook);
        if (hook == actIn)
            act();
    }

    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnFirstFrame() override { Note("first"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }
    void OnFocus(bool focused) override { Note(focused ? "focused" : "unfocused"); }
    void OnPause(bool paused) override { Note(paused ? "paused" : "resumed"); }
    void OnQuit() override { Note("quit"); }

    // Not owned. While it is null the probe stays silent, as in the routine tests, where only the
    // routines write.
    Trace* trace = nullptr;
    std::string actIn;
    std::function<void()> act;
    std::vector<Handle<Transform>> friends;
};

class SceneTest : public EngineTest {
protected:
    // Runs while m_trace still exists. Probes and routines that end with the scene write into it,
    // and the members are gone by the time the base class is destroyed.
    ~SceneTest() override { Scene::Get().Shutdown(); }

    // On an inactive object, so that no hook has run.
    Probe& AddProbe(Object* parent = nullptr)
    {
        Object& object = Object::Create("probe", parent);
        object.SetActive(false);
        Probe& probe = object.AddComponent<Probe>();
        probe.trace = &m_trace;
        return probe;
    }

    // Counts once on starting and once more for each frame waited. The guard holds no object, but
    // a shared_ptr calls its deleter for null too, so "unwound" is written when the routine's
    // locals are destroyed, however it ends. A routine that never starts makes no guard and writes
    // nothing.
    Routine Count(int* steps)
    {
        const auto guard = std::shared_ptr<void>(nullptr, [this](void*) { m_trace.push_back("unwound"); });
        for (;; co_await NextFrame())
            ++*steps;
    }

    Trace m_trace;
};

TEST_F(SceneTest, HooksRunInOrderAndDestructionWaitsForTheEndOfTheFrame)
{
    Object& parent = Object::Create("parent");
    const Handle<Probe> probe = &AddProbe(&parent);
    RunFrames();
    EXPECT_TRUE(m_trace.empty());

    probe->Owner().SetActive(true);
    RunFrames();
    probe->Owner().Destroy();
    // The parent lets go of the child at once, while the handle stays bound until the frame ends.
    EXPECT_EQ(parent.ChildCount(), 0);
    EXPECT_TRUE(probe);
    RunFrames();
    EXPECT_FALSE(probe);
    // One "frame" and one "late" only: the frame that ends the object runs neither for it.
    EXPECT_THAT(m_trace,
                ElementsAre("created", "enabled", "first", "frame", "late", "disabled", "destroyed"));
}

// Runs both acts in each of the seven hooks, with a new tree for each of the 14 rounds.
TEST_F(SceneTest, AComponentMayDestroyItselfOrItsTreeInAnyHook)
{
    struct Act {
        const char* what;
        void (*act)(Probe&);
        bool takesTree;
    };
    const Act acts[] = {
        {"its tree", [](Probe& probe) { probe.Owner().Root().DestroyNow(); }, true},
        {"itself", [](Probe& probe) { probe.Owner().RemoveComponentNow(probe); }, false},
    };
    for (const char* hook : {"created", "enabled", "first", "frame", "late", "disabled", "destroyed"}) {
        for (const auto& [what, act, takesTree] : acts) {
            m_trace.clear();
            const Handle<Object> root = &Object::Create("root");
            Probe& probe = AddProbe(root.Get());
            const Handle<Probe> alive = &probe;
            const Handle<Object> owner = &probe.Owner();
            probe.actIn = hook;
            // Writes to the probe after it has been destroyed. Its memory, and this function
            // stored in it, must therefore last until the hook has returned.
            probe.act = [&probe, act] {
                act(probe);
                probe.friends.resize(100);
            };
            owner->SetActive(true);
            RunFrames();
            // For "disabled" and "destroyed" nothing has happened yet, since those hooks run only
            // once something destroys the object.
            if (alive)
                owner->Destroy();
            RunFrames();

            const std::string where = fmt::format("{} in {}", what, hook);
            EXPECT_FALSE(alive) << where;
            EXPECT_EQ(!root, takesTree) << where;
            // Destroying again from within a destruction must not run the hook twice.
            EXPECT_EQ(std::ranges::count(m_trace, "destroyed"), 1) << where;
            if (root)
                root->DestroyNow();
            RunFrames();
            EXPECT_EQ(Scene::Get().ObjectCount(), 0u) << where;
        }
    }
}

TEST_F(SceneTest, TheDesktopsEventsReachTheRunningComponentsAndAQuitEndsTheRun)
{
    Probe& running = AddProbe();
    running.Owner().SetActive(true);
    // An inactive probe with the same trace: had it heard the events too, they would appear twice.
    AddProbe().actIn = "never";
    RunFrames();
    m_trace.clear();

    for (const InputEvent& event :
         {InputEvent(InputEvents::Focus{false}), InputEvent(InputEvents::Pause{true}),
          InputEvent(InputEvents::Pause{false}), InputEvent(InputEvents::Quit{})})
        Input::Get().Push(event);
    // Returns because of the quit event, but only after the frame has run to its end. The events
    // before it arrive ahead of that frame's hooks.
    m_engine->Run();
    EXPECT_THAT(m_trace, ElementsAre("unfocused", "paused", "resumed", "frame", "late", "quit"));
}

TEST_F(SceneTest, AHookThatThrowsIsLoggedAndTheFrameGoesOn)
{
    Probe& probe = AddProbe();
    probe.actIn = "frame";
    // Using an empty handle throws. The log names the object that the hook belongs to, here
    // "probe".
    probe.act = [] { Handle<Object>()->Destroy(); };
    probe.Owner().SetActive(true);
    RunFrames();
    EXPECT_EQ(m_log.TakeErrors("probe: use of an unbound handle"), 1);
    EXPECT_EQ(m_trace.back(), "late");
}

TEST_F(SceneTest, ARoutineEndsForGoodWhenItsOwnerIsDeactivated)
{
    Probe& owner = Object::Create("owner").AddComponent<Probe>();
    int steps = 0;
    const RoutineHandle routine = owner.StartRoutine(Count(&steps));
    EXPECT_EQ(steps, 1);
    // Disabling the component alone does not stop its routine: two more frames bring the steps
    // from 1 to 3.
    owner.SetEnabled(false);
    RunFrames(2);
    EXPECT_EQ(steps, 3);

    owner.Owner().SetActive(false);
    // An inactive owner takes no routine. The body does not even begin, so the steps stay at 3 and
    // "unwound" is written only once, by the first routine.
    EXPECT_FALSE(owner.StartRoutine(Count(&steps)));
    owner.Owner().SetActive(true);
    RunFrames(2);
    EXPECT_FALSE(routine);
    EXPECT_EQ(steps, 3);
    EXPECT_THAT(m_trace, ElementsAre("unwound"));
}

// The parameters are taken by value because the routine runs on after its caller has returned.
// References would not live long enough.
Routine Inner(Trace* trace, Handle<Object> victim)
{
    co_await Seconds(0.5);
    trace->push_back("waited");
    co_await EndOfFrame();
    if (!victim)
        throw std::runtime_error("no victim");
    victim->DestroyNow();
    trace->push_back("outlived");
}

Routine Outer(Trace* trace, Handle<Object> victim)
{
    co_await Inner(trace, victim);
    trace->push_back("returned");
}

TEST_F(SceneTest, NestedRoutinesWaitPassErrorsUpAndMayDestroyTheirOwner)
{
    Probe& owner = Object::Create("owner").AddComponent<Probe>();
    owner.StartRoutine(Outer(&m_trace, &Object::Create("other")));
    RunSeconds(0.4);
    EXPECT_TRUE(m_trace.empty());
    RunSeconds(0.2);
    // Takes the trace and leaves it empty for the second half.
    EXPECT_THAT(std::exchange(m_trace, {}), ElementsAre("waited", "outlived", "returned"));

    owner.StartRoutine(Outer(&m_trace, nullptr));
    owner.StartRoutine(Outer(&m_trace, &owner.Owner()));
    RunSeconds(1);
    // The routine without a victim throws after its wait, and the error ends Outer as well, so it
    // writes no "returned". The other destroys its own owner: Inner still runs on to "outlived",
    // but Outer is not resumed.
    EXPECT_THAT(m_trace, ElementsAre("waited", "waited", "outlived"));
    EXPECT_EQ(m_log.TakeErrors("no victim"), 1);
}

TEST_F(SceneTest, ACopyRefersToItsOwnPartsAndStillToWhatIsOutside)
{
    TypeRegistry::Get().Add<Probe, Component>("Probe");
    Object& panel = Object::Create("panel");
    Object& row = Object::Create("row", &panel);
    Object& label = Object::Create("label", &row);
    label.SetActive(false);
    label.GetTransform().SetLocalPosition({1, 2, 3});
    // One friend lies inside the row that is copied and one outside it. In the copy the first must
    // become the copy's own label, and the second must stay the same panel.
    row.AddComponent<Probe>().friends = {&label.GetTransform(), &panel.GetTransform()};

    const Object& copy = row.Instantiate(&panel);
    const Handle<Object> copiedLabel = copy.Find("label");
    EXPECT_EQ(copy.Path(), "panel/row");
    EXPECT_FALSE(copiedLabel->IsActiveSelf());
    EXPECT_EQ(copiedLabel->GetTransform().Position(), Vec3(1, 2, 3));
    EXPECT_THAT(copy.GetComponent("Probe").As<Probe>()->friends,
                ElementsAre(&copiedLabel->GetTransform(), &panel.GetTransform()));
}

TEST_F(SceneTest, ReparentingKeepsEitherPoseAndAKeptRootOutlastsItsScene)
{
    Object& turntable = Object::Create("turntable");
    turntable.GetTransform().SetEuler({0, 90, 0});
    turntable.GetTransform().SetLocalScale(Vec3(2));
    const Handle<Object> cup = &Object::Create("cup");
    cup->GetTransform().SetPosition({0, 0, 1});

    cup->SetParent(&turntable, Keep::Local);
    // The local place (0, 0, 1) is doubled by the scale and turned from z to x, which gives (2, 0,
    // 0).
    EXPECT_LT(glm::distance(cup->GetTransform().Position(), {2, 0, 0}), 1e-5f);
    EXPECT_EQ(Scene::Find("turntable/cup"), cup);
    // A parent cannot go beneath its own child, as that would close a loop.
    EXPECT_THROW(turntable.SetParent(cup.Get()), std::logic_error);
    cup->SetParent(nullptr, Keep::World);
    // Tests more than the position: the kept turn and scale carry (0, 0, 1) another 2 along x,
    // from 2 to 4.
    EXPECT_LT(glm::distance(cup->GetTransform().TransformPoint({0, 0, 1}), {4, 0, 0}), 1e-5f);

    cup->KeepAcrossScenes();
    Scene::Get().Clear();
    EXPECT_THAT(Scene::Get().Roots(), ElementsAre(cup.Get()));
}

} // namespace
} // namespace tests
