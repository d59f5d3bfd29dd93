/*
 * Sends presses, moves, wheel turns and cancels at a small screen and checks which object hears of
 * them and in what order. The recorders on the list and its button append "name.event" to the
 * fixture's one string, which TakeEvents returns and empties, so a test can check step by step.
 * HitAt asks PointerRouter for the topmost object at a place without sending anything.
 */
#include "engine/ui/input/PointerRouter.h"

#include "engine/base/Strings.h"
#include "engine/ui/AlphaGroup.h"
#include "tests/engine/ui/CanvasFixture.h"

namespace tests {
namespace {

class Recorder : public Component {
public:
    explicit Recorder(std::string& log) : m_log(log) {}

protected:
    void Note(std::string_view what) { m_log += fmt::format("{}.{} ", Owner().Name(), what); }

private:
    // Belongs to the fixture, so nothing may be noted once that string is gone.
    std::string& m_log;
};

class PressRecorder : public Recorder, public PressHandler, public HoverHandler {
public:
    using Recorder::Recorder;

    void OnPointerDown(const PointerEventData&) override { Note("down"); }
    void OnPointerUp(const PointerEventData&) override { Note("up"); }
    void OnPointerClick(const PointerEventData&) override { Note("click"); }
    void OnPointerExit(const PointerEventData&) override { Note("exit"); }
};

class DragRecorder : public Recorder, public DragHandler, public WheelHandler {
public:
    using Recorder::Recorder;

    void OnBeginDrag(const PointerEventData&) override { Note("begin"); }
    void OnDrag(const PointerEventData& event) override { Note(fmt::format("drag{}", event.pointerId)); }
    void OnEndDrag(const PointerEventData&) override { Note("end"); }
    void OnWheel(const PointerEventData&) override { Note("wheel"); }
};

class PointerRouterTest : public CanvasFixture {
protected:
    static constexpr Vec2 OnButton{50, 50};
    static constexpr Vec2 BesideButton{300, 50};

    PointerRouterTest()
    {
        // The images are on the list and the icon, not on the button. A press on the icon
        // therefore has to find its handler further up, and a drag or wheel turn has to pass the
        // button and reach the list.
        Build(R"(<list sizeDelta="400"><Image/><button><icon><Image/></icon></button></list>)");
        Named("list").AddComponent<DragRecorder>(m_events);
        Named("button").AddComponent<PressRecorder>(m_events);
    }

    std::string TakeEvents() { return std::string(Trim(std::exchange(m_events, {}))); }

    static std::string HitAt(Vec2 screen)
    {
        const Handle<Object> hit = PointerRouter::HitTest(screen);
        return hit ? hit->Name() : "";
    }

    std::string m_events;
};

TEST_F(PointerRouterTest, ARowsButtonClicksAndItsListDrags)
{
    Press(OnButton, 1);
    Lift(OnButton + 4.0f, 1);
    EXPECT_EQ(TakeEvents(), "button.down button.up button.click button.exit");

    // A move of 4 on each axis still left a click, but 20 starts the list's drag. The button is
    // released before the drag begins and gets no click, though the finger is still above it.
    Press(OnButton, 1);
    Move(OnButton + 20.0f, 1);
    Lift(OnButton + 20.0f, 1);
    EXPECT_THAT(TakeEvents(),
                testing::StartsWith("button.down button.up button.exit list.begin list.drag1 list.end"));

    Send(InputEvents::Wheel{OnButton, {0, 1}});
    EXPECT_EQ(TakeEvents(), "list.wheel");
}

TEST_F(PointerRouterTest, APressThatEndsBadlyIsReleasedWithoutAClick)
{
    // With the drag handler off, moving away cannot turn the press into a drag.
    Named("list").GetComponent<DragRecorder>()->SetEnabled(false);
    Press(OnButton);
    Lift(BesideButton);
    EXPECT_EQ(TakeEvents(), "button.down button.exit button.up");

    Press(OnButton, 1);
    Send(InputEvents::Pointer{1, PointerPhase::Cancel, OnButton});
    EXPECT_EQ(TakeEvents(), "button.down button.up button.exit");

    Press(OnButton);
    // An object that is switched off while held still hears of its release.
    Named("button").SetActive(false);
    Lift(OnButton);
    EXPECT_EQ(TakeEvents(), "button.down button.exit button.up");

    Named("button").SetActive(true);
    Press(OnButton);
    // Nothing is left to tell after this, so the log stops at the press.
    Named("button").DestroyNow();
    Lift(OnButton);
    EXPECT_EQ(TakeEvents(), "button.down");
}

TEST_F(PointerRouterTest, FingersActIndependently)
{
    Press(BesideButton, 1);
    Move(BesideButton + 30.0f, 1);
    Press(OnButton, 2);
    Move(BesideButton, 1);
    Lift(OnButton, 2);
    Lift(BesideButton, 1);
    EXPECT_EQ(TakeEvents(),
              "list.begin list.drag1 button.down list.drag1 button.up button.click button.exit list.end");
}

TEST_F(PointerRouterTest, TheTopmostGraphicThatCatchesThePointerIsHit)
{
    // The label lies on top but lets the pointer through, and raised beats its later sibling by
    // its sorting order. An alpha of 0 alone does not stop hits.
    Build(R"(<panel><AlphaGroup alpha="0"/>
               <raised><Canvas overrideSorting="true" sortingOrder="1"/><Image/></raised>
               <later><Image/></later>
               <label><Image catchesPointer="false"/></label>
             </panel>)");
    EXPECT_EQ(HitAt(OnButton), "raised");
    The<Canvas>("raised").SetSortingOrder(-1);
    EXPECT_EQ(HitAt(OnButton), "later");
    The<AlphaGroup>("panel").SetCatchesPointer(false);
    EXPECT_EQ(HitAt(OnButton), "icon");
}

TEST_F(PointerRouterTest, HitsRespectClippingAndScale)
{
    Build(R"(<view anchoredPosition="1000 0"><ClipArea/>
               <wide sizeDelta="300 100"><Image/><Canvas overrideSorting="true"/></wide>
             </view>)");
    EXPECT_EQ(HitAt({1050, 50}), "wide");
    EXPECT_EQ(HitAt({1150, 50}), "");
    // The point lies in the wide image but outside the view's 100 units. A canvas with its own
    // sorting is still clipped until this is turned off.
    The<Canvas>("wide").SetClipped(false);
    EXPECT_EQ(HitAt({1150, 50}), "wide");

    // The image now spans 1000 to 1600 by 0 to 200. The z scale of 0 flattens only the depth and
    // must not stop the hit.
    RectOf("view").SetLocalScale({2, 2, 0});
    EXPECT_EQ(HitAt({1550, 150}), "wide");
    // Turned about its corner at (1000, 0), the image covers x from 800 to 1000 and y from 0 to
    // 600.
    RectOf("view").SetLocalEuler({0, 0, 90});
    EXPECT_EQ(HitAt({900, 550}), "wide");
    RectOf("view").SetLocalScale(Vec3(0));
    EXPECT_EQ(HitAt({1000, 0}), "");
}

} // namespace
} // namespace tests
