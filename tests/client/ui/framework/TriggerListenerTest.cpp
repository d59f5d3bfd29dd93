/*
 * Drives listeners, tabs and toggles by calling their pointer methods directly, as an event system
 * would. Watch binds one shared recorder to the chosen kinds of event, and Click plays a whole
 * press and returns what the recorder collected in m_raised. Kinds that were not watched leave no
 * trace, so the expected lists depend on the kinds passed to Watch as well as on the widget.
 */
#include "client/ui/framework/TriggerListener.h"

#include "client/ui/framework/CustomToggle.h"
#include "client/ui/framework/CutomSliderComponet.h"
#include "client/ui/framework/TriggerListenerGroup.h"
#include "tests/client/ui/framework/BenchTest.h"

namespace tests {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum EventTriggerType;

class TriggerListenerTest : public BenchTest {
protected:
    // Binds the recorder once for each kind listed, with the widget's name as the argument.
    // Bindings add to those of earlier calls.
    TriggerListener& Watch(std::string_view name, std::initializer_list<EventTriggerType> kinds)
    {
        for (const EventTriggerType kind : kinds)
            m_bench->SetButton(Get<TriggerListener>(name), kind, m_record, Param(name));
        return Get<TriggerListener>(name);
    }

    // Gives what was raised.
    std::vector<EventTriggerType> Click(TriggerListener& button, double seconds = 0)
    {
        // Cleared at the start, not the end, so what a press raised stays in m_raised until the
        // next one or an explicit clear.
        m_raised.clear();
        button.OnPointerDown({});
        RunSeconds(seconds);
        button.OnPointerUp({});
        button.OnPointerClick({});
        return m_raised;
    }

    std::vector<EventTriggerType> m_raised;
    ButtonHandler m_record = [this](EventTriggerType kind, Object&) { m_raised.push_back(kind); };
};

TEST_F(TriggerListenerTest, ALongHoldSubmitsOnceAndSwallowsTheClick)
{
    TriggerListener& button = Watch("button", {PointerDown, PointerUp, PointerClick, Submit});
    // The hold is long enough for Submit, which comes while the pointer is still down and takes
    // the place of the click.
    EXPECT_THAT(Click(button, 0.7), ElementsAre(PointerDown, Submit, PointerUp));
    EXPECT_THAT(Click(button, 0.3), ElementsAre(PointerDown, PointerUp, PointerClick));

    button.SetCrossDisabled(true);
    EXPECT_THAT(Click(button, 0.4), ElementsAre(PointerDown, PointerUp));
    // The two holds add up to 0.8 s, more than the hold that submitted above, yet neither submits.
    EXPECT_THAT(Click(button, 0.4), ElementsAre(PointerDown, PointerUp));
    button.SetDisabled(true);
    EXPECT_THAT(Click(button, 0.7), IsEmpty());
}

TEST_F(TriggerListenerTest, RepeatsAfterItsDelayUntilLeftOrHidden)
{
    TriggerListener& button = Watch("button", {UpdateSelected});
    EXPECT_THAT(Click(button, 0.2), IsEmpty());
    EXPECT_NEAR(Click(button, 1.2).size(), 30, 1);

    // Drops the repeats that the last Click left, so the final check sees only what follows.
    m_raised.clear();
    button.OnPointerDown({});
    button.OnPointerExit({});
    RunSeconds(1);
    button.OnPointerDown({});
    // Proves that the press shrinks the button, which gives the check for a scale of 1 at the end
    // its meaning.
    EXPECT_LT(button.GetTransform().LocalScale().x, 1);
    // Hiding ends the hold: after showing again no repeats come and the scale is back at 1.
    button.Owner().SetActive(false);
    button.Owner().SetActive(true);
    RunSeconds(1);
    EXPECT_THAT(m_raised, IsEmpty());
    EXPECT_EQ(button.GetTransform().LocalScale().x, 1);
}

TEST_F(TriggerListenerTest, BindsAHandlerOnceAndASingleHandlerTakesItsPlace)
{
    TriggerListener& button = Watch("button", {PointerClick, PointerClick});
    EXPECT_THAT(Click(button), ElementsAre(PointerClick));
    // The handler is bound once, but the argument is stored for both calls.
    EXPECT_EQ(button.TriggerArg().size(), 2u);
    m_bench->ClearAllEventTriggerListener();
    EXPECT_THAT(Click(button), IsEmpty());

    // Cancel only marks which handler ran. The single handler silences the recorder until it is
    // removed, after which the recorder answers again.
    Watch("button", {PointerClick}).AddEventListener(PointerClick, [this] { m_raised.push_back(Cancel); });
    EXPECT_THAT(Click(button), ElementsAre(Cancel));
    button.RemoveEventListener(PointerClick);
    EXPECT_THAT(Click(button), ElementsAre(PointerClick));
}

TEST_F(TriggerListenerTest, TabsStaySelectedInAGroupAndToggleAlone)
{
    TriggerListener& a = Watch("a", {Select, Deselect});
    TriggerListener& b = Watch("b", {PointerClick, Deselect});
    EXPECT_THAT(Click(a), ElementsAre(Select));
    // The old tab is deselected before the new one reports its click. The Select of b is not
    // listed because b is not watched for it.
    EXPECT_THAT(Click(b), ElementsAre(Deselect, PointerClick));
    EXPECT_THAT(Click(b), ElementsAre(PointerClick));
    EXPECT_TRUE(b.Selected() && b.Owner().Find("select")->IsActiveSelf());
    EXPECT_FALSE(a.Selected() || a.Owner().Find("select")->IsActiveSelf());
    // A tab that code has deselected is not deselected again by the group.
    b.SetSelected(false);
    EXPECT_THAT(Click(a), ElementsAre(Select));
    b.SetSelected(true);

    std::string args;
    Get<TriggerListenerGroup>("tabs").OnFinishHandler.Add([&](const Param& arg) { args += arg.GetString(); });
    Get<TriggerListenerGroup>("tabs").DoFinish();
    // Watch stored each tab's name once for each of its two kinds, hence each letter twice.
    EXPECT_EQ(args, "aabb");

    TriggerListener& lone = Watch("lone", {Select, Deselect});
    // Outside a group a second click deselects.
    EXPECT_THAT(Click(lone), ElementsAre(Select));
    EXPECT_THAT(Click(lone), ElementsAre(Deselect));
}

TEST_F(TriggerListenerTest, AToggleStartsOffAndASwitchAtYes)
{
    auto& toggle = Get<CustomToggle>("toggle");
    std::vector<bool> announced;
    toggle.ValueChanged().Add([&](bool on) { announced.push_back(on); });
    toggle.SetIsOn(true);
    RunSeconds(0.2);
    EXPECT_EQ(Get<Graphic>("mark").Tint().a, 1);
    toggle.OnPointerClick({});
    toggle.Set(true);
    toggle.Set(true);
    toggle.Owner().SetActive(false);
    toggle.Owner().SetActive(true);
    // SetIsOn announces nothing, the click announces false and the first Set true. The second Set
    // changes nothing, and hiding turns the toggle off without an announcement.
    EXPECT_THAT(announced, ElementsAre(false, true));
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_EQ(Get<Graphic>("mark").Tint().a, 0);

    auto& yesNo = Get<CutomSliderComponet>("switch");
    EXPECT_TRUE(yesNo.IsYes());
    yesNo.NoClick();
    EXPECT_FALSE(yesNo.IsYes());
}

} // namespace
} // namespace tests
