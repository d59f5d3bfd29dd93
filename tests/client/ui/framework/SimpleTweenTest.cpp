/*
 * Plays tweens from the bench scene and compares the value they drive with the one due at that
 * time. Watch subscribes to a tween's events, which append words to m_trace, so one string proves
 * both which events came and in what order. The last test evaluates a curve alone.
 */
#include "client/ui/framework/SimpleTween.h"

#include "engine/ui/AlphaGroup.h"
#include "tests/client/ui/framework/BenchTest.h"

namespace tests {
namespace {

class SimpleTweenTest : public BenchTest {
protected:
    SimpleTween& Watch(std::string_view name)
    {
        auto& tween = Get<SimpleTween>(name);
        tween.OnBegin.Add([this] { m_trace += "begin "; });
        tween.onFinish.Add([this] { m_trace += "finish "; });
        tween.onLoopFinish.Add([this] { m_trace += "loop "; });
        return tween;
    }

    std::string m_trace;
};

TEST_F(SimpleTweenTest, RunsBothWaysToTheExactEnd)
{
    SimpleTween& tween = Watch("shrinking");
    // A reference, so the later checks read the live scale.
    const Vec3& scale = tween.GetTransform().LocalScale();
    tween.Play();
    RunSeconds(0.2);
    tween.ReversePlay();
    RunSeconds(0.1);
    tween.Pause();
    RunSeconds(1);
    EXPECT_NEAR(scale.x, 0.4, 0.001);
    tween.Connitue();
    RunSeconds(0.3);
    EXPECT_EQ(scale, Vec3(0));
    EXPECT_EQ(m_trace, "begin finish ");

    // Turns round once more: the first reversal ended at 0, this one ends at (1, 1, 0).
    tween.ReversePlay();
    RunSeconds(0.6);
    EXPECT_EQ(scale, Vec3(1, 1, 0));
}

TEST_F(SimpleTweenTest, LoopsThroughItsMiddlePoint)
{
    SimpleTween& tween = Watch("blinking");
    tween.Play();
    RunSeconds(0.5);
    EXPECT_NEAR(Get<AlphaGroup>("blinking").Alpha(), 1, 0.001);
    RunSeconds(1);
    EXPECT_EQ(m_trace, "begin loop begin ");
    tween.Reset();
    EXPECT_EQ(Get<AlphaGroup>("blinking").Alpha(), 0);
}

TEST_F(SimpleTweenTest, CanBeSetUpBeforeItsObjectIsActive)
{
    SimpleTween& tween = Watch("board");
    tween.SetTweenPosition({{0, 0}, {0, 0}, {100, 40}});
    // Takes the place of the finish handler that Watch added, so "finish " is not logged.
    tween.SetFinishAction([this] { m_trace += "replaced "; });
    tween.Play();
    tween.Owner().SetActive(true);
    RunSeconds(0.7);
    EXPECT_EQ(Get<RectTransform>("board").AnchoredPosition(), Vec2(100, 40));
    EXPECT_EQ(m_trace, "begin replaced ");
}

TEST(CurveTest, IsStraightBetweenKeysUnlessTheyHaveSlopes)
{
    // Between (2, 4) with slope 2 and (3, 5) with slope 0 the cubic gives 0.5*4 + 0.125*2 + 0.5*5
    // = 4.75 at 2.5, where a line gives 4.5. Times outside the keys take the end values.
    const Curve curve{{{0, 0}, {2, 4, 2}, {3, 5, 0}, {5, 7, 0}}};
    for (const auto& [time, value] :
         {std::pair(-1.0f, 0.0f), {0.5f, 1}, {2.5f, 4.75f}, {3.5f, 5.3125f}, {4, 6}, {9, 7}})
        EXPECT_FLOAT_EQ(curve.Evaluate(time), value) << time;
}

} // namespace
} // namespace tests
