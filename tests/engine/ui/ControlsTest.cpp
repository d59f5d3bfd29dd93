/*
 * Drives buttons, sliders, dropdowns and scroll areas with pointer, wheel and key events, as a
 * user would. Markup wires a control to a handler by "@name Method", and a Listener on the named
 * object records each call, so the tests can compare exactly what was announced and in which
 * order. Scroll tests compare the content's anchored position instead, which grows upwards as a
 * column scrolls down and falls below zero as a row scrolls right. Each event takes a frame, so
 * state carries over from one step to the next.
 */
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/ScrollArea.h"
#include "engine/ui/controls/Scrollbar.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/text/Text.h"
#include "tests/engine/ui/CanvasFixture.h"

namespace tests {
namespace {

using testing::ElementsAre;

class Listener : public Component {
public:
    // Markup can call only the methods named here, by these names.
    static void Describe(TypeBuilder<Listener>& type)
    {
        type.Method("Count", &Listener::Count)
            .Method("Slid", &Listener::Slid)
            .Method("Chose", &Listener::Chose);
    }

    void Count() { ++count; }
    void Slid(float value) { values.push_back(value); }
    // Kept in the same list as a slider's values, so one comparison serves both controls.
    void Chose(int index) { Slid(static_cast<float>(index)); }

    int count = 0;
    std::vector<float> values;
};

class ControlsTest : public CanvasFixture {
protected:
    // Must come before any Build whose markup has a Listener, since components are created by
    // their registered names.
    ControlsTest() { TypeRegistry::Get().Add<Listener, Component>("Listener"); }

    Listener& Heard() const { return The<Listener>("panel"); }
    // Clicks whatever lies on top at the object's centre, which need not be the object itself.
    void ClickOn(const Object& object) { Click(RectTransform::Of(&object)->ScreenRect().Center()); }
};

TEST_F(ControlsTest, ACopiedCellCallsItsPanelAndActsOnItsOwnParts)
{
    Build(R"(<panel><Listener/>
               <cell><Image/><Button onClick="@panel Count; @tip show"/><tip active="false"/></cell>
             </panel>)");
    int addedByCode = 0;
    The<Button>("cell").Clicked().Add([&] { ++addedByCode; });
    Object& copy = Named("cell").Instantiate(&Named("panel"));

    ClickOn(copy);
    EXPECT_EQ(Heard().count, 1);
    // Handlers from the markup are copied with the button, but one added in code stays with the
    // original.
    EXPECT_EQ(addedByCode, 0);
    // "@tip" now means the copy's own tip, while "@panel" lies outside the cell and still means
    // the one panel.
    EXPECT_TRUE(copy.Find("tip")->IsActiveSelf());
    EXPECT_FALSE(Named("tip").IsActiveSelf());

    // The click gave the copy the key focus, so Enter presses it again.
    Send(InputEvents::Keyboard{Key::Enter});
    EXPECT_EQ(Heard().count, 2);
    copy.GetComponent<Button>()->SetInteractable(false);
    ClickOn(copy);
    EXPECT_EQ(Heard().count, 2);
}

TEST_F(ControlsTest, AnUnknownHandlerIsReportedAndTheRestStillRun)
{
    Build(R"(<panel><Image/><Button onClick="@panel Missing; @panel hide"/></panel>)");
    const Button& button = The<Button>("panel");
    // The field reports the missing handler before anything is clicked.
    EXPECT_FALSE(TypeRegistry::Get().TypeOf(button)->FindField("onClick")->IsBound(button));
    ClickOn(Named("panel"));
    EXPECT_EQ(m_log.TakeErrors("no handler Missing"), 1);
    EXPECT_FALSE(Named("panel").IsActiveSelf());
    // The second handler hid the panel, and a hidden button must not keep the keys.
    EXPECT_FALSE(KeyFocus::Current());
}

TEST_F(ControlsTest, ASliderAnnouncesEveryValueThatDiffers)
{
    Build(R"(<panel sizeDelta="400 50"><Listener/><Image/>
               <Slider fill="@fill" handle="@knob" max="8" wholeNumbers="true" onValueChanged="@panel Slid"/>
               <fill anchorMax="1" sizeDelta="0"/><knob pivot="0.5 0" sizeDelta="20 50"/>
             </panel>)");
    // Eight steps over 400 units are 50 each, so 110 is 2.2 and rounds to 2. The fill then ends at
    // 100, with the knob centred there.
    Press({110, 25});
    EXPECT_THAT(RectOf("fill").ScreenRect(), IsAt(0, 0, 100, 50));
    EXPECT_THAT(RectOf("knob").ScreenRect(), IsAt(90, 0, 20, 50));
    // 2.3 rounds to 2 again, so nothing is announced.
    Move({115, 25});
    // Beyond the end the value stops at 8, and the Left key then takes it to 7.
    Lift({900, 300});
    Send(InputEvents::Keyboard{Key::Left});
    // Already the value, so it is not announced. The -3 after it is held to 0.
    The<Slider>("panel").SetValue(7);
    The<Slider>("panel").SetValue(-3);
    EXPECT_THAT(Heard().values, ElementsAre(2, 8, 7, 0));
}

TEST_F(ControlsTest, ADropdownOpensOnScreenAndClosesOnAChoiceOrAClickElsewhere)
{
    Build(R"(<panel sizeDelta="200 50"><Listener/><Image/><ClipArea/>
               <Dropdown caption="@caption" list="@list" item="@item" options="a; b; c" onValueChanged="@panel Chose"/>
               <caption><Text catchesPointer="false"/></caption>
               <list active="false" pivot="0 1" sizeDelta="200 0">
                 <ColumnLayout childHeight="Keep" childWidth="Fill"/><SizeFitter height="true"/>
                 <item active="false" sizeDelta="40"><Text/><Button/><check/></item>
               </list>
             </panel>)");
    Build(R"(<other anchoredPosition="900"><Listener/><Image/><Button onClick="@other Count"/></other>)");
    auto& dropdown = The<Dropdown>("panel");

    ClickOn(Named("panel"));
    // Hanging from its top edge the list would lie below the window, so it opens above the panel,
    // from 50 up. Its height is three items of 40, and the panel's ClipArea does not cut it off.
    EXPECT_THAT(RectOf("list").ScreenRect(), IsAt(0, 50, 200, 120));
    EXPECT_TRUE(dropdown.Items().at(0)->Find("check")->IsActiveSelf());
    EXPECT_FALSE(dropdown.Items().at(1)->Find("check")->IsActiveSelf());
    ClickOn(*dropdown.Items().at(1));
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_EQ(The<Text>("caption").GetText(), "b");

    ClickOn(Named("panel"));
    ClickOn(Named("other"));
    EXPECT_FALSE(dropdown.IsOpen());
    // The click that closes the list goes no further, so the other button does not hear it.
    EXPECT_EQ(The<Listener>("other").count, 0);

    // Already chosen, so not announced. The 9 is held to the last index, 2.
    dropdown.SetValue(1);
    dropdown.SetValue(9);
    EXPECT_THAT(Heard().values, ElementsAre(1, 2));

    // A choice outside the options shows as itself, with no option checked, until one is chosen.
    dropdown.ShowOther("d");
    dropdown.SetOptions({"a", "b", "c"});
    EXPECT_EQ(The<Text>("caption").GetText(), "d");
    EXPECT_EQ(dropdown.Value(), -1);
    ClickOn(Named("panel"));
    EXPECT_FALSE(dropdown.Items().at(0)->Find("check")->IsActiveSelf());
    EXPECT_FALSE(dropdown.Items().at(2)->Find("check")->IsActiveSelf());
    ClickOn(*dropdown.Items().at(2));
    EXPECT_EQ(The<Text>("caption").GetText(), "c");
    // The same index is announced again, because the value was -1 in between.
    EXPECT_THAT(Heard().values, ElementsAre(1, 2, 2));
}

class ScrollAreaTest : public CanvasFixture {
protected:
    ScrollAreaTest()
    {
        Build(R"(<area sizeDelta="300 400"><Image/>
          <ScrollArea content="@content" viewport="@view" horizontal="false" verticalBar="@bar"
                      verticalBarVisibility="AutoHideAndExpandViewport" verticalBarSpacing="5"/>
          <view anchorMax="1" sizeDelta="0">
            <content anchorMin="0 1" anchorMax="1" pivot="0 1" sizeDelta="0 2000"/>
          </view>
          <bar anchoredPosition="280 0" sizeDelta="20 400">
            <Image/><Scrollbar handle="@handle" direction="Up"/><handle anchorMax="1" sizeDelta="0"/>
          </bar>
        </area>)");
        // Lets the area lay out its bar and viewport before a test measures them.
        RunFrames();
    }

    float Scrolled() const { return RectOf("content").AnchoredPosition().y; }

    // Leaves the pointer down at m_dragEnd, so a test can look at the content before it lifts. The
    // first step only begins the drag, and the content follows the others. The 3 units sideways
    // must have no effect on a vertical area.
    void Drag(float step, int steps)
    {
        Vec2 at(100, 200);
        Press(at);
        for (int i = 0; i < steps; ++i)
            Move(at += Vec2(3, step));
        m_dragEnd = at;
    }

    Vec2 m_dragEnd{0};
};

TEST_F(ScrollAreaTest, AFlingGlidesOnAndComesToRest)
{
    Drag(20, 6);
    // Five of the six steps of 20.
    EXPECT_EQ(RectOf("content").AnchoredPosition(), Vec2(0, 100));
    Lift(m_dragEnd);
    RunSeconds(5);
    // Well past the 100 it was dragged, but far from the end at 1600, so friction stopped it and
    // not the edge.
    EXPECT_THAT(Scrolled(), testing::AllOf(testing::Gt(300), testing::Lt(450)));
    EXPECT_EQ(The<ScrollArea>("area").Velocity(), Vec2(0));
}

TEST_F(ScrollAreaTest, AnEndGivesWayAndSpringsBackUnlessClamped)
{
    Drag(-50, 5);
    // The pointer pulls 4 * 50 = 200 past the end, and the content gives way by only part of that.
    EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-50), testing::Gt(-110)));
    Lift(m_dragEnd);
    RunSeconds(1);
    EXPECT_NEAR(Scrolled(), 0, 0.05);

    The<ScrollArea>("area").SetMovementType(MovementType::Clamped);
    Drag(-50, 5);
    EXPECT_NEAR(Scrolled(), 0, 0.05);
}

TEST_F(ScrollAreaTest, TheWheelTheBarAndThePositionAgree)
{
    // The view shows 400 of 2000 units, a fifth, so the handle is 80 of the bar's 400 and starts
    // at the top.
    EXPECT_THAT(RectOf("handle").ScreenRect(), IsAt(280, 320, 20, 80));
    // 300 less the bar's 20 and the spacing of 5.
    EXPECT_EQ(RectOf("view").Size().x, 275);

    Send(InputEvents::Wheel{{100, 100}, {0, -2}});
    // 80 units to a notch. The content can travel 2000 - 400 = 1600, so 160 takes the bar from 1
    // to 0.9.
    EXPECT_EQ(Scrolled(), 160);
    EXPECT_FLOAT_EQ(The<Scrollbar>("bar").Value(), 0.9f);

    // The handle now reaches from 288 to 368, so this takes hold of it. Moving down 128 of its 320
    // units of travel takes off 0.4 and leaves 0.5.
    Press({290, 300});
    Lift({290, 172});
    EXPECT_NEAR(The<ScrollArea>("area").NormalizedPosition(AxisY), 0.5, 1e-3);

    Named("area").SetActive(false);
    // Works while the area is inactive. Zero is the bottom, so the content goes the full 1600.
    The<ScrollArea>("area").SetNormalizedPosition(AxisY, 0);
    EXPECT_NEAR(Scrolled(), 1600, 0.05);

    Named("area").SetActive(true);
    // Now shorter than the view, so it has to return to the top, and the bar gives its width back.
    RectOf("content").SetSize(AxisY, 100);
    RunSeconds(2);
    EXPECT_NEAR(Scrolled(), 0, 0.05);
    EXPECT_FALSE(Named("bar").IsActiveSelf());
    EXPECT_EQ(RectOf("view").Size().x, 300);
}

TEST_F(ControlsTest, EitherWheelMovesOnThroughARowAsThroughAColumn)
{
    Build(R"(<lists>
      <column sizeDelta="300 400"><Image/><ScrollArea content="@down" horizontal="false"/>
        <down anchorMin="0 1" anchorMax="1" pivot="0 1" sizeDelta="0 2000"/></column>
      <row anchoredPosition="400 0" sizeDelta="300 400"><Image/><ScrollArea content="@across" vertical="false"/>
        <across anchorMax="0 1" pivot="0 0.5" sizeDelta="2000 0"/></row>
      <sheet anchoredPosition="800 0" sizeDelta="300 400"><Image/><ScrollArea content="@page"/>
        <page anchorMin="0 1" anchorMax="0 1" pivot="0 1" sizeDelta="2000 2000"/></sheet>
    </lists>)");
    struct Case {
        std::string list, content;
        Vec2 notches;
        Vec2 moved;
    };
    // Down and right both lead on through the content, as the desktop's wheels do.
    for (const auto& [list, content, notches, moved] : {
             Case{"column", "down", {0, -1}, {0, 80}},
             Case{"column", "down", {1, 0}, {0, 80}},
             Case{"row", "across", {0, -1}, {-80, 0}},
             Case{"row", "across", {1, 0}, {-80, 0}},
             Case{"sheet", "page", {0, -1}, {0, 80}},
             Case{"sheet", "page", {1, 0}, {-80, 0}},
         }) {
        // Each case goes on from the last, so the distance moved is compared and not the place.
        const Vec2 before = RectOf(content).AnchoredPosition();
        Send(InputEvents::Wheel{RectOf(list).ScreenRect().Center(), notches});
        EXPECT_EQ(RectOf(content).AnchoredPosition() - before, moved)
            << list << " " << notches.x << " " << notches.y;
    }
}

// Rows inside a column, as a list's cells hold their rewards: "short" fits its row, "wide" does not.
class NestedScrollTest : public CanvasFixture {
protected:
    NestedScrollTest()
    {
        Build(R"(<column sizeDelta="600 400"><Image/><ScrollArea content="@down" horizontal="false"/>
          <down anchorMin="0 1" anchorMax="1" pivot="0 1" sizeDelta="0 2000">
            <short anchorMin="0 1" anchorMax="0 1" pivot="0 1" sizeDelta="600 100"><Image/>
              <ScrollArea content="@fits" vertical="false"/>
              <fits anchorMax="0 1" pivot="0 0.5" sizeDelta="300 0"/></short>
            <long anchorMin="0 1" anchorMax="0 1" pivot="0 1" anchoredPosition="0 -200" sizeDelta="600 100">
              <Image/><ScrollArea content="@wide" vertical="false"/>
              <wide anchorMax="0 1" pivot="0 0.5" sizeDelta="2000 0"/></long>
          </down></column>)");
        RunFrames();
    }

    struct Case {
        std::string over;
        // Notches of the wheel in one test, and the pointer's whole way in the other.
        Vec2 move;
        // How far the column's content and the long row's moved.
        Vec2 down, wide;
    };

    // Runs each case from where the last left off.
    void Expect(std::span<const Case> cases, const std::function<void(Vec2 at, Vec2 move)>& act)
    {
        for (const auto& [over, move, down, wide] : cases) {
            const Vec2 downBefore = RectOf("down").AnchoredPosition();
            const Vec2 wideBefore = RectOf("wide").AnchoredPosition();
            // Looked up anew for each case, because the ones before have moved the rows.
            act(RectOf(over).ScreenRect().Center(), move);
            const std::string what = fmt::format("{} {} {}", over, move.x, move.y);
            EXPECT_EQ(RectOf("down").AnchoredPosition() - downBefore, down) << what;
            EXPECT_EQ(RectOf("wide").AnchoredPosition() - wideBefore, wide) << what;
        }
    }
};

// The wheel goes to the one that can use it.
TEST_F(NestedScrollTest, TheWheelPassesARowThatCannotUseItToTheColumnAroundIt)
{
    // A row standing alone would take the wheel that turns down, but over "long" it goes to the
    // column around it. The sideways wheel stays with "long" and passes through "short", which has
    // nothing to scroll.
    const Case cases[] = {
        {"short", {0, -1}, {0, 80}, {0, 0}},
        {"short", {1, 0}, {0, 80}, {0, 0}},
        {"long", {0, -1}, {0, 80}, {0, 0}},
        {"long", {1, 0}, {0, 0}, {-80, 0}},
    };
    Expect(cases, [this](Vec2 at, Vec2 notches) { Send(InputEvents::Wheel{at, notches}); });
}

// A drag goes to the nearest that goes its way, whether or not there is more to see. It begins at the first
// of its six steps, so the content follows the other five.
TEST_F(NestedScrollTest, ADragUpARowMovesTheColumnAndOneAlongItTheRow)
{
    // Ten units a step, of which five steps count, so 60 of the pointer moves the content 50.
    const Case cases[] = {
        {"short", {0, 60}, {0, 50}, {0, 0}},
        {"long", {0, 60}, {0, 50}, {0, 0}},
        {"long", {-60, 0}, {0, 0}, {-50, 0}},
    };
    Expect(cases, [this](Vec2 at, Vec2 move) {
        Press(at);
        for (int step = 1; step <= 6; ++step)
            Move(at + move * (static_cast<float>(step) / 6));
        // Held still, so that nothing glides on.
        RunSeconds(0.5);
        Move(at + move);
        Lift(at + move);
    });
}

} // namespace
} // namespace tests
