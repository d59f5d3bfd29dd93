/*
 * Plays a small two-state controller on a body with one bone and reads the result from the bone's
 * position, the current state and the methods that clip events called. Both clips move the bone
 * evenly for one second, so its x gives the time within a clip: 0.4 into a walk is 0.4, and half
 * way through an attack is 2. The Animator finds the event methods through TypeRegistry, which is
 * why a receiver type is registered before it is used.
 */
#include "engine/anim/Animator.h"

#include "engine/render/Camera.h"
#include "engine/render/SkinRenderer.h"
#include "engine/scene/TypeRegistry.h"
#include "tests/support/EngineTest.h"

namespace tests {
namespace {

// What a model's clips call by name.
struct Receiver final : Component {
    static void Describe(TypeBuilder<Receiver>& type)
    {
        type.Method("Step", &Receiver::Step).Method("Blow", &Receiver::Blow);
    }
    void Step() { calls.push_back("Step"); }
    void Blow() { calls.push_back("Blow"); }

    std::vector<std::string> calls;
};

// Moves the bone "arm" from x = 0 to x = `reach` in a second.
std::shared_ptr<AnimationClip> Swing(float reach)
{
    auto clip = std::make_shared<AnimationClip>();
    clip->tracks.push_back({.path = "arm", .times = {0, 1}, .values = {Vec4(0), Vec4(reach, 0, 0, 0)}});
    return clip;
}

// Walks on one layer, and swings once when "attack" is set; events at half a walk and at the blow's end.
std::shared_ptr<AnimationController> Fighter()
{
    auto controller = std::make_shared<AnimationController>();
    AnimationState walk{.name = "walk", .clip = Swing(1), .loop = true, .events = {{0.5f, "Step"}}};
    // With no fade the state changes at once, so positions right after it come from one clip and
    // not from a blend.
    walk.transitions.push_back({.to = "attack", .parameter = "attack", .fadeSeconds = 0});
    AnimationState attack{.name = "attack", .clip = Swing(4), .events = {{1, "Blow"}}};
    // The attack has no parameter to leave by; it goes back to walking when its clip has played to
    // the end.
    attack.transitions.push_back({.to = "walk", .exitTime = 1, .fadeSeconds = 0});
    controller->layers.push_back({{walk, attack}});
    return controller;
}

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest()
    {
        TypeRegistry::Get().Add<Receiver, Component>("Receiver");
        // A first-person body: its skin is on a layer that the only camera leaves out.
        Object& camera = Object::Create("camera");
        // No camera draws the skin's layer, so the tests also cover a model that is animated
        // without being visible.
        camera.AddComponent<Camera>().SetCullingMask(LayerMask::All().Without(Layers::Index("HideLayer")));
        Object& body = Object::Create("body");
        m_arm = &Object::Create("arm", &body).GetTransform();
        auto& skin = Object::Create("skin", &body).AddComponent<SkinRenderer>();
        skin.Owner().SetLayer(Layers::Index("HideLayer"));
        m_receiver = &body.AddComponent<Receiver>();
        m_animator = &body.AddComponent<Animator>();
        m_animator->SetController(Fighter());
    }

    Handle<Transform> m_arm;
    Handle<Receiver> m_receiver;
    Handle<Animator> m_animator;
};

TEST_F(AnimatorTest, AnUnseenModelStillMovesChangesStateAndCallsItsEvents)
{
    Transform& socket = Object::Create("weapons", &m_arm->Owner()).GetTransform();
    // That is two whole walks and 0.4 of a third. The steps fall at 0.5 and 1.5, and the next
    // would come at 2.5.
    RunSeconds(2.4);
    EXPECT_THAT(m_receiver->calls, testing::ElementsAre("Step", "Step"));
    EXPECT_NEAR(m_arm->LocalPosition().x, 0.4f, 0.05f);
    // The socket is a child of the arm, so it shows that the bone's movement reaches attached
    // objects too.
    EXPECT_EQ(socket.Position(), m_arm->Position());

    m_animator->SetBool("attack", true);
    RunFrames();
    EXPECT_EQ(m_animator->CurrentState().name, "attack");
    // The parameter is cleared during the swing; left set, it would start another attack as soon
    // as the walk came back.
    m_animator->SetBool("attack", false);
    RunSeconds(0.5);
    EXPECT_NEAR(m_arm->LocalPosition().x, 2, 0.2f);
    // The attack has now run for more than its one second, and the new walk is still well short of
    // the step at 0.5, so the blow is the only new call.
    RunSeconds(0.6);
    EXPECT_THAT(m_receiver->calls, testing::ElementsAre("Step", "Step", "Blow"));
    EXPECT_EQ(m_animator->CurrentState().name, "walk");
}

TEST_F(AnimatorTest, AnOverrideSwapsAClipAndAnEventFiresOnceForAPlay)
{
    auto swapped = std::make_shared<OverrideController>();
    swapped->base = m_animator->Controller();
    // The override is keyed by state name and replaces only the walk's clip: after 0.4 s the arm
    // is at -2 × 0.4 = -0.8. The attack keeps its own.
    swapped->clips["walk"] = Swing(-2);
    m_animator->SetOverride(swapped);
    RunSeconds(0.4);
    EXPECT_NEAR(m_arm->LocalPosition().x, -0.8f, 0.1f);

    // Played from the moment of its event, the event fires then and not again in that pass.
    EXPECT_TRUE(m_animator->Play("attack", Animator::AnyLayer, 1));
    RunFrames();
    EXPECT_FALSE(m_animator->Play("fly"));
    EXPECT_THAT(m_receiver->calls, testing::ElementsAre("Blow"));

    // A cross-fade blends from where the arm was.
    m_animator->Play("attack", 0, 0.5f);
    RunFrames();
    const float held = m_arm->LocalPosition().x;
    EXPECT_NEAR(held, 2.1f, 0.1f);
    EXPECT_TRUE(m_animator->CrossFade("walk", 1));
    RunSeconds(0.2);
    EXPECT_THAT(m_arm->LocalPosition().x, testing::AllOf(testing::Gt(0.6f), testing::Lt(held - 0.1f)));
    // By now the one-second fade is over and the overridden walk alone moves the arm, which puts
    // it below 0.
    RunSeconds(1);
    EXPECT_LT(m_arm->LocalPosition().x, 0);
}

TEST_F(AnimatorTest, AReceiverThatRemovesItsModelEndsTheCallsWithoutHarm)
{
    struct Remover final : Component {
        static void Describe(TypeBuilder<Remover>& type) { type.Method("Step", &Remover::Step); }
        // The object is destroyed from within an event call, while its Animator is still busy with
        // the update that raised it.
        void Step() { Owner().Destroy(); }
    };
    TypeRegistry::Get().Add<Remover, Component>("Remover");
    // The usual receiver is taken off first, so the step reaches only the component that destroys
    // the object.
    m_receiver->Owner().RemoveComponentNow(*m_receiver);
    m_animator->Owner().AddComponent<Remover>();
    RunSeconds(1);
    // The Animator went with its object, so the handle is empty; the step at 0.5 lies within the
    // second that was run.
    EXPECT_FALSE(m_animator);
}

} // namespace
} // namespace tests
