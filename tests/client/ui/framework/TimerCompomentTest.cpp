/*
 * Runs the bench scene's timers through whole rounds. SetTotalTime sets a round's length and
 * callbacks, AddTimeAction adds calls at given times, and Play starts it, in that order. The
 * callbacks made by Note append their words to m_trace, so the order of the calls is checked as
 * one string.
 */
#include "client/ui/framework/TimerCompoment.h"

#include "engine/ui/Image.h"
#include "engine/ui/text/Text.h"
#include "tests/client/ui/framework/BenchTest.h"

namespace tests {
namespace {

using testing::AllOf;
using testing::Each;
using testing::Ge;
using testing::Le;

class TimerCompomentTest : public BenchTest {
protected:
    // The delegate keeps the bare pointer, so word must outlive it; string literals do.
    Delegate<void()> Note(const char* word)
    {
        return [this, word] { m_trace += word; };
    }

    TimerCompoment& m_timer = Get<TimerCompoment>("timer");
    std::string m_trace;
};

TEST_F(TimerCompomentTest, CountsDownOnItsWidgetsAndHidesThem)
{
    const Text& seconds = Get<Text>("seconds");
    m_timer.SetTotalTime(3.5f, Note("start "), Note("finish "), {}, Note("tick "));
    m_timer.AddTimeAction(0, Note("now "));
    m_timer.AddTimeAction(1.5f, Note("later "));
    // Lies beyond the 3.5 s total, so the round ends before it is due.
    m_timer.AddTimeAction(100, Note("never "));
    m_timer.Play();
    EXPECT_EQ(seconds.GetText(), "2.5");

    RunSeconds(2.1);
    m_timer.Pause();
    RunSeconds(5);
    EXPECT_EQ(seconds.GetText(), "1");
    // The pause holds the timer at 2.1 s, so (3.5 - 2.1) / 3.5 = 0.4 is left.
    EXPECT_NEAR(Get<Image>("dial").FillAmount(), 0.4, 0.01);
    m_timer.Continue();
    RunSeconds(5);
    EXPECT_EQ(m_trace, "start now tick later tick tick finish ");
    EXPECT_FALSE(m_timer.IsPlay() || seconds.IsRunning() || Get<Image>("dial").IsRunning());
}

TEST_F(TimerCompomentTest, TheShareLeftStaysBetweenZeroAndOne)
{
    std::vector<float> shares;
    // A total of 0 must not lead to 0/0, since NaN would fail both bounds, and a frame that steps
    // past 0.05 s must not give a negative share.
    for (const float total : {0.0f, 0.05f}) {
        m_timer.SetTotalTime(total, {}, Note("finish "), [&](float share) { shares.push_back(share); });
        m_timer.Play();
        RunFrames(2);
    }
    EXPECT_EQ(m_trace, "finish finish ");
    EXPECT_THAT(shares, AllOf(testing::SizeIs(3), Each(AllOf(Ge(0), Le(1)))));
}

TEST_F(TimerCompomentTest, CallbacksMayStartTheNextRound)
{
    const auto again = [this] {
        m_timer.SetTotalTime(1, {}, Note("second "));
        m_timer.AddTimeAction(0.5f, Note("half "));
        m_timer.Play();
    };
    m_timer.SetTotalTime(1, {}, again);
    m_timer.Play();
    RunSeconds(3);
    EXPECT_EQ(m_trace, "half second ");

    m_timer.SetTotalTime(1, {}, Note("first "));
    // Due at the same moment as the finish. It starts a new round with new callbacks, so "first "
    // is not logged.
    m_timer.AddTimeAction(1, again);
    m_timer.Play();
    RunSeconds(3);
    EXPECT_EQ(m_trace, "half second half second ");
}

TEST_F(TimerCompomentTest, ALoopingTimerStopsAtItsFullTime)
{
    auto& timer = Get<TimerCompoment>("looping-timer");
    timer.SetTotalTime(1, {}, Note("finish "));
    timer.Play();
    RunSeconds(2);
    EXPECT_EQ(m_trace, "");
    EXPECT_EQ(timer.TempTime(), 1);
    EXPECT_FALSE(timer.IsPlay());
}

} // namespace
} // namespace tests
