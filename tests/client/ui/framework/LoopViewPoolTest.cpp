/*
 * Fetches cells from a LoopViewPool and puts them back, checking which are reused, destroyed or
 * refused. TracedCell writes its hooks into a string, so that one comparison covers their order
 * over both uses of a cell.
 */
#include "client/ui/framework/LoopViewPool.h"

#include "engine/ui/RectTransform.h"
#include "tests/support/ClientTest.h"

#include <algorithm>

namespace tests {
namespace {

struct TracedCell : LoopViewPoolCell {
    void Init() override { trace += "Init "; }
    void OnStart() override { trace += "OnStart "; }

    void Reset() override
    {
        LoopViewPoolCell::Reset();
        trace += "Reset ";
    }

    std::string trace;
};

struct OtherCell : LoopViewPoolCell {};

class LoopViewPoolTest : public ClientTest {
protected:
    LoopViewPoolTest()
    {
        TypeRegistry::Get().Add<TracedCell, LoopViewPoolCell>("TracedCell");
        const auto make = [] {
            return &Object::Create<RectTransform>("template").AddComponent<TracedCell>();
        };
        // Child 0 has a template, child 1 is null and child 2 is past the end, which gives the
        // tests one good case and two bad ones.
        m_pool.SetTemplates(make(), {make(), nullptr});
    }

    // Created before the constructor's body runs, which hands it the templates.
    LoopViewPool& m_pool = Object::Create("pool").AddComponent<LoopViewPool>();
};

TEST_F(LoopViewPoolTest, RecyclesCellsWithTheirChildren)
{
    const Handle<TracedCell> cell = m_pool.FetchItem<TracedCell>();
    const Handle<TracedCell> child = cell->GetChild<TracedCell>(0);
    EXPECT_EQ(child->Owner().Parent(), &cell->Owner());
    EXPECT_EQ(child->GetRectTransform().Pivot(), Vec2(0, 1));

    m_pool.PutItem(cell);
    EXPECT_EQ(cell->Owner().ChildCount(), 0);
    EXPECT_FALSE(cell->Owner().IsActiveSelf());
    EXPECT_EQ(m_pool.FetchItem<TracedCell>(), cell);
    // Init appears once for two fetches, as the second gives the same cell again, while OnStart
    // appears for both.
    EXPECT_EQ(cell->trace, "Init OnStart Reset Reset OnStart ");
    EXPECT_EQ(m_pool.FetchChild<TracedCell>(0), child);
}

TEST_F(LoopViewPoolTest, DestroysTheFiftiethFreeCell)
{
    std::vector<Handle<LoopViewPoolCell>> cells(50);
    std::ranges::generate(cells, [&] { return m_pool.FetchItem(); });
    for (const auto& cell : cells)
        m_pool.PutItem(cell);
    // The pool keeps 49 free cells as children, and the fiftieth put destroys its cell. The handle
    // is checked after a frame has run.
    EXPECT_EQ(m_pool.Owner().ChildCount(), 49);
    RunFrames();
    EXPECT_FALSE(cells.back());
}

TEST_F(LoopViewPoolTest, GivesNoCellForAMissingTemplateOrAnotherClass)
{
    EXPECT_FALSE(m_pool.FetchChild(1));
    EXPECT_FALSE(m_pool.FetchChild(2));
    EXPECT_FALSE(m_pool.FetchItem<OtherCell>());
    // One error for the null template, one for the index past the end and one for the wrong class.
    EXPECT_EQ(m_log.TakeErrors("cell template"), 3);
    EXPECT_EQ(m_pool.Owner().ChildCount(), 0);
}

} // namespace
} // namespace tests
