#pragma once

#include "client/ui/framework/LoopViewPool.h"
#include "engine/ui/controls/ScrollArea.h"

namespace client {

using ChatControlUpdater = Delegate<void(LoopViewPoolCell&, int index)>;

// The world and team pane: one cell per line, the newest at the bottom, never more than maxCount cells.
// Lines arrive one at a time and each adds one cell; pulling the top down shows older ones.
class ChatControl final : public ScrollArea {
public:
    static void Describe(TypeBuilder<ChatControl>& type);

    template <class Panel, class CellType>
    void SetItemShowHandler(Panel* panel, void (Panel::*show)(CellType&, int))
    {
        ItemShowHandler = {panel, [panel, show](LoopViewPoolCell& cell, int index) {
                               if (auto* typed = dynamic_cast<CellType*>(&cell))
                                   (panel->*show)(*typed, index);
                           }};
    }

    void Resume(int count);
    void RefillCells();
    // One more line at the end. Past maxCount the history has just dropped its oldest.
    void Add();
    // Each returns the height of the cell it added, 0 when none.
    float NewItemAtStart();
    float NewItemAtEnd();

    float verticalNormalizedPosition() { return NormalizedPosition(AxisY); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(AxisY, value); }

    int TotalCount() const { return totalCount; }
    int ItemTypeStart() const { return itemTypeStart; }
    int ItemTypeEnd() const { return itemTypeEnd; }
    int CellCount() const { return Content() ? Content()->Owner().ChildCount() : 0; }

    void OnEndDrag(const PointerEventData& event) override;

    ChatControlUpdater ItemShowHandler;
    int totalCount = 0;
    int maxCount = 30;
    bool imtoend = false;
    int showNum = 5;

private:
    Handle<LoopViewPoolCell> Fetch(int siblingIndex, int index);
    float Relayout(LoopViewPoolCell& cell);
    void ScrollToBottom();
    void ShowEmpty();

    Handle<LoopViewPool> pool;
    // Kept for assets that name it; nothing reads it.
    Handle<RectTransform> loadingContent;
    // Shown while there are no lines, so that an empty pane does not look like a blank box.
    Handle<Transform> emptyTransform;
    int itemTypeStart = 0;
    int itemTypeEnd = 0;
};

} // namespace client
