/*
 * Keeps the newest entry of a growing list in sight by trading cells at the front for new ones at
 * the end. Add raises the entry count and decides whether to follow; NewItemAtEnd then appends a
 * cell and, while following, may drop the first through DeleteStartCell.
 */
#include "client/ui/framework/ChatScrollView.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/ui/layout/Layout.h"

#include <cmath>

namespace client {

void ChatScrollView::Add(bool /*value*/, bool isDrag)
{
    if (isDrag && m_totalCount == 0)
        ShiftContent(-Tolerance);
    // Entries that arrive together are all followed, though the earlier ones have no cell yet.
    m_autoUp =
        IsFull() || IsFollowingEnd() || (isDrag && (m_containNum <= 0 || ItemTypeEnd() < m_containNum));
    // At the cap the count stays as it is, and the new entry takes the place of the oldest.
    if (m_limitCount && m_totalCount >= m_limintNum)
        return DropOldestEntry();
    ++m_totalCount;
    if (m_containNum == 0)
        CaculateNum();
}

void ChatScrollView::LastToFrontRefresh(int count)
{
    for (int i = 0; i < count; ++i)
        Add();
}

void ChatScrollView::AddNum(int num)
{
    m_totalCount += num;
    // Unlike Add, a page ends following, so its arrival does not carry the view to its end.
    m_autoUp = m_isChangeTotalCount = false;
    if (m_containNum == 0)
        CaculateNum();
}

void ChatScrollView::CaculateNum()
{
    if (!Viewport())
        return Log::Info("viewrect is null");
    const Handle<LoopViewPoolCell> cell = PrefabPool() ? PrefabPool()->ItemTemplate() : nullptr;
    if (!cell)
        return;
    const RectTransform& rect = cell->GetRectTransform();
    const float preferred = Layout::PreferredHeight(rect);
    const float height = preferred > 0 ? preferred : rect.Size().y;
    // Rounded up, so a partly visible cell counts: a view of 500 with cells of 120 gives 5.
    m_containNum = height > 0 ? Saturate<int>(std::ceil(View().Size().y / height)) : 0;
}

bool ChatScrollView::IsFollowingEnd() const
{
    return !IsDragging() && (m_autoUp || m_isChangeTotalCount);
}

float ChatScrollView::NewItemAtEnd()
{
    if (m_totalCount >= 0 && IsFull()) {
        m_autoUp = false;
        return 0;
    }
    const float size = PushBack();
    if (!m_autoUp)
        return size;

    // Dropping a cell for each new one keeps the newest in sight only when all are equally tall.
    m_isChangeTotalCount = !IsDragging();
    // During a drag a cell goes only once the last entry has one, and the size of 0 keeps the
    // content from shifting.
    if (m_containNum > 0 && ItemTypeEnd() >= m_containNum && CellCount() > 1 && (!IsDragging() || IsFull()))
        DeleteStartCell(IsDragging() ? 0 : size);
    return size;
}

// Shifts only by the height gained: 80 replacing 50 shifts by 30, 50 replacing 80 not at all.
void ChatScrollView::DeleteStartCell(float newsize)
{
    const float growth = newsize - PopFront();
    if (growth > Tolerance)
        ShiftContent(growth);
}

void ChatScrollView::SetContentAnchoredPosition(Vec2 position)
{
    const Vec2 current = Content()->AnchoredPosition();
    for (const UiAxis axis : UiAxes)
        if (!Scrolls(axis))
            position[axis] = current[axis];
    if (!m_isRequestData)
        Content()->SetAnchoredPosition(position);
}

void ChatScrollView::OnFrame()
{
    if (m_timer <= 0)
        return;
    if (EndOverhang() > Tolerance && !IsFull())
        DeleteStartCell(0);
    m_timer -= Time::Delta();
}

bool ChatScrollView::IsYBottom(float y) const
{
    return std::abs(EndOverhang()) <= y;
}

bool ChatScrollView::IsYTop(float y) const
{
    return std::abs(StartOverhang()) >= y;
}

void ChatScrollView::NewItemStart()
{
    if (ItemTypeStart() > 0)
        PushFront();
}

void ChatScrollView::DeleteItemEnd()
{
    if (CellCount() > MaxChatNum)
        PopBack();
}

void ChatScrollView::DeleteItemStart()
{
    // The dropped cell's height is lost ahead of the others, so the content shifts by it.
    if (CellCount() > MaxChatNum)
        ShiftContent(-PopFront());
}

} // namespace client
