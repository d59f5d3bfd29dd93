/*
 * Drives the scrolling lists of the bench panel by wheel, drag and edits, and holds what they show
 * against m_entries. Fill sets the entries and a handler that writes the entry at a cell's index
 * into its text. From then on a test changes m_entries first and tells the list afterwards,
 * because the handler reads the entries while the list is updating. InStep compares the shown
 * texts with the entries between ItemTypeStart and ItemTypeEnd, and PlaceOf and GapAtBottom tell
 * where a cell stands in the view.
 */
#include "client/ui/framework/ChatScrollView.h"
#include "client/ui/framework/LoopScrollComponent.h"
#include "tests/client/ui/framework/BenchTest.h"

#include <algorithm>
#include <numeric>

namespace tests {
namespace {

class LoopScrollViewTest : public BenchTest {
protected:
    // A list of m_entries, which then are 0, 1, 2...
    template <class List = LoopScrollView>
    List& Fill(std::string_view name, int count)
    {
        m_entries.resize(count);
        std::iota(m_entries.begin(), m_entries.end(), 0);
        List& list = Get<List>(name);
        // The entry is read with at, so an index past the entries throws instead of showing a
        // stray value.
        list.ItemShowHandler = [this](LoopViewPoolCell& cell, int index) {
            WidgetHelpers::SetText({cell, "text"}, m_entries.at(index));
        };
        list.Resume(count);
        RunSeconds(1);
        return list;
    }

    // Appends to a history that is capped like the list.
    template <class List>
    void Say(List& list)
    {
        // Numbers go on rising after the cap is reached. After 0 to 29 comes 30, the 0 is dropped,
        // and index 0 then holds 1, so a list that is one entry out of step shows the wrong text.
        m_entries.push_back(m_entries.empty() ? 0 : m_entries.back() + 1);
        if (m_entries.size() > 30)
            m_entries.erase(m_entries.begin());
        // The entries are already trimmed here, so the list must drop its own first entry at the
        // same count of 30, or InStep fails on the total.
        list.Add();
    }

    // Positive notches go towards the end of the list and negative ones back to its start. The
    // second at the end lets the movement settle, so that places can be measured.
    void Wheel(LoopScrollView& list, int notches)
    {
        for (int i = 0; i < std::abs(notches); ++i) {
            list.OnWheel({.wheel = {0, notches > 0 ? -1 : 1}});
            RunFrames();
        }
        RunSeconds(1);
    }

    // The range is half open: a start of 3 and an end of 6 expect the entries 3, 4 and 5, in the
    // order of the content's children.
    testing::AssertionResult InStep(const LoopScrollView& list) const
    {
        std::vector<std::string> expected;
        for (int index = list.ItemTypeStart(); index < list.ItemTypeEnd(); ++index)
            expected.push_back(std::to_string(m_entries.at(index)));
        const std::vector<std::string> shown = TextsOf(list.Content()->Owner());
        // The total is compared too, since the cells in sight can be right while the list counts
        // too many or too few entries.
        if (shown == expected && list.TotalCount() == std::ssize(m_entries))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "shows " << testing::PrintToString(shown) << " for "
                                           << testing::PrintToString(expected) << " of " << list.TotalCount();
    }

    // The place is relative to the view, so it changes as the content scrolls. The index must have
    // a cell, as GetRect gives nothing outside the shown range.
    static Rect PlaceOf(const LoopScrollView& list, int index)
    {
        return list.GetRect(index)->BoundsIn(list.View());
    }

    // Zero when the cell's lower edge lies on that of the view, positive when the cell is higher
    // up, negative when it reaches below.
    static float GapAtBottom(const LoopScrollView& list, int index)
    {
        return PlaceOf(list, index).min.y - list.View().LocalRect().min.y;
    }

    template <class List>
    void ExpectToFollowPastTheCap(std::string_view name)
    {
        SCOPED_TRACE(name);
        List& list = Fill<List>(name, 0);
        // Alone and in bursts, and with or without a frame to show them in.
        for (const auto& [lines, frames] : {std::pair(1, 8), {3, 1}, {1, 1}, {35, 40}}) {
            // Twelve rounds of 35 lines replace all 30 entries in each round, so no cell can keep
            // its text from one round to the next.
            for (int round = 0; round < 12; ++round) {
                for (int line = 0; line < lines; ++line)
                    Say(list);
                // Checked before a frame has run as well as after, because the cells must be right
                // as soon as Add returns.
                ASSERT_TRUE(InStep(list));
                RunFrames(frames);
                ASSERT_TRUE(InStep(list));
            }
            RunSeconds(2);
            EXPECT_NEAR(GapAtBottom(list, list.TotalCount() - 1), 0, 1);
        }

        // A reader further up stays on their line until it is dropped.
        Wheel(list, -15);
        // Two past the first cell, so that the line still has a cell at read - 1 once the oldest
        // entry is gone.
        const int read = list.ItemTypeStart() + 2;
        const Rect place = PlaceOf(list, read);
        Say(list);
        RunSeconds(1);
        // The history is full, so the new line drops the oldest one and the line being read moves
        // from index read to read - 1. It must stand at the same height as before.
        EXPECT_NEAR(PlaceOf(list, read - 1).min.y, place.min.y, 0.1);
        // Forty lines are more than the 30 kept, so the line being read is itself dropped on the
        // way. From there only the texts are checked.
        for (int line = 0; line < 40; ++line) {
            Say(list);
            RunFrames();
            ASSERT_TRUE(InStep(list));
        }
        list.ClearCells();
    }

    // What the lists should show, by index. The lists of a test share it, so filling one changes
    // what the handlers of the others would read.
    std::vector<int> m_entries;
};

TEST_F(LoopScrollViewTest, KeepsOnlyTheCellsInSightFromEndToEnd)
{
    for (const auto& [name, perRow] : {std::pair("column", 1), {"row", 1}, {"grid", 3}}) {
        SCOPED_TRACE(name);
        // One entry more than 30 full rows: 31 in the column and the row, and 91 in the grid,
        // whose last row then holds a single cell.
        LoopScrollView& list = Fill(name, 30 * perRow + 1);
        EXPECT_EQ(list.ItemTypeStart(), 0);
        EXPECT_THAT(list.ItemTypeEnd(), testing::AnyOf(5 * perRow, 6 * perRow));

        // The first 15 notches stop short of the end and the next 30 reach it. The 50 back
        // outnumber the 45 forward, so the list finishes at its start.
        for (const int notches : {15, 30, -20, -30}) {
            Wheel(list, notches);
            EXPECT_TRUE(InStep(list));
            EXPECT_LE(list.CellCount(), 9 * perRow);
            EXPECT_EQ(list.IsFull(), notches == 30);
        }
        EXPECT_EQ(list.ItemTypeStart(), 0);
    }
}

TEST_F(LoopScrollViewTest, RecyclingLeavesTheVisibleCellsInPlace)
{
    LoopScrollView& list = Fill("marked", 100);
    const Object& before = Get<Transform>("before").Owner();
    EXPECT_FALSE(before.IsActiveSelf());
    EXPECT_TRUE(Get<Transform>("after").Owner().IsActiveSelf());
    const float first = GapAtBottom(list, 0);

    // A notch is 80, and a cell 100.
    Wheel(list, 10);
    // Ten notches of 80 are 800, or eight cells, so cell 8 now stands where cell 0 did. Five
    // notches back leave 400, which puts cell 4 there.
    EXPECT_NEAR(GapAtBottom(list, 8), first, 0.1);
    EXPECT_TRUE(before.IsActiveSelf());
    Wheel(list, -5);
    EXPECT_NEAR(GapAtBottom(list, 4), first, 0.1);
}

TEST_F(LoopScrollViewTest, AnEmptyListSaysSoUntilItHasAnEntry)
{
    const Object& empty = Get<Transform>("empty").Owner();
    for (const int count : {0, 1, 0}) {
        Fill("marked", count);
        EXPECT_EQ(empty.IsActiveSelf(), count == 0) << count;
    }
}

// The view is 500 across and a cell 100: up to five stand in the middle, in the frame they are given; more
// start at the view's left edge and scroll.
TEST_F(LoopScrollViewTest, AShortListStandsInTheMiddleOfItsView)
{
    for (const int count : {1, 2, 4, 5, 8}) {
        SCOPED_TRACE(count);
        // Filling with no entries sets the handler and empties the list, so that the Resume below
        // has a single round of frames to place the cells, not the second that Fill would give it.
        LoopScrollView& list = Fill("centered", 0);
        m_entries.resize(count);
        std::iota(m_entries.begin(), m_entries.end(), 0);
        list.Resume(count);
        RunFrames();
        const int shown = std::min(count, 5);
        // PlaceOf needs a cell at shown - 1, so the test stops here if there is none.
        ASSERT_GE(list.ItemTypeEnd(), shown);
        const Rect view = list.View().LocalRect();
        // One cell leaves 200 on both sides and five leave nothing. Of eight, the first must start
        // at the left edge.
        const float before = PlaceOf(list, 0).min.x - view.min.x;
        const float after = view.max.x - PlaceOf(list, shown - 1).max.x;
        if (count <= 5) {
            EXPECT_NEAR(before, after, 0.5f);
        } else {
            EXPECT_NEAR(before, 0, 0.5f);
        }
        // Only the longer one moves on, and it keeps its cells in step as it does.
        const float last = PlaceOf(list, shown - 1).min.x;
        Wheel(list, 3);
        EXPECT_TRUE(InStep(list));
        // Scrolling on moves the cells left, so the place may shrink for the count of 8 alone.
        EXPECT_EQ(PlaceOf(list, shown - 1).min.x<last - 0.5f, count> 5);
    }
}

TEST_F(LoopScrollViewTest, FollowsEditsOfItsEntries)
{
    for (const char* name : {"column", "grid", "row"}) {
        SCOPED_TRACE(name);
        LoopScrollView& list = Fill(name, 90);
        Wheel(list, 6);
        // Before, among and after those in sight.
        for (const int index : {0, list.ItemTypeStart() + 2, 80}) {
            // The new entry pushes the old one from index to index + 1, which is the one changed
            // to 700 below. Removing the new entry afterwards brings the count back to 90.
            m_entries.insert(m_entries.begin() + index, 500 + index);
            list.Add(index);
            ASSERT_TRUE(InStep(list));
            m_entries[index + 1] = 700;
            list.Change(index + 1);
            m_entries.erase(m_entries.begin() + index);
            list.Remove(index);
            RunFrames(3);
            ASSERT_TRUE(InStep(list));
        }
        // With 90 entries, 90 is just past the end and -1 before the start. Neither may change the
        // list, which InStep sees by its total.
        list.Remove(90);
        list.Remove(-1);
        std::ranges::reverse(m_entries);
        list.Refresh(0);
        EXPECT_TRUE(InStep(list));
    }
}

TEST_F(LoopScrollViewTest, FindsCellsAndIndexes)
{
    LoopScrollView& list = Fill("column", 100);
    list.Movement(50);
    RunSeconds(1);
    EXPECT_TRUE(InStep(list));
    EXPECT_NEAR(GapAtBottom(list, 50), 0, 0.1);
    // Content children count from the first cell in sight, so child 2 belongs to the entry two
    // after ItemTypeStart. A text inside a cell is not a cell and gives -1.
    EXPECT_EQ(list.GetIndex(list.GetContentChild(2)), list.ItemTypeStart() + 2);
    EXPECT_EQ(list.GetIndex({list.GetContentChild(2), "text"}), -1);
    EXPECT_FALSE(list.GetLoopCell(list.ItemTypeEnd()));
    EXPECT_FALSE(list.GetRect(list.ItemTypeStart() - 1));

    list.Movement(1);
    EXPECT_EQ(list.ItemTypeStart(), 0);
    list.ClearCells();
    RunFrames(3);
    EXPECT_EQ(list.CellCount(), 0);

    // With its pivot and anchors at the bottom, the list shows its last entries once filled,
    // without any scrolling. Both are set before Fill, which lays out the cells.
    Get<LoopScrollView>("reversed").Content()->SetPivot({0.5f, 0});
    Get<LoopScrollView>("reversed").Content()->SetAnchors({0, 0}, {1, 0});
    LoopScrollView& reversed = Fill("reversed", 50);
    EXPECT_EQ(reversed.ItemTypeEnd(), 50);
    EXPECT_TRUE(InStep(reversed));
    reversed.Resume(50, 0);
    EXPECT_EQ(reversed.ItemTypeStart(), 50);
}

TEST_F(LoopScrollViewTest, ARefusedDragMovesNothingAndDoesNotJumpLater)
{
    LoopScrollView& list = Fill("column", 100);
    bool allowed = false;
    list.canDrag = [&] { return allowed; };
    const float first = GapAtBottom(list, 0);
    const auto at = [&](float y) { return PointerEventData{.position = list.View().LocalToScreen({0, y})}; };

    list.OnBeginDrag(at(0));
    list.OnDrag(at(200));
    EXPECT_NEAR(GapAtBottom(list, 0), first, 0.1);
    allowed = true;
    // The refused drag to 200 still counts as the pointer's last position, so the list moves by 30
    // and not by 230.
    list.OnDrag(at(230));
    EXPECT_NEAR(GapAtBottom(list, 0), first + 30, 0.1);
}

TEST_F(LoopScrollViewTest, CappedListsFollowTheirNewestEntryAndStayInStep)
{
    ExpectToFollowPastTheCap<ChatScrollView>("chat");
    ExpectToFollowPastTheCap<LoopScrollComponent>("overlay");
}

// Without a viewport it cannot count the cells that fill it, and so drops none of them as it follows.
TEST_F(LoopScrollViewTest, AChatThatCannotCountItsCellsFollowsWithoutDroppingThem)
{
    auto& list = Fill<ChatScrollView>("uncounted", 0);
    ASSERT_FALSE(list.Viewport());
    int shown = 0;
    // Takes the place of the handler from Fill and counts its calls, while still writing the text
    // that InStep reads.
    list.ItemShowHandler = [&](LoopViewPoolCell& cell, int index) {
        ++shown;
        WidgetHelpers::SetText({cell, "text"}, m_entries.at(index));
    };
    for (int line = 0; line < 12; ++line) {
        Say(list);
        RunFrames(3);
    }
    EXPECT_TRUE(InStep(list));
    // Twelve lines stay under the cap of 30, so one call for each line means that no cell was
    // dropped and shown again.
    EXPECT_EQ(shown, 12);
    RunSeconds(1);
    EXPECT_NEAR(GapAtBottom(list, list.TotalCount() - 1), 0, 1);
}

TEST_F(LoopScrollViewTest, APageArrivesWithoutScrolling)
{
    auto& list = Fill<ChatScrollView>("paged", 10);
    EXPECT_FALSE(list.IsBottom());
    list.StartRequest();
    Wheel(list, 10);
    // The same ten notches that reach the bottom after OverRequest do not count as the bottom
    // while the request is open.
    EXPECT_FALSE(list.IsBottom());
    list.OverRequest();
    Wheel(list, 10);
    EXPECT_TRUE(list.IsBottom());

    m_entries.resize(20);
    list.AddNum(10);
    RunSeconds(1);
    EXPECT_FALSE(list.IsBottom());
    // Entry 9 was the last one and stays at the lower edge. The ten new entries lie below it, so
    // the list is no longer at its bottom.
    EXPECT_NEAR(GapAtBottom(list, 9), 0, 1);
}

} // namespace
} // namespace tests
