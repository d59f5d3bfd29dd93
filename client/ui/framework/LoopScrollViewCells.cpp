// How a LoopScrollView makes and drops its cells as they come into and go out of sight.
#include "client/ui/framework/LoopScrollView.h"
#include "engine/base/Log.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/layout/StackLayout.h"

#include <algorithm>

namespace client {

float LoopScrollView::ContentSpacing() const
{
    if (const auto stack = Content()->GetComponent<StackLayout>())
        return stack->Spacing();
    const auto grid = Content()->GetComponent<GridLayout>();
    return grid ? GetDimension(grid->Spacing()) : 0;
}

int LoopScrollView::ContentConstraintCount() const
{
    // Worked out on first use and then kept, so a grid whose constraint count changes later still
    // counts with the old number. Without a grid, a row is one cell.
    if (m_contentConstraintCount < 1) {
        const auto grid = Content()->GetComponent<GridLayout>();
        if (grid && grid->Constraint() == GridConstraint::Flexible)
            Log::Warning("{}: a list does not support a flexible grid", Owner().Path());
        m_contentConstraintCount = grid ? std::max(grid->ConstraintCount(), 1) : 1;
    }
    return m_contentConstraintCount;
}

// The size that layout gave the cell, which in a grid is not the one it prefers.
float LoopScrollView::GetSize(const LoopViewPoolCell& item) const
{
    return GetDimension(item.GetRectTransform().Size()) + ContentSpacing();
}

float LoopScrollView::StartOverhang(const Rect& view, const Rect& content) const
{
    // The vertical axis points up, so the start of a vertical list is its max.y. A content top of
    // 40 against a view top of 0 means that 40 is hidden before the start.
    return m_axis == AxisY ? content.max.y - view.max.y : view.min.x - content.min.x;
}

float LoopScrollView::EndOverhang(const Rect& view, const Rect& content) const
{
    return m_axis == AxisY ? view.min.y - content.min.y : content.max.x - view.max.x;
}

Handle<LoopViewPoolCell> LoopScrollView::FetchCell(int siblingIndex)
{
    const Handle<LoopViewPoolCell> cell = m_prefabPool ? m_prefabPool->FetchItem() : nullptr;
    if (cell) {
        cell->Owner().SetParent(&Content()->Owner());
        cell->Owner().SetSiblingIndex(siblingIndex);
        cell->Owner().SetActive(true);
    }
    return cell;
}

float LoopScrollView::ShowItem(LoopViewPoolCell& cell, int index)
{
    // The call is guarded so that a handler that fails on one entry does not keep the list from
    // going on with its range and sizes.
    Guarded(Owner().Name(), [&] { ItemShowHandler(cell, index); });
    // Measured after the handler has run, since what it puts into the cell can change the size.
    return GetSize(cell);
}

float LoopScrollView::Recycle(int siblingIndex)
{
    Object& child = Content()->Owner().Child(siblingIndex);
    const Handle<LoopViewPoolCell> cell = child.GetComponent<LoopViewPoolCell>();
    // A child that is no pool cell, or one with no pool to return to, is destroyed and counts as
    // size 0.
    if (!cell || !m_prefabPool) {
        child.Destroy();
        return 0;
    }
    // A refill has no use for sizes, each of which costs a layout.
    const float size = m_initInStart ? GetSize(*cell) : 0;
    // Follows the measurement, because the pool takes the cell out of the content and so out of
    // its layout.
    m_prefabPool->PutItem(child);
    return size;
}

float LoopScrollView::PushFront()
{
    const Handle<LoopViewPoolCell> cell = FetchCell(0);
    // The index moves only once there is a cell, so that the range stays as long as the number of
    // children. PushBack keeps to the same rule.
    return cell ? ShowItem(*cell, --m_itemTypeStart) : 0;
}

float LoopScrollView::PushBack()
{
    const Handle<LoopViewPoolCell> cell = FetchCell(CellCount());
    return cell ? ShowItem(*cell, m_itemTypeEnd++) : 0;
}

float LoopScrollView::PopFront()
{
    if (CellCount() == 0)
        return 0;
    ++m_itemTypeStart;
    return Recycle(0);
}

float LoopScrollView::PopBack()
{
    if (CellCount() == 0)
        return 0;
    --m_itemTypeEnd;
    return Recycle(CellCount() - 1);
}

void LoopScrollView::ShiftContent(float distance)
{
    Content()->SetAnchoredPosition(Content()->AnchoredPosition() + GetVector(distance));
    // The drag origin moves by the same vector; otherwise the next drag step would start from the
    // old origin and undo the shift.
    ShiftOrigin(GetVector(distance));
}

void LoopScrollView::DropOldestEntry()
{
    if (m_itemTypeStart == 0 && CellCount() > 0) {
        // The rest stay in place, as far as that opens no gap above them.
        const float hidden = std::max(StartOverhang(), 0.0f);
        const float size = PopFront();
        // With 30 hidden above and a cell of 80, the content moves back by 30; with 200 hidden, by
        // the full 80. A reversed list is held at its end, so losing its first cell moves nothing.
        ShiftContent(m_reverseDirection ? 0 : -std::min(size, hidden));
    }
    // The cells keep their contents and only their indices drop. [5, 12) becomes [4, 11), and [0,
    // 12), which the pop above has made [1, 12), becomes [0, 11).
    m_itemTypeStart = std::max(m_itemTypeStart - 1, 0);
    m_itemTypeEnd = m_itemTypeStart + CellCount();
}

float LoopScrollView::NewItemAtEnd()
{
    const int perRow = ContentConstraintCount();
    // An unfinished last row is completed first. With rows of 4 and 10 cells, the loop starts at
    // slot 2 and adds two cells.
    const int inLastRow = CellCount() % perRow;
    float size = 0;
    for (int slot = inLastRow; slot < perRow && (IsEndless() || !IsFull()); ++slot)
        size = std::max(size, PushBack());
    // Content held at its end grows towards its start, so a new row would push the visible cells
    // along. Filling up an existing row adds no length and needs no shift.
    if (m_reverseDirection && inLastRow == 0)
        ShiftContent(-size);
    return size;
}

float LoopScrollView::NewItemAtStart()
{
    // Rows are added whole at the start, so that the cells after them keep their columns; with
    // less than a row left, nothing is added.
    if (!IsEndless() && m_itemTypeStart < ContentConstraintCount())
        return 0;
    float size = 0;
    for (int slot = 0; slot < ContentConstraintCount(); ++slot)
        size = std::max(size, PushFront());
    // Content held at its start pushes the old cells towards the end when a row comes in before
    // them; this shift keeps them in place on screen.
    if (!m_reverseDirection)
        ShiftContent(size);
    return size;
}

float LoopScrollView::DeleteItemAtStart()
{
    // Near the end the first rows stay: with 30 entries, nothing is dropped here once the range
    // reaches 29.
    if (!IsEndless() && m_itemTypeEnd >= m_totalCount - 1)
        return 0;
    float size = 0;
    for (int slot = 0; slot < ContentConstraintCount(); ++slot)
        size = std::max(size, PopFront());
    if (!m_reverseDirection)
        ShiftContent(-size);
    return size;
}

float LoopScrollView::DeleteItemAtEnd()
{
    if (!IsEndless() && m_itemTypeStart < ContentConstraintCount())
        return 0;
    float size = PopBack();
    // Goes on until only whole rows are left. In rows of 4, 10 cells shrink to 8, and 12 also
    // shrink to 8.
    while (CellCount() % ContentConstraintCount() != 0)
        size = std::max(size, PopBack());
    if (m_reverseDirection)
        ShiftContent(size);
    return size;
}

bool LoopScrollView::UpdateItems(const Rect& view, const Rect& content)
{
    if (!IsReady())
        return false;
    const float tolerance = m_axis == AxisY ? Tolerance : 0;
    // Both overhangs are taken before any cell changes, so the choice at the start does not see
    // what was just done at the end.
    const float atStart = StartOverhang(view, content);
    const float atEnd = EndOverhang(view, content);
    float added = 0;
    float removed = 0;

    if (atEnd < tolerance || IsFollowingEnd())
        added = NewItemAtEnd();
    else if (atEnd > m_threshold)
        removed = DeleteItemAtEnd();

    if (atStart < tolerance)
        added = std::max(added, NewItemAtStart());
    else if (atStart > m_threshold)
        removed += DeleteItemAtStart();

    constexpr float ThresholdPerSize = 1.1f;
    // A row of 200 against a threshold of 100 raises it to 220.
    if (added > m_threshold)
        m_threshold = added * ThresholdPerSize;
    return added > 0 || removed > 0;
}

} // namespace client
