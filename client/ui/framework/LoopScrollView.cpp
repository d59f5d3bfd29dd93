// The list as its panel and the player see it. LoopScrollViewCells.cpp makes and drops the cells.
#include "client/ui/framework/LoopScrollView.h"

#include "engine/ui/layout/LayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace client {

void LoopScrollView::Describe(TypeBuilder<LoopScrollView>& type)
{
    type.Field("prefabPool", &LoopScrollView::m_prefabPool)
        .Field("totalCount", &LoopScrollView::m_totalCount)
        .Field("LimitCount", &LoopScrollView::m_limitCount)
        .Field("LimintNum", &LoopScrollView::m_limintNum)
        .Field("threshold", &LoopScrollView::m_threshold)
        .Field("reverseDirection", &LoopScrollView::m_reverseDirection)
        .Field("centerShort", &LoopScrollView::m_centerShort)
        .Field("beforeTransform", &LoopScrollView::m_beforeTransform)
        .Field("afterTransform", &LoopScrollView::m_afterTransform)
        .Field("emptyTransform", &LoopScrollView::m_emptyTransform);
}

void LoopScrollView::OnFirstFrame()
{
    // A panel may have called Resume or RefillCells before the first frame; a second refill here
    // would throw away its start index.
    if (!m_initInStart)
        RefillCells();
}

void LoopScrollView::OnLateFrame()
{
    if (!IsReady())
        return;
    ScrollArea::OnLateFrame();
    // Both tests are needed. The last entry can have a cell that is still hidden below the edge,
    // and the cells made so far can end inside the view while later entries still wait for theirs.
    if (m_isChangeTotalCount && IsFull() && EndOverhang() < Tolerance)
        m_isChangeTotalCount = false;
    WidgetHelpers::SetActive(m_beforeTransform, m_itemTypeStart != 0);
    WidgetHelpers::SetActive(m_afterTransform, m_itemTypeEnd != m_totalCount);
    WidgetHelpers::SetActive(m_emptyTransform, m_totalCount == 0);
    CenterShortContent();
}

// A short list gets all its cells at once, so that it does not slide across as they come a row a frame, and
// then as much room before its first as after its last.
void LoopScrollView::CenterShortContent()
{
    const Handle<LayoutGroup> group = Content()->Owner().GetComponent<LayoutGroup>();
    if (!m_centerShort || !group || m_reverseDirection || IsEndless())
        return;
    Edges padding = group->Padding();
    float& start = m_axis == AxisX ? padding.left : padding.top;
    // Remembered once, before centring first changes it, because later readings of the padding
    // include the room added here.
    if (!m_startPadding)
        m_startPadding = start;
    const float view = GetDimension(View().LocalRect().Size());
    // Takes the added room off again, or the result would feed on itself. With a view of 500, own
    // padding of 10 and content of 200, the padding becomes 160; the next frame measures 350,
    // subtracts 150 and arrives at 160 again.
    const auto length = [&] { return GetDimension(MeasureContent().Size()) - (start - *m_startPadding); };
    // A row of size 0 ends the loop, so a pool that gives no cell cannot keep it running for ever.
    while (m_itemTypeStart == 0 && !IsFull() && length() < view && NewItemAtEnd() > 0) {
    }
    const bool whole = m_itemTypeStart == 0 && IsFull();
    const float wanted = *m_startPadding + (whole ? std::max((view - length()) / 2, 0.0f) : 0);
    // Differences of up to half a unit are left alone, so that rounding does not set the padding
    // anew every frame.
    if (std::abs(start - wanted) > 0.5f) {
        start = wanted;
        group->SetPadding(padding);
    }
}

void LoopScrollView::Resume(int count, int startidx)
{
    m_totalCount = count;
    RefillCells(startidx);
}

void LoopScrollView::RefillCells(int startIdx)
{
    // While this is false, Recycle skips measuring and UpdateItems adds nothing.
    m_initInStart = false;
    m_isChangeTotalCount = false;
    StopMovement();
    while (CellCount() > 0)
        Recycle(0);
    // In a reversed list the index counts back from the end: 3 of 20 entries starts at 17. The
    // range starts out empty, and UpdateItems then fills it from there in both directions.
    const int start = m_reverseDirection ? m_totalCount - startIdx : startIdx;
    m_itemTypeStart = m_itemTypeEnd = IsEndless() ? start : std::clamp(start, 0, m_totalCount);
    m_initInStart = true;
}

void LoopScrollView::ClearCells()
{
    while (CellCount() > 0)
        Recycle(CellCount() - 1);
    m_itemTypeStart = m_itemTypeEnd = m_totalCount = 0;
}

void LoopScrollView::Add(int idx)
{
    ++m_totalCount;
    // An entry inserted above the cells pushes the one before the range into it. With cells for
    // [5, 10), an insert at 2 turns entry 4 into entry 5, which gets a new first cell, and the
    // range becomes [5, 11).
    idx = std::max(idx, m_itemTypeStart);
    if (idx >= m_itemTypeEnd)
        return;
    // Has to be worked out before the new cell joins the layout. If the last row was complete and
    // already reached out of sight, the extra cell would only start another hidden row, so the
    // last cell is dropped again.
    const bool opensUnseenRow = m_itemTypeEnd % ContentConstraintCount() == 0 && EndOverhang() > Tolerance;
    const Handle<LoopViewPoolCell> cell = FetchCell(idx - m_itemTypeStart);
    if (!cell)
        return;
    ++m_itemTypeEnd;
    ShowItem(*cell, idx);
    if (opensUnseenRow)
        PopBack();
}

void LoopScrollView::Remove(int idx)
{
    // This also turns away every call on an endless list, whose count is negative.
    if (idx < 0 || idx >= m_totalCount)
        return;
    --m_totalCount;
    // A removal above the cells moves all of them down by one index. With [5, 10), removing entry
    // 2 makes entry 5 the new 4, so its cell goes and the others become [5, 9).
    idx = std::max(idx, m_itemTypeStart);
    if (idx >= m_itemTypeEnd)
        return;
    Recycle(idx - m_itemTypeStart);
    --m_itemTypeEnd;
    if (EndOverhang() < Tolerance)
        NewItemAtEnd();
}

void LoopScrollView::Change(int idx)
{
    // The count is checked too, because SetTotalCount can lower it while cells for entries past
    // the new end still exist.
    if (const Handle<LoopViewPoolCell> cell = GetLoopCell(idx); cell && idx < m_totalCount)
        ItemShowHandler(*cell, idx);
}

void LoopScrollView::Refresh(int idx)
{
    for (int index = std::max(idx, m_itemTypeStart); index < m_itemTypeEnd; ++index)
        Change(index);
}

void LoopScrollView::Movement(int idx)
{
    StopMovement();
    // Reuses the present cells instead of fetching others, and keeps the start from going below 0.
    // With 8 cells and 100 entries, index 50 gives [43, 51), while index 2 gives [0, 8).
    m_itemTypeEnd = IsEndless() ? idx + 1 : std::max(std::min(idx + 1, m_totalCount), CellCount());
    m_itemTypeStart = m_itemTypeEnd - CellCount();
    for (int index = m_itemTypeStart; index < m_itemTypeEnd; ++index)
        ShowItem(*GetLoopCell(index), index);
    StartRoutine(AlignEnd(idx));
}

Routine LoopScrollView::AlignEnd(int idx)
{
    // The refilled cells need a layout pass before their bounds mean anything.
    co_await NextFrame();
    // The cell is looked up afresh, as it may have been recycled during the wait. The list moves
    // only if the cell reaches past the view's end; a cell wholly in view stays where it is.
    if (const Handle<RectTransform> cell = GetRect(idx))
        ShiftContent(std::max(EndOverhang(View().LocalRect(), cell->BoundsIn(View())), 0.0f));
}

int LoopScrollView::GetIndex(Target cell) const
{
    // A sibling index matches an entry only for direct children of the content, so an object
    // nested inside a cell gives -1.
    const bool isChild = cell && Content() && cell->Parent() == &Content()->Owner();
    return isChild ? m_itemTypeStart + cell->SiblingIndex() : -1;
}

void LoopScrollView::OnDrag(const PointerEventData& event)
{
    // A refused step ends here: the list does not move and onDrag is not called.
    if (canDrag && !canDrag(event.delta))
        return RestartDrag(event);
    m_isChangeTotalCount = false;
    ScrollArea::OnDrag(event);
    onDrag(m_itemTypeStart, m_itemTypeEnd);
}

void LoopScrollView::OnEndDrag(const PointerEventData& event)
{
    ScrollArea::OnEndDrag(event);
    onDragEnded();
}

void LoopScrollView::OnWheel(const PointerEventData& event)
{
    m_isChangeTotalCount = false;
    ScrollArea::OnWheel(event);
}

// Entries without a cell are more to see, though the cells that there are may fit the view.
bool LoopScrollView::HasMoreToSee(UiAxis axis) const
{
    const bool more = IsEndless() || m_itemTypeStart > 0 || m_itemTypeEnd < m_totalCount;
    return (axis == m_axis && more) || ScrollArea::HasMoreToSee(axis);
}

Vec2 LoopScrollView::CalculateOffset(Vec2 delta) const
{
    Vec2 offset = ScrollArea::CalculateOffset(delta);
    const float hiddenBelow = ViewBounds().min.y - (ContentBounds().min.y + delta.y);
    // While the list follows its end, the correction becomes whatever brings the content's bottom
    // to the view's bottom. A view bottom of -300 and a content bottom of -420 give an offset of
    // 120.
    if (m_isChangeTotalCount && hiddenBelow > 0)
        offset.y = hiddenBelow;
    return offset;
}

} // namespace client
