/*
 * Builds small trees from markup and checks where anchors, rows, columns, grids and fitted sizes
 * put their rectangles. Objects are found by name with RectOf, Named and The, and y grows upwards
 * on the screen. Sizes and places are mostly read straight after a change, as reading them brings
 * the layout up to date; RunFrames is used where the window or the direction of a text changes.
 * Two tests watch the work done instead, one through CountedText and one through the revision of
 * the DisplayList.
 */
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/DisplayList.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/text/Text.h"
#include "tests/engine/ui/CanvasFixture.h"

namespace tests {
namespace {

using LayoutTest = CanvasFixture;

// Counts how often layout asks it for a size.
class CountedText final : public Text {
public:
    LayoutSize Measure(UiAxis axis) const override
    {
        ++measures;
        return Text::Measure(axis);
    }

    mutable int measures = 0;
};

TEST_F(LayoutTest, AnchoredRectanglesFollowAWindowOfAnyShape)
{
    Build(R"(<panel anchorMax="1" sizeDelta="0">
               <corner anchorMin="1" anchorMax="1" pivot="1" anchoredPosition="-20" sizeDelta="200 100"/>
             </panel>)");
    EXPECT_THAT(RectOf("corner").ScreenRect(), IsAt(1700, 960, 200, 100));

    // The scale is the smaller of 1200 / 1920 and 540 / 1080, so 0.5, and the canvas becomes 1200
    // / 0.5 = 2400 wide. The corner starts at 2400 - 20 - 200 = 2180 units, which is pixel 1090.
    Window::Get().Resize({1200, 540});
    RunFrames();
    EXPECT_EQ(RectOf("panel").Size(), Vec2(2400, 1080));
    EXPECT_THAT(RectOf("corner").ScreenRect(), IsAt(1090, 480, 100, 50));
    EXPECT_EQ(RectOf("corner").ScreenToLocal({1090, 480}), Vec2(-200, -100));
    // World places stay in canvas units, counted from the canvas centre: 2380 - 1200 = 1180 and
    // 1060 - 540 = 520.
    EXPECT_EQ(RectOf("corner").WorldCorners()[2], Vec3(1180, 520, 0));

    // Now the width decides, as 960 / 1920 is less than 720 / 1080, and the height grows to 720 /
    // 0.5 = 1440.
    Window::Get().Resize({960, 720});
    RunFrames();
    EXPECT_EQ(RectOf("panel").Size(), Vec2(1920, 1440));
}

TEST_F(LayoutTest, OffsetsPositionsAndParentsAgree)
{
    Build(
        R"(<panel sizeDelta="400 200"><box anchorMax="1" pivot="0.25"/><other anchoredPosition="7"/></panel>)");
    RectTransform& box = RectOf("box");
    // Offsets run from the anchors whatever the pivot is: 400 - 10 - 30 = 360 wide and 200 - 20 -
    // 40 = 140 high.
    box.SetOffsets({10, 20}, {-30, -40});
    EXPECT_THAT(box.ScreenRect(), IsAt(10, 20, 360, 140));
    EXPECT_EQ(box.OffsetMax(), Vec2(-30, -40));

    const Vec3 before = box.Position();
    box.SetLocalPosition(box.LocalPosition() + Vec3(5, 0, 0));
    EXPECT_EQ(box.Position(), before + Vec3(5, 0, 0));
    box.Owner().SetParent(&Named("other"), Keep::World);
    EXPECT_EQ(box.Position(), before + Vec3(5, 0, 0));
}

TEST_F(LayoutTest, ARowSharesSpareRoomAndGivesWayWhenItIsShort)
{
    Build(R"(<row sizeDelta="500 100">
               <RowLayout padding="10" spacing="20" alignment="Center"/>
               <a><LayoutElement min="50 0" preferred="100 40"/></a>
               <off active="false"><LayoutElement preferred="999"/></off>
               <free anchoredPosition="3"><LayoutElement ignored="true"/></free>
               <b><LayoutElement preferred="100 200" flexible="1 -1"/></b>
             </row>)");
    // The padding leaves 480 x 80, and the inactive child takes neither room nor spacing. The
    // spare 480 - 100 - 20 - 100 = 260 goes to b, the one flexible child, whose preferred height
    // of 200 is cut to 80.
    EXPECT_THAT(RectOf("a").ScreenRect(), IsAt(10, 30, 100, 40));
    EXPECT_THAT(RectOf("b").ScreenRect(), IsAt(130, 10, 360, 80));
    EXPECT_THAT(RectOf("free").ScreenRect(), IsAt(3, 3, 100, 100));

    // A negative value counts as not set. Nothing takes the spare room, so the 220 in use are
    // centred in the 480, at 10 + 130 = 140.
    The<LayoutElement>("b").SetFlexible(Vec2(-1));
    EXPECT_THAT(RectOf("a").ScreenRect(), IsAt(140, 30, 100, 40));

    // Padding and spacing leave 125 for children that want 200 and need 50. (125 - 50) / (200 -
    // 50) is a half, so each gets the middle between its minimum and its preferred width: 75 and
    // 50.
    RectOf("row").SetSize(AxisX, 165);
    EXPECT_THAT(RectOf("a").ScreenRect(), IsAt(10, 30, 75, 40));
    EXPECT_THAT(RectOf("b").ScreenRect(), IsAt(105, 10, 50, 80));
}

TEST_F(LayoutTest, ARowThatReadsAsASentenceRunsTheWayItsFirstTextDoes)
{
    Build(R"(<row sizeDelta="500 100">
               <RowLayout spacing="20" sentence="true"/>
               <tick><LayoutElement preferred="60 60"/></tick>
               <words><LayoutElement preferred="200 60"/><Text text="I accept the"/></words>
               <link><LayoutElement preferred="100 60"/><Text text="Terms"/></link>
             </row>)");
    EXPECT_THAT(RectOf("tick").ScreenRect(), IsAt(0, 40, 60, 60));
    EXPECT_THAT(RectOf("link").ScreenRect(), IsAt(300, 40, 100, 60));

    // The isolated name has no say, so the Arabic after it sets the direction. The order turns
    // round but the row still starts at 0, which brings tick to 100 + 20 + 200 + 20 = 340.
    The<Text>("words").SetText("\u2068Ann\u2069 أوافق على");
    RunFrames();
    EXPECT_THAT(RectOf("link").ScreenRect(), IsAt(0, 40, 100, 60));
    EXPECT_THAT(RectOf("tick").ScreenRect(), IsAt(340, 40, 60, 60));

    // A text that shows nothing has no say; the next one does.
    The<Text>("words").SetText("\u2068\u2069");
    The<Text>("link").SetText("شروط");
    RunFrames();
    EXPECT_THAT(RectOf("tick").ScreenRect(), IsAt(340, 40, 60, 60));
    The<Text>("link").SetText("Terms");
    RunFrames();
    EXPECT_THAT(RectOf("tick").ScreenRect(), IsAt(0, 40, 60, 60));
}

TEST_F(LayoutTest, AFittedColumnFollowsItsChildrenAtOnceEvenWhileInactive)
{
    Build(R"(<content active="false" sizeDelta="300 0">
               <ColumnLayout spacing="10" childWidth="Fill"/><SizeFitter height="true"/>
               <cell><LayoutElement preferred="-1 50"/></cell>
             </content>)");
    EXPECT_EQ(RectOf("content").Size(), Vec2(300, 50));

    // No frame runs in this test: each size must already count the change before it. Here that is
    // 50 + 10 + 50 = 110.
    Object& second = Named("cell").Instantiate(&Named("content"));
    EXPECT_EQ(RectOf("content").Size().y, 110);
    second.SetAsFirstSibling();
    EXPECT_THAT(RectTransform::Of(&second)->ScreenRect(), IsAt(0, 60, 300, 50));
    second.SetActive(false);
    EXPECT_EQ(RectOf("content").Size().y, 50);
    second.SetActive(true);
    EXPECT_EQ(RectOf("content").Size().y, 110);
    second.Destroy();
    EXPECT_EQ(RectOf("content").Size().y, 50);
}

TEST_F(LayoutTest, WrappedTextGrowsTheGroupsAroundIt)
{
    // Keep leaves the bubble the height its own SizeFitter gives it, so a new text has to travel
    // up through two fitted groups.
    Build(R"(<outer sizeDelta="200 0">
               <ColumnLayout childHeight="Keep"/><SizeFitter height="true"/>
               <bubble>
                 <RowLayout padding="10"/><SizeFitter height="true"/>
                 <label><Text text="Hi" size="40" wrap="true"/></label>
               </bubble>
             </outer>)");
    const float oneLine = RectOf("label").Size().y;
    EXPECT_EQ(RectOf("outer").Size().y, oneLine + 20);

    The<Text>("label").SetText("several words that need many lines");
    EXPECT_FLOAT_EQ(RectOf("label").Size().x, 180);
    EXPECT_GE(RectOf("label").Size().y, 3 * oneLine);
    EXPECT_EQ(RectOf("outer").Size().y, RectOf("label").Size().y + 20);
}

// A chat pane: a fitted column of cells, each as tall as its wrapped line.
TEST_F(LayoutTest, ACellIsMeasuredAgainOnlyWhenItOrItsWidthChanges)
{
    TypeRegistry::Get().Add<CountedText, Text>("CountedText");
    Build(R"(<content sizeDelta="300 0">
               <ColumnLayout spacing="4" childWidth="Fill"/><SizeFitter height="true"/>
               <cell><ColumnLayout padding="10" childWidth="Fill"/>
                 <bubble><RowLayout padding="6" childWidth="Fill"/>
                   <line><CountedText text="a line that wraps in a narrow pane" size="30" wrap="true"/></line>
                 </bubble>
               </cell>
             </content>)");
    std::vector<Object*> cells{&Named("cell")};
    const auto add = [&] { cells.push_back(&cells.front()->Instantiate(&Named("content"))); };
    const auto measuresOf = [](const Object* cell) {
        return cell->GetComponentInChildren<CountedText>()->measures;
    };
    const auto forget = [&] {
        for (Object* cell : cells)
            cell->GetComponentInChildren<CountedText>()->measures = 0;
    };
    const auto heightOf = [&](int cell) { return RectTransform::Of(cells[cell])->Size().y; };
    for (int i = 0; i < 20; ++i)
        add();
    const float cellHeight = heightOf(0);
    EXPECT_GT(cellHeight, 2 * 30);

    forget();
    add();
    // The value is dropped: the read is there to bring the layout up to date before the counts are
    // looked at.
    RectOf("content").Size();
    for (std::size_t i = 0; i + 1 < cells.size(); ++i)
        EXPECT_EQ(measuresOf(cells[i]), 0) << "cell " << i;
    // Its width, then its height at that width.
    EXPECT_EQ(measuresOf(cells.back()), 2);
    EXPECT_FLOAT_EQ(RectOf("content").Size().y, 22 * cellHeight + 21 * 4);

    // What changed below a cell, or the width of all of them, is measured again.
    forget();
    cells[5]->GetComponentInChildren<Text>()->SetText("short");
    EXPECT_LT(heightOf(5), cellHeight);
    EXPECT_GT(measuresOf(cells[5]), 0);
    EXPECT_EQ(measuresOf(cells[6]), 0);
    // Each line now has 1000 - 20 - 12 = 968 and fits without wrapping, so the cell with the short
    // text is as high as the others again.
    RectOf("content").SetSize(AxisX, 1000);
    EXPECT_LT(heightOf(6), cellHeight);
    EXPECT_GT(measuresOf(cells[6]), 0);
    EXPECT_FLOAT_EQ(RectOf("content").Size().y, 22 * heightOf(6) + 21 * 4);
}

TEST_F(LayoutTest, GridsFillByTheirConstraint)
{
    // Three cells and two gaps fill the 320 exactly, so Flexible ends its first row with c.
    // Columns puts 2 in a row and needs 3 rows, 170 high. Rows fills downwards: a and b take the
    // first column and c starts the second, at 110.
    const struct {
        const char* constraint;
        Vec2 third;
        float height;
    } cases[] = {{"Flexible", {220, 60}, 110}, {"Columns", {0, 60}, 170}, {"Rows", {110, 60}, 110}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.constraint);
        Object& grid = Build(fmt::format(R"(<grid sizeDelta="320 0">
            <GridLayout cellSize="100 50" spacing="10" constraint="{}" count="2"/><SizeFitter height="true"/>
            <a/><b/><c/><d/><e/></grid>)",
                                         each.constraint));
        EXPECT_EQ(RectOf("grid").Size().y, each.height);
        EXPECT_THAT(RectOf("c").ScreenRect(), IsAt(each.third.x, each.third.y, 100, 50));
        // The next case uses the same names, so this grid must be gone before they are looked up
        // again.
        grid.DestroyNow();
    }
}

TEST_F(LayoutTest, AnIdleScreenIsNotGoneOverAgain)
{
    Build(R"(<list sizeDelta="300"><Image/><ClipArea/><ScrollArea content="@content"/>
               <content><ColumnLayout/><SizeFitter height="true"/><label><Text text="Hi"/></label></content>
               <hidden active="false"><Image/></hidden>
             </list>)");
    RunSeconds(3);
    const std::uint64_t revision = DisplayList::Get().Revision();
    // Moving an inactive object changes nothing on the screen, so the list must not be made anew.
    RectOf("hidden").SetAnchoredPosition({5, 5});
    RunFrames(3);
    EXPECT_EQ(DisplayList::Get().Revision(), revision);

    The<Text>("label").SetText("Ho");
    EXPECT_GT(DisplayList::Get().Revision(), revision);
}

} // namespace
} // namespace tests
