/*
 * Shows the tail of a line list in pooled cells, with itemTypeStart as the index of the oldest
 * line that has one. Resume refills the pane from the newest line upwards until the view is full;
 * after that Add appends below, and a drag past the top prepends older lines. Cells are drawn by
 * ItemShowHandler as they are fetched, so the handler and the list it reads must be set before
 * Resume.
 */
#include "client/ui/social/ChatControl.h"

#include "client/ui/framework/WidgetHelpers.h"
#include "engine/ui/layout/Layout.h"

#include <algorithm>

namespace client {

void ChatControl::Describe(TypeBuilder<ChatControl>& type)
{
    type.Field("pool", &ChatControl::pool)
        .Field("loadingContent", &ChatControl::loadingContent)
        .Field("emptyTransform", &ChatControl::emptyTransform)
        .Field("totalCount", &ChatControl::totalCount)
        .Field("maxCount", &ChatControl::maxCount)
        .Field("imtoend", &ChatControl::imtoend)
        .Field("showNum", &ChatControl::showNum);
}

void ChatControl::Resume(int count)
{
    totalCount = count;
    RefillCells();
}

void ChatControl::RefillCells()
{
    ShowEmpty();
    if (!pool || !Content())
        return;
    // With 12 lines both become 12, and the first NewItemAtStart steps down to 11 and draws the
    // newest line.
    itemTypeStart = itemTypeEnd = totalCount;
    for (int child = CellCount() - 1; child >= 0; --child)
        pool->PutItem(Content()->Owner().Child(child));
    const float height = View().Size().y;
    float filled = 0;
    while (filled < height) {
        const float added = NewItemAtStart();
        // Zero means that the lines or the pool have run out; without this stop a list shorter
        // than the view would loop for ever.
        if (added <= 0)
            break;
        filled += added;
    }
    ScrollToBottom();
}

Handle<LoopViewPoolCell> ChatControl::Fetch(int siblingIndex, int index)
{
    const Handle<LoopViewPoolCell> cell = pool ? pool->FetchItem() : nullptr;
    if (!cell)
        return {};
    cell->Owner().SetParent(&Content()->Owner());
    cell->Owner().SetSiblingIndex(siblingIndex);
    cell->Owner().SetActive(true);
    ItemShowHandler(*cell, index);
    return cell;
}

float ChatControl::Relayout(LoopViewPoolCell& cell)
{
    // The cell's height depends on the text just drawn, so the layout is rebuilt before the size
    // is read.
    Layout::RebuildNow(*Content());
    return cell.GetRectTransform().Size().y;
}

float ChatControl::NewItemAtStart()
{
    if (totalCount == 0 || itemTypeStart == 0 || !Content())
        return 0;
    --itemTypeStart;
    const Handle<LoopViewPoolCell> cell = Fetch(0, itemTypeStart);
    return cell ? Relayout(*cell) : 0;
}

void ChatControl::Add()
{
    if (!Content())
        return;
    // Read before the new cell changes the content's height. Zero is the bottom: a reader at 0.005
    // follows the new line, while one at 0.3 stays put unless imtoend is set.
    const float position = verticalNormalizedPosition();
    ++totalCount;
    ShowEmpty();
    NewItemAtEnd();
    Layout::RebuildNow(*Content());
    if (position - 0.01f <= 0 || imtoend)
        ScrollToBottom();
}

float ChatControl::NewItemAtEnd()
{
    if (!Content())
        return 0;
    // With maxCount at 30, the 31st line counts as 31 here and is brought back to 30 below, so its
    // index is 29. This holds only while maxCount agrees with ChatModuleManager::MAXCOUNT, the
    // length at which the histories drop a line.
    if (totalCount > maxCount) {
        // The history has dropped its oldest line, so every index moves down by one.
        if (itemTypeStart == 0 && CellCount() > 0 && pool)
            pool->PutItem(Content()->Owner().Child(0));
        else
            itemTypeStart = std::max(itemTypeStart - 1, 0);
    }
    totalCount = std::min(totalCount, maxCount);
    itemTypeEnd = totalCount - 1;
    const Handle<LoopViewPoolCell> cell = Fetch(CellCount(), itemTypeEnd);
    return cell ? Relayout(*cell) : 0;
}

void ChatControl::ScrollToBottom()
{
    Layout::RebuildNow(*Content());
    UpdateBounds(false);
    SetNormalizedPosition(AxisY, 0);
}

void ChatControl::ShowEmpty()
{
    WidgetHelpers::SetActive(emptyTransform, totalCount == 0);
}

void ChatControl::OnEndDrag(const PointerEventData& event)
{
    ScrollArea::OnEndDrag(event);
    if (!Content() || Content()->AnchoredPosition().y >= 0)
        return;
    // Calls beyond the oldest line return 0 and add nothing, so showNum may exceed what is left.
    for (int i = 0; i < showNum; ++i)
        NewItemAtStart();
    Layout::RebuildNow(*Content());
}

} // namespace client
